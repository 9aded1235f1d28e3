#pragma once
// TDialog: a window for controls. Esc cancels, Enter presses the default
// button, and in a modal run cmOK/cmCancel/cmYes/cmNo end it.
#include "tv/Window.h"

constexpr Integer dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2;

class TDialog : public TWindow {
public:
  TDialog(const TRect &bounds, const std::string &title);
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  bool Valid(Word command) override;
};
