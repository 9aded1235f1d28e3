#pragma once
// TDesignerApp: the designer's own application with its menu bar, status
// line and commands, and the switch between its own views and those of the
// designed application (the prototype) that lives on the same screen.
#include <memory>
#include <string>

#include "application/Prototype.h"
#include "shell/Seams.h"
#include "tv/Menus.h"
#include "tv/StatusLine.h"
#include "tv/StringList.h"

// The designer's commands.
constexpr Word cmAbout = 2000, cmOpenDesign = 2003, cmNewDesign = 2004, cmTutorialIntro = 2006,
               cmTutorialStatusLine = 2007, cmTutorialMenuBar = 2008, cmTutorialDialog = 2009,
               cmDialogNew = 2062, cmDialogOpen = 2063, cmMainFile = 2088, cmResourceFile = 2089;
// Commands that need a design, disabled until one exists.
constexpr Word cmSaveDesign = 130, cmPrint = 131, cmEditDesign = 132, cmSaveDesignAs = 135, cmStrings = 136,
               cmOptions = 149;
constexpr Word hcDesktop = 10;

// The designer's status line: its hints come from the designer's help file.
class TDesignerStatusLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  std::string Hint(Word helpCtx) override;
};

// The designer's menu bar and status line definitions.
TMenu *NewDesignerMenu();
TStatusDef *NewDesignerStatusDefs();

class TDesignerApp : public TDesignerBase {
public:
  // Builds the views, the empty design and its prototype, and installs the
  // view switch, the command switch and the designer's boxes.
  TDesignerApp();
  ~TDesignerApp() override;

  std::unique_ptr<TPrototypeApp> Prototype;

  void InitMenuBar() override;
  void InitStatusLine() override;
  void HandleEvent(TEvent &event) override;

  // The designed application's views become current (and show), and back.
  // Nested calls count: only the outermost pair switches.
  void ShowDesign();
  void ShowDesigner();
  // Edit: runs the prototype until the user leaves it.
  void EditDesign();
  void About();

private:
  TDesktop *OwnDesktop = nullptr;
  TMenuBar *OwnMenuBar = nullptr;
  TStatusLine *OwnStatusLine = nullptr;
  TStringList *OwnStrings = nullptr;
  int DesignDepth = 0;
};

// The tutorial (commands 2006 to 2009), installed by the tutorial; until
// then the commands say that it is missing. The string resources command
// runs StringsDialogProc when one is installed, else the string resource
// files dialog.
extern void (*StartTutorialProc)(Word command);
extern void (*StringsDialogProc)();

// The designer's application while it exists.
extern TDesignerApp *Designer;

// Enables or disables the commands that need a design.
void SetApplicationCommands(bool enable);

// The first-run box: cmOK (Tutorial), cmYes (Changes) or cmCancel.
Word RunWelcomeBox();
// What start-up does with the welcome box's answer.
void TakeWelcomeAnswer(Word answer, const std::string &changesDoc);
