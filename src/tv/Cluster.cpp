/*
 * Implements clusters. The constructor moves the NewSItem chain into Strings and deletes its
 * nodes. Items are laid out column by column, Size.Y to a column, and Column places each column
 * after the widest text of the one before it. DrawBox paints every item and asks the virtual Mark
 * whether it is marked. HandleEvent chooses items by mouse, arrows, hot letters and Space, then
 * calls the virtual Press and MovedTo, through which TCheckBoxes and TRadioButtons change Value.
 * EnableMask decides which items can be chosen at all.
 */
#include "tv/Cluster.h"

#include <algorithm>
#include <cstring>

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/MenuItems.h"

TSItem *NewSItem(const std::string &str, TSItem *next) { return new TSItem{str, next}; }

TCluster::TCluster(const TRect &bounds, TSItem *strings) : TView(bounds) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  while (strings) {
    Strings.push_back(strings->Value);
    TSItem *next = strings->Next;
    delete strings;
    strings = next;
  }
  SetCursor(2, 0);
  ShowCursor();
}

const TPalette *TCluster::GetPalette() const { return &cpCluster; }

bool TCluster::ButtonState(int item) const {
  // Items 32 and above have no bit and count as enabled; negative items never are.
  if (item < 0 || item >= 32) return item >= 0;
  // The mask is shifted as unsigned, so the default of -1 gives a clean 0 or 1 for every bit.
  return (static_cast<uint32_t>(EnableMask) >> item) & 1u;
}

void TCluster::SetButtonState(LongInt mask, bool enable) {
  if (enable)
    EnableMask |= mask;
  else
    EnableMask &= ~mask;
  // A cluster with nothing to choose cannot take the focus.
  bool any = false;
  // With Strings empty, any stays false and the cluster stops being selectable.
  for (int i = 0; i < int(Strings.size()); ++i)
    any = any || ButtonState(i);
  if (any)
    Options |= ofSelectable;
  else
    Options &= Word(~ofSelectable);
  DrawView();
}

void TCluster::GetData(void *rec) { std::memcpy(rec, &Value, sizeof(Word)); }

void TCluster::SetData(void *rec) {
  std::memcpy(&Value, rec, sizeof(Word));
  DrawView();
}

void TCluster::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState == sfSelected || aState == sfFocused) DrawView();
}

// Example: with Size.Y 3, item 4 is on row 1.
int TCluster::Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }

int TCluster::Column(int item) {
  // Each column starts past the widest text of the one before, plus 6 cells for the five-cell icon
  // and a space. Example: Size.Y 2 with texts "One", "Three", "Go": item 2 starts a new column at
  // 0 + 5 + 6 = 11.
  if (Size.Y <= 0 || item < Size.Y) return 0;
  int width = 0, col = -6, len = 0;
  for (int i = 0; i <= item; ++i) {
    if (i % Size.Y == 0) {
      col += width + 6;
      width = 0;
    }
    if (i < int(Strings.size())) len = CStrLen(Strings[size_t(i)]);
    width = std::max(width, len);
  }
  return col;
}

int TCluster::FindSel(TPoint p) {
  TRect r = GetExtent();
  if (!r.Contains(p)) return -1;
  int i = 0;
  // The loop steps a whole column at a time while the point lies at or past the next column's
  // start and that column has items. The row then comes from p.Y. With the example above, point
  // (12,1) gives index 3, which is past the last item, so the result is -1.
  while (p.X >= Column(i + Size.Y) && i + Size.Y < int(Strings.size()))
    i += Size.Y;
  int s = i + p.Y;
  return s < int(Strings.size()) ? s : -1;
}

void TCluster::DrawBox(const std::string &icon, char marker) {
  Word cNorm = GetColor(0x0301), cSel = GetColor(0x0402), cDis = GetColor(0x0505);
  if (State & sfDisabled) cNorm = cDis;
  TDrawBuffer b;
  int n = int(Strings.size());
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', Byte(cNorm), Size.X);
    // j runs over the columns. Row y shows the item j*Size.Y + y of each column that has one.
    for (int j = 0; j <= (n - 1) / std::max<int>(Size.Y, 1); ++j) {
      int cur = j * Size.Y + y;
      if (cur >= n) continue;
      int col = Column(cur);
      if (col >= Size.X) continue;
      Word color = !ButtonState(cur) ? cDis : (cur == Sel && (State & sfFocused)) ? cSel : cNorm;
      // The item's whole slot, up to the next column, takes the item's colour, so the highlight
      // covers the full width.
      b.MoveChar(col, ' ', Byte(color), std::max(0, Column(cur + Size.Y) - col));
      b.MoveStr(col, icon, Byte(color));
      // The marker goes in the middle cell of the icon.
      if (Mark(cur)) b.PutChar(col + 2, marker);
      b.MoveCStr(col + 5, Strings[size_t(cur)], color);
      // On a monochrome palette the focused selection also gets a character at each end of its
      // slot.
      if (AppPalette == apMonochrome && (State & sfFocused) && cur == Sel) {
        b.PutChar(col, '\x10');
        b.PutChar(Column(cur + Size.Y) - 1, '\x11');
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  // The cursor sits inside the selected item's icon, at the marker's cell.
  SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::MoveSel(int to) {
  int n = int(Strings.size());
  if (n == 0) return;
  // A move past either end stops at the first or last item. MovedTo is called too, so for radio
  // buttons a move is also a choice.
  to = std::clamp(to, 0, n - 1);
  Sel = Integer(to);
  MovedTo(Sel);
  DrawView();
}

void TCluster::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable)) return;
  int n = int(Strings.size());
  if (event.What == evMouseDown) {
    // A copy is tracked, so a release counts only if it is over the same enabled item that was
    // under the press or the last drag.
    TEvent e = event;
    int s = FindSel(MakeLocal(e.Where));
    if (s >= 0 && ButtonState(s)) {
      Sel = Integer(s);
      DrawView();
    }
    while (MouseEvent(e, evMouseMove)) {
      int t = FindSel(MakeLocal(e.Where));
      if (t >= 0 && ButtonState(t) && t != Sel) {
        Sel = Integer(t);
        DrawView();
      }
    }
    int t = FindSel(MakeLocal(e.Where));
    if (t >= 0 && t == Sel && ButtonState(t)) {
      Press(t);
      MovedTo(t);
      DrawView();
    }
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    bool focused = (State & sfFocused) != 0;
    auto step = [&](int from, int delta) {
      // The next item in that direction that can be chosen.
      for (int k = 0, s = from; k < n; ++k) {
        // The step wraps around and skips disabled items. Example: with n 4, moving up from item 0
        // tries 3 first. If no item is enabled, the selection stays where it was.
        s = ((s + delta) % n + n) % n;
        if (ButtonState(s)) return s;
      }
      return from;
    };
    if (focused) {
      switch (CtrlToArrow(event.KeyCode)) {
      case kbUp:
        MoveSel(step(Sel, -1));
        ClearEvent(event);
        return;
      case kbDown:
        MoveSel(step(Sel, 1));
        ClearEvent(event);
        return;
      case kbRight:
        // Right and Left jump a whole column. When there is no column that way, the key is not
        // consumed and falls through to the hot-key check.
        if (Sel + Size.Y < n) {
          MoveSel(Sel + Size.Y);
          ClearEvent(event);
          return;
        }
        break;
      case kbLeft:
        if (Sel - Size.Y >= 0) {
          MoveSel(Sel - Size.Y);
          ClearEvent(event);
          return;
        }
        break;
      }
    }
    // Hot keys: Alt+letter anywhere, the plain letter when focused or
    // after the focused view passed it on.
    char alt = GetAltChar(event.KeyCode);
    char c = static_cast<char>(event.CharCode);
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    for (int i = 0; i < n; ++i) {
      char hot = MenuHotKey(Strings[size_t(i)]);
      if (hot == 0 || !ButtonState(i)) continue;
      // A plain letter counts only without Alt and only for a character above space. It works when
      // the cluster has the focus or its owner is in the post-process phase.
      if ((alt != 0 && alt == hot) || ((focused || (Owner && Owner->Phase == phPostProcess)) && alt == 0 &&
                                       event.CharCode > ' ' && c == hot)) {
        // If the focus cannot be taken, nothing is pressed, but the key is still consumed.
        if (Focus()) {
          Sel = Integer(i);
          MovedTo(Sel);
          Press(Sel);
          DrawView();
        }
        ClearEvent(event);
        return;
      }
    }
    if (focused && event.CharCode == ' ') {
      Press(Sel);
      DrawView();
      ClearEvent(event);
    }
  }
}

// --- TCheckBoxes --------------------------------------------------------

void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X'); }

// Only the first 16 items have a bit in the Word Value. Example: Value 5 marks items 0 and 2.
bool TCheckBoxes::Mark(int item) { return item < 16 && ((Value >> item) & 1u); }

void TCheckBoxes::Press(int item) {
  if (item >= 0 && item < 16) Value ^= Word(1u << item);
}

// --- TRadioButtons ------------------------------------------------------

void TRadioButtons::Draw() { DrawBox(" ( ) ", '\x07'); }

// The marked item is the one whose number equals Value.
bool TRadioButtons::Mark(int item) { return item == Value; }

// Moving the selection chooses, so the arrow keys change Value as they go.
void TRadioButtons::MovedTo(int item) { Value = Word(item); }

void TRadioButtons::Press(int item) { Value = Word(item); }

void TRadioButtons::SetData(void *rec) {
  TCluster::SetData(rec);
  // The selection follows the loaded Value only when it names an existing item; otherwise Sel
  // keeps its place.
  if (Value < Strings.size()) Sel = Integer(Value);
}
