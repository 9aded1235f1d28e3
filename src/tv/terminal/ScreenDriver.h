#pragma once
// The small interface between the views and a terminal: size, showing the
// screen buffer, the cursor, and input events. The real driver talks to a
// terminal through ncursesw; the memory driver serves tests.
#include <string>

#include "tv/Event.h"
#include "tv/Screen.h"

// How the attribute byte becomes terminal colours.
enum class TColorMode { Color, BlackWhite, Monochrome };

class TScreenDriver {
public:
  virtual ~TScreenDriver() = default;

  // Takes over the terminal (alternate screen, raw keys, mouse); false
  // when that is impossible (no terminal).
  virtual bool Open() = 0;
  // Gives the terminal back as it was. Safe to call more than once.
  virtual void Close() = 0;
  // Around running another program (the user's shell): give the terminal
  // back for a while, then take it again.
  virtual void Suspend() {}
  virtual void Resume() {}

  virtual TPoint GetSize() = 0;
  // Shows the changed cells of the buffer and clears its dirty marks.
  virtual void Flush(TScreenBuffer &buffer) = 0;
  // Places the cursor (screen coordinates); block is the insert shape.
  virtual void SetCursor(TPoint where, bool visible, bool block) = 0;

  // The next input event, or false when none is waiting.
  virtual bool GetEvent(TEvent &event) = 0;
  // True when an input event waits (nothing is taken).
  virtual bool InputWaiting() { return false; }
  // Blocks until input arrives or milliseconds pass.
  virtual void Wait(int milliseconds) {}
  // A new terminal size since the last call, if any.
  virtual bool TakeResize(TPoint &size) { return false; }
  // True when the input has run out for good (a test script ended); every
  // event loop then ends.
  virtual bool Exhausted() const { return false; }
  // A script step asks for one call of the program's Idle.
  virtual bool TakeIdleRequest() { return false; }
  virtual Byte GetShiftState() { return 0; }

  // Offers a copied text (code page 437) to the terminal's own clipboard
  // where the terminal takes it (OSC 52); the memory driver keeps it.
  virtual void SetSystemClipboard(const std::string &text) { SystemClipboard = text; }
  std::string SystemClipboard;

  virtual void SetTitle(const std::string &title) {}
  virtual std::string GetTitle() { return Title; }
  virtual TColorMode GetColorMode() { return TColorMode::Color; }
  virtual void SetColorMode(TColorMode mode) {}

protected:
  std::string Title;
};

// The driver the program uses; null until a program opens one. Tests
// install a memory driver before creating their application.
extern TScreenDriver *ActiveDriver;
// Makes the real terminal driver (the only place that knows ncurses).
TScreenDriver *CreateTerminalDriver();
// The shift keys as of the last input event.
Byte GetShiftState();
// The mouse pointer is the terminal's own; these keep the count that
// programs written for a drawn pointer expect.
void ShowMouse();
void HideMouse();
bool MouseShown();
