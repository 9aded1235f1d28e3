#pragma once
// TWindow: a framed group that can be moved, resized, zoomed and closed,
// with an optional number (Alt+number selects it).
#include <string>

#include "tv/Group.h"

class TFrame;
class TScrollBar;

constexpr Byte wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08;
constexpr Integer wnNoNumber = 0;
constexpr Integer wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2;
// The smallest size a window can be resized to.
extern TPoint MinWinSize;

class TWindow : public TGroup {
public:
  TWindow(const TRect &bounds, const std::string &title, Integer number);

  Byte Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;
  Integer Number;
  Integer Palette = wpBlueWindow;
  TFrame *Frame = nullptr;
  std::string Title;

  virtual void Close();
  virtual std::string GetTitle(Integer maxSize);
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  virtual TFrame *InitFrame();
  void SetState(Word aState, bool enable) override;
  void SizeLimits(TPoint &min, TPoint &max) override;
  virtual void Zoom();
  // A scroll bar along the right (sbVertical) or bottom (sbHorizontal)
  // edge of the frame; defined with TScrollBar.
  TScrollBar *StandardScrollBar(Word aOptions);
};
