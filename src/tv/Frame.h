#pragma once
// TFrame: the border of a window with its title, number, close and zoom
// icons; mouse on the frame moves, resizes, zooms and closes the window.
#include "tv/View.h"

class TFrame : public TView {
public:
  explicit TFrame(const TRect &bounds);
  void Draw() override;
  const TPalette *GetPalette() const override { return &cpFrame; }
  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;

private:
  void DragWindow(TEvent &event, Byte mode);
  // Follows the mouse while the button is down on an icon; true when it
  // is released over it.
  bool TrackIcon(TEvent &event, int x1, int x2);
};
