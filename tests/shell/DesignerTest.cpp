/*
 * These tests drive the designer application through DesignerTest's memory driver. Each test
 * queues commands, keys, typed text and calls, then RunDesigner runs the loop until cmQuit. Checks
 * placed with QueueCall, ExpectShown or Answer run at their point in the script, while the modal
 * box in front is live. The areas covered are the exit, new, open and save questions,
 * configuration, help and status hints, dialog open, hint extraction, the user code editor and the
 * tool previews.
 */
#include <cstring>
#include <fstream>
#include <vector>

#include "DesignerFixture.h"
#include "application/DesignedApp.h"
#include "design/ObjCollection.h"
#include "design/ToolObjects.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "shell/Configure.h"
#include "shell/DesignerHints.h"
#include "shell/FileCommands.h"
#include "shell/ToolPreviews.h"
#include "support/FileUtil.h"
#include "tv/StatusLine.h"

namespace {

// Before any design exists, the design commands are disabled; StartNewDesign enables all six.
TEST_F(DesignerTest, MenuBarAndStatusLineShowAndDesignCommandsWaitForADesign) {
  App->DrawView();
  EXPECT_NE(ScreenRowText(0).find("File  Edit  App  Strings  Tutorial  Dialog"), std::string::npos);
  EXPECT_EQ(ScreenRowText(0).substr(2, 1), "\xF0");
  EXPECT_NE(ScreenRowText(24).find("F1 Help  F2 Save  F3 Open  Ctrl+F8 Edit  F10 Menu  Alt+X Exit"),
            std::string::npos);
  for (Word c : {cmSaveDesign, cmPrint, cmEditDesign, cmSaveDesignAs, cmStrings, cmOptions})
    EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  StartNewDesign();
  for (Word c : {cmSaveDesign, cmPrint, cmEditDesign, cmSaveDesignAs, cmStrings, cmOptions})
    EXPECT_TRUE(TView::CommandEnabled(c)) << c;
}

TEST_F(DesignerTest, ExitWithoutChangesAsksNothing) {
  StartNewDesign();
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

// One box expected in front, found by its text, and the command that answers it.
struct TStep {
  const char *Text;
  Word Answer;
};

// Exit with a modified design, answered step by step. When the designer
// should still run after the answers, the script checks that and leaves;
// otherwise the script ends with the answers (a designer that went on
// running would find it dry).
struct TQuitCase {
  // Name is the trace label. SavesFail makes every save fail.
  const char *Name;
  bool SavesFail;
  std::vector<TStep> Steps;
  // True when the designer must still run after the answers. The script then checks that and quits
  // a second time.
  bool StillRunning;
  // True when the unit was replaced and the old text kept as DEMO.BAK.
  bool Written;
};

TEST_F(DesignerTest, SaveQuestionOnExit) {
  const char *save = "Application modified. Save?";
  const char *again = "Application is not succesfully saved. Try again?";
  // In "failed save, retry, then no", Yes tries a save, which fails. The retry box's Yes fails
  // again, and its No leaves with the file still "old".
  const std::vector<TQuitCase> cases = {
      {"no leaves unsaved", false, {{save, cmNo}}, false, false},
      {"cancel keeps running", false, {{save, cmCancel}}, true, false},
      {"yes saves and leaves", false, {{save, cmYes}}, false, true},
      {"failed save, retry, then no", true, {{save, cmYes}, {again, cmYes}, {again, cmNo}}, false, false},
      {"failed save, cancel keeps running", true, {{save, cmYes}, {again, cmCancel}}, true, false},
  };
  for (const TQuitCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // The failing save step is removed here so that an earlier case's FailSaves does not carry
    // into this one. TearDown removes it only once, at the end.
    RemoveSaveStep(svBackup - 1);
    // Each case restores "old" and deletes DEMO.BAK, so the file and .BAK checks see only this
    // case's save.
    std::string file = Dir / "DEMO.PAS";
    writeFile(file, "old");
    std::remove((Dir / "DEMO.BAK").c_str());
    ModifiedDesign(file);
    if (c.SavesFail) FailSaves();
    Driver.QueueCommand(cmQuit);
    for (const TStep &s : c.Steps)
      Answer(s.Text, s.Answer);
    bool stillRunning = false;
    if (c.StillRunning) {
      // This runs only if the designer kept running. Clearing the modified flag lets the second
      // cmQuit leave without a question.
      Driver.QueueCall([&] {
        stillRunning = true;
        SetDesignModified(false);
      });
      Driver.QueueCommand(cmQuit);
    }
    // True means the loop ended through cmQuit; a script that ran dry would make it false.
    EXPECT_TRUE(RunDesigner());
    EXPECT_EQ(stillRunning, c.StillRunning);
    EXPECT_EQ(readFile(file) != "old", c.Written);
    // The old unit is kept as .BAK when a save replaces it.
    EXPECT_EQ(readFile(Dir / "DEMO.BAK") == "old", c.Written);
  }
}

// Cancel in the save question, or in the retry question after a failed save, keeps the old design
// and its change.
TEST_F(DesignerTest, NewIsDroppedByCancelInEitherQuestion) {
  ModifiedDesign(Dir / "DEMO.PAS");
  auto keptDesign = [] {
    EXPECT_EQ(Project.AppName, "Demo");
    EXPECT_TRUE(DesignModified());
  };
  Driver.QueueCommand(cmNewDesign);
  Answer("Application modified. Save?", cmCancel);
  Driver.QueueCall(keptDesign);
  // Queued as a call, so saves fail only from this point in the script.
  Driver.QueueCall(FailSaves);
  Driver.QueueCommand(cmNewDesign);
  Answer("Application modified. Save?", cmYes);
  Answer("Application is not succesfully saved. Try again?", cmCancel);
  Driver.QueueCall(keptDesign);
  Driver.QueueCall([] { SetDesignModified(false); });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

// New after No starts an empty design and opens the configuration. The name typed there becomes
// the application name; the file name stays empty, yet saving is enabled.
TEST_F(DesignerTest, NewWithNoStartsAnEmptyDesignAndRunsConfigure) {
  ModifiedDesign(Dir / "DEMO.PAS");
  Driver.QueueCommand(cmNewDesign);
  Answer("Application modified. Save?", cmNo);
  ExpectShown("Application Configuration");
  Driver.QueueText("Fresh");
  Driver.QueueKey(kbEnter);
  Answer("Resource file DEFAULT.TVR could not be found.", cmOK);
  Driver.QueueCall([] {
    EXPECT_EQ(Project.AppName, "Fresh");
    EXPECT_EQ(Project.FileName, "");
    EXPECT_TRUE(TView::CommandEnabled(cmSaveDesign));
    SetDesignModified(false);
  });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

TEST_F(DesignerTest, OpenKeepsTheDesignWhenTheFileIsRefused) {
  ModifiedDesign();
  ASSERT_TRUE(SaveDesign(Dir / "A.PAS"));
  writeFile(Dir / "BAD.PAS", "program Bad;\r\nbegin end.\r\n");
  StartNewDesign();
  Project.AppName = "Other";
  // The answer is queued first because the box runs inside OpenDesignFile and takes its input from
  // the script.
  Answer("Not a Vexlo file", cmOK);
  EXPECT_FALSE(OpenDesignFile(Dir / "BAD.PAS"));
  EXPECT_EQ(Project.AppName, "Other");
  // A read design has no changes; the path is kept whole.
  SetDesignModified(true);
  EXPECT_TRUE(OpenDesignFile(Dir / "A.PAS"));
  EXPECT_EQ(Project.AppName, "Demo");
  EXPECT_EQ(Project.FileName, Dir / "A.PAS");
  EXPECT_FALSE(DesignModified());
}

TEST_F(DesignerTest, OpenAsksForTheFileInTheFileBox) {
  ModifiedDesign();
  ASSERT_TRUE(SaveDesign(Dir / "A.PAS"));
  StartNewDesign();
  Project.AppName = "Other";
  SetDesignModified(true);
  Driver.QueueCommand(cmOpenDesign);
  Answer("Application modified. Save?", cmNo);
  ExpectShown("Open file");
  // The lower-case name typed opens the design saved as A.PAS.
  Driver.QueueText("a.pas");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([] { EXPECT_EQ(Project.AppName, "Demo"); });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

// Typing OTHER without an extension asks about the existing OTHER.PAS, so the extension is added
// first. No leaves the file alone; Yes replaces it.
TEST_F(DesignerTest, SaveAsAsksBeforeReplacingAnotherFile) {
  ModifiedDesign(Dir / "DEMO.PAS");
  ASSERT_TRUE(SaveDesign(Dir / "DEMO.PAS"));
  writeFile(Dir / "OTHER.PAS", "other");
  struct {
    const char *Typed;
    bool Asked;
    Word Answer;
    bool OtherReplaced;
  } cases[] = {
      {"OTHER", true, cmNo, false},
      {"OTHER.PAS", true, cmYes, true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    Driver.QueueCommand(cmSaveDesignAs);
    ExpectShown("Save file as");
    Driver.QueueText(c.Typed);
    Driver.QueueKey(kbEnter);
    if (c.Asked) Answer("already exists. Overwrite?", c.Answer);
    Driver.QueueCommand(cmQuit);
    // Cleared so that the queued cmQuit asks no save question.
    SetDesignModified(false);
    EXPECT_TRUE(RunDesigner());
    EXPECT_EQ(readFile(Dir / "OTHER.PAS") != "other", c.OtherReplaced);
  }
  // Saved under another name, the unit takes that name.
  EXPECT_EQ(Project.UnitName, "OTHER");
  EXPECT_NE(readFile(Dir / "OTHER.PAS").find("unit OTHER;"), std::string::npos);
}

// The typed name differs from DEMO.PAS only in case, so no overwrite question comes. The save
// clears the modified flag and keeps the old unit as DEMO.BAK.
TEST_F(DesignerTest, SaveAsTheCurrentFileInAnyCaseAsksNothing) {
  ModifiedDesign(Dir / "DEMO.PAS");
  ASSERT_TRUE(SaveDesign(Dir / "DEMO.PAS"));
  SetDesignModified(true);
  Driver.QueueCommand(cmSaveDesignAs);
  Driver.QueueText("demo.pas");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([] { EXPECT_FALSE(DesignModified()); });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
  EXPECT_TRUE(FileExists(Dir / "DEMO.BAK"));
}

// A design without an application name opens the configuration after the file name is typed.
// Cancel there drops the save; a name lets it go on.
TEST_F(DesignerTest, SaveWithoutAnApplicationNameConfiguresFirst) {
  StartNewDesign();
  SetDesignModified(true);
  // Cancel in the configuration cancels the save.
  Driver.QueueCommand(cmSaveDesignAs);
  Driver.QueueText("NONAME");
  Driver.QueueKey(kbEnter);
  Answer("Application Configuration", cmCancel);
  Driver.QueueCall([this] { EXPECT_FALSE(FileExists(Dir / "NONAME.PAS")); });
  // With a name the save goes on.
  Driver.QueueCommand(cmSaveDesign);
  Driver.QueueText("NAMED");
  Driver.QueueKey(kbEnter);
  ExpectShown("Application Configuration");
  Driver.QueueText("Named");
  Driver.QueueKey(kbEnter);
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
  // The type name in the unit is built from the application name typed, "Named".
  EXPECT_NE(readFile(Dir / "NAMED.PAS").find("TNamed"), std::string::npos);
}

// The main and resource file commands refuse until the design has been saved. Afterwards they call
// the two hooks, which record their argument here instead of writing.
TEST_F(DesignerTest, MainAndResourceFilesNeedASavedDesignAndCallTheirWriters) {
  ModifiedDesign();
  for (Word command : {cmMainFile, cmResourceFile}) {
    Driver.QueueCommand(command);
    Answer("You should save your application first.", cmOK);
  }
  Driver.QueueCommand(cmQuit);
  Answer("Application modified. Save?", cmNo);
  EXPECT_TRUE(RunDesigner());

  ASSERT_TRUE(SaveDesign(Dir / "DEMO.PAS"));
  std::vector<std::string> written;
  WriteMainProgramHook = [&](const std::string &name) {
    written.push_back(name);
    return true;
  };
  WriteMakeResHook = [&](const std::string &program) {
    written.push_back(program);
    return true;
  };
  // The unit itself is never the main program.
  Driver.QueueCommand(cmMainFile);
  Driver.QueueText("DEMO");
  Driver.QueueKey(kbEnter);
  // Typing the unit's own name as the main program name is refused with this box.
  Answer("is the application's unit", cmOK);
  Driver.QueueCommand(cmMainFile);
  Driver.QueueText("MAIN");
  Driver.QueueKey(kbEnter);
  Driver.QueueCommand(cmResourceFile);
  ExpectShown("Enter main program name");
  Driver.QueueText("My Main");
  Driver.QueueKey(kbEnter);
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
  // The hooks are cleared after the run.
  WriteMainProgramHook = nullptr;
  WriteMakeResHook = nullptr;
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0], Dir / "MAIN.PAS");
  EXPECT_EQ(written[1], "MyMain"); // a blank is not accepted
}

// Enter answers cmOK and queues the tutorial introduction as pending. Esc answers cmCancel and
// queues nothing. Alt+C answers cmYes and shows the given changes file.
TEST_F(DesignerTest, WelcomeBoxAnswers) {
  Driver.QueueCall([this] {
    EXPECT_TRUE(OnScreen("Welcome to Vexlo 1.31/release a"));
    EXPECT_TRUE(OnScreen("Tutorial"));
  });
  Driver.QueueKey(kbEnter);
  Word answer = RunWelcomeBox();
  EXPECT_EQ(answer, cmOK);
  TakeWelcomeAnswer(answer, "");
  ASSERT_EQ(App->Pending.size(), 1u);
  EXPECT_EQ(App->Pending.front().Command, cmTutorialIntro);
  App->Pending.clear();

  Driver.QueueKey(kbEsc);
  answer = RunWelcomeBox();
  EXPECT_EQ(answer, cmCancel);
  TakeWelcomeAnswer(answer, "");
  EXPECT_TRUE(App->Pending.empty());

  writeFile(Dir / "CHANGES.DOC", "Changes in 1.31\r\n");
  Driver.QueueKey(kbAltC);
  answer = RunWelcomeBox();
  EXPECT_EQ(answer, cmYes);
  TakeWelcomeAnswer(answer, Dir / "CHANGES.DOC");
  EXPECT_TRUE(OnScreen("Changes in 1.31")); // in a text window on the desktop
}

// An empty name is refused and the configuration shows again. Characters that cannot be in a name
// are dropped, so "My App_1" becomes "MyApp_1". A confirmed configuration marks the design
// modified, while Esc returns false and leaves the flag alone.
TEST_F(DesignerTest, ConfigureRefusesAnEmptyNameAndTakesOnlyNameCharacters) {
  StartNewDesign();
  Driver.QueueKey(kbEnter);
  Answer("You have to specify an Application name.", cmOK);
  ExpectShown("Application Configuration");
  Driver.QueueText("My App_1");
  Driver.QueueKey(kbEnter);
  EXPECT_TRUE(Configure());
  EXPECT_EQ(Project.AppName, "MyApp_1");
  EXPECT_TRUE(DesignModified());

  SetDesignModified(false);
  Driver.QueueKey(kbEsc);
  EXPECT_FALSE(Configure());
  EXPECT_FALSE(DesignModified());
}

TEST_F(DesignerTest, ConfigurationIsApplied) {
  StartNewDesign();
  // Starts from the current project's record and sets the name Demo plus the given options,
  // language and buffer text.
  auto rec = [](Word options, const char *buffer, Word language = 0) {
    TConfigRec r = ConfigFromProject();
    r.NameLen = 4;
    std::memcpy(r.Name, "Demo", 4);
    r.Options = options;
    r.Language = language;
    // BufferLen is a Byte, so the buffer text must stay within 255 characters.
    r.BufferLen = Byte(std::strlen(buffer));
    std::memcpy(r.Buffer, buffer, r.BufferLen);
    return r;
  };
  // The editor switched on, off and on again adds its units once.
  ApplyConfig(rec(2, "4096"));
  EXPECT_EQ(Project.BufferSize, 4096);
  ApplyConfig(rec(0, "4096"));
  EXPECT_EQ(Project.BufferSize, 0); // no editor, no buffer
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 0);
  // A buffer text of 99999 is kept at 65535. The Editors unit is still counted once after the
  // editor was switched on, off and on.
  ApplyConfig(rec(2 | 1 | 32, "99999"));
  EXPECT_EQ(Project.BufferSize, 65535);
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 1);
  EXPECT_EQ(ImplementationUnits->UnitCount("Memory"), 1);
  EXPECT_TRUE(Project.Help);
  EXPECT_TRUE(Project.Clock);
  EXPECT_FALSE(Project.Printer);
  // Option 64 adds the toyPrefs unit, and turning it off removes it again.
  ApplyConfig(rec(64, ""));
  EXPECT_EQ(ImplementationUnits->UnitCount("toyPrefs"), 1);
  ApplyConfig(rec(0, ""));
  EXPECT_EQ(ImplementationUnits->UnitCount("toyPrefs"), 0);
  // Dutch gives the standard help texts in Dutch.
  ApplyConfig(rec(0, "", 2));
  EXPECT_EQ(Project.Language, 2);
  EXPECT_EQ(HelpCtxs->GetHelpText(1991), "Accepteer de inhoud van deze dialoogbox");
}

// F1 without a help file shows the missing-file box. Once VXLHELP.HLP is copied into the scratch
// directory, F1 opens the desktop's topic.
TEST_F(DesignerTest, HelpOpensTheDesignersHelpFileOrSaysItIsMissing) {
  App->DrawView();
  Driver.QueueKey(kbF1);
  Answer("Help file VXLHELP.HLP not found.", cmOK);
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());

  ASSERT_TRUE(CopyFiles(std::string(VEXLO_BIN_DIR) + "/VXLHELP.HLP", Dir.path(), 0));
  Driver.QueueKey(kbF1);
  ExpectShown("Welcome to Vexlo"); // the desktop's topic, 10
  Driver.QueueKey(kbEsc);
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

// A hint is taken from the help file topic of the context; context 0 has no hint.
TEST_F(DesignerTest, StatusLineHintsComeFromTheHelpFile) {
  ASSERT_TRUE(CopyFiles(std::string(VEXLO_BIN_DIR) + "/VXLHELP.HLP", Dir.path(), 0));
  TDesignerStatusLine line(TRect(0, 24, 80, 25), nullptr);
  EXPECT_NE(line.Hint(2044).find("version"), std::string::npos) << line.Hint(2044);
  EXPECT_EQ(line.Hint(0), "");
}

// The memory view lies over the status line one column before its right
// edge, the clock over the menu bar's right end: the hint stops before the
// memory view, and the menu bar's items end before the clock.
TEST_F(DesignerTest, HintAndMenuItemsStopBeforeTheMemoryViewAndTheClock) {
  // The long hint of 2044 reaches the column just left of the memory view at column 70, which
  // covers the last ten columns.
  ASSERT_TRUE(CopyFiles(std::string(VEXLO_BIN_DIR) + "/VXLHELP.HLP", Dir.path(), 0));
  ASSERT_NE(App->Heap, nullptr);
  ASSERT_NE(App->Clock, nullptr);
  StatusLine->HelpCtx = 2044; // a hint longer than the room left of the memory view
  App->DrawView();
  std::string status = ScreenRowText(24);
  ASSERT_EQ(status.size(), 80u);
  const int heap = App->Heap->Origin.X;
  EXPECT_EQ(heap, 70);
  EXPECT_NE(status.find('\xB3'), std::string::npos) << status;
  EXPECT_NE(status[heap - 1], ' ') << "the hint reaches the memory view: " << status;
  EXPECT_NE(status.substr(heap, 9).find(App->Heap->Shown), std::string::npos) << status;
  // What the status line itself draws under and beside the memory view.
  App->Heap->Hide();
  status = ScreenRowText(24);
  App->Heap->Show();
  EXPECT_EQ(status.substr(heap), std::string(10, ' ')) << status;

  // The menu bar row up to the clock's left edge ends in a blank, so no item runs under the clock.
  std::string menu = ScreenRowText(0, 0, App->Clock->Origin.X);
  EXPECT_EQ(menu.back(), ' ') << menu;
}
} // namespace

namespace {
// Cancel in the save question keeps the design. No drops it before the resource message and the
// file box. A missing dialog file leaves an empty design with the designer still the application.
TEST_F(DesignerTest, DialogOpenAsksFirstAndRefusesAMissingFile) {
  ModifiedDesign();
  Driver.QueueCommand(cmDialogOpen);
  Answer("Application modified. Save?", cmCancel);
  Driver.QueueCall([] { EXPECT_EQ(Project.AppName, "Demo"); });
  Driver.QueueCommand(cmDialogOpen);
  Answer("Application modified. Save?", cmNo);
  Answer("Resource file DEFAULT.TVR could not be found.", cmOK);
  ExpectShown("Open dialog");
  Driver.QueueText("NODIALOG");
  Driver.QueueKey(kbEnter);
  Answer("NODIALOG.PAS does not exist.", cmOK);
  Driver.QueueCall([] {
    // The single-dialog mode dropped the design; its commands stay off.
    EXPECT_EQ(Project.AppName, "");
    EXPECT_FALSE(TView::CommandEnabled(cmEditDesign));
    EXPECT_FALSE(DesignModified());
    EXPECT_EQ(Application, Designer);
  });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

// Only a dialog's marker opens: a file that starts with another kind's
// marker is refused and nothing of it is read into the empty design.
TEST_F(DesignerTest, DialogOpenRefusesAFileOfAnotherKind) {
  // Each file carries a non-dialog kind's marker around a menu bar object in its type section.
  const char *markers[] = {"{@#tvMenuBar 1#@}", "{@#tvPopup 1000#@}", "{@#tvHelpWin 1000#@}"};
  for (const char *marker : markers) {
    writeFile(Dir / "OTHER.PAS", std::string("{@#Vexlo#@}\r\ntype\r\n") + marker +
                                     "\r\n  TMenu1 = object(TMenuBar) end;\r\n" + marker +
                                     "\r\n  { code }\r\n");
    StartNewDesign();
    Driver.QueueCommand(cmDialogOpen);
    Answer("Resource file DEFAULT.TVR could not be found.", cmOK);
    ExpectShown("Open dialog");
    Driver.QueueText("OTHER");
    Driver.QueueKey(kbEnter);
    Answer("Not a Vexlo file.", cmOK);
    Driver.QueueCall([marker] {
      EXPECT_EQ(Application, Designer) << marker;
      // No object 1000 was read. The main menu bar still holds only its default first item and the
      // end mark.
      EXPECT_EQ(ObjCollection->FindObject(1000), nullptr) << marker;
      TMenuItem *first = DesignedApp->MainMenuBar()->Menu->Items;
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(MenuNameText(first->Name), "\xF0") << marker;
      EXPECT_TRUE(IsEndMark(first->Next)) << marker;
    });
    Driver.QueueCommand(cmQuit);
    EXPECT_TRUE(RunDesigner()) << marker;
  }
}
} // namespace

namespace {
// The title line and a line of '=' under it are skipped. The hint is the first sentence up to its
// period, with line breaks inside it read as blanks. A title alone, or an empty text, gives an
// empty hint.
TEST(DesignerHints, FirstSentenceBelowTheTitle) {
  struct {
    const char *Text, *Hint;
  } cases[] = {
      {" About...\r ========\r\rShows the name. Close the box.", "Shows the name."},
      {"About... ======== \r\rShows the name and\rthe version.", "Shows the name and the version."},
      {"Title\r\r  Preformatted line\rmore", "Preformatted line more"},
      {"Title only", ""},
      {"", ""},
  };
  for (auto &c : cases)
    EXPECT_EQ(HintOfTopicText(c.Text), c.Hint) << c.Text;
}
} // namespace

namespace {
// Ctrl+PgDn before typing leaves " end;" after "begin", and OK returns true with the new text. Esc
// returns false and leaves the text as it was.
TEST_F(DesignerTest, UserCodeEditorGivesBackTheText) {
  std::string code = "begin";
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("User code")); });
  Driver.QueueKey(kbCtrlPgDn);
  Driver.QueueText(" end;");
  Driver.QueueCommand(cmOK);
  EXPECT_TRUE(EditUserCodeDialog(code));
  EXPECT_EQ(code, "begin end;");
  Driver.QueueKey(kbEsc);
  EXPECT_FALSE(EditUserCodeDialog(code));
  EXPECT_EQ(code, "begin end;");
}
} // namespace

namespace {
// The tool objects' previews open the real platform views in the designer.
TEST_F(DesignerTest, ToolPreviewsOpenThePlatformViews) {
  // The previews run through ToolUIHooks once InstallToolPreviews has set them. NOTES.TXT lands in
  // the scratch directory, the working directory.
  InstallToolPreviews();
  std::ofstream("NOTES.TXT") << "first line of the notes\r\n";
  Driver.QueueCall([] { ToolUIHooks.CalculatorPreview(); });
  ExpectShown("Calculator");
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] { ToolUIHooks.ShowTextFile("NOTES.TXT"); });
  ExpectShown("first line of the notes");
  Driver.QueueCall([] { ToolUIHooks.ChDirPreview(); });
  ExpectShown("Change Directory");
  // Closes the Change Directory box before the quit.
  Driver.QueueCommand(cmCancel);
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}
} // namespace
