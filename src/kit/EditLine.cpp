/*
 * Implements input lines driven by a mask, where each placeholder character is one typed slot and
 * every other mask character is a fixed literal, plus number, real and date editors built on them.
 * For a masked line Data has the mask's length with the literals at their own positions, so
 * editing, drawing and the record exchange index Data and Mask alike. The number and real editors
 * turn Masked off and edit free text through TInputLine, using the mask only for sizes and allowed
 * keys. Valid checks defaults, required, range and validator in that order; losing the focus fills
 * defaults and justifies.
 */
#include "kit/EditLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "tv/Keys.h"
#include "tv/MsgBox.h"
#include "tv/Real48.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

std::string TrimBlanks(const std::string &s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Digits (and sign) a number of the range needs.
int DigitsFor(LongInt lo, LongInt hi) {
  auto digits = [](int64_t v) {
    int n = 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10)
      ++n;
    return n;
  };
  // The sign counts as a digit: -32768 to 32767 gives max(5 + 1, 5) = 6.
  return std::max(digits(lo) + (lo < 0 ? 1 : 0), digits(hi) + (hi < 0 ? 1 : 0));
}

// Blanks may surround an optional sign and digits; empty text, a lone sign or any inner non-digit
// fails.
bool ParseLong(const std::string &text, int64_t &v) {
  std::string s = TrimBlanks(text);
  if (s.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    ++i;
  }
  if (i >= s.size()) return false;
  v = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    v = v * 10 + (s[i] - '0');
    // Stopping past 2^33 keeps the 64-bit value from overflowing; such text fails, and callers
    // clamp or range-check the rest.
    if (v > (int64_t(1) << 33)) return false;
  }
  if (neg) v = -v;
  return true;
}
} // namespace

// strchr also matches the terminating NUL, so NUL is excluded explicitly.
bool IsMaskPlaceholder(char c) { return std::strchr("#9&@LUXalu", c) != nullptr && c != 0; }

int CountPlaceholders(const std::string &mask) {
  return int(std::count_if(mask.begin(), mask.end(), IsMaskPlaceholder));
}

// --- bxEditLine ----------------------------------------------------------------

bxEditLine::bxEditLine(const TRect &bounds, const std::string &mask)
    : TInputLine(bounds, Integer(std::max(1, CountPlaceholders(mask)))) {
  // Derived editors run their own SetMask from their constructors afterwards.
  bxEditLine::SetMask(mask);
}

void bxEditLine::SetMask(const std::string &mask) {
  // A mask without placeholders becomes a single free slot, "X"; masks are cut to 255 characters.
  Mask = CountPlaceholders(mask) == 0 ? std::string("X") : mask.substr(0, 255);
  MaxLen = Integer(CountPlaceholders(Mask));
  Data.clear();
  // Data mirrors the mask with blank slots, so mask "(999)" gives "(   )".
  for (char c : Mask)
    Data.push_back(IsMaskPlaceholder(c) ? ' ' : c);
  FirstEditPos = Integer(NextSlot(0));
  CurPos = FirstEditPos;
  FirstPos = 0;
  SelStart = SelEnd = 0;
  DrawView();
}

void bxEditLine::SetEditFlag(Word flags, bool enable) {
  if (enable)
    EditFlags |= flags;
  else
    EditFlags &= Word(~flags);
  DrawView();
}

int bxEditLine::NextSlot(int from) const {
  for (int i = std::max(from, 0); i < int(Mask.size()); ++i)
    if (IsMaskPlaceholder(Mask[size_t(i)])) return i;
  return -1;
}

// The last slot strictly before from, or -1; a from beyond the mask counts back from its end.
int bxEditLine::PrevSlot(int from) const {
  for (int i = std::min(from, int(Mask.size())) - 1; i >= 0; --i)
    if (IsMaskPlaceholder(Mask[size_t(i)])) return i;
  return -1;
}

// The U, l, u and & placeholders fold c's case in place, so callers must store c afterwards, not
// the typed key.
bool bxEditLine::AcceptChar(char placeholder, char &c) const {
  switch (placeholder) {
  case '#':
    return IsDigit(c) || c == ' ' || c == '+' || c == '-';
  case '9':
    return IsDigit(c);
  case '&':
    c = Upper(c);
    return true;
  case 'L':
    return IsLetter(c);
  case 'U':
    c = Upper(c);
    return IsLetter(c);
  case 'l':
    c = Lower(c);
    return IsLetter(c);
  case 'a':
    return IsLetter(c) || IsDigit(c);
  case 'u':
    c = Upper(c);
    return IsLetter(c) || IsDigit(c);
  default: // @ and X
    return true;
  }
}

bool bxEditLine::IsEmpty() const {
  // Masked text counts as empty when no slot holds a non-blank; the literals do not count.
  if (!Masked) return TrimBlanks(Data).empty();
  for (size_t i = 0; i < Mask.size() && i < Data.size(); ++i)
    if (IsMaskPlaceholder(Mask[i]) && Data[i] != ' ') return false;
  return true;
}

void bxEditLine::FillPlaceholders(const std::string &chars) {
  // SetMask blanks every slot first. Blanks are always stored and use a slot, rejected characters
  // are skipped without using one, and characters beyond the last slot are dropped: mask "99" with
  // "1a2" gives "12".
  SetMask(Mask);
  int slot = NextSlot(0);
  for (char c : chars) {
    if (slot < 0) break;
    char t = c;
    if (c != ' ' && !AcceptChar(Mask[size_t(slot)], t)) continue;
    Data[size_t(slot)] = t;
    slot = NextSlot(slot + 1);
  }
}

std::string bxEditLine::GetText() const {
  if (!Masked) return (EditFlags & dfTrim) ? TrimBlanks(Data) : Data;
  // Nothing typed is no text: the literals alone are not data.
  if (IsEmpty()) return std::string();
  std::string s = Data;
  // Only the typed characters move, among the slots; literals stay and inner blanks are kept: mask
  // "9999" holding "12  " right-justified gives "  12".
  if (EditFlags & (dfRJustify | dfLJustify)) {
    std::string typed;
    std::vector<size_t> slots;
    for (size_t i = 0; i < Mask.size(); ++i)
      if (IsMaskPlaceholder(Mask[i])) {
        slots.push_back(i);
        typed.push_back(s[i]);
      }
    typed = TrimBlanks(typed);
    size_t start = (EditFlags & dfRJustify) ? slots.size() - typed.size() : 0;
    for (size_t k = 0; k < slots.size(); ++k)
      s[slots[k]] = (k >= start && k - start < typed.size()) ? typed[k - start] : ' ';
  }
  if (EditFlags & dfTrim) s = TrimBlanks(s);
  return s;
}

void bxEditLine::Justify() {
  if (!Masked || !(EditFlags & (dfRJustify | dfLJustify))) return;
  Word saved = EditFlags;
  // With dfTrim cleared, Data keeps the mask's full width and its literals stay in place.
  EditFlags &= Word(~dfTrim);
  Data = GetText();
  EditFlags = saved;
}

Word bxEditLine::DataSize() { return Word(Mask.size() + 1); }

void bxEditLine::GetData(void *rec) {
  if (!Masked) return TInputLine::GetData(rec);
  auto *p = static_cast<Byte *>(rec);
  std::string s = GetText();
  // A length-prefixed string, with the rest of the record zeroed up to the mask's size; the text
  // is never longer than the mask.
  p[0] = Byte(s.size());
  std::memcpy(p + 1, s.data(), s.size());
  std::memset(p + 1 + s.size(), 0, Mask.size() - s.size());
}

void bxEditLine::SetData(void *rec) {
  if (!Masked) return TInputLine::SetData(rec);
  auto *p = static_cast<const Byte *>(rec);
  std::string s(reinterpret_cast<const char *>(p + 1), std::min<size_t>(p[0], Mask.size()));
  // Full-length text is read as shown, literals included: mask "99-99" with "12-34" yields the
  // slot characters "1234". Shorter text is taken as slot characters only, so "1234" fills the
  // field the same way.
  if (s.size() == Mask.size()) {
    // The text as shown: take what stands in the placeholders.
    std::string chars;
    for (size_t i = 0; i < Mask.size(); ++i)
      if (IsMaskPlaceholder(Mask[i])) chars.push_back(s[i]);
    FillPlaceholders(chars);
  } else {
    FillPlaceholders(s);
  }
  CurPos = FirstEditPos;
  DrawView();
}

void bxEditLine::SetState(Word aState, bool enable) {
  // Leaving the field fills defaults into an empty one and justifies, for masked and unmasked
  // lines alike.
  if (aState == sfFocused && !enable) {
    if ((EditFlags & dfDefaults) && IsEmpty()) FillDefault();
    Justify();
  }
  if (!Masked) return TInputLine::SetState(aState, enable);
  // A masked line takes only TView's state handling, then puts the cursor back on the first slot,
  // unscrolled and unselected.
  TView::SetState(aState, enable);
  if (aState == sfSelected || aState == sfFocused || aState == sfActive) {
    CurPos = FirstEditPos;
    SelStart = SelEnd = 0;
    FirstPos = 0;
    DrawView();
  }
}

void bxEditLine::Draw() {
  if (!Masked) return TInputLine::Draw();
  Byte color = Byte((State & sfFocused) ? GetColor(2) : GetColor(1));
  std::string shown = Data;
  // A hidden line shows each typed slot as '*'; literals and blank slots show as they are.
  if (EditFlags & dfHide)
    for (size_t i = 0; i < shown.size(); ++i)
      if (IsMaskPlaceholder(Mask[i]) && shown[i] != ' ') shown[i] = '*';
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  // Text starts at column 1; columns 0 and Size.X - 1 carry the scroll marks, the left one only
  // while the line is focused.
  int width = std::max(0, Size.X - 2);
  if (FirstPos < int(shown.size()))
    b.MoveStr(1, std::string_view(shown).substr(size_t(FirstPos), size_t(width)), color);
  if (int(shown.size()) - FirstPos > width) b.MoveChar(Size.X - 1, '\x10', Byte(GetColor(4)), 1);
  if (FirstPos > 0 && (State & sfFocused)) b.MoveChar(0, '\x11', Byte(GetColor(4)), 1);
  WriteLine(0, 0, Size.X, Size.Y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void bxEditLine::ReportError(const std::string &text, const TFormatArgs &args) {
  MessageBox(text, &args, mfError | mfOKButton);
}

bool bxEditLine::CheckValue() { return true; }

bool bxEditLine::Valid(Word command) {
  if (command == cmValid) return TInputLine::Valid(command);
  if (command == cmCancel) return true;
  // Defaults fill before the required check. Each failure selects the field again, and the
  // validator sees the justified, trimmed text.
  if ((EditFlags & dfDefaults) && IsEmpty()) FillDefault();
  if ((EditFlags & dfRequired) && IsEmpty()) {
    ReportError("This field is required.", {});
    Select();
    return false;
  }
  if (!CheckValue()) {
    Select();
    return false;
  }
  if (Validator && !Validator->Validate(GetText())) {
    Select();
    return false;
  }
  return true;
}

void bxEditLine::HandleEvent(TEvent &event) {
  if (!Masked) return TInputLine::HandleEvent(event);
  TView::HandleEvent(event);
  // Only a selected masked line reacts here; unmasked lines go wholly to TInputLine.
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    // Column 0 is the mark column, so a click is shifted by one and by the scroll, then snapped to
    // the next slot, or past the end when none follows.
    int x = MakeLocal(event.Where).X - 1 + FirstPos;
    int slot = NextSlot(std::max(x, 0));
    CurPos = Integer(slot < 0 ? int(Mask.size()) : slot);
    DrawView();
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;
  // Deletes a slot by shifting every later slot's character one slot left and blanking the last
  // slot; literals stay: "12-34" deleting at 0 gives "23-4 ".
  auto deleteAt = [&](int p) {
    int s = p;
    for (int n = NextSlot(s + 1); n >= 0; n = NextSlot(n + 1)) {
      Data[size_t(s)] = Data[size_t(n)];
      s = n;
    }
    Data[size_t(s)] = ' ';
  };
  // Control-key equivalents are mapped to the arrow keys first.
  Word key = CtrlToArrow(event.KeyCode);
  switch (key) {
  case kbLeft:
    if (int p = PrevSlot(CurPos); p >= 0) CurPos = Integer(p);
    break;
  case kbRight: {
    int p = NextSlot(CurPos + 1);
    // Past the last slot the cursor stands at Mask.size(), where typing stores nothing.
    if (CurPos < int(Mask.size())) CurPos = Integer(p < 0 ? int(Mask.size()) : p);
    break;
  }
  case kbHome:
    CurPos = FirstEditPos;
    break;
  case kbEnd: {
    // End goes to the slot after the last non-blank one, or to the first slot when all are blank.
    int last = -1;
    for (int i = 0; i < int(Mask.size()); ++i)
      if (IsMaskPlaceholder(Mask[size_t(i)]) && Data[size_t(i)] != ' ') last = i;
    int p = last < 0 ? FirstEditPos : NextSlot(last + 1);
    CurPos = Integer(p < 0 ? int(Mask.size()) : p);
    break;
  }
  case kbBack:
    if (int p = PrevSlot(CurPos); p >= 0) {
      deleteAt(p);
      CurPos = Integer(p);
    }
    break;
  case kbDel:
    if (CurPos < int(Mask.size()) && IsMaskPlaceholder(Mask[size_t(CurPos)])) deleteAt(CurPos);
    break;
  case kbCtrlY:
    SetMask(Mask);
    break;
  default:
    // An accepted printable key without Alt overwrites the slot under the cursor; keys that are
    // not printable stay uncleared for other views.
    if (event.CharCode >= ' ' && event.CharCode != 0x7F && GetAltChar(event.KeyCode) == 0) {
      char c = static_cast<char>(event.CharCode);
      if (CurPos < int(Mask.size()) && AcceptChar(Mask[size_t(CurPos)], c)) {
        Data[size_t(CurPos)] = c;
        int p = NextSlot(CurPos + 1);
        CurPos = Integer(p < 0 ? int(Mask.size()) : p);
      }
    } else {
      return;
    }
  }
  ScrollToCursor();
  DrawView();
  ClearEvent(event);
}

// --- Numbers -------------------------------------------------------------------

bxNumEdit::bxNumEdit(const TRect &bounds, const std::string &mask, LongInt min, LongInt max, int size)
    : bxEditLine(bounds, mask), Min(min), Max(max), ValueSize(size) {
  // Number editors edit free text through TInputLine; the mask only sizes the field and decides
  // whether signs are allowed.
  Masked = false;
  bxNumEdit::SetMask(mask);
}

void bxNumEdit::Range(LongInt &lo, LongInt &hi) const {
  // Min and Max both 0 mean the range of the stored size: 1 byte is 0 to 255, 2 bytes are -32768
  // to 32767, and any other size is ±2147483647.
  if (Min != 0 || Max != 0) {
    lo = Min;
    hi = Max;
  } else if (ValueSize == 1) {
    lo = 0;
    hi = 255;
  } else if (ValueSize == 2) {
    lo = -32768;
    hi = 32767;
  } else {
    lo = -2147483647;
    hi = 2147483647;
  }
}

void bxNumEdit::SetMask(const std::string &mask) {
  bxEditLine::SetMask(mask);
  LongInt lo, hi;
  Range(lo, hi);
  // There is room for the longer of the mask and the range's widest number, e.g. 6 for the 2-byte
  // range, capped at 255.
  MaxLen = Integer(std::min(255, std::max(CountPlaceholders(Mask), DigitsFor(lo, hi))));
  Data.clear();
  CurPos = 0;
}

LongInt bxNumEdit::Value() const {
  int64_t v;
  // Unparsable text reads as 0, and values beyond 32 bits are clamped.
  if (!ParseLong(Data, v)) return 0;
  return LongInt(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void bxNumEdit::SetValue(LongInt v) {
  Data = std::to_string(v);
  CurPos = Integer(Data.size());
  DrawView();
}

void bxNumEdit::GetData(void *rec) {
  LongInt v = Value();
  // The value is narrowed to ValueSize bytes; only the range check in Valid keeps it inside them.
  if (ValueSize == 1) {
    Byte b = Byte(v);
    std::memcpy(rec, &b, 1);
  } else if (ValueSize == 2) {
    int16_t i = int16_t(v);
    std::memcpy(rec, &i, 2);
  } else {
    std::memcpy(rec, &v, 4);
  }
}

void bxNumEdit::SetData(void *rec) {
  LongInt v;
  if (ValueSize == 1) {
    Byte b;
    std::memcpy(&b, rec, 1);
    v = b;
  } else if (ValueSize == 2) {
    int16_t i;
    std::memcpy(&i, rec, 2);
    v = i;
  } else {
    std::memcpy(&v, rec, 4);
  }
  Data = std::to_string(v);
  SelectAll(true);
}

void bxNumEdit::HandleEvent(TEvent &event) {
  if (event.What == evKeyDown && event.CharCode >= ' ' && event.CharCode != 0x7F &&
      GetAltChar(event.KeyCode) == 0 && (State & sfSelected)) {
    char c = static_cast<char>(event.CharCode);
    // Only digits pass, plus a sign when the mask has '#'; other printable keys are swallowed
    // here, and everything else goes on to the line.
    bool sign = (c == '-' || c == '+') && Mask.find('#') != std::string::npos;
    if (!IsDigit(c) && !sign) {
      ClearEvent(event);
      return;
    }
  }
  bxEditLine::HandleEvent(event);
}

void bxNumEdit::Draw() {
  if ((EditFlags & dfRJustify) && !(State & sfFocused)) {
    Byte color = Byte(GetColor(1));
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    std::string s = TrimBlanks(Data);
    // Unfocused right-justified text ends one column before the right border and never starts
    // before column 1: width 10 and "42" start at column 7.
    int x = std::max(1, Size.X - 1 - int(s.size()));
    b.MoveStr(x, s.substr(0, size_t(std::max(0, Size.X - 2))), color);
    WriteLine(0, 0, Size.X, Size.Y, b);
    return;
  }
  TInputLine::Draw();
}

void bxNumEdit::FillDefault() {
  LongInt lo, hi;
  Range(lo, hi);
  // 0 is pulled into the range, so a range of 5 to 10 gives 5.
  SetValue(std::clamp<LongInt>(0, lo, hi));
}

bool bxNumEdit::CheckValue() {
  // An empty field passes; dfRequired is checked separately in Valid.
  if (IsEmpty()) return true;
  LongInt lo, hi;
  Range(lo, hi);
  int64_t v;
  if (!ParseLong(Data, v) || v < lo || v > hi) {
    ReportError("Value not in the range %d to %d", {lo, hi});
    return false;
  }
  return true;
}

// --- Real numbers ----------------------------------------------------------------

namespace {
// The point becomes a slot of the mask's first placeholder kind, so the base line counts it as a
// character: "99.99" becomes "99999".
std::string RealEditMask(const std::string &realMask) {
  std::string m = realMask;
  size_t dot = m.find('.');
  if (dot != std::string::npos) {
    char first = 'X';
    for (char c : m)
      if (IsMaskPlaceholder(c)) {
        first = c;
        break;
      }
    m[dot] = first;
  }
  return m;
}

std::string RealText(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}
} // namespace

bxRealEdit::bxRealEdit(const TRect &bounds, const std::string &realMask, double min, double max)
    : bxEditLine(bounds, RealEditMask(realMask)), RealMask(realMask), Min(min), Max(max) {
  Masked = false;
  size_t dot = realMask.find('.');
  // Decimals counts the placeholders after the point, so "999.99" gives 2.
  Decimals = dot == std::string::npos ? 0 : CountPlaceholders(realMask.substr(dot + 1));
  // Room for the digits, the point and a sign.
  MaxLen = Integer(std::min<size_t>(255, std::max<size_t>(realMask.size() + 1, 2)));
  Data.clear();
  CurPos = 0;
}

double bxRealEdit::Value() const {
  std::string s = TrimBlanks(Data);
  if (s.empty()) return 0;
  char *end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole trimmed text must be a finite number; anything else reads as 0.
  return (end == s.c_str() + s.size() && std::isfinite(v)) ? v : 0;
}

void bxRealEdit::SetValue(double v) {
  Data = RealText(v, Decimals);
  // When the text with decimals exceeds MaxLen, the value is written without decimals.
  if (Data.size() > size_t(MaxLen)) Data = RealText(v, 0);
  CurPos = Integer(Data.size());
  DrawView();
}

void bxRealEdit::GetData(void *rec) { DoubleToReal48(Value(), static_cast<unsigned char *>(rec)); }

void bxRealEdit::SetData(void *rec) {
  SetValue(Real48ToDouble(static_cast<const unsigned char *>(rec)));
  SelectAll(true);
}

void bxRealEdit::HandleEvent(TEvent &event) {
  if (event.What == evKeyDown && event.CharCode >= ' ' && event.CharCode != 0x7F &&
      GetAltChar(event.KeyCode) == 0 && (State & sfSelected)) {
    char c = static_cast<char>(event.CharCode);
    // A sign passes when the range allows negatives or the mask has '#'; a point passes only with
    // decimals and only while the text has none.
    bool sign = (c == '-' || c == '+') && (Min < 0 || RealMask.find('#') != std::string::npos);
    bool point = c == '.' && Decimals > 0 && Data.find('.') == std::string::npos;
    if (!IsDigit(c) && !sign && !point) {
      ClearEvent(event);
      return;
    }
  }
  bxEditLine::HandleEvent(event);
}

void bxRealEdit::Draw() {
  if ((EditFlags & dfRJustify) && !(State & sfFocused)) {
    Byte color = Byte(GetColor(1));
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    std::string s = TrimBlanks(Data);
    b.MoveStr(std::max(1, Size.X - 1 - int(s.size())), s, color);
    WriteLine(0, 0, Size.X, Size.Y, b);
    return;
  }
  TInputLine::Draw();
}

void bxRealEdit::FillDefault() { SetValue(std::clamp(0.0, Min, Max)); }

bool bxRealEdit::CheckValue() {
  if (IsEmpty()) return true;
  std::string s = TrimBlanks(Data);
  char *end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v < Min || v > Max) {
    char lo[32], hi[32];
    // The bounds appear in the message in %g form.
    std::snprintf(lo, sizeof lo, "%g", Min);
    std::snprintf(hi, sizeof hi, "%g", Max);
    ReportError("Value not in the range %s to %s", {std::string(lo), std::string(hi)});
    return false;
  }
  return true;
}

// --- Dates -------------------------------------------------------------------------

std::string DateMask(const std::string &datePic) {
  std::string m = datePic;
  for (char &c : m)
    if (std::strchr("DMY", Upper(c)) && c != 0) c = '@';
  return m;
}

bxDateEdit::bxDateEdit(const TRect &bounds, const std::string &datePic)
    : bxEditLine(bounds, DateMask(datePic.substr(0, 12))), DatePic(datePic.substr(0, 12)) {}

bool bxDateEdit::AcceptChar(char placeholder, char &c) const {
  // Date slots take digits only.
  if (placeholder == '@') return IsDigit(c);
  return bxEditLine::AcceptChar(placeholder, c);
}

bool bxDateEdit::GetDate(TbxDateRec &date) const {
  std::string day, month, year;
  // Fields are gathered at the picture's letters; a blank or any other non-digit in one makes the
  // date invalid, so a half-typed date fails.
  for (size_t i = 0; i < DatePic.size() && i < Data.size(); ++i) {
    char k = Upper(DatePic[i]);
    std::string *field = k == 'D' ? &day : k == 'M' ? &month : k == 'Y' ? &year : nullptr;
    if (!field) continue;
    if (!IsDigit(Data[i])) return false;
    field->push_back(Data[i]);
  }
  // A field missing from the picture defaults to day 1, month 1 and year 2000.
  int d = day.empty() ? 1 : std::atoi(day.c_str());
  int m = month.empty() ? 1 : std::atoi(month.c_str());
  int y = year.empty() ? 2000 : std::atoi(year.c_str());
  // Years of one or two digits pivot at 50: 49 gives 2049, and 50 gives 1950.
  if (!year.empty() && year.size() <= 2) y += y < 50 ? 2000 : 1900;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || y < 1 || y > 65535) return false;
  // Gregorian leap rule: 29 February passes in 2000 and fails in 1900.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int most = days[m - 1] + (m == 2 && leap ? 1 : 0);
  if (d < 1 || d > most) return false;
  date.Day = Byte(d);
  date.Month = Byte(m);
  date.Year = Word(y);
  return true;
}

void bxDateEdit::SetDate(const TbxDateRec &date) {
  SetMask(Mask);
  // An all-zero date leaves the field blank, which matches what GetData writes for an invalid
  // date.
  if (date.Day == 0 && date.Month == 0 && date.Year == 0) return;
  for (size_t i = 0; i < DatePic.size();) {
    char k = Upper(DatePic[i]);
    size_t j = i;
    // Each run of one letter is a field. Its value is zero-padded to the run's width and cut to
    // its last digits: day 5 in DD gives "05", and year 2024 in YY gives "24".
    while (j < DatePic.size() && Upper(DatePic[j]) == k)
      ++j;
    int value = k == 'D' ? date.Day : k == 'M' ? date.Month : k == 'Y' ? date.Year : -1;
    if (value >= 0) {
      std::string digits = std::to_string(value);
      size_t width = j - i;
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      digits = digits.substr(digits.size() - width);
      for (size_t n = 0; n < width; ++n)
        Data[i + n] = digits[n];
    }
    i = j;
  }
  DrawView();
}

void bxDateEdit::GetData(void *rec) {
  TbxDateRec d{};
  // A blank or invalid date is stored as all zeros.
  if (!GetDate(d)) d = TbxDateRec{};
  std::memcpy(rec, &d, sizeof d);
}

void bxDateEdit::SetData(void *rec) {
  TbxDateRec d;
  std::memcpy(&d, rec, sizeof d);
  SetDate(d);
  CurPos = FirstEditPos;
}

void bxDateEdit::FillDefault() {
  time_t now = std::time(nullptr);
  struct tm t {};
  localtime_r(&now, &t);
  TbxDateRec d;
  d.Day = Byte(t.tm_mday);
  d.Month = Byte(t.tm_mon + 1);
  d.Year = Word(t.tm_year + 1900);
  SetDate(d);
}

bool bxDateEdit::CheckValue() {
  TbxDateRec d;
  // A blank field passes and leaves the decision to dfRequired; only a partial or impossible date
  // fails.
  if (IsEmpty() || GetDate(d)) return true;
  ReportError("Invalid date.", {});
  return false;
}
