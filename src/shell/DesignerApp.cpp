/*
 * Runs the designer as a Turbo Vision application that shares the screen with the prototype of the
 * design being built. The constructor builds the designer's menu bar, status line and desktop and
 * keeps them as its own. It then creates the prototype and installs the hooks ToDesignProc,
 * ToDesignerProc and SetApplicationCommandsProc, through which other code switches views and
 * command state. ShowDesign and ShowDesigner swap the global Application, Desktop, MenuBar,
 * StatusLine and Strings between the two programs. HandleEvent routes menu commands to the file
 * commands, Configure, the strings dialog, the tutorial and the single-dialog mode.
 */
#include "shell/DesignerApp.h"

#include <cstdlib>

#include "application/Design.h"
#include "application/LanguageResource.h"
#include "application/Project.h"
#include "design/ObjectDialogs.h"
#include "shell/Configure.h"
#include "shell/DesignerHints.h"
#include "shell/FileCommands.h"
#include "shell/ToolPreviews.h"
#include "shell/Version.h"
#include "strings/StringsDialogs.h"
#include "support/DialogRoutines.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Keys.h"
#include "tv/StaticText.h"

// Set first in the constructor and cleared by the destructor only while it still points to that
// object, so the hooks below do nothing once no designer exists.
TDesignerApp *Designer = nullptr;
void (*StartTutorialProc)(Word command) = nullptr;
void (*StringsDialogProc)() = nullptr;

namespace {
// Installed as ToDesignProc and ToDesignerProc; both go through Designer, so they do nothing while
// it is null.
void ToDesignHook() {
  if (Designer) Designer->ShowDesign();
}
void ToDesignerHook() {
  if (Designer) Designer->ShowDesigner();
}

// A width by height box centred on the desktop, or centred only horizontally with its top at row
// 0; e.g. 44 by 17 on an 80 by 25 desktop moves to (18, 4). Without a desktop it stays at the
// origin.
TRect CentredBox(int width, int height, bool vertically = true) {
  TRect r(0, 0, width, height);
  if (Desktop) r.Move((Desktop->Size.X - width) / 2, vertically ? (Desktop->Size.Y - height) / 2 : 0);
  return r;
}
} // namespace

// Status-line hints come from DesignerHint, which gives "" for context 0 or a context without a
// topic.
std::string TDesignerStatusLine::Hint(Word helpCtx) { return DesignerHint(helpCtx); }

TMenu *NewDesignerMenu() {
  TMenu *system = NewMenu(NewItem("~A~bout...", "", 0, cmAbout, 2044));
  TMenuItem *fileItems =
      NewItem("~N~ew...", "", 0, cmNewDesign, 2004,
              NewItem("~O~pen...", "F3", kbF3, cmOpenDesign, 2003,
                      NewItem("~S~ave", "F2", kbF2, cmSaveDesign, 2005,
                              NewItem("Save ~a~s...", "", 0, cmSaveDesignAs, 2045,
                                      NewLine(NewItem("~M~ain file", "", 0, cmMainFile, 2260,
                                                      NewItem("~R~esource file", "", 0, cmResourceFile, 2261,
                                                              NewLine())))))));
  // The File items are built as two chains: this walk finds the end of the first (its trailing
  // separator) and appends Change dir, Print, DOS shell and Exit after it.
  TMenuItem *last = fileItems;
  while (last->Next)
    last = last->Next;
  last->Next = NewItem("~C~hange dir...", "", 0, cmChangeDir, 0xFF06,
                       NewItem("~P~rint", "", 0, cmPrint, 2006,
                               NewItem("~D~OS shell", "", 0, cmDosShell, 0xFF07,
                                       NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, 2007))));
  TMenu *app = NewMenu(NewItem("~O~ptions", "", 0, cmOptions, 2002));
  TMenu *tutorial = NewMenu(NewItem("~I~ntroduction", "", 0, cmTutorialIntro, 2047,
                                    NewItem("~S~tatusline", "", 0, cmTutorialStatusLine, 2048,
                                            NewItem("~M~enubar", "", 0, cmTutorialMenuBar, 2049,
                                                    NewItem("~D~ialogbox", "", 0, cmTutorialDialog, 2050)))));
  TMenu *dialog =
      NewMenu(NewItem("~N~ew", "", 0, cmDialogNew, 2169, NewItem("~O~pen", "", 0, cmDialogOpen, 2168)));
  // Menu bar order: the system menu, File, the Edit item (Ctrl+F8), App, Strings, Tutorial and
  // Dialog.
  return NewMenu(
      NewSubMenu("~\xF0~", 2043, system,
                 NewSubMenu("~F~ile", 2000, NewMenu(fileItems),
                            NewItem("~E~dit", "", kbCtrlF8, cmEditDesign, 2001,
                                    NewSubMenu("~A~pp", 2002, app,
                                               NewItem("~S~trings", "", 0, cmStrings, 2133,
                                                       NewSubMenu("~T~utorial", 2046, tutorial,
                                                                  NewSubMenu("~D~ialog", 2170, dialog))))))));
}

TStatusDef *NewDesignerStatusDefs() {
  // The current help context picks the definition: 0 to 1990 gets the full set of keys, 1991 to
  // 3000 a reduced set, and 0xFF00 to 0xFFFF only Help. Keys with empty text are not shown, but
  // their shortcuts still work.
  return NewStatusDef(
      0, 1990,
      NewStatusKey(
          "~F1~ Help", kbF1, cmHelp,
          NewStatusKey(
              "~F2~ Save", kbF2, cmSaveDesign,
              NewStatusKey(
                  "~F3~ Open", kbF3, cmOpenDesign,
                  NewStatusKey("", kbAltF3, cmClose,
                               NewStatusKey("", kbCtrlF5, cmResize,
                                            NewStatusKey("~Ctrl+F8~ Edit", kbCtrlF8, cmEditDesign,
                                                         NewStatusKey("~F10~ Menu", kbF10, cmMenu,
                                                                      NewStatusKey("~Alt+X~ Exit", kbAltX,
                                                                                   cmQuit, nullptr)))))))),
      NewStatusDef(
          1991, 3000,
          NewStatusKey("", kbF10, cmMenu,
                       NewStatusKey("~F1~ Help", kbF1, cmHelp,
                                    NewStatusKey("", kbAltF3, cmClose,
                                                 NewStatusKey("", kbCtrlF5, cmResize,
                                                              NewStatusKey("", kbAltX, cmQuit, nullptr))))),
          NewStatusDef(
              0xFF00, 0xFFFF,
              NewStatusKey("~F1~ Help", kbF1, cmHelp,
                           NewStatusKey("", kbF10, cmMenu, NewStatusKey("", kbAltX, cmQuit, nullptr))),
              nullptr)));
}

// Enables or disables the six design-dependent commands as one group; the constructor also
// installs it as SetApplicationCommandsProc.
void SetApplicationCommands(bool enable) {
  TCommandSet set{cmSaveDesign, cmPrint, cmEditDesign, cmSaveDesignAs, cmStrings, cmOptions};
  if (enable)
    TView::EnableCommands(set);
  else
    TView::DisableCommands(set);
}

TDesignerApp::TDesignerApp() {
  // Designer is set before anything else, so code called during the rest of construction finds
  // this object.
  Designer = this;
  HelpFileName = "VXLHELP.HLP";
  InitViews();
  // The views just built are kept as the designer's own; ShowDesigner and the destructor restore
  // the globals from these copies.
  OwnDesktop = Desktop;
  OwnMenuBar = MenuBar;
  OwnStatusLine = StatusLine;
  OwnStrings = Strings;
  if (Desktop) Desktop->HelpCtx = hcDesktop;
  InstallObjectDialogs();
  InstallToolPreviews();
  PrototypeHooks.ShowHelp = ShowHelpFile;
  PrototypeHooks.DesignerHint = DesignerHint;
  // The empty design the designer starts with, and the program it runs in.
  StartNewDesign();
  Prototype = std::make_unique<TPrototypeApp>();
  // Whatever building the prototype left in the globals, the designer's own application and views
  // are made current again here.
  Application = this;
  Desktop = OwnDesktop;
  MenuBar = OwnMenuBar;
  StatusLine = OwnStatusLine;
  SetState(sfExposed, true);
  ToDesignProc = ToDesignHook;
  ToDesignerProc = ToDesignerHook;
  SetApplicationCommandsProc = SetApplicationCommands;
  // The design-dependent commands start disabled.
  SetApplicationCommands(false);
  RedrawAll();
}

TDesignerApp::~TDesignerApp() {
  // The hooks are cleared first, so disposing the design and the prototype cannot switch views
  // back into this object while it is being destroyed.
  ToDesignProc = nullptr;
  ToDesignerProc = nullptr;
  SetApplicationCommandsProc = nullptr;
  DisposeDesign();
  Prototype.reset();
  // The globals point at the designer's own views again before the base class is destroyed.
  Application = this;
  Desktop = OwnDesktop;
  MenuBar = OwnMenuBar;
  StatusLine = OwnStatusLine;
  LanguageStrings.reset();
  if (Designer == this) Designer = nullptr;
}

void TDesignerApp::InitMenuBar() {
  TRect r = GetExtent();
  r.B.Y = Integer(r.A.Y + 1);
  MenuBar = new TMenuBar(r, NewDesignerMenu());
}

void TDesignerApp::InitStatusLine() {
  TRect r = GetExtent();
  r.A.Y = Integer(r.B.Y - 1);
  StatusLine = new TDesignerStatusLine(r, NewDesignerStatusDefs());
}

void TDesignerApp::ShowDesign() {
  // Only the outermost of nested calls switches, and the depth counts every call, even when there
  // is no prototype. The prototype is synced with the design before its views become current, and
  // the language strings replace the designer's only when they are loaded.
  if (DesignDepth++ > 0 || !Prototype) return;
  Prototype->SyncWithDesign();
  Application = Prototype.get();
  Desktop = Prototype->OwnDesktop;
  MenuBar = Prototype->OwnMenuBar;
  StatusLine = Prototype->OwnStatusLine;
  if (LanguageStrings) Strings = LanguageStrings.get();
  SetState(sfExposed, false);
  Prototype->SetState(sfExposed, true);
  Prototype->RedrawAll();
}

void TDesignerApp::ShowDesigner() {
  // Mirrors ShowDesign: at depth 0 nothing happens, and only the call that brings the depth back
  // to 0 switches. For example, two ShowDesign calls need two ShowDesigner calls before the
  // designer's views return.
  if (DesignDepth == 0 || --DesignDepth > 0 || !Prototype) return;
  Prototype->ReturnToDesign();
  Application = this;
  Desktop = OwnDesktop;
  MenuBar = OwnMenuBar;
  StatusLine = OwnStatusLine;
  Strings = OwnStrings;
  Prototype->SetState(sfExposed, false);
  SetState(sfExposed, true);
  RedrawAll();
}

void TDesignerApp::EditDesign() {
  // An unnamed application gets the configuration dialog first; if it is still unnamed afterwards
  // (the dialog was cancelled), editing does not start.
  if (Project.AppName.empty()) Configure();
  if (Project.AppName.empty()) return;
  // The design is marked modified before the prototype runs, since editing can change it.
  SetDesignModified(true);
  ShowDesign();
  // DesignerHelpCtx is hcEditMode during the run and is restored afterwards.
  Word savedHelpCtx = DesignerHelpCtx;
  DesignerHelpCtx = hcEditMode;
  if (Desktop) Desktop->Select();
  if (StatusLine) StatusLine->Update();
  // Stays in the prototype's event loop until the user leaves it; the views are switched back only
  // after that.
  Prototype->Run();
  DesignerHelpCtx = savedHelpCtx;
  ShowDesigner();
  if (StatusLine) StatusLine->Update();
}

void TDesignerApp::About() {
  // A centred 44 by 17 box with the version text and an OK button, run through ExecDialog.
  auto *d = new TDialog(CentredBox(44, 17), "About");
  std::string text = std::string("\x03") + "Vexlo\r\rversion " + VexloVersionText +
                     "\r\rA designer of Turbo Vision 2.0\rapplications for Turbo Pascal 7.0";
  auto *frame = new TStaticText(TRect(3, 2, 41, 12), text);
  d->Insert(frame);
  d->Insert(new TButton(TRect(17, 13, 27, 15), " O~K~ ", cmOK, bfDefault));
  d->SelectNext(false);
  ExecDialog(d, nullptr);
}

void TDesignerApp::HandleEvent(TEvent &event) {
  // The question comes before the loop ends, so that Cancel keeps Vexlo.
  if (event.What == evCommand && event.Command == cmQuit && !SaveQuestion()) {
    ClearEvent(event);
    return;
  }
  // The base class sees the event first; any command it leaves behind is handled in the switch
  // below.
  TDesignerBase::HandleEvent(event);
  if (event.What != evCommand) return;
  // Handled commands are cleared after the switch. Any other command returns from default
  // uncleared, so it goes on to the rest of the application.
  switch (event.Command) {
  case cmAbout:
    About();
    break;
  case cmSaveDesign:
    SaveCommand();
    break;
  case cmPrint:
    break;
  case cmEditDesign:
    EditDesign();
    break;
  case cmSaveDesignAs:
    SaveAsCommand();
    break;
  case cmOptions:
    Configure();
    break;
  case cmStrings:
    // An installed StringsDialogProc takes precedence over the built-in string resource files
    // dialog.
    if (StringsDialogProc)
      StringsDialogProc();
    else
      EditStringResourceFiles();
    break;
  case cmTutorialIntro:
  case cmTutorialStatusLine:
  case cmTutorialMenuBar:
  case cmTutorialDialog:
    // The four tutorial commands go to StartTutorialProc with the command that chose the lesson;
    // without it only a message is shown.
    if (StartTutorialProc)
      StartTutorialProc(event.Command);
    else
      ShowMessage("The tutorial is not available in this version.", 0);
    break;
  case cmOpenDesign:
    OpenCommand();
    break;
  case cmNewDesign:
    NewCommand();
    break;
  case cmDialogNew:
    SingleDialogCommand(false);
    break;
  case cmDialogOpen:
    SingleDialogCommand(true);
    break;
  case cmMainFile:
    MainFileCommand();
    break;
  case cmResourceFile:
    ResourceFileCommand();
    break;
  case cmChangeDir:
    ChangeDirCommand();
    break;
  default:
    return;
  }
  ClearEvent(event);
}

// Centred horizontally only, with its top at row 0. Returns cmOK for Tutorial, cmYes for Changes,
// and cmCancel for No or Esc.
Word RunWelcomeBox() {
  TRect r(0, 0, 44, 19);
  if (Desktop) r.Move((Desktop->Size.X - 44) / 2, 0);
  auto *d = new TDialog(r, "Welcome");
  std::string text = std::string("\x03") + "Welcome to Vexlo 1.31/release a\r\r" +
                     "Press Enter to start following the build-in tutorial, press Changes to read the "
                     "changes.doc, press Esc to quit.";
  d->Insert(new TStaticText(TRect(3, 2, 41, 14), text));
  auto *tutorial = new TButton(TRect(3, 15, 15, 17), "T~u~torial", cmOK, bfDefault);
  tutorial->HelpCtx = 1991;
  auto *changes = new TButton(TRect(16, 15, 28, 17), "~C~hanges", cmYes, bfNormal);
  changes->HelpCtx = 2149;
  auto *no = new TButton(TRect(29, 15, 41, 17), "No", cmCancel, bfNormal);
  no->HelpCtx = 1992;
  d->Insert(tutorial);
  d->Insert(changes);
  d->Insert(no);
  d->SelectNext(false);
  return ExecDialog(d, nullptr);
}

void TakeWelcomeAnswer(Word answer, const std::string &changesDoc) {
  // Tutorial posts cmTutorialIntro instead of starting the tutorial here, so it starts once the
  // application's event loop takes the event.
  if (answer == cmOK) {
    TEvent e;
    e.What = evCommand;
    e.Command = cmTutorialIntro;
    if (Application) Application->PutEvent(e);
  } else if (answer == cmYes && !changesDoc.empty() && FileExists(changesDoc)) {
    ShowTextFileWindow(changesDoc);
  }
}
