// The tool objects' Edit run headless: the wildcard box and the "Which help
// window?" dialog, and the platform's previews reached through the hooks
// with what the objects hold.
#include <filesystem>
#include <fstream>

#include "../tv/WidgetFixture.h"
#include "application/Design.h"
#include "application/Project.h"
#include "design/ObjCollection.h"
#include "design/ToolObjects.h"
#include "support/DialogHooks.h"
#include "support/Report.h"

// Registers a help context under the given name and returns its number; the help test expects that
// number to reach the help hook when the context is given as "hcTopic".
Word AddNamedHelpContext(const std::string &name); // HelpContextHelper.cpp

namespace {
// What the hooks were called with, one text per call.
std::vector<std::string> &Calls() {
  // The function-local static lets the captureless hook lambdas reach the record, and SetUp clears
  // it for each test.
  static std::vector<std::string> calls;
  return calls;
}

class ToolEditTest : public WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    InstallDialogHooks();
    StartNewDesign();
    // Cleared after the new design starts, so a test sees only the calls made by its own Edit
    // runs.
    Calls().clear();
    ToolUIHooks.FileDialogPreview = [](Byte flavour, const std::string &wildcard) {
      Calls().push_back("file dialog " + std::to_string(flavour) + " " + wildcard);
    };
    ToolUIHooks.ShowHelpWindow = [](const std::string &file, Word helpCtx) {
      Calls().push_back("help " + file + " " + std::to_string(helpCtx));
    };
    ToolUIHooks.SelectTextFile = [](std::string &file) {
      // Gives the last recorded text as the chosen file, or a path that does not exist when
      // nothing is recorded; the text view test pushes a real path to have it picked.
      file = Calls().empty() ? "/nonexistent/X.TXT" : Calls().back();
      return true;
    };
    ToolUIHooks.ShowTextFile = [](const std::string &file) { Calls().push_back("show " + file); };
    ToolUIHooks.EditUserCode = [](std::string &code) {
      // Records whether command 242 is enabled while the editor runs, and the appended text shows
      // that the edited code is taken back.
      Calls().push_back(TView::CommandEnabled(242) ? "242 on" : "242 off");
      code += "\r\n{ more }";
      return true;
    };
  }
  void TearDown() override {
    // A default-constructed hooks struct drops these lambdas so they do not reach later tests.
    ToolUIHooks = TToolUIHooks{};
    ResetReportRoutines();
    WidgetTest::TearDown();
  }
  // The kind must make an object of type T, because the looked-up object is cast statically.
  template <class T> T *Make(Byte kind) {
    return static_cast<T *>(ObjCollection->FindObject(ObjCollection->Create(kind)));
  }
  // Null when the current desktop view is not a dialog; queued calls use it while a modal dialog
  // runs.
  TDialog *Top() { return dynamic_cast<TDialog *>(Desktop->Current); }
};
} // namespace

TEST_F(ToolEditTest, FileBoxAsksForTheWildcardThenPreviews) {
  auto *box = Make<TFileBoxObject>(tvTVToolFileBox);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Selection"); });
  // Ctrl+Y empties the wildcard line before the new text is typed; Enter accepts and leads to one
  // preview with flavour 1.
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("*.TXT");
  Driver.QueueKey(kbEnter);
  box->Edit();
  EXPECT_EQ(box->Wildcard, "*.TXT");
  Driver.QueueKey(kbEsc); // Cancel: no preview, the wildcard stays
  box->Edit();
  EXPECT_EQ(box->Wildcard, "*.TXT");
  // Exactly one preview, because the cancelled second run records nothing.
  EXPECT_EQ(Calls(), std::vector<std::string>{"file dialog 1 *.TXT"});
}

TEST_F(ToolEditTest, HelpWindowAsksOnceThenShows) {
  Word hc = AddNamedHelpContext("hcTopic");
  Project.Directory = "/work/";
  Project.HelpFile = "DEMO.TXT";
  auto *help = Make<THelpWinObject>(tvHelpWin);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Which help window?"); });
  Driver.QueueKey(kbTab); // an empty file: the design's help file
  Driver.QueueText("hcTopic");
  Driver.QueueKey(kbEnter);
  help->Edit();
  // The empty file falls back to the project's help file in the project directory with the
  // extension .HLP: "/work/" and "DEMO.TXT" give "/work/DEMO.HLP".
  EXPECT_EQ(help->HelpFile, "/work/DEMO.HLP");
  EXPECT_EQ(help->Context, "hcTopic");
  help->Context = "2005"; // a number is taken as it stands; no dialog now
  help->Edit();
  // The named context is shown as its number hc, and the numeric one as 2005.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"help /work/DEMO.HLP " + std::to_string(hc),
                                               "help /work/DEMO.HLP 2005"}));
}

TEST_F(ToolEditTest, TextViewTakesOnlyAnExistingFileThenShowsIt) {
  auto *view = Make<TTextViewObject>(tvTextView);
  view->Edit(); // a file that does not exist is not taken
  EXPECT_EQ(view->FileName, "");
  std::string file = (std::filesystem::temp_directory_path() / "vexlo-textview.txt").string();
  std::ofstream(file) << "text";
  // The SelectTextFile hook returns this path on the next Edit.
  Calls().push_back(file);
  view->Edit();
  EXPECT_EQ(view->FileName, file);
  // Once a file is held, Edit shows it through ShowTextFile.
  view->Edit();
  EXPECT_EQ(Calls().back(), "show " + file);
  std::filesystem::remove(file);
}

TEST_F(ToolEditTest, UserCodeEditorRunsWithTheListCommandsOff) {
  auto *code = Make<TUserCodeObject>(tvUserCode);
  // A new user code object starts with an empty begin/end block.
  EXPECT_EQ(code->Code, "begin\r\nend;");
  code->Edit();
  EXPECT_EQ(Calls(), std::vector<std::string>{"242 off"});
  EXPECT_EQ(code->Code, "begin\r\nend;\r\n{ more }");
  // Once the editor returns, 242 is enabled again.
  EXPECT_TRUE(TView::CommandEnabled(242));
}
