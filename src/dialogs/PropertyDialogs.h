#pragma once
// The designer's property dialogs for a dialog and its views: "Define
// dialog", "Button", "Static text" and "Label text". Each fills its fields
// from the values given, runs modally on the desktop and, on OK, gives the
// edited values back; the checks that keep a dialog open on OK are theirs.
#include <string>

#include "tv/Types.h"

// The help-context fields every property dialog carries.
struct THelpFields {
  std::string hcConstant;
  std::string HelpText;
  std::string HelpWin;
  // Filled from a help context of the design, and turned back into one
  // (a new number when the fields name a context not known yet).
  void Load(Word helpCtx);
  Word Store(Word helpCtx) const;
};

struct TDefineDialogData {
  std::string Name, Title;
  Word Options = 0; // bits: 1 center X, 2 center Y, 4 record, 8 3D
  THelpFields Help;
};
bool RunDefineDialog(TDefineDialogData &data);

struct TButtonData {
  std::string Title, Command;
  Word Flags = 0;
  THelpFields Help;
};
bool RunButtonDialog(TButtonData &data);

// The text in its shown form ("^C", "^M").
bool RunStaticTextDialog(std::string &text);
bool RunLabelDialog(std::string &text);

// Raised while one of the designer's dialogs or menus runs over the
// designed application; the designer's own counter (F1 and the hints go to
// the designer's help then) and its help context for the design run are
// reached through the hooks, which its start-up points at them (null: none).
extern Integer DesignerDialogLevel;
extern int *DesignerDialogsHook;
extern Word *DesignerHelpCtxHook;

// Raises the level (and the designer's counter) for its lifetime.
class TDesignerDialogScope {
public:
  TDesignerDialogScope() {
    ++DesignerDialogLevel;
    if (DesignerDialogsHook) ++*DesignerDialogsHook;
  }
  ~TDesignerDialogScope() {
    --DesignerDialogLevel;
    if (DesignerDialogsHook) --*DesignerDialogsHook;
  }
  TDesignerDialogScope(const TDesignerDialogScope &) = delete;
  TDesignerDialogScope &operator=(const TDesignerDialogScope &) = delete;
};
