#pragma once
// The one event record that flows through the views.
#include "tv/Objects.h"
#include "tv/Types.h"

constexpr Word evNothing = 0x0000, evMouseDown = 0x0001, evMouseUp = 0x0002, evMouseMove = 0x0004,
               evMouseAuto = 0x0008, evMouseWheel = 0x0020, evKeyDown = 0x0010, evCommand = 0x0100,
               evBroadcast = 0x0200;
// Masks. The wheel is a mouse event (routed to the view under the mouse)
// of its own kind, so views that track a pressed button never see it.
constexpr Word evMouse = 0x002F, evKeyboard = 0x0010, evMessage = 0xFF00;
constexpr Word positionalEvents = evMouse, focusedEvents = evKeyboard | evCommand;

// Mouse buttons; the wheel direction comes in Buttons of evMouseWheel.
constexpr Byte mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04, mbWheelUp = 0x10,
               mbWheelDown = 0x20;

// Clicks closer together than this many ticks (1/18.2 s) are double; a
// held button repeats (evMouseAuto) after RepeatDelay ticks.
extern Word DoubleDelay;
extern Word RepeatDelay;

struct TEvent {
  Word What = evNothing;
  // Mouse events: position on the screen, buttons down, double click.
  TPoint Where;
  Byte Buttons = 0;
  bool Double = false;
  // Keyboard events (the shift state is also kept for mouse events).
  union {
    Word KeyCode = 0;
    struct {
      Byte CharCode;
      Byte ScanCode;
    };
  };
  Byte ShiftState = 0;
  // Commands and broadcasts.
  Word Command = 0;
  union {
    void *InfoPtr = nullptr;
    LongInt InfoLong;
    Word InfoWord;
    Integer InfoInt;
    Byte InfoByte;
    char InfoChar;
  };
};
