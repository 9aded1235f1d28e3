#pragma once
// The static text design view (kind 1): a live TStaticText with its
// property dialog "Static text". In a 3D dialog it is framed.
#include "dialogs/DesignView.h"
#include "tv/StaticText.h"

class TStaticTextView : public TStaticText, public TDesignView {
public:
  TStaticTextView(const TRect &bounds, const std::string &text);

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  bool TakesLabel() const override { return false; }
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;

  // Stores a text and, when the view had none or is one row high, sizes
  // the view to it.
  void SetText(TDesignDialog &dialog, const std::string &text);
  // The text as the input line shows it ("^C", "^M") and back.
  static std::string ShowControls(const std::string &text);
  static std::string TakeControls(const std::string &text);

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};
