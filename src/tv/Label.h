#pragma once
// TLabel: the caption of another view. Clicking it or typing its hot key
// focuses the linked view; it lights up while that view has the focus.
#include "tv/StaticText.h"

class TLabel : public TStaticText {
public:
  TLabel(const TRect &bounds, const std::string &text, TView *link);

  TView *Link;
  bool Light = false;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;

protected:
  void FocusLink(TEvent &event);
};
