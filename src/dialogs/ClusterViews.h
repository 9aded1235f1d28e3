#pragma once
// The item-list design views: check boxes (kind 5), radio buttons (4) and
// spin buttons (3). Each holds its item texts (item i has help context
// HelpCtx + i) and one word in the data record; one template serves the
// three platform clusters.
#include <string>
#include <vector>

#include "dialogs/DesignView.h"
#include "kit/SpinButton.h"
#include "tv/Cluster.h"

// The code a cluster writes and reads, whatever its platform class.
struct TClusterCode {
  TSubviewCode Code;

  void Write(TCodeWriter &out, Byte stage, TView &view, const std::vector<std::string> &items,
             const std::string &kindWord);
  // Reads the items, help context and options (the scanner behind the
  // pointer type).
  void Read(TViewSource &source, TView &view, std::vector<std::string> &items);
  std::string Dump(const TView &view, const std::vector<std::string> &items) const;
};

template <class Base> class TClusterView : public Base, public TDesignView {
public:
  TClusterView(const TRect &bounds, Byte kind);

  TClusterCode Cluster;

  TView *View() override { return this; }
  // The item editor; afterwards the size follows the items.
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  void DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const override;
  std::string ViewName() const override { return Cluster.Code.Lefthand; }
  void TakeLabelText(const std::string &text) override { Cluster.Code.TakeLabelText(text); }
  std::string DumpData(const TDesignDialog &) const override { return Cluster.Dump(*this, this->Strings); }
  void HandleEvent(TEvent &event) override;
  // Dragged: at most the dialog's width - 2 by the items (a spin button
  // one row).
  void ChangeBounds(const TRect &bounds) override;

  // "CheckBoxes", "RadioButtons" or "SpinButton".
  const char *KindWord() const;
  // The size the items want: check boxes and radio buttons one row per
  // item and the longest item + 6 wide; a spin button one row, item + 2.
  TPoint ItemsSize() const;
  // Check boxes hold at most 16 items.
  size_t MaxItems() const { return Kind == vkCheckBoxes ? 16 : 0xFFFF; }

  static Byte KindOf();
  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};

using TCheckBoxesView = TClusterView<TCheckBoxes>;
using TRadioButtonsView = TClusterView<TRadioButtons>;
using TSpinButtonView = TClusterView<TSpinButton>;
