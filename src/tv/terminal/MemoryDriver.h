#pragma once
// The headless driver: the screen lives only in memory and the input is a
// script that a test fills in advance. When the script runs out the
// driver reports it once (OnExhausted) and every event loop ends with
// cmCancel, so a test that forgot an event fails instead of hanging.
#include <deque>
#include <functional>
#include <string>

#include "tv/terminal/ScreenDriver.h"

class TMemoryDriver : public TScreenDriver {
public:
  TMemoryDriver(int width = 80, int height = 25);

  bool Open() override { return true; }
  void Close() override {}
  TPoint GetSize() override { return Size; }
  void Flush(TScreenBuffer &buffer) override;
  void SetCursor(TPoint where, bool visible, bool block) override;
  bool GetEvent(TEvent &event) override;
  bool TakeResize(TPoint &size) override;
  bool Exhausted() const override { return Ended; }
  bool InputWaiting() override { return !Script.empty() && Script.front().Kind == StepKind::Event; }
  bool TakeIdleRequest() override;
  Byte GetShiftState() override { return Shift; }
  void SetTitle(const std::string &title) override { Title = title; }
  TColorMode GetColorMode() override { return Mode; }
  void SetColorMode(TColorMode mode) override { Mode = mode; }

  // Script steps, in the order they are taken.
  void QueueEvent(const TEvent &event);
  void QueueKey(Word keyCode, Byte shiftState = 0);
  // Each byte of text as a typed character.
  void QueueText(const std::string &text);
  void QueueCommand(Word command, void *infoPtr = nullptr);
  void QueueBroadcast(Word command, void *infoPtr = nullptr);
  void QueueMouse(Word what, int x, int y, Byte buttons = mbLeftButton, bool isDouble = false);
  // Press and release at one place.
  void QueueClick(int x, int y, Byte buttons = mbLeftButton);
  void QueueDoubleClick(int x, int y);
  // Press at one place, move one cell at a time to the other, release.
  void QueueDrag(int x1, int y1, int x2, int y2, Byte buttons = mbLeftButton);
  void QueueWheel(int x, int y, bool up);
  void QueueResize(int width, int height);
  // One call of the program's Idle.
  void QueueIdle();
  // Runs a function at this point of the script (checks while a dialog is
  // open, for example).
  void QueueCall(std::function<void()> call);
  // Ends the script now: the next read finds it exhausted without a report.
  void EndScript();
  bool ScriptEmpty() const { return Script.empty(); }

  // Called once when a loop asks for an event after the script ran out.
  std::function<void()> OnExhausted;

  // Cells changed by the last flush, and the cursor as last placed.
  int LastFlushCells = 0;
  TPoint CursorPos;
  bool CursorVisible = false;
  bool CursorBlock = false;

private:
  enum class StepKind { Event, Resize, Idle, Call };
  struct Step {
    StepKind Kind;
    TEvent Event;
    TPoint Size;
    std::function<void()> Call;
  };
  std::deque<Step> Script;
  TPoint Size;
  TPoint PendingSize;
  bool ResizePending = false;
  bool IdlePending = false;
  bool Ended = false;
  Byte Shift = 0;
  TColorMode Mode = TColorMode::Color;
  std::vector<Word> Shown;
};

// Helpers for tests reading the screen buffer.
// The code page 437 text of a row (or of part of it).
std::string ScreenRowText(int y, int x = 0, int width = -1);
// The rows of a rectangle joined with "\n".
std::string ScreenText(const TRect &r);
Byte ScreenAttr(int x, int y);
Byte ScreenChar(int x, int y);
