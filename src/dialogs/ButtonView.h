#pragma once
// The button design view (kind 0): a live TButton that also knows its
// property dialog "Button", its code and its copy. One class serves both
// looks: the kit's 3D button switches with Is3D, and ClassName says which
// type the generated code uses.
#include <string>

#include "dialogs/DesignView.h"
#include "kit/Dialog3D.h"

class TButtonView : public Tbx3DButton, public TDesignView {
public:
  // No command yet.
  static constexpr Word NoCommand = 0xFFFF;

  TButtonView(const TRect &bounds, const std::string &title, Word command, Byte flags, Word objectID,
              bool is3D);

  Word ObjectID;
  std::string ClassName; // "PButton" or "Pbx3DButton" (as read)

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  void DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const override;
  bool TakesLabel() const override { return false; }
  bool LinkCommand(Word &command) const override;
  void ReplaceCommand(Word oldCommand, Word newCommand) override;
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;

  // "bfDefault" or "bfNormal", then " + bfLeftJust", " + bfBroadCast",
  // " + bfGrabFocus".
  static std::string FlagsText(Byte flags);
  // Commands up to 255 are enabled while designing, so the button is not
  // drawn disabled.
  void EnableOwnCommand();

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};
