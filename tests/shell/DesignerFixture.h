#pragma once
// The designer application on the memory driver, in a scratch directory
// that is the working directory, with the designer's numbered texts loaded
// and the language resources and help files searched only where a test
// puts them. A script that runs dry fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "../support/TestFiles.h"
#include "application/Design.h"
#include "application/Project.h"
#include "design/ObjCollection.h"
#include "shell/DesignerApp.h"
#include "shell/DesignerHints.h"
#include "source/SourceWriter.h"
#include "support/DialogHooks.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Keys.h"
#include "tv/terminal/MemoryDriver.h"

class DesignerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.ok());
    char buf[4096];
    OldDir = getcwd(buf, sizeof buf) ? buf : ".";
    ASSERT_EQ(chdir(Dir.path().c_str()), 0);
    SetEnv("VXLINPUT", Dir.path());
    SetEnv("PATH", "");
    BeepOnError = false;
    ActiveDriver = &Driver;
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    TView::SetCommands(TCommandSet::All());
    TView::CommandSetChanged = false;
    LoadStringsFrom(VEXLO_BIN_DIR);
    ResetDesignerHints();
    InstallDialogHooks();
    App = std::make_unique<TDesignerApp>();
  }

  void TearDown() override {
    App.reset();
    ActiveDriver = nullptr;
    DoneStrings();
    ResetReportRoutines();
    RemoveSaveStep(svBackup - 1);
    RestoreEnv("VXLINPUT", OldVxlInput, HadVxlInput);
    RestoreEnv("PATH", OldPath, HadPath);
    if (chdir(OldDir.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << OldDir;
  }

  // The screen's words in reading order: frame and shading characters and
  // runs of blanks become one blank, so that a text wrapped in a box is
  // found whole.
  static std::string Words(const std::string &text) {
    std::string out;
    for (char c : text) {
      bool blank = c == ' ' || static_cast<unsigned char>(c) >= 0xB0;
      if (blank && (out.empty() || out.back() == ' ')) continue;
      out += blank ? ' ' : c;
    }
    return out;
  }
  // The text is on the screen, or inside the modal view in front (a text
  // wrapped in a box is read within the box).
  bool OnScreen(const std::string &text) {
    std::string screen, front;
    for (int y = 0; y < 25; ++y)
      screen += ScreenRowText(y) + " ";
    if (TView *top = TView::TheTopView) {
      TPoint a = top->MakeGlobal(TPoint(0, 0));
      for (int y = a.Y; y < a.Y + top->Size.Y; ++y)
        front += ScreenRowText(y, a.X, top->Size.X) + " ";
    }
    return Words(screen).find(Words(text)) != std::string::npos ||
           Words(front).find(Words(text)) != std::string::npos;
  }
  // A check at this point of the script that the text shows.
  void ExpectShown(const std::string &text) {
    Driver.QueueCall([this, text] { EXPECT_TRUE(OnScreen(text)) << "not on the screen: " << text; });
  }
  // Answers the box in front after checking that it shows the text.
  void Answer(const std::string &text, Word command) {
    ExpectShown(text);
    Driver.QueueCommand(command);
  }
  // Runs the designer's loop over the queued script; true when it ended
  // with cmQuit (and not because the script ran dry).
  bool RunDesigner() {
    App->Execute();
    return !Driver.Exhausted();
  }
  // A design that exists, is named and has a change.
  void ModifiedDesign(const std::string &fileName = "") {
    StartNewDesign();
    Project.AppName = "Demo";
    if (!fileName.empty()) SetProjectFileName(Project, fileName);
    SetDesignModified(true);
  }
  // Every save fails from now on (the unit is never written).
  static void FailSaves() {
    AddSaveStep(svBackup - 1, "test failure", [](TSaveContext &) { return false; });
  }

  void SetEnv(const char *name, const std::string &value) {
    const char *old = std::getenv(name);
    std::string &keep = std::string(name) == "PATH" ? OldPath : OldVxlInput;
    bool &had = std::string(name) == "PATH" ? HadPath : HadVxlInput;
    had = old != nullptr;
    keep = old ? old : "";
    setenv(name, value.c_str(), 1);
  }
  static void RestoreEnv(const char *name, const std::string &value, bool had) {
    if (had)
      setenv(name, value.c_str(), 1);
    else
      unsetenv(name);
  }

  ScratchDir Dir;
  std::string OldDir, OldVxlInput, OldPath;
  bool HadVxlInput = false, HadPath = false;
  TMemoryDriver Driver{80, 25};
  std::unique_ptr<TDesignerApp> App;
};
