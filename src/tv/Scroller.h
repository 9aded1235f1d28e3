#pragma once
// TScroller: a view onto a larger area (Limit columns by rows) of which it
// shows the part from Delta on. Optional scroll bars follow Delta and move
// it; the mouse wheel scrolls by three rows.
#include "tv/View.h"

class TScrollBar;

class TScroller : public TView {
public:
  TScroller(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar);

  TScrollBar *HScrollBar;
  TScrollBar *VScrollBar;
  TPoint Delta;
  TPoint Limit;

  void ChangeBounds(const TRect &bounds) override;
  const TPalette *GetPalette() const override { return &cpScroller; }
  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;
  // Takes Delta from the scroll bars and redraws when it changed.
  virtual void ScrollDraw();
  // Moves the shown part so that (x, y) is its top left corner.
  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);

protected:
  // Puts the scroll bars' ranges and values in line with Delta and Limit.
  void UpdateScrollBars();
  // Shows or hides a scroll bar with the view's selection.
  void ShowSBar(TScrollBar *bar);
  int DrawLock = 0;
  bool DrawFlag = false;
  void CheckDraw();
};
