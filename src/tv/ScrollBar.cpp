/*
 * Implements a one-cell-thick scroll bar that is vertical when its width is 1 and horizontal
 * otherwise. SetRange, SetStep and SetValue all pass through SetParams, which keeps Value within
 * Min..Max, redraws on a change and tells the owner when Value moves. GetPos maps Value onto a
 * cell between the two arrow cells, PartAt maps a cell back to a part code, and ScrollStep turns a
 * part code into the next value. HandleEvent feeds the mouse wheel, clicks, indicator drags and
 * keys through these into SetValue.
 */
#include "tv/ScrollBar.h"

#include <algorithm>

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/Window.h"

namespace {
constexpr char chUp = '\x1E', chDown = '\x1F', chLeft = '\x11', chRight = '\x10', chPage = '\xB1',
               chIndicator = '\xFE';
}

TScrollBar::TScrollBar(const TRect &bounds) : TView(bounds) {
  // A vertical bar moves with the owner's right edge and stretches with its height; a horizontal
  // one moves with the bottom edge and stretches with its width.
  GrowMode = Vertical() ? Byte(gfGrowLoX | gfGrowHiX | gfGrowHiY) : Byte(gfGrowLoY | gfGrowHiX | gfGrowHiY);
  EventMask |= evMouseWheel;
}

const TPalette *TScrollBar::GetPalette() const { return &cpScrollBar; }

// The length is never below 3, so both arrow cells and at least one page cell exist even in a
// smaller view.
int TScrollBar::GetLength() const { return std::max(3, Vertical() ? int(Size.Y) : int(Size.X)); }

int TScrollBar::GetPos() const {
  int s = GetLength() - 3; // cells the indicator can move over, minus one
  int r = Max - Min;
  // An empty range (Max equal to or below Min) puts the indicator on cell 1 and avoids a division
  // by zero.
  if (r <= 0) return 1;
  // Rounds to the nearest cell: with length 12 (s = 9), Min 0, Max 100 and Value 50, (450 + 50) /
  // 100 = 5, so the indicator sits on cell 6; Value = Max gives cell 10, which is length - 2.
  return int((long(Value - Min) * s + r / 2) / r) + 1;
}

void TScrollBar::Draw() { ScrollDraw(); }

void TScrollBar::ScrollDraw() {
  int len = GetLength();
  // Palette entries 1, 2 and 3 give the page area, arrow and indicator colours.
  Byte page = Byte(GetColor(1)), arrows = Byte(GetColor(2)), ind = Byte(GetColor(3));
  TDrawBuffer b;
  b.MoveChar(0, Vertical() ? chUp : chLeft, arrows, 1);
  if (Max == Min) {
    b.MoveChar(1, chPage, page, len - 2);
  } else {
    b.MoveChar(1, chPage, page, len - 2);
    // The indicator overwrites one page cell, and it is drawn only when the range is not empty.
    b.MoveChar(GetPos(), chIndicator, ind, 1);
  }
  b.MoveChar(len - 1, Vertical() ? chDown : chRight, arrows, 1);
  // The buffer is laid out as one row, so a vertical bar writes it one cell per screen row,
  // putting cell y on row y.
  if (Vertical()) {
    for (int y = 0; y < Size.Y; ++y)
      WriteBuf(0, y, 1, 1, b.Cells() + y);
  } else {
    WriteBuf(0, 0, Size.X, 1, b);
  }
}

void TScrollBar::SetParams(Integer value, Integer min, Integer max, Integer pgStep, Integer arStep) {
  // An inverted range collapses to the single value min, and value is clamped into it, so Min <=
  // Value <= Max holds after every call.
  if (max < min) max = min;
  value = std::clamp(value, min, max);
  Integer old = Value;
  // A change to the steps alone neither redraws nor broadcasts.
  bool redraw = old != value || Min != min || Max != max;
  Value = value;
  Min = min;
  Max = max;
  PgStep = pgStep;
  ArStep = arStep;
  if (redraw) DrawView();
  // The owner hears cmScrollBarChanged only for a new value, after the redraw, with this bar
  // passed along.
  if (old != value) Message(Owner, evBroadcast, cmScrollBarChanged, this);
}

void TScrollBar::SetRange(Integer min, Integer max) { SetParams(Value, min, max, PgStep, ArStep); }
void TScrollBar::SetStep(Integer pgStep, Integer arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
void TScrollBar::SetValue(Integer value) { SetParams(value, Min, Max, PgStep, ArStep); }

Integer TScrollBar::ScrollStep(Integer part) {
  // Bit 1 of the part code picks the page step over the arrow step, and a clear bit 0 makes the
  // step go backward, so the vertical codes 4..7 step like the horizontal 0..3; with Value 10 and
  // PgStep 8, sbPageUp (6) gives 2, and the result is clamped to Min..Max.
  int step = (part & 2) ? PgStep : ArStep;
  if (!(part & 1)) step = -step;
  return Integer(std::clamp<long>(long(Value) + step, Min, Max));
}

int TScrollBar::PartAt(TPoint p) const {
  // Outside the bar the result is -1. Inside, the cell decides: the indicator cell (only for a
  // non-empty range), then cell 0 as the backward arrow, the cells before the indicator as the
  // backward page, the cells before the last as the forward page, and the last cell as the forward
  // arrow.
  if (!GetExtent().Contains(p)) return -1;
  int mark = Vertical() ? p.Y : p.X;
  int len = GetLength();
  int part;
  if (mark == GetPos() && Max != Min)
    part = sbIndicator;
  else if (mark < 1)
    part = sbLeftArrow;
  else if (mark < GetPos())
    part = sbPageLeft;
  else if (mark < len - 1)
    part = sbPageRight;
  else
    part = sbRightArrow;
  // Vertical bars shift the arrow and page codes by 4 onto the up/down codes, whose low two bits
  // ScrollStep reads.
  if (Vertical() && part != sbIndicator) part += 4;
  return part;
}

void TScrollBar::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  switch (event.What) {
  case evMouseWheel:
    if (event.Buttons & (mbWheelUp | mbWheelDown)) {
      // Each wheel notch moves three arrow steps, toward Min for wheel up.
      int delta = (event.Buttons & mbWheelUp) ? -3 : 3;
      SetValue(Integer(std::clamp<long>(long(Value) + long(delta) * ArStep, Min, Max)));
      ClearEvent(event);
    }
    break;
  case evMouseDown: {
    // The owner hears of the click before any value changes.
    Message(Owner, evBroadcast, cmScrollBarClicked, this);
    TEvent e = event;
    int part = PartAt(MakeLocal(e.Where));
    if (part == sbIndicator) {
      // Drag the indicator; the value follows its place along the bar.
      do {
        TPoint p = MakeLocal(e.Where);
        int len = GetLength();
        // The mouse cell is held to the page area between the arrows.
        int mark = std::clamp(int(Vertical() ? p.Y : p.X), 1, len - 2);
        int r = Max - Min, s = len - 3;
        // This is GetPos inverted with rounding: length 12, Min 0, Max 100 and the mouse on cell 6
        // give (5 * 100 + 4) / 9 = 56. A bar of length 3 has s = 0 and cannot be dragged.
        if (s > 0) SetValue(Integer(Min + (long(mark - 1) * r + s / 2) / s));
      } while (MouseEvent(e, evMouseMove));
    } else if (part >= 0) {
      do {
        // Auto-repeat steps only while the mouse stays over the part first pressed, so sliding off
        // stops the scrolling.
        if (PartAt(MakeLocal(e.Where)) == part) SetValue(ScrollStep(Integer(part)));
      } while (MouseEvent(e, evMouseAuto));
    }
    ClearEvent(event);
    break;
  }
  case evKeyDown:
    // Only a visible bar takes keys. Other keys return at once, unhandled and without a click
    // broadcast.
    if (State & sfVisible) {
      Integer v = Value;
      Word key = CtrlToArrow(event.KeyCode);
      if (Vertical()) {
        switch (key) {
        case kbUp:
          v = ScrollStep(sbUpArrow);
          break;
        case kbDown:
          v = ScrollStep(sbDownArrow);
          break;
        case kbPgUp:
          v = ScrollStep(sbPageUp);
          break;
        case kbPgDn:
          v = ScrollStep(sbPageDown);
          break;
        case kbCtrlPgUp:
          v = Min;
          break;
        case kbCtrlPgDn:
          v = Max;
          break;
        default:
          return;
        }
      } else {
        switch (key) {
        case kbLeft:
          v = ScrollStep(sbLeftArrow);
          break;
        case kbRight:
          v = ScrollStep(sbRightArrow);
          break;
        case kbCtrlLeft:
          v = ScrollStep(sbPageLeft);
          break;
        case kbCtrlRight:
          v = ScrollStep(sbPageRight);
          break;
        case kbHome:
          v = Min;
          break;
        case kbEnd:
          v = Max;
          break;
        default:
          return;
        }
      }
      // Like a mouse click, a key first broadcasts cmScrollBarClicked and then sets the value.
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      SetValue(v);
      ClearEvent(event);
    }
    break;
  }
}

TScrollBar *TWindow::StandardScrollBar(Word aOptions) {
  TRect r = GetExtent();
  // A vertical bar fills the last column between the top and bottom rows; a horizontal one fills
  // the last row, two cells in from each side.
  if (aOptions & sbVertical)
    r = TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1);
  else
    r = TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto *s = new TScrollBar(r);
  Insert(s);
  // Post-processing gives the bar the keys that the focused view left unhandled.
  if (aOptions & sbHandleKeyboard) s->Options |= ofPostProcess;
  return s;
}
