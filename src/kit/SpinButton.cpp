/*
 * A one-row cycler over a list of texts: every way of changing the item (click, wheel, arrow keys,
 * Home/End, Space, "+", "-", letters) ends in SetItem, which wraps any index into the list, stores
 * it as both Value and Sel, and redraws. SetData pulls a value past the end back to the last item.
 * Draw paints one row with the current text from column 1 and the mark in the last column.
 */
#include "kit/SpinButton.h"

#include <algorithm>
#include <cstring>

#include "tv/Keys.h"

namespace {
// Only ASCII lower-case letters change; everything else is returned as it is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
// The first letter a user sees: the hot key when there is one.
char FirstChar(const std::string &s) {
  // The letter after "~" counts when one follows it; otherwise the first non-blank character; 0
  // for an empty or all-blank text.
  size_t t = s.find('~');
  if (t != std::string::npos && t + 1 < s.size()) return Upper(s[t + 1]);
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? 0 : Upper(s[a]);
}
} // namespace

TSpinButton::TSpinButton(const TRect &bounds, TSItem *strings) : TCluster(bounds, strings) {}

TSpinButton::TSpinButton(const TRect &bounds, const std::vector<std::string> &strings)
    : TCluster(bounds, nullptr) {
  Strings = strings;
}

void TSpinButton::SetItem(int item) {
  int n = int(Strings.size());
  if (n == 0) return;
  // The second modulo is needed because % keeps the dividend's sign: with 3 items, -1 gives (-1 +
  // 3) % 3 = 2, the last item, and 3 gives 0.
  item = ((item % n) + n) % n;
  Value = Word(item);
  Sel = Integer(item);
  DrawView();
}

void TSpinButton::SetData(void *rec) {
  TCluster::SetData(rec);
  // An empty list leaves Value as it came; Draw then shows no text because Value < size fails.
  if (!Strings.empty() && Value >= Strings.size()) Value = Word(Strings.size() - 1);
  Sel = Integer(Value);
  DrawView();
}

void TSpinButton::Draw() {
  Word color = (State & sfDisabled)  ? GetColor(0x0505)
               : (State & sfFocused) ? GetColor(0x0402)
                                     : GetColor(0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(color), Size.X);
  if (Value < Strings.size()) b.MoveCStr(1, Strings[Value], color);
  b.MoveChar(Size.X - 1, '\x12', Byte(color), 1); // the up-down mark
  WriteLine(0, 0, Size.X, Size.Y, b);
  SetCursor(1, 0);
}

void TSpinButton::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable) || Strings.empty()) return;
  if (event.What == evMouseDown) {
    TPoint p = MakeLocal(event.Where);
    // With Size.X = 10, columns 0 to 4 go back and 5 to 9 go forward.
    SetItem(Value + (p.X < Size.X / 2 ? -1 : 1));
    ClearEvent(event);
  } else if (event.What == evMouseWheel) {
    if (event.Buttons & mbWheelUp) SetItem(Value - 1);
    if (event.Buttons & mbWheelDown) SetItem(Value + 1);
    ClearEvent(event);
  } else if (event.What == evKeyDown && (State & sfFocused)) {
    switch (CtrlToArrow(event.KeyCode)) {
    case kbUp:
    case kbLeft:
      SetItem(Value - 1);
      break;
    case kbDown:
    case kbRight:
      SetItem(Value + 1);
      break;
    case kbHome:
      SetItem(0);
      break;
    case kbEnd:
      SetItem(int(Strings.size()) - 1);
      break;
    default: {
      char c = static_cast<char>(event.CharCode);
      if (c == ' ' || c == '+') {
        SetItem(Value + 1);
      } else if (c == '-') {
        SetItem(Value - 1);
      } else if (c > ' ' && GetAltChar(event.KeyCode) == 0) {
        // A letter no item begins with stays a key for the dialog.
        int n = int(Strings.size()), found = -1;
        // The search starts after the current item and wraps, checking the current one last: with
        // 4 items and Value 2 it tries 3, 0, 1, 2.
        for (int k = 1; k <= n && found < 0; ++k)
          if (FirstChar(Strings[size_t((Value + k) % n)]) == Upper(c)) found = (Value + k) % n;
        // Returning before ClearEvent leaves the unmatched key for the dialog.
        if (found < 0) return;
        SetItem(found);
      } else {
        // Keys this view does not use are left uncleared so the owner still gets them.
        return;
      }
    }
    }
    ClearEvent(event);
  }
}
