#pragma once
// TScrollBar: a vertical (width 1) or horizontal bar with arrows, a page
// area and a position indicator. Changes are broadcast to the owner as
// cmScrollBarChanged; clicks as cmScrollBarClicked.
#include "tv/View.h"

constexpr Integer sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3, sbUpArrow = 4,
                  sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8;
// TWindow::StandardScrollBar options.
constexpr Word sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002;

class TScrollBar : public TView {
public:
  explicit TScrollBar(const TRect &bounds);

  Integer Value = 0;
  Integer Min = 0;
  Integer Max = 0;
  Integer PgStep = 1;
  Integer ArStep = 1;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  virtual void ScrollDraw();
  // The new value for a click on a part of the bar.
  virtual Integer ScrollStep(Integer part);
  void SetParams(Integer value, Integer min, Integer max, Integer pgStep, Integer arStep);
  void SetRange(Integer min, Integer max);
  void SetStep(Integer pgStep, Integer arStep);
  void SetValue(Integer value);

  bool Vertical() const { return Size.X == 1; }
  // The indicator's position along the bar (1 .. length - 2).
  int GetPos() const;
  int GetLength() const;

protected:
  int PartAt(TPoint local) const;
};
