#pragma once
// Terminal bytes in, events out: the key decoder plus what needs time -
// the Esc delay, buttons held down, double clicks and the auto repeat of
// a held button. The caller passes the time (milliseconds of any steady
// clock), so this runs in tests without a clock.
#include <string>
#include <string_view>

#include "tv/Event.h"

class TTerminalInput {
public:
  // How long a lone ESC waits for the rest of a sequence.
  int EscDelay = 60;

  void Feed(std::string_view bytes, long long now);
  // The next event, if one is ready at time now.
  bool Next(TEvent &event, long long now);
  // Milliseconds until Next may have an event without new bytes; -1 when
  // only new bytes can bring one.
  int Due(long long now) const;
  bool HasBytes() const { return !Input.empty(); }
  Byte ShiftState() const { return Shift; }
  Byte Buttons() const { return ButtonsDown; }

private:
  std::string Input;
  // Between the terminal's paste start and end marks: the bytes are text.
  bool Pasting = false;
  // The next pasted character as a typed key; false when more bytes are
  // needed (or the paste ended, Pasting then false).
  bool DecodePaste(TEvent &event, bool final);
  long long InputSince = 0;
  Byte Shift = 0;
  Byte ButtonsDown = 0;
  TPoint MouseAt;
  Byte LastPressButton = 0;
  TPoint LastPressAt;
  long long LastPressTime = -1;
  long long NextAuto = 0;

  bool Decode(TEvent &event, bool final, long long now);
  // False for events that mean nothing to the program.
  bool TrackMouse(TEvent &event, long long now);
};
