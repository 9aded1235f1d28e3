/*
 * Holds the lifetime of the current design. StartNewDesign installs the hooks and disposes the
 * previous application object, object model and owned help contexts. It then clears the project
 * and constant lists and builds a fresh application object with its main menu bar and status line.
 * The help context collection is created here and kept through a private pointer, so disposal
 * deletes only that collection and clears the global only while it still points at it. A private
 * flag records unsaved changes, and the two option switches add or release units and standard
 * commands when a project option changes.
 */
#include "application/Design.h"

#include "application/Prototype.h"

#include "application/DesignedApp.h"
#include "application/Project.h"
#include "application/StringResFiles.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "design/ObjCollection.h"
#include "design/ToolObjects.h"
#include "dialogs/DialogObject.h"
#include "dialogs/PropertyDialogs.h"
#include "help/HelpContexts.h"
#include "menus/MenuObjects.h"

namespace {
bool Modified = false;
// The collection StartNewDesign created. HelpCtxs may later point at another collection, which is
// why DisposeDesign compares the two before clearing.
ThcCollection *OwnHelpCtxs = nullptr;

// A renumbered command reaches the menus, links and objects through the
// collection, and the status keys through the application object.
void ReplaceCommandEverywhere(Word oldValue, Word newValue) {
  if (ObjCollection) ObjCollection->ReplaceCommand(oldValue, newValue);
  if (DesignedApp) DesignedApp->ReplaceCommand(oldValue, newValue);
}

// Only the object collection is told about a renumbered help context; the application object is
// not.
void ReplaceHelpCtxEverywhere(Word oldValue, Word newValue) {
  if (ObjCollection) ObjCollection->ReplaceHelpCtx(oldValue, newValue);
}
} // namespace

void RegisterDesignKinds() {
  RegisterMenuKinds();
  RegisterToolKinds();
  RegisterDialogKinds();
}

void InstallDesignHooks() {
  RegisterDesignKinds();
  // The dialog designer counts its open dialogs with the prototype's and
  // sets the prototype's help context while a dialog is laid out.
  DesignerDialogsHook = &DesignerDialogs;
  DesignerHelpCtxHook = &DesignerHelpCtx;
  DesignHooks.StartNewDesign = StartNewDesign;
  DesignHooks.SwitchEditorOption = SwitchEditorOption;
  DesignHooks.SwitchTVToysOption = SwitchTVToysOption;
  DesignHooks.SetModified = SetDesignModified;
  DesignHooks.ReadApplicationStage = [](Byte stage) {
    if (DesignedApp) DesignedApp->ReadStage(stage);
  };
  DesignHooks.WriteApplicationStage = [](TCodeWriter &out, Byte stage) {
    if (DesignedApp) DesignedApp->WriteStage(out, stage);
  };
}

void DisposeDesign() {
  delete DesignedApp;
  DesignedApp = nullptr;
  DisposeObjectModel();
  // The global is cleared only when it is the collection owned here. A collection installed from
  // elsewhere is neither cleared nor deleted.
  if (HelpCtxs == OwnHelpCtxs) HelpCtxs = nullptr;
  delete OwnHelpCtxs;
  OwnHelpCtxs = nullptr;
}

void StartNewDesign() {
  InstallDesignHooks();
  DisposeDesign();
  Project.Clear();
  StringResFiles.Clear();
  LanguageStrings.reset();
  NewObjectModel();
  ResetCommands();
  HistoryIDs.Reset();
  EditLineIDs.Reset();
  // Created after Project.Clear, so it takes the language of the cleared record.
  OwnHelpCtxs = new ThcCollection(Project.Language);
  HelpCtxs = OwnHelpCtxs;
  // Renumbered commands and help contexts are routed to the design being built here.
  ReplaceCommandProc = ReplaceCommandEverywhere;
  ReplaceHelpCtxProc = ReplaceHelpCtxEverywhere;
  // Created after NewObjectModel, because InitMenuBar looks up or creates the main menu bar in
  // ObjCollection.
  DesignedApp = new TDesignedApp;
  DesignedApp->InitMenuBar();
  DesignedApp->InitStatusLine();
  // A freshly started design counts as unchanged, even though building it defined commands and
  // objects.
  Modified = false;
  if (SetApplicationCommandsProc) SetApplicationCommandsProc(true);
}

bool DesignModified() { return Modified; }
void SetDesignModified(bool modified) { Modified = modified; }

void SwitchEditorOption(bool on) {
  // Returns early when the option does not change, so units are never added or released twice for
  // one switch.
  if (on == Project.Editor) return;
  Project.Editor = on;
  if (on) {
    ImplementationUnits->AddUnit("Memory");
    ImplementationUnits->AddUnit("Editors");
    StandardCommands.AddEditorCommands();
  } else {
    ImplementationUnits->LooseUnit("Memory");
    ImplementationUnits->LooseUnit("Editors");
    // Editor commands are removed only if no count on "Editors" remains; another holder of the
    // unit keeps them.
    if (ImplementationUnits->UnitCount("Editors") == 0) StandardCommands.RemoveEditorCommands();
  }
}

void SwitchTVToysOption(bool on) {
  if (on == Project.TVToys) return;
  Project.TVToys = on;
  if (on) {
    ImplementationUnits->AddUnit("toyPrefs");
    StandardCommands.AddHelpCommands();
  } else {
    ImplementationUnits->LooseUnit("toyPrefs");
    // Unlike the editor option, the help commands are removed without checking any unit's count.
    StandardCommands.RemoveHelpCommands();
  }
}
