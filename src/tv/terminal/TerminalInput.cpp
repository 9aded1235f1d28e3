#include "tv/terminal/TerminalInput.h"

#include <algorithm>

#include "tv/terminal/KeyDecoder.h"

namespace {
// The PC's timer tick, the unit of DoubleDelay and RepeatDelay.
constexpr long long TickMs = 55;
// Auto repeat after the first delay.
constexpr long long RepeatEveryMs = 2 * TickMs;
} // namespace

void TTerminalInput::Feed(std::string_view bytes, long long now) {
  if (bytes.empty()) return;
  if (Input.empty()) InputSince = now;
  Input.append(bytes);
}

bool TTerminalInput::TrackMouse(TEvent &event, long long now) {
  MouseAt = event.Where;
  switch (event.What) {
  case evMouseDown: {
    Byte b = event.Buttons;
    ButtonsDown |= b;
    bool isDouble = LastPressTime >= 0 && b == LastPressButton && event.Where == LastPressAt &&
                    now - LastPressTime < DoubleDelay * TickMs;
    event.Double = isDouble;
    // A third click starts a new pair.
    LastPressTime = isDouble ? -1 : now;
    LastPressButton = b;
    LastPressAt = event.Where;
    event.Buttons = ButtonsDown;
    NextAuto = now + RepeatDelay * TickMs;
    return true;
  }
  case evMouseUp:
    if (ButtonsDown == 0) return false; // a release of a press we never saw
    ButtonsDown &= Byte(~event.Buttons);
    if (event.Buttons == 0) ButtonsDown = 0;
    event.Buttons = ButtonsDown;
    return true;
  case evMouseMove:
    // Moves matter only with a button down (dragging).
    if (ButtonsDown == 0) return false;
    event.Buttons = ButtonsDown;
    NextAuto = now + RepeatDelay * TickMs;
    return true;
  default:
    return true;
  }
}

bool TTerminalInput::Decode(TEvent &event, bool final, long long now) {
  while (!Input.empty()) {
    size_t consumed = 0;
    TDecodeStatus st = DecodeTerminalInput(Input, final, event, consumed);
    if (st == TDecodeStatus::NeedMore) return false;
    Input.erase(0, std::max<size_t>(consumed, 1));
    InputSince = now;
    if (st == TDecodeStatus::Skip) continue;
    if ((event.What & evMouse) && !TrackMouse(event, now)) continue;
    Shift = event.ShiftState;
    return true;
  }
  return false;
}

bool TTerminalInput::Next(TEvent &event, long long now) {
  if (Decode(event, false, now)) return true;
  if (!Input.empty() && now - InputSince >= EscDelay && Decode(event, true, now)) return true;
  if (ButtonsDown && Input.empty() && now >= NextAuto) {
    event = TEvent();
    event.What = evMouseAuto;
    event.Where = MouseAt;
    event.Buttons = ButtonsDown;
    event.ShiftState = Shift;
    NextAuto = now + RepeatEveryMs;
    return true;
  }
  return false;
}

int TTerminalInput::Due(long long now) const {
  long long due = -1;
  if (!Input.empty()) due = std::max<long long>(0, InputSince + EscDelay - now);
  if (ButtonsDown) {
    long long a = std::max<long long>(0, NextAuto - now);
    due = due < 0 ? a : std::min(due, a);
  }
  return int(due);
}
