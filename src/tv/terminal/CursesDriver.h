#pragma once
// The real terminal driver over ncursesw. Only this driver and its source
// know ncurses; the rest of the program sees TScreenDriver.
#include <chrono>
#include <string>
#include <vector>

#include "tv/terminal/ScreenDriver.h"
#include "tv/terminal/TerminalInput.h"

// The OSC 52 sequence that hands a text (code page 437) to the terminal's
// clipboard: the text as UTF-8 in base64.
std::string ClipboardSequence(const std::string &text);

class TCursesDriver : public TScreenDriver {
public:
  TCursesDriver();
  ~TCursesDriver() override;

  bool Open() override;
  void Close() override;
  void Suspend() override;
  void Resume() override;
  TPoint GetSize() override;
  void Flush(TScreenBuffer &buffer) override;
  void SetCursor(TPoint where, bool visible, bool block) override;
  bool GetEvent(TEvent &event) override;
  void Wait(int milliseconds) override;
  bool InputWaiting() override;
  bool TakeResize(TPoint &size) override;
  Byte GetShiftState() override { return In.ShiftState(); }
  void SetTitle(const std::string &title) override;
  void SetSystemClipboard(const std::string &text) override;
  TColorMode GetColorMode() override { return Mode; }
  void SetColorMode(TColorMode mode) override;

private:
  using Clock = std::chrono::steady_clock;
  bool IsOpen = false;
  bool Suspended = false;
  int InFd = 0;
  int OutFd = 1;
  void *Term = nullptr; // SCREEN *
  void *InFile = nullptr;
  void *OutFile = nullptr;
  TPoint Size{80, 25};
  TColorMode Mode = TColorMode::Color;
  int Colors = 0;
  bool ManyPairs = false;
  int PairBase = 1;
  // The locale cannot show Unicode: line drawing through the terminal's
  // alternate character set, other characters as near ASCII.
  bool NarrowLocale = false;
  std::vector<Word> Shown;
  bool ShownValid = false;
  TPoint CursorAt;
  bool CursorOn = false;
  bool CursorBlock = false;
  TTerminalInput In;
  bool ResizeSeen = false;

  void Setup();
  void InitColors();
  int AttrOf(Byte attr, short &pair) const;
  void ReadInput(int timeoutMs);
  static long long Now();
  void WriteRaw(const std::string &s);
  void MouseOn();
  void MouseOff();
  void CheckSignals();
};
