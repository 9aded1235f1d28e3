#pragma once
// The history design view (kind 14): the history list of an input line.
// It is made by the input line's property dialog or read from source, has
// no dialog of its own, always follows its input line, and switches
// between the plain and the 3D look with its dialog.
#include <string>

#include "dialogs/DesignView.h"
#include "kit/Dialog3D.h"

class THistoryView : public Tbx3DHistory, public TDesignView {
public:
  // bounds as the view stands (3 rows when 3D).
  THistoryView(const TRect &bounds, TInputLine *link, Word historyId, bool is3D);

  TView *View() override { return this; }
  bool EditView(TDesignDialog &) override { return true; }
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  bool TakesLabel() const override { return false; }
  TView *Follows() const override;
  void Unlink(TView *view) override;
  std::string DumpData(const TDesignDialog &dialog) const override;

  // The history-list constant's name (or number).
  std::string IdName() const;

  static TView *FromSource(TViewSource &source);
};
