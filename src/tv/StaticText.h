#pragma once
// TStaticText: text wrapped at word boundaries. Character 3 at the start
// of a line centres that line and every following one; character 13 breaks
// the line.
#include <string>
#include <vector>

#include "tv/View.h"

class TStaticText : public TView {
public:
  TStaticText(const TRect &bounds, const std::string &text);

  std::string Text;

  void Draw() override;
  const TPalette *GetPalette() const override;
  virtual std::string GetText();
};

// Lays a text out the way TStaticText draws it: one entry per row, at most
// width characters each, with the column each row starts at.
struct TTextLine {
  int X;
  std::string Text;
};
std::vector<TTextLine> WrapStaticText(const std::string &text, int width, int maxLines);
