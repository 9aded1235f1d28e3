#pragma once
// The bx edit line design views (kinds 10, 11, 12, 13, 15, 16): masked
// input lines of the kit with everything of the input-line family plus a
// mask (or date picture, or real mask), edit flags and a TVTool ID. One
// template serves the kit's classes; the numeric kinds share a base.
#include <string>
#include <vector>

#include "dialogs/DesignView.h"
#include "dialogs/InputFamily.h"
#include "kit/EditLine.h"

// "dfRequired + dfTrim" for the set flags, in bit order.
std::string EditFlagsText(Word flags);

template <class Base> class TEditLineView : public Base, public TDesignView {
public:
  // bxEditLine and bxDateEdit take their mask (date picture); the numeric
  // and real kinds their mask, Min and Max.
  template <class... TArgs>
  TEditLineView(const TRect &bounds, Byte kind, const TArgs &...args)
      : Base(bounds, args...), TDesignView(kind) {
    Setup();
  }

  TInputFamily Family;

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  void DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const override;
  std::string ViewName() const override { return Family.Code.Lefthand; }
  void TakeLabelText(const std::string &text) override { Family.Code.TakeLabelText(text); }
  void Deleting(TDesignDialog &dialog) override;
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;
  void ChangeBounds(const TRect &bounds) override;

  // "bxEditLine", "bxDateEdit", ...
  const char *KindWord() const;
  // The Init arguments in front of Params.
  std::vector<std::string> LeadingArguments() const;

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);

  // A new mask: MaxLen from its placeholders (none: "X", reported), the
  // width from its length, the line emptied.
  void ChangeMask(TDesignDialog &dialog, const std::string &mask);

private:
  void Setup();
};

using TbxEditLineView = TEditLineView<bxEditLine>;
using TbxDateEditView = TEditLineView<bxDateEdit>;
using TbxByteEditView = TEditLineView<bxByteEdit>;
using TbxIntegerEditView = TEditLineView<bxIntegerEdit>;
using TbxLongEditView = TEditLineView<bxLongEdit>;
using TbxRealEditView = TEditLineView<bxRealEdit>;
