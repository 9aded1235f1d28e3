/*
 * Shows Range items in NumCols columns filled top to bottom from TopItem and keeps the Focused
 * item in view. Keys, clicks, drags, the wheel and scroll-bar broadcasts all end in FocusItemNum.
 * Subclasses supply the text through GetText and the selected look through IsSelected, and
 * SelectItem broadcasts cmListItemSelected to the owner. TListBox shows a vector it does not own
 * and transfers a TListBoxRec holding that pointer and the focused index.
 */
#include "tv/ListViewer.h"

#include <algorithm>
#include <cstring>

#include "tv/Group.h"
#include "tv/Keys.h"

TListViewer::TListViewer(const TRect &bounds, Word numCols, TScrollBar *hScrollBar, TScrollBar *vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar),
      NumCols(Integer(std::max<Word>(numCols, 1))) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  if (VScrollBar) {
    // One column pages by a screenful less one line; several columns page by the whole grid, so 10
    // rows in 3 columns give a page of 30.
    int pgSize = NumCols == 1 ? Size.Y - 1 : Size.Y * NumCols;
    VScrollBar->SetStep(Integer(std::max(pgSize, 1)), 1);
  }
  if (HScrollBar) HScrollBar->SetStep(Integer(std::max(Size.X / NumCols, 1)), 1);
}

const TPalette *TListViewer::GetPalette() const { return &cpListViewer; }

void TListViewer::ChangeBounds(const TRect &bounds) {
  TView::ChangeBounds(bounds);
  if (HScrollBar) HScrollBar->SetStep(Integer(std::max(Size.X / NumCols, 1)), HScrollBar->ArStep);
  if (VScrollBar) VScrollBar->SetStep(Integer(std::max<int>(Size.Y, 1)), VScrollBar->ArStep);
}

std::string TListViewer::GetText(Integer, Integer) { return std::string(); }

bool TListViewer::IsSelected(Integer item) { return item == Focused; }

void TListViewer::Draw() {
  bool active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  Word normal = active ? GetColor(1) : GetColor(2);
  Word focusedColor = GetColor(3), selected = GetColor(4);
  Byte divider = Byte(GetColor(5));
  // Each column is Size.X / NumCols plus one for the divider. At 40 wide with 3 columns that is
  // 14, so the last column, at 28, is cut to 12 by the width check.
  int colWidth = std::max(1, Size.X / NumCols + 1);
  int indent = HScrollBar ? HScrollBar->Value : 0;
  TDrawBuffer b;
  for (int i = 0; i < Size.Y; ++i) {
    for (int j = 0; j < NumCols; ++j) {
      // Items run down each column before the next one starts: row i of column j is TopItem + j *
      // Size.Y + i.
      int item = j * Size.Y + i + TopItem;
      int curCol = j * colWidth;
      Word color;
      int width = colWidth;
      if (curCol + width > Size.X) width = Size.X - curCol;
      if (width <= 0) continue;
      if (active && item == Focused && Range > 0) {
        color = focusedColor;
        SetCursor(curCol + 1, i);
      } else if (item < Range && IsSelected(item)) {
        color = selected;
      } else {
        color = normal;
      }
      b.MoveChar(curCol, ' ', Byte(color), width);
      if (item < Range) {
        // GetText is asked for enough characters to cover the horizontal indent, and the first
        // indent characters are skipped; a text no longer than the indent draws blank.
        std::string text = GetText(Integer(item), Integer(colWidth + indent));
        if (int(text.size()) > indent)
          b.MoveStr(curCol + 1, std::string_view(text).substr(size_t(indent), size_t(std::max(0, width - 1))),
                    Byte(color));
        else
          b.MoveStr(curCol + 1, "", Byte(color));
      } else if (i == 0 && j == 0) {
        b.MoveStr(curCol + 1, "<empty>", Byte(GetColor(1)));
      }
      if (NumCols > 1 && j < NumCols - 1) b.MoveChar(curCol + colWidth - 1, '\xB3', divider, 1);
    }
    WriteLine(0, i, Size.X, 1, b);
  }
}

void TListViewer::FocusItem(Integer item) {
  Focused = item;
  if (VScrollBar) VScrollBar->SetValue(item);
  // Scrolls only when the item leaves the visible grid. With several columns these branches put
  // TopItem on a multiple of Size.Y: with 5 rows and 2 columns, focusing item 12 from top 0 gives
  // 12 - 2 - 5 = 5.
  if (item < TopItem) {
    if (NumCols == 1)
      TopItem = item;
    else
      TopItem = Integer(item - item % Size.Y);
  } else if (item >= TopItem + Size.Y * NumCols) {
    if (NumCols == 1)
      TopItem = Integer(item - Size.Y + 1);
    else
      TopItem = Integer(item - item % Size.Y - (Size.Y * (NumCols - 1)));
  }
  if (TopItem < 0) TopItem = 0;
  DrawView();
}

void TListViewer::FocusItemNum(Integer item) {
  if (Range <= 0) return;
  FocusItem(Integer(std::clamp<int>(item, 0, Range - 1)));
}

void TListViewer::SelectItem(Integer) { Message(Owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetRange(Integer aRange) {
  Range = std::max<Integer>(aRange, 0);
  // When the range shrinks, Focused is pulled back to the last item, or to 0 when the list is
  // empty.
  if (Focused >= Range) Focused = Integer(std::max(0, Range - 1));
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, Integer(std::max(0, Range - 1)), VScrollBar->PgStep,
                          VScrollBar->ArStep);
  if (TopItem > Focused) TopItem = Focused;
  DrawView();
}

void TListViewer::ShowScrollBar(TScrollBar *s) {
  if (!s) return;
  if ((State & sfActive) && (State & sfVisible))
    s->Show();
  else
    s->Hide();
}

void TListViewer::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfActive | sfVisible)) {
    ShowScrollBar(HScrollBar);
    ShowScrollBar(VScrollBar);
    DrawView();
  }
}

int TListViewer::ItemAt(TPoint p) const {
  if (!GetExtent().Contains(p)) return -1;
  int colWidth = std::max(1, Size.X / NumCols + 1);
  // The column is the x position divided by the width including the divider, and a point below the
  // last item gives a value of Range or more.
  return p.Y + Size.Y * (p.X / colWidth) + TopItem;
}

void TListViewer::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (event.What == evMouseWheel) {
    if (Range > 0 && (event.Buttons & (mbWheelUp | mbWheelDown))) {
      // Each wheel event moves the focus three items, up for mbWheelUp.
      int delta = (event.Buttons & mbWheelUp) ? -3 : 3;
      FocusItemNum(Integer(Focused + delta));
    }
    ClearEvent(event);
  } else if (event.What == evMouseDown) {
    TEvent e = event;
    int old = Focused;
    // Follows the mouse until the button is released and refocuses on every move or auto-repeat
    // event.
    do {
      TPoint p = MakeLocal(e.Where);
      int item;
      if (GetExtent().Contains(p)) {
        item = ItemAt(p);
      } else if (NumCols == 1) {
        // Dragging above or below scrolls.
        item = p.Y < 0 ? Focused - 1 : Focused + 1;
      } else {
        item = p.X < 0 ? Focused - Size.Y : Focused + Size.Y;
      }
      // Items before the start or past the end are ignored rather than clamped.
      if (item >= 0 && item < Range && item != Focused) FocusItemNum(Integer(item));
    } while (MouseEvent(e, evMouseMove | evMouseAuto));
    // A double click selects only if the press did not move the focus away from the item focused
    // before it.
    if (event.Double && Focused == old && Range > 0) SelectItem(Focused);
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    if (event.CharCode == ' ' && Focused < Range) {
      SelectItem(Focused);
      ClearEvent(event);
      return;
    }
    int page = Size.Y * NumCols;
    int item;
    switch (CtrlToArrow(event.KeyCode)) {
    case kbUp:
      item = Focused - 1;
      break;
    case kbDown:
      item = Focused + 1;
      break;
    case kbRight:
      // Left and Right are used only with several columns; otherwise the key is left unhandled.
      if (NumCols <= 1) return;
      item = Focused + Size.Y;
      break;
    case kbLeft:
      if (NumCols <= 1) return;
      item = Focused - Size.Y;
      break;
    case kbPgDn:
      item = Focused + page;
      break;
    case kbPgUp:
      item = Focused - page;
      break;
    // Home and End stay within the visible page; Ctrl+PgUp and Ctrl+PgDn reach the ends of the
    // list.
    case kbHome:
      item = TopItem;
      break;
    case kbEnd:
      item = TopItem + page - 1;
      break;
    case kbCtrlPgDn:
      item = Range - 1;
      break;
    case kbCtrlPgUp:
      item = 0;
      break;
    default:
      return;
    }
    // Clamping keeps a key press past either end on the first or last item.
    FocusItemNum(Integer(std::clamp(item, 0, std::max(0, Range - 1))));
    ClearEvent(event);
  } else if (event.What == evBroadcast) {
    if ((Options & ofSelectable) && event.InfoPtr) {
      if (event.Command == cmScrollBarClicked &&
          (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar)) {
        Focus();
      } else if (event.Command == cmScrollBarChanged) {
        if (event.InfoPtr == VScrollBar && VScrollBar->Value != Focused)
          FocusItemNum(VScrollBar->Value);
        else if (event.InfoPtr == HScrollBar)
          DrawView();
      }
    }
  }
}

// --- TListBox -----------------------------------------------------------

TListBox::TListBox(const TRect &bounds, Word numCols, TScrollBar *scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
  SetRange(0);
}

std::string TListBox::GetText(Integer item, Integer maxLen) {
  if (!List || item < 0 || item >= Integer(List->size())) return std::string();
  const std::string &s = (*List)[size_t(item)];
  // A negative maxLen returns the whole text.
  return maxLen >= 0 && s.size() > size_t(maxLen) ? s.substr(0, size_t(maxLen)) : s;
}

void TListBox::NewList(std::vector<std::string> *list) {
  List = list;
  // A list longer than 32767 entries shows only its first 32767.
  SetRange(list ? Integer(std::min<size_t>(list->size(), 32767)) : Integer(0));
  if (Range > 0) FocusItem(0);
  DrawView();
}

void TListBox::GetData(void *rec) {
  // The record is copied byte by byte into the caller's buffer of DataSize bytes, and the focused
  // index is cut to a Word.
  TListBoxRec r{List, Word(Focused)};
  std::memcpy(rec, &r, sizeof r);
}

void TListBox::SetData(void *rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  NewList(r.List);
  // The stored selection is clamped to the new list's range.
  FocusItemNum(Integer(r.Selection));
  DrawView();
}
