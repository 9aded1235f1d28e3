#pragma once
// The input line design views: InputLine (kind 2) and XInputLine (kind 9,
// written PXInputLine), with validator, message and history.
#include <string>

#include "dialogs/DesignView.h"
#include "dialogs/InputFamily.h"
#include "tv/InputLine.h"

class TInputLineView : public TInputLine, public TDesignView {
public:
  TInputLineView(const TRect &bounds, Integer maxLen, Byte kind);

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
  // The history follows the line when it is dragged.
  void ChangeBounds(const TRect &bounds) override;

  const char *StandardPointer() const { return Kind == vkXInputLine ? "PXInputLine" : "PInputLine"; }
  const char *KindWord() const { return Kind == vkXInputLine ? "XInputLine" : "InputLine"; }

  static TView *FromSource(TViewSource &source);
  static TView *FromXSource(TViewSource &source);
  static TView *Read(TViewSource &source, Byte kind);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};

struct TInputLineData;
// The family's part of OK in the InputLine dialog: MaxLen (width and an
// empty buffer), the option bits, the validator, the history, the help
// context and the message.
void ApplyInputLineData(TDesignDialog &dialog, TInputLine &line, TInputFamily &family, TInputLineData &data);
// The dialog's fields from a line.
void LoadInputLineData(TDesignDialog &dialog, TInputLine &line, TInputFamily &family, TInputLineData &data);

// Shared by the family: framed in a 3D dialog (the flag the code writes).
void SwitchFramed(TView &view, TSubviewCode &code, bool on);
// Puts the history of a line at the line's right edge.
void PlaceHistory(TView &line);
// Takes the history of an input line out of its dialog and disposes it.
void RemoveHistory(TDesignDialog &dialog, TView *line);
