/*
 * Decodes one event from the front of a byte string. The first byte chooses the path: a plain or
 * UTF-8 character, a CSI or SS3 sequence, or ESC used as an Alt prefix. Sequence decoders turn the
 * final byte or number into a Special index, and SpecialKey picks that key's code for the
 * modifiers from the Forms table. Modifiers travel as a small bit set and become ShiftState flags
 * only when the event is built. Every path sets consumed. NeedMore is returned only while more
 * bytes could still arrive; once final is set, an incomplete sequence is skipped instead.
 */
#include "tv/terminal/KeyDecoder.h"

#include <cctype>

#include "tv/Cp437.h"
#include "tv/Keys.h"

namespace {
// These bit values equal the xterm modifier parameter minus one, so ModsOf can turn the parameter
// straight into this set.
constexpr Byte ModShift = 1, ModAlt = 2, ModCtrl = 4;

// A key that has a code of its own per modifier.
struct KeyForms {
  Word Plain, Shift, Ctrl, Alt;
};

// The order must match the rows of Forms. kUp..kLeft and kF1..kF12 must stay contiguous, because
// the decoders compute indexes such as kF1 + (c - 'A'). kNone is never used to index Forms.
enum Special {
  kUp,
  kDown,
  kRight,
  kLeft,
  kHome,
  kEnd,
  kIns,
  kDel,
  kPgUp,
  kPgDn,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kTab,
  kEnter,
  kBack,
  kEsc,
  kNone
};

// One row per Special, in enum order. Where a modifier has no code of its own, the column repeats
// the plain code.
constexpr KeyForms Forms[] = {
    {kbUp, kbUp, kbCtrlUp, kbUp},
    {kbDown, kbDown, kbCtrlDown, kbDown},
    {kbRight, kbRight, kbCtrlRight, kbRight},
    {kbLeft, kbLeft, kbCtrlLeft, kbLeft},
    {kbHome, kbHome, kbCtrlHome, kbHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbEnd},
    {kbIns, kbShiftIns, kbCtrlIns, kbIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbDel},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbPgDn},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {kbTab, kbShiftTab, kbCtrlTab, kbAltTab},
    {kbEnter, kbEnter, kbCtrlEnter, kbEnter},
    {kbBack, kbBack, kbCtrlBack, kbAltBack},
    {kbEsc, kbEsc, kbEsc, kbEsc},
};

Byte ShiftStateOf(Byte mods) {
  Byte s = 0;
  if (mods & ModShift) s |= kbLeftShift;
  if (mods & ModCtrl) s |= kbCtrlShift;
  if (mods & ModAlt) s |= kbAltShift;
  return s;
}

void KeyEventOf(TEvent &event, Word code, Byte mods) {
  event = TEvent();
  event.What = evKeyDown;
  event.KeyCode = code;
  event.ShiftState = ShiftStateOf(mods);
}

// Ctrl wins over Alt and Alt wins over Shift when choosing the code. For example, Ctrl+Shift+F1
// gives kbCtrlF1, while ShiftState still reports both modifiers.
void SpecialKey(TEvent &event, Special key, Byte mods) {
  const KeyForms &f = Forms[key];
  Word code = f.Plain;
  if (mods & ModCtrl)
    code = f.Ctrl;
  else if (mods & ModAlt)
    code = f.Alt;
  else if (mods & ModShift)
    code = f.Shift;
  KeyEventOf(event, code, mods);
}

// A printable or control byte, with Alt when it came after ESC.
void ByteKey(TEvent &event, Byte c, Byte mods) {
  if (mods & ModAlt) {
    // With Alt, Backspace and Enter get their Alt forms, and Tab goes through Forms to get
    // kbAltTab.
    if (c == 0x7F || c == 0x08) return KeyEventOf(event, kbAltBack, mods);
    if (c == 0x09) return SpecialKey(event, kTab, mods);
    if (c == 0x0D) return KeyEventOf(event, kbEnter, mods);
    Word alt = GetAltCode(char(c));
    // Letters and other ASCII bytes that have an Alt code use it, and an uppercase letter adds
    // Shift. For example, ESC A gives the code for 'A' with Alt and Shift.
    if (c < 0x80 && alt != 0) return KeyEventOf(event, alt, Byte(mods | (std::isupper(c) ? ModShift : 0)));
    if (c >= 1 && c <= 26) return KeyEventOf(event, Word(c), Byte(mods | ModCtrl));
    // Any other byte keeps its own value as the code and only adds the Alt flag.
    return KeyEventOf(event, c, mods);
  }
  // This must run before the 1..26 test below, because 0x08, 0x09, 0x0A and 0x0D fall inside that
  // range.
  switch (c) {
  case 0x0D:
    return KeyEventOf(event, kbEnter, mods);
  case 0x0A:
    return KeyEventOf(event, kbCtrlEnter, Byte(mods | ModCtrl));
  case 0x09:
    return KeyEventOf(event, kbTab, mods);
  case 0x7F:
  case 0x08:
    return KeyEventOf(event, kbBack, mods);
  case 0x1B:
    return KeyEventOf(event, kbEsc, mods);
  default:
    break;
  }
  // Control bytes are Ctrl+letter, and their code is the byte itself. For example, 0x01 is Ctrl+A
  // with code 1.
  if (c >= 1 && c <= 26) return KeyEventOf(event, Word(c), Byte(mods | ModCtrl));
  KeyEventOf(event, Word(c), Byte(mods | (std::isupper(c) ? ModShift : 0)));
}

// The key of a "CSI number ~" sequence.
Special TildeKey(int n) {
  // Home and End each answer to two numbers. 16 and 22 have no key and give kNone.
  switch (n) {
  case 1:
  case 7:
    return kHome;
  case 2:
    return kIns;
  case 3:
    return kDel;
  case 4:
  case 8:
    return kEnd;
  case 5:
    return kPgUp;
  case 6:
    return kPgDn;
  case 11:
    return kF1;
  case 12:
    return kF2;
  case 13:
    return kF3;
  case 14:
    return kF4;
  case 15:
    return kF5;
  case 17:
    return kF6;
  case 18:
    return kF7;
  case 19:
    return kF8;
  case 20:
    return kF9;
  case 21:
    return kF10;
  case 23:
    return kF11;
  case 24:
    return kF12;
  default:
    return kNone;
  }
}

// The key of a final letter (CSI or SS3).
Special LetterKey(char c) {
  switch (c) {
  case 'A':
    return kUp;
  case 'B':
    return kDown;
  case 'C':
    return kRight;
  case 'D':
    return kLeft;
  case 'H':
    return kHome;
  case 'F':
    return kEnd;
  case 'P':
    return kF1;
  case 'Q':
    return kF2;
  case 'R':
    return kF3;
  case 'S':
    return kF4;
  default:
    return kNone;
  }
}

// The modifier bits of an xterm modifier parameter (1 + bits).
Byte ModsOf(int param) { return param > 1 ? Byte((param - 1) & 7) : 0; }

// A key named by its character code in "CSI code ; mods u" and
// "CSI 27 ; mods ; code ~".
void CodepointKey(TEvent &event, int code, Byte mods) {
  switch (code) {
  case 9:
    return SpecialKey(event, kTab, mods);
  case 13:
    return SpecialKey(event, kEnter, mods);
  case 27:
    return SpecialKey(event, kEsc, mods);
  case 127:
  case 8:
    return SpecialKey(event, kBack, mods);
  default:
    break;
  }
  // Ctrl+letter becomes its control code. For example, 'c' (99) with Ctrl gives 3.
  if ((mods & ModCtrl) && code < 128 && std::isalpha(code)) {
    return KeyEventOf(event, Word(std::toupper(code) - 'A' + 1), mods);
  }
  // With Alt, Ctrl is dropped and only Alt and Shift go to ByteKey. Without Alt, the modifiers
  // pass unchanged.
  if (code < 128) return ByteKey(event, Byte(code), Byte(mods & ModAlt ? ModAlt | (mods & ModShift) : mods));
  Byte b = 0;
  if (UnicodeToCp437(char32_t(code), b)) KeyEventOf(event, b, mods);
}

// In cb, the low two bits are the button (3 means none), 4, 8 and 16 are Shift, Alt and Ctrl, 32
// marks motion and 64 marks the wheel. The terminal's 1-based x and y become 0-based.
void MouseEventOf(TEvent &event, int cb, int x, int y, bool release) {
  event = TEvent();
  event.Where = TPoint(x - 1, y - 1);
  Byte mods = 0;
  if (cb & 4) mods |= ModShift;
  if (cb & 8) mods |= ModAlt;
  if (cb & 16) mods |= ModCtrl;
  event.ShiftState = ShiftStateOf(mods);
  int button = cb & 3;
  static constexpr Byte Buttons[3] = {mbLeftButton, mbMiddleButton, mbRightButton};
  // For the wheel, button 0 is up and any other button is down. For example, cb 65 is wheel down.
  if (cb & 64) {
    event.What = evMouseWheel;
    event.Buttons = button == 0 ? mbWheelUp : mbWheelDown;
    return;
  }
  if (cb & 32) {
    event.What = evMouseMove;
    event.Buttons = button == 3 ? 0 : Buttons[button];
    return;
  }
  // Button 3 with no motion bit is the classic release, which names no button.
  if (release || button == 3) {
    event.What = evMouseUp;
    event.Buttons = button == 3 ? 0 : Buttons[button];
    return;
  }
  event.What = evMouseDown;
  event.Buttons = Buttons[button];
}

// Decodes a CSI sequence starting at input[start] (just after "ESC [").
TDecodeStatus DecodeCsi(std::string_view input, size_t start, Byte extraMods, bool final, TEvent &event,
                        size_t &consumed) {
  size_t i = start;
  // Linux console function keys: ESC [ [ A..E.
  if (i < input.size() && input[i] == '[') {
    // Needs the byte after the second '['. When final, nothing is consumed and the bytes are
    // skipped.
    if (i + 1 >= input.size()) return final ? TDecodeStatus::Skip : TDecodeStatus::NeedMore;
    char c = input[i + 1];
    consumed = i + 2;
    if (c >= 'A' && c <= 'E') {
      SpecialKey(event, Special(kF1 + (c - 'A')), extraMods);
      return TDecodeStatus::Event;
    }
    return TDecodeStatus::Skip;
  }
  // Classic mouse report: ESC [ M b x y.
  if (i < input.size() && input[i] == 'M') {
    // A classic report has three bytes after 'M': button, column and row.
    if (i + 3 >= input.size()) {
      if (final) {
        consumed = input.size();
        return TDecodeStatus::Skip;
      }
      return TDecodeStatus::NeedMore;
    }
    // Each byte is offset by 32. For example, a column byte '!' (33) gives 1, which becomes column
    // 0.
    int cb = (unsigned char)input[i + 1] - 32;
    int x = (unsigned char)input[i + 2] - 32;
    int y = (unsigned char)input[i + 3] - 32;
    consumed = i + 4;
    MouseEventOf(event, cb, x, y, false);
    return TDecodeStatus::Event;
  }
  bool sgrMouse = false, privateMark = false;
  // '<' starts SGR mouse parameters. '?', '>' and '=' mark terminal replies, which are parsed only
  // so that they can be consumed.
  if (i < input.size() && (input[i] == '<' || input[i] == '?' || input[i] == '>' || input[i] == '=')) {
    sgrMouse = input[i] == '<';
    privateMark = !sgrMouse;
    ++i;
  }
  // count counts separators while parsing and becomes the number of parameters afterwards.
  // Parameters after the eighth are not stored.
  int params[8] = {0};
  int count = 0;
  bool hasDigit = false;
  for (; i < input.size(); ++i) {
    char c = input[i];
    if (c >= '0' && c <= '9') {
      if (count < 8) params[count] = params[count] * 10 + (c - '0');
      // Caps the parameter being read at 100000 so that a long run of digits cannot overflow.
      if (params[count < 8 ? count : 7] > 100000) params[count < 8 ? count : 7] = 100000;
      hasDigit = true;
    } else if (c == ';' || c == ':') {
      if (count < 8) ++count;
    } else if (c == '$') {
      break; // rxvt's Shift mark ends the sequence
    } else if (c >= 0x20 && c <= 0x2F) {
      // Intermediate bytes are ignored.
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else {
      // A control byte inside a sequence: drop what came so far.
      consumed = i;
      // consumed stops before the control byte, so the next decode starts at that byte.
      return TDecodeStatus::Skip;
    }
  }
  // The parameters run to the end of the buffer: wait for more, or when final, drop everything.
  if (i >= input.size()) {
    if (final) {
      consumed = input.size();
      return TDecodeStatus::Skip;
    }
    return TDecodeStatus::NeedMore;
  }
  // For example, "A" leaves count 0, "5~" gives 1 and "1;5P" gives 2.
  if (hasDigit || count > 0) ++count;
  char fin = input[i];
  consumed = i + 1;
  // The SGR parameters are button, column and row; a final 'm' means release.
  if (sgrMouse && (fin == 'M' || fin == 'm') && count >= 3) {
    MouseEventOf(event, params[0], params[1], params[2], fin == 'm');
    return TDecodeStatus::Event;
  }
  // The modifiers come from the second parameter, plus Alt when the sequence was prefixed with a
  // second ESC.
  Byte mods = Byte(extraMods | (count >= 2 ? ModsOf(params[1]) : 0));
  if (privateMark) return TDecodeStatus::Skip; // terminal reports, not keys
  switch (fin) {
  case '~': {
    // The form "27 ; mods ; code ~" names the key by its character code in the third parameter.
    if (params[0] == 27 && count >= 3) {
      CodepointKey(event, params[2], Byte(extraMods | ModsOf(params[1])));
      return TDecodeStatus::Event;
    }
    Special k = TildeKey(params[0]);
    if (k == kNone) return TDecodeStatus::Skip;
    SpecialKey(event, k, mods);
    return TDecodeStatus::Event;
  }
  case '$': // rxvt: Shift
  case '^': // rxvt: Ctrl
  case '@': {
    Special k = TildeKey(params[0]);
    if (k == kNone) return TDecodeStatus::Skip;
    // '$' means Shift, '^' means Ctrl and '@' means Ctrl+Shift. For example, "5^" is Ctrl+PgUp.
    Byte m = fin == '$' ? ModShift : fin == '^' ? ModCtrl : Byte(ModCtrl | ModShift);
    SpecialKey(event, k, Byte(extraMods | m));
    return TDecodeStatus::Event;
  }
  case 'u':
    // "code ; mods u" carries the character code first and the modifier parameter second.
    if (count >= 1) {
      CodepointKey(event, params[0], mods);
      return TDecodeStatus::Event;
    }
    return TDecodeStatus::Skip;
  case 'Z':
    // The back-tab sequence is Shift+Tab.
    SpecialKey(event, kTab, Byte(mods | ModShift));
    return TDecodeStatus::Event;
  case 'E': // keypad 5
  case 'I': // focus in
  case 'O': // focus out
    return TDecodeStatus::Skip;
  default: {
    // rxvt shifted cursor keys: ESC [ a..d.
    if (fin >= 'a' && fin <= 'd' && count == 0) {
      SpecialKey(event, Special(kUp + (fin - 'a')), Byte(extraMods | ModShift));
      return TDecodeStatus::Event;
    }
    Special k = LetterKey(fin);
    if (k == kNone) return TDecodeStatus::Skip;
    // "CSI 1 ; 5 P" and the like carry the modifiers in the second number.
    SpecialKey(event, k, mods);
    return TDecodeStatus::Event;
  }
  }
}

// Decodes an SS3 sequence (ESC O x, possibly with a modifier digit).
TDecodeStatus DecodeSs3(std::string_view input, size_t start, Byte extraMods, bool final, TEvent &event,
                        size_t &consumed) {
  size_t i = start;
  Byte mods = extraMods;
  // Each digit's modifiers are ORed in. For example, "ESC O 5 A" gives Ctrl+Up, and "ESC O 2 P"
  // gives kbShiftF1.
  while (i < input.size() && input[i] >= '0' && input[i] <= '9') {
    mods = Byte(mods | ModsOf(input[i] - '0'));
    ++i;
  }
  if (i >= input.size()) {
    if (final) {
      consumed = input.size();
      return TDecodeStatus::Skip;
    }
    return TDecodeStatus::NeedMore;
  }
  char c = input[i];
  consumed = i + 1;
  switch (c) {
  // Keypad keys in application mode: M is Enter, k is gray plus, m is gray minus, j is '*' and o
  // is '/'.
  case 'M':
    SpecialKey(event, kEnter, mods);
    return TDecodeStatus::Event;
  case 'k':
    KeyEventOf(event, kbGrayPlus, mods);
    return TDecodeStatus::Event;
  case 'm':
    KeyEventOf(event, kbGrayMinus, mods);
    return TDecodeStatus::Event;
  case 'j':
    KeyEventOf(event, '*', mods);
    return TDecodeStatus::Event;
  case 'o':
    KeyEventOf(event, '/', mods);
    return TDecodeStatus::Event;
  default:
    break;
  }
  if (c >= 'a' && c <= 'd') { // rxvt: Ctrl+cursor
    SpecialKey(event, Special(kUp + (c - 'a')), Byte(mods | ModCtrl));
    return TDecodeStatus::Event;
  }
  Special k = LetterKey(c);
  if (k == kNone) return TDecodeStatus::Skip;
  SpecialKey(event, k, mods);
  return TDecodeStatus::Event;
}

// One UTF-8 character at input[start]; 0 length when incomplete.
size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

TDecodeStatus DecodeChar(std::string_view input, size_t start, Byte mods, bool final, TEvent &event,
                         size_t &consumed) {
  unsigned char c = (unsigned char)input[start];
  if (c == 0) { // Ctrl+Space and Ctrl+@ have no key code
    consumed = start + 1;
    return TDecodeStatus::Skip;
  }
  if (c < 0x80) {
    consumed = start + 1;
    ByteKey(event, c, mods);
    return TDecodeStatus::Event;
  }
  size_t len = Utf8Length(c);
  if (len == 1) { // a stray continuation byte
    consumed = start + 1;
    return TDecodeStatus::Skip;
  }
  if (start + len > input.size()) {
    if (!final) return TDecodeStatus::NeedMore;
    consumed = input.size();
    return TDecodeStatus::Skip;
  }
  // 0x7F >> len keeps the payload bits of the lead byte. For example, 0xC3 0xA9 gives (0x03 << 6)
  // | 0x29 = 0xE9.
  char32_t u = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char cc = (unsigned char)input[start + k];
    if ((cc & 0xC0) != 0x80) { // broken: drop the lead byte only
      consumed = start + 1;
      return TDecodeStatus::Skip;
    }
    u = (u << 6) | (cc & 0x3F);
  }
  consumed = start + len;
  Byte b = 0;
  // A character with no code page 437 form is dropped. So is one that maps below 0x20, so it
  // cannot pass for a control key.
  if (!UnicodeToCp437(u, b) || b < 0x20) return TDecodeStatus::Skip;
  KeyEventOf(event, b, mods);
  return TDecodeStatus::Event;
}
} // namespace

TDecodeStatus DecodeTerminalInput(std::string_view input, bool final, TEvent &event, size_t &consumed) {
  consumed = 0;
  // An empty buffer sets nothing and consumed stays 0.
  if (input.empty()) return TDecodeStatus::NeedMore;
  if (input[0] != '\x1B') return DecodeChar(input, 0, 0, final, event, consumed);
  // A lone ESC may be the start of a sequence, so it waits. Only with final does it become the Esc
  // key.
  if (input.size() == 1) {
    if (!final) return TDecodeStatus::NeedMore;
    consumed = 1;
    KeyEventOf(event, kbEsc, 0);
    return TDecodeStatus::Event;
  }
  char c = input[1];
  if (c == '[') return DecodeCsi(input, 2, 0, final, event, consumed);
  if (c == 'O') {
    // "ESC O" with nothing after it, once final, is Alt+O. The modifiers carry Shift because the
    // letter is uppercase.
    if (input.size() == 2 && final) { // Alt+O
      consumed = 2;
      KeyEventOf(event, kbAltO, ModAlt | ModShift);
      return TDecodeStatus::Event;
    }
    return DecodeSs3(input, 2, 0, final, event, consumed);
  }
  if (c == '\x1B') {
    // ESC ESC [ ... is an Alt-modified sequence on some terminals.
    if (input.size() >= 3 && (input[2] == '[' || input[2] == 'O')) {
      return input[2] == '[' ? DecodeCsi(input, 3, ModAlt, final, event, consumed)
                             : DecodeSs3(input, 3, ModAlt, final, event, consumed);
    }
    // A bare ESC ESC waits for a possible third byte. Otherwise both bytes are consumed and give a
    // single Esc key.
    if (input.size() == 2 && !final) return TDecodeStatus::NeedMore;
    consumed = 2;
    KeyEventOf(event, kbEsc, 0);
    return TDecodeStatus::Event;
  }
  // ESC followed by any other byte is that character with Alt. For example, ESC x becomes Alt+X
  // through GetAltCode.
  return DecodeChar(input, 1, ModAlt, final, event, consumed);
}
