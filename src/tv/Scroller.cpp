/*
 * Implements a view that shows the part of a Limit-sized area starting at Delta, kept in step with
 * optional horizontal and vertical scroll bars. Where a bar exists, its value is the offset on
 * that axis: ScrollTo sets the bar, the bar's cmScrollBarChanged broadcast returns to HandleEvent,
 * and ScrollDraw copies the value into Delta. DrawLock and DrawFlag batch redraws: while the lock
 * is above zero a change only sets the flag, and CheckDraw draws once after the lock drops.
 * SetLimit and ChangeBounds rebuild the bars' ranges through UpdateScrollBars.
 */
#include "tv/Scroller.h"

#include <algorithm>

#include "tv/Group.h"
#include "tv/ScrollBar.h"

TScroller::TScroller(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar)
    : TView(bounds), HScrollBar(aHScrollBar), VScrollBar(aVScrollBar) {
  Options |= ofSelectable;
  // Broadcasts are needed to hear the bars' change messages.
  EventMask |= evBroadcast | evMouseWheel;
}

void TScroller::ChangeBounds(const TRect &bounds) {
  SetBounds(bounds);
  // The lock holds back the redraws that UpdateScrollBars could cause; the flag is cleared because
  // DrawView follows anyway.
  ++DrawLock;
  UpdateScrollBars();
  --DrawLock;
  DrawFlag = false;
  DrawView();
}

void TScroller::CheckDraw() {
  if (DrawLock == 0 && DrawFlag) {
    DrawFlag = false;
    DrawView();
  }
}

void TScroller::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  // Only broadcasts from this scroller's own bars count, and the null test keeps a message with no
  // InfoPtr from matching a missing bar.
  if (event.What == evBroadcast && event.Command == cmScrollBarChanged &&
      (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar) && event.InfoPtr != nullptr) {
    ScrollDraw();
  } else if (event.What == evMouseWheel) {
    // Wheel up scrolls three rows toward the top; ScrollTo clamps the result.
    int step = (event.Buttons & mbWheelUp) ? -3 : 3;
    ScrollTo(Delta.X, Delta.Y + step);
    ClearEvent(event);
  }
}

void TScroller::ScrollDraw() {
  TPoint d;
  d.X = HScrollBar ? HScrollBar->Value : 0;
  d.Y = VScrollBar ? VScrollBar->Value : 0;
  if (d.X != Delta.X || d.Y != Delta.Y) {
    // The cursor moves against the scroll so it stays on the same content: scrolling down 2 rows
    // lifts it 2 rows.
    SetCursor(Cursor.X + Delta.X - d.X, Cursor.Y + Delta.Y - d.Y);
    Delta = d;
    if (DrawLock != 0)
      DrawFlag = true;
    else
      DrawView();
  }
}

void TScroller::ScrollTo(int x, int y) {
  // The largest offset is Limit minus Size, or 0 when the area fits: 100 rows in a 20-row view
  // allow y up to 80.
  x = std::clamp(x, 0, std::max(0, Limit.X - Size.X));
  y = std::clamp(y, 0, std::max(0, Limit.Y - Size.Y));
  ++DrawLock;
  if (HScrollBar) HScrollBar->SetValue(Integer(x));
  if (VScrollBar) VScrollBar->SetValue(Integer(y));
  // Without a bar Delta is set directly, since no broadcast will arrive to update it.
  if (!HScrollBar) Delta.X = Integer(x);
  if (!VScrollBar) Delta.Y = Integer(y);
  if (!HScrollBar || !VScrollBar) DrawFlag = true;
  --DrawLock;
  CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
  Limit = TPoint(Integer(x), Integer(y));
  ++DrawLock;
  UpdateScrollBars();
  --DrawLock;
  CheckDraw();
}

void TScroller::UpdateScrollBars() {
  if (HScrollBar)
    HScrollBar->SetParams(Delta.X, 0, Integer(std::max(0, Limit.X - Size.X)),
                          Integer(std::max(1, Size.X - 1)), 1);
  if (VScrollBar)
    VScrollBar->SetParams(Delta.Y, 0, Integer(std::max(0, Limit.Y - Size.Y)),
                          Integer(std::max(1, Size.Y - 1)), 1);
  // Values the bars clamped come back here.
  TPoint d(HScrollBar ? HScrollBar->Value
                      : std::clamp<Integer>(Delta.X, 0, Integer(std::max(0, Limit.X - Size.X))),
           VScrollBar ? VScrollBar->Value
                      : std::clamp<Integer>(Delta.Y, 0, Integer(std::max(0, Limit.Y - Size.Y))));
  // Delta changes here only when a smaller range clamped it; the redraw is left to the caller
  // through DrawFlag.
  if (d.X != Delta.X || d.Y != Delta.Y) {
    Delta = d;
    DrawFlag = true;
  }
}

void TScroller::ShowSBar(TScrollBar *bar) {
  if (!bar) return;
  // Bars are shown while GetState reports the active or selected flags, and hidden otherwise.
  if (GetState(sfActive | sfSelected))
    bar->Show();
  else
    bar->Hide();
}

void TScroller::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfSelected)) {
    ShowSBar(HScrollBar);
    ShowSBar(VScrollBar);
  }
}
