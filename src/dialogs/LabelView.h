#pragma once
// The label design view (kind 6): a live TLabel linked to another design
// view, which it always follows in the order. The property dialog is
// "Label text".
#include "dialogs/DesignView.h"
#include "tv/Label.h"

class TLabelView : public TLabel, public TDesignView {
public:
  TLabelView(const TRect &bounds, const std::string &text, TView *link);

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  bool TakesLabel() const override { return false; }
  TView *Follows() const override { return Link; }
  void Unlink(TView *view) override;
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;

  // Links the label to view: the order is kept, the view takes its
  // Identifier from the text.
  void LinkTo(TDesignDialog &dialog, TView *view);
  // The name written after the text: the linked view's, or "Current".
  std::string LinkName() const;
  // Stores a text and sizes the label to it.
  void SetText(TDesignDialog &dialog, const std::string &text);

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};
