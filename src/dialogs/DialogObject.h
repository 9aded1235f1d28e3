#pragma once
// The design objects of kinds tvDialog and tv3DDialog: one designed dialog
// box. The object owns its live TDesignDialog, writes the dialog's Pascal
// code per stage and reads it back.
#include <memory>
#include <string>

#include "design/DesignObject.h"
#include "tv/Objects.h"
#include "tv/Types.h"

class TDesignDialog;

class TDialogObject : public TDesignObject {
public:
  explicit TDialogObject(bool is3D);
  ~TDialogObject() override;

  // Never null once the object exists.
  TDesignDialog *Dialog = nullptr;

  Word Clone() override;
  void Edit() override;
  void GetName(std::string &text) override;
  void ReadStage(Byte stage) override;
  void ReplaceCommand(Word oldCommand, Word newCommand) override;
  void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;

  // The dialog and its views as vexlo-tool dump shows them.
  std::string Dump() const;

private:
  std::string Marker() const;
  void ReadRecord();
  void ReadConstructor();
  void ReadSubviews();
};

// The screen size a new dialog is placed on when no application runs.
extern TPoint DialogScreenSize;
// Set while the tutorial runs: new dialogs stand 17 columns further right.
extern bool DialogTutorialOffset;

// Registers the object kinds tvDialog and tv3DDialog and the view kinds
// (Button, Static text, Label). Start-up calls it once; repeated calls do
// nothing.
void RegisterDialogKinds();
