/*
 * A one-line text editor view. Data holds the text, CurPos the cursor, FirstPos the first shown
 * character and SelStart/SelEnd the selection, with text drawn from column 1 to Size.X - 2 and
 * scroll arrows on the edges. Keys and mouse drags change these fields, then ScrollToCursor keeps
 * the cursor in view. An optional Validator checks edits through CheckValid, and a rejected edit
 * is rolled back from a snapshot. GetData and SetData move the text as a length-prefixed record
 * unless the validator transfers it.
 */
#include "tv/InputLine.h"

#include <algorithm>

#include "tv/Group.h"
#include "tv/Keys.h"

namespace {
constexpr char chLeftArrow = '\x11', chRightArrow = '\x10';
}

TInputLine::TInputLine(const TRect &bounds, Integer maxLen, TValidator *validator)
    : TView(bounds), MaxLen(Integer(std::clamp<int>(maxLen, 0, 255))), Validator(validator) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
}

TInputLine::~TInputLine() {
  // Leave the owner while the line is whole: losing the focus tells its
  // history, which records the line's text.
  if (Owner) Owner->Delete(this);
  // The view owns its validator.
  delete Validator;
}

void TInputLine::SetValidator(TValidator *validator) {
  // Setting the same validator again keeps it; any other replaces and deletes the old one.
  if (validator != Validator) delete Validator;
  Validator = validator;
}

const TPalette *TInputLine::GetPalette() const { return &cpInputLine; }

Word TInputLine::DataSize() {
  if (Validator)
    if (Word n = Validator->Transfer(Data, nullptr, vtDataSize)) return n;
  // One length byte plus MaxLen text bytes.
  return Word(MaxLen + 1);
}

void TInputLine::GetData(void *rec) {
  // A nonzero transfer means the validator filled rec. Otherwise, with MaxLen 5, "ab" is stored as
  // 2, 'a', 'b' and three zero bytes.
  if (Validator && Validator->Transfer(Data, rec, vtGetData) != 0) return;
  auto *p = static_cast<Byte *>(rec);
  size_t n = std::min(Data.size(), size_t(MaxLen));
  p[0] = Byte(n);
  std::memcpy(p + 1, Data.data(), n);
  if (n < size_t(MaxLen)) std::memset(p + 1 + n, 0, size_t(MaxLen) - n);
}

void TInputLine::SetData(void *rec) {
  if (!Validator || Validator->Transfer(Data, rec, vtSetData) == 0) {
    auto *p = static_cast<const Byte *>(rec);
    // A length byte above MaxLen is clipped.
    size_t n = std::min<size_t>(p[0], size_t(MaxLen));
    Data.assign(reinterpret_cast<const char *>(p + 1), n);
  }
  SelectAll(true);
}

bool TInputLine::CanScroll(int delta) {
  if (delta < 0) return FirstPos > 0;
  // True while text runs past the right edge. Example: Size.X 10 (8 text columns) with 9
  // characters from FirstPos 0 gives 11 > 10.
  if (delta > 0) return int(Data.size()) - FirstPos + 2 > Size.X;
  return false;
}

void TInputLine::Draw() {
  Byte color = Byte((State & sfFocused) ? GetColor(2) : GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  int width = std::max(0, Size.X - 2);
  if (FirstPos < int(Data.size()))
    b.MoveStr(1, std::string_view(Data).substr(size_t(FirstPos), size_t(width)), color);
  if (CanScroll(1)) b.MoveChar(Size.X - 1, chRightArrow, Byte(GetColor(4)), 1);
  if (State & sfFocused) {
    if (CanScroll(-1)) b.MoveChar(0, chLeftArrow, Byte(GetColor(4)), 1);
    int l = std::max(SelStart - FirstPos, 0);
    int r = std::min(SelEnd - FirstPos, width);
    // Only the selected columns inside the text area are recoloured.
    if (l < r) b.MoveChar(l + 1, 0, Byte(GetColor(3)), r - l);
  }
  WriteLine(0, 0, Size.X, Size.Y, b);
  // The cursor column is shifted by the left margin column.
  SetCursor(CurPos - FirstPos + 1, 0);
}

// Keeps CurPos inside the text area and leaves no blank gap on the right while text is hidden on
// the left. Example: width 8, 12 characters, CurPos 12 gives FirstPos 5, leaving the last column
// free for the cursor.
void TInputLine::ScrollToCursor() {
  int width = std::max(1, Size.X - 2);
  if (FirstPos > CurPos) FirstPos = CurPos;
  if (CurPos - width + 1 > FirstPos) FirstPos = Integer(CurPos - width + 1);
  // No blank space right of the text while there is text left of the view.
  int maxFirst = std::max(0, int(Data.size()) - width + 1);
  if (FirstPos > maxFirst) FirstPos = Integer(std::max(maxFirst, 0));
  if (FirstPos > CurPos) FirstPos = CurPos;
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  SelEnd = enable ? Integer(Data.size()) : Integer(0);
  CurPos = SelEnd;
  FirstPos = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  // Gaining the selection, or activation while selected, selects the whole text; losing it clears
  // the selection. A focus change only redraws, since the colour depends on it.
  if (aState == sfSelected || (aState == sfActive && (State & sfSelected)))
    SelectAll(enable);
  else if (aState == sfFocused)
    DrawView();
}

bool TInputLine::Valid(Word command) {
  if (!Validator) return true;
  // cmValid only reports the validator's status and cmCancel never blocks; any other command
  // checks the whole text and takes the focus back on failure.
  if (command == cmValid) return Validator->Status == vsOk;
  if (command != cmCancel && !Validator->Validate(Data)) {
    Select();
    return false;
  }
  return true;
}

void TInputLine::DeleteSelect() {
  if (SelStart < SelEnd) {
    Data.erase(size_t(SelStart), size_t(SelEnd - SelStart));
    CurPos = SelStart;
  }
  // The selection is always cleared, even when it was empty.
  SelStart = SelEnd = 0;
}

bool TInputLine::CheckValid(bool noAutoFill) {
  if (!Validator) return true;
  // voOnAppend: only text added at the end is checked while typing; the
  // whole text is still checked when the dialog closes.
  if ((Validator->Options & voOnAppend) && CurPos < int(Data.size())) return true;
  std::string s = Data;
  // The validator may rewrite the text (filling it in unless noAutoFill), and the result is cut to
  // MaxLen.
  if (!Validator->IsValidInput(s, noAutoFill)) return false;
  if (s.size() > size_t(MaxLen)) s.resize(size_t(MaxLen));
  if (s != Data) {
    bool atEnd = CurPos >= int(Data.size());
    Data = s;
    // The cursor goes to the end when it was there, or when the new text is shorter than its
    // position.
    if (atEnd || CurPos > int(Data.size())) CurPos = Integer(Data.size());
  }
  return true;
}

bool TInputLine::InsertText(const std::string &text) {
  std::string oldData = Data;
  Integer oldCur = CurPos, oldSelS = SelStart, oldSelE = SelEnd;
  DeleteSelect();
  // The insertion happens only after the length check passes; a rejected text restores the text,
  // cursor and selection taken before DeleteSelect.
  if (Data.size() + text.size() > size_t(MaxLen) || !(Data.insert(size_t(CurPos), text), CheckValid(false))) {
    Data = oldData;
    CurPos = oldCur;
    SelStart = oldSelS;
    SelEnd = oldSelE;
    return false;
  }
  CurPos = Integer(std::min<size_t>(size_t(CurPos) + text.size(), Data.size()));
  return true;
}

int TInputLine::MouseDelta(TEvent &event) {
  TPoint p = MakeLocal(event.Where);
  if (p.X <= 0) return -1;
  if (p.X >= Size.X - 1) return 1;
  return 0;
}

int TInputLine::MousePos(TEvent &event) {
  TPoint p = MakeLocal(event.Where);
  // Column 0 (the left arrow) counts as column 1. Example: FirstPos 4 and a click at column 3 give
  // position 6, clamped to the text.
  int pos = std::max(p.X, Integer(1)) + FirstPos - 1;
  return std::clamp(pos, 0, int(Data.size()));
}

void TInputLine::AdjustSelectBlock(int anchor) {
  // The selection always runs from the lower to the higher of the cursor and the anchor.
  if (CurPos < anchor) {
    SelStart = CurPos;
    SelEnd = Integer(anchor);
  } else {
    SelStart = Integer(anchor);
    SelEnd = CurPos;
  }
}

void TInputLine::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  // An unselected line ignores mouse and keys.
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    int delta = MouseDelta(event);
    // Holding the mouse on an edge arrow keeps scrolling while auto events come.
    if (delta != 0 && CanScroll(delta)) {
      TEvent e = event;
      do {
        if (CanScroll(delta)) {
          FirstPos = Integer(FirstPos + delta);
          DrawView();
        }
      } while (MouseEvent(e, evMouseAuto));
    } else if (event.Double) {
      SelectAll(true);
    } else {
      // A drag extends the selection from the press point and scrolls when the mouse is held past
      // an edge.
      TEvent e = event;
      int anchor = MousePos(e);
      do {
        if (e.What == evMouseAuto) {
          int d = MouseDelta(e);
          if (CanScroll(d)) FirstPos = Integer(FirstPos + d);
        }
        CurPos = Integer(MousePos(e));
        AdjustSelectBlock(anchor);
        DrawView();
      } while (MouseEvent(e, evMouseMove | evMouseAuto));
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;

  // The snapshot lets a rejected edit leave the line exactly as it was.
  std::string oldData = Data;
  Integer oldCur = CurPos, oldFirst = FirstPos, oldSelS = SelStart, oldSelE = SelEnd;
  auto restore = [&] {
    Data = oldData;
    CurPos = oldCur;
    FirstPos = oldFirst;
    SelStart = oldSelS;
    SelEnd = oldSelE;
  };

  Word key = CtrlToArrow(event.KeyCode);
  bool shift = (event.ShiftState & kbShift) != 0;
  // Shift extends the selection only with the cursor movement keys.
  bool extend = shift && (key == kbLeft || key == kbRight || key == kbHome || key == kbEnd);
  int anchor = CurPos;
  if (extend) {
    // The anchor is the end of the selection away from the cursor, so Shift+Left then Shift+Right
    // shrinks it back.
    if (SelStart < SelEnd) anchor = CurPos == SelStart ? SelEnd : SelStart;
  }
  switch (key) {
  case kbLeft:
    if (CurPos > 0) --CurPos;
    break;
  case kbRight:
    if (CurPos < int(Data.size())) ++CurPos;
    break;
  case kbHome:
    CurPos = 0;
    break;
  case kbEnd:
    CurPos = Integer(Data.size());
    break;
  case kbBack:
    if (SelStart < SelEnd) {
      DeleteSelect();
    } else if (CurPos > 0) {
      Data.erase(size_t(CurPos - 1), 1);
      --CurPos;
      // The view moves left with the deleted character.
      if (FirstPos > 0) --FirstPos;
    }
    // Deletions are checked with noAutoFill set, so the validator does not fill the text back in.
    if (!CheckValid(true)) restore();
    break;
  case kbDel:
    if (SelStart < SelEnd)
      DeleteSelect();
    else if (CurPos < int(Data.size()))
      Data.erase(size_t(CurPos), 1);
    if (!CheckValid(true)) restore();
    break;
  case kbIns:
    // With sfCursorIns set, a typed character replaces the one under the cursor.
    SetState(sfCursorIns, !(State & sfCursorIns));
    break;
  case kbCtrlY:
    // Ctrl+Y empties the line without asking the validator.
    Data.clear();
    CurPos = 0;
    break;
  default:
    // Only printable characters other than DEL and not Alt combinations are typed; other keys
    // return unhandled.
    if (event.CharCode >= ' ' && event.CharCode != 0x7F && GetAltChar(event.KeyCode) == 0) {
      DeleteSelect();
      if ((State & sfCursorIns) && CurPos < int(Data.size())) Data.erase(size_t(CurPos), 1);
      if (int(Data.size()) < MaxLen) {
        Data.insert(size_t(CurPos), 1, static_cast<char>(event.CharCode));
        ++CurPos;
        if (!CheckValid(false)) restore();
      } else {
        // A full line restores the snapshot, which also undoes the DeleteSelect and overwrite
        // erase above.
        restore();
      }
    } else {
      return;
    }
  }
  // Any key that does not extend the selection clears it.
  if (extend)
    AdjustSelectBlock(anchor);
  else if (key != kbBack && key != kbDel)
    SelStart = SelEnd = 0;
  else
    SelStart = SelEnd = 0;
  ScrollToCursor();
  DrawView();
  ClearEvent(event);
}
