#include "tv/terminal/TerminalInput.h"

#include <algorithm>

#include "tv/Cp437.h"
#include "tv/Keys.h"
#include "tv/terminal/KeyDecoder.h"

namespace {
// The PC's timer tick, the unit of DoubleDelay and RepeatDelay.
constexpr long long TickMs = 55;
// Auto repeat after the first delay.
constexpr long long RepeatEveryMs = 2 * TickMs;
// Bracketed paste: the terminal wraps pasted text in these.
constexpr std::string_view PasteStart = "\x1b[200~";
constexpr std::string_view PasteEnd = "\x1b[201~";
} // namespace

// Pasted text arrives as typed characters and never as commands: a line
// end is Ctrl+Enter (a new line in an editor, nothing to a dialog's
// default button), a tab the bare tab character, other control characters
// are dropped.
bool TTerminalInput::DecodePaste(TEvent &event, bool final) {
  while (Pasting) {
    if (Input.empty()) return false;
    if (Input.compare(0, PasteEnd.size(), PasteEnd) == 0) {
      Input.erase(0, PasteEnd.size());
      Pasting = false;
      return false;
    }
    if (Input[0] == '\x1b' && Input.size() < PasteEnd.size() && PasteEnd.compare(0, Input.size(), Input) == 0)
      return false; // maybe the start of the end mark
    auto c = static_cast<unsigned char>(Input[0]);
    size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (Input.size() < len && !final) return false;
    len = std::min(len, Input.size());
    std::string ch = Input.substr(0, len);
    Input.erase(0, len);
    event = TEvent();
    event.What = evKeyDown;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && !Input.empty() && Input[0] == '\n') Input.erase(0, 1);
      event.KeyCode = kbCtrlEnter;
      return true;
    }
    if (c == '\t') {
      event.KeyCode = 0x0009;
      return true;
    }
    if (c < 0x20 || c == 0x7F) continue;
    std::string b = c < 0x80 ? ch : Utf8ToCp437(ch);
    if (b.empty()) continue;
    event.KeyCode = static_cast<unsigned char>(b[0]);
    return true;
  }
  return false;
}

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
    if (!Pasting && Input.compare(0, PasteStart.size(), PasteStart) == 0) {
      Input.erase(0, PasteStart.size());
      Pasting = true;
    }
    if (Pasting) {
      if (DecodePaste(event, final)) {
        InputSince = now;
        Shift = 0;
        return true;
      }
      if (Pasting) return false;
      continue;
    }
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
