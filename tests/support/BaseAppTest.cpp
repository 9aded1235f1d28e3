// The application base: the missing-strings stop, its views, the editor
// dialogs by number, the help key and the text windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "TestFiles.h"
#include "support/BaseApp.h"
#include "support/DialogHooks.h"
#include "support/EditorDialogs.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/TextViewer.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Dialog.h"
#include "tv/FileStream.h"
#include "tv/HelpViewer.h"
#include "tv/InputLine.h"
#include "tv/Keys.h"
#include "tv/Label.h"
#include "tv/ResourceFile.h"
#include "tv/ScrollBar.h"
#include "tv/StaticText.h"
#include "tv/StringList.h"
#include "tv/terminal/MemoryDriver.h"

namespace {

// STRINGS.TVR made from the designer's own data/strings.txt.
void MakeStrings(const std::string &dir) {
  // Both list types are registered before the maker is written through the resource file's stream.
  RegisterType(RStrListMaker);
  RegisterType(RStringList);
  TStrListMaker maker(20000, 200);
  std::istringstream in(readFile(std::string(VEXLO_SOURCE_DIR) + "/data/strings.txt"));
  std::string line;
  while (std::getline(in, line)) {
    // Each kept line is a number, a tab and the text; blank lines, lines starting with '#' and
    // lines with no tab are skipped.
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // std::stoul throws on a number field that does not start with digits, and the cast to Word
    // keeps only the low 16 bits of a larger value.
    maker.Put(Word(std::stoul(line.substr(0, tab))), line.substr(tab + 1));
  }
  // The resource file owns the stream, and the list is stored under the key "Strings".
  TResourceFile rf(std::make_unique<TBufStream>(dir + "/STRINGS.TVR", stCreate, 4096));
  rf.Put(&maker, "Strings");
}

// A small help file with topics 10 and 20.
void MakeHelpFile(const std::string &path) {
  TBufStream s(path, stCreate, 1024);
  THelpFile f(s);
  for (Word ctx : {Word(10), Word(20)}) {
    THelpTopic t;
    t.AddParagraph(false, "Topic " + std::to_string(ctx) + "\r");
    // The index entry for each context records the stream position before PutTopic writes that
    // topic, so the context leads to the start of its topic.
    f.RecordPositionInIndex(ctx, s.GetPos());
    f.PutTopic(t);
  }
  f.Close();
}

class BaseAppTest : public ::testing::Test {
protected:
  void SetUp() override {
    // ScratchDir must have made its directory, or every file step below would fail.
    ASSERT_TRUE(Dir.ok());
    MakeStrings(Dir.path());
    // The strings are loaded before TBaseApp is built, since without them the program stops, as
    // WithoutStringsTheProgramEnds shows.
    ASSERT_TRUE(LoadStringsFrom(Dir.path()));
    ActiveDriver = &Driver;
    // OnExhausted marks a test whose queued events ran out while a modal loop was still waiting
    // for input.
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    // All commands start enabled, so any command found disabled later was disabled by the
    // application itself.
    TView::SetCommands(TCommandSet::All());
    InstallDialogHooks();
    BeepOnError = false;
    App = std::make_unique<TBaseApp>();
    App->InitViews();
  }
  void TearDown() override {
    // The application is destroyed before the driver is detached and the strings are freed, the
    // reverse of SetUp.
    App.reset();
    ActiveDriver = nullptr;
    // Building TBaseApp sets EditorDialog to AppEditorDialog, so the default is put back for other
    // tests.
    EditorDialog = DefEditorDialog;
    ResetReportRoutines();
    DoneStrings();
  }

  // The modal view running now.
  TView *Top() { return TView::TheTopView; }
  TDialog *TopDialog() { return dynamic_cast<TDialog *>(TView::TheTopView); }
  // The message of a box is the first static text among the dialog's views; with no dialog on top
  // the result is empty.
  std::string BoxText() {
    if (TDialog *d = TopDialog())
      for (TView *v : d->InsertionOrder())
        if (auto *t = dynamic_cast<TStaticText *>(v)) return t->Text;
    return std::string();
  }
  std::vector<std::string> BoxButtons() {
    std::vector<std::string> titles;
    if (TDialog *d = TopDialog())
      for (TView *v : d->InsertionOrder())
        if (auto *b = dynamic_cast<TButton *>(v)) titles.push_back(b->Title);
    return titles;
  }

  ScratchDir Dir;
  TMemoryDriver Driver;
  std::unique_ptr<TBaseApp> App;
};

TEST(BaseAppStop, WithoutStringsTheProgramEnds) {
  // The block runs in a child process with no strings loaded; dup2 makes standard output go to
  // standard error, which EXPECT_EXIT matches against the message, and the child must end with
  // code 1.
  EXPECT_EXIT(
      {
        ::dup2(2, 1); // the message goes to standard output
        TMemoryDriver driver;
        ActiveDriver = &driver;
        TBaseApp app;
      },
      ::testing::ExitedWithCode(1),
      "You should load the resource strings first using KXStrRes.LoadStrings. Program halts.");
}

TEST_F(BaseAppTest, ViewsCommandsAndClipboard) {
  ASSERT_TRUE(App->Clock && App->Heap);
  // The clock sits on the right of row 0 and the heap view on the bottom row, each 9 columns wide.
  EXPECT_EQ(App->Clock->GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(App->Heap->GetBounds(), TRect(70, 24, 79, 25));
  // The heap view is first in Z-order, in front of the menu bar and status line it overlaps.
  EXPECT_EQ(App->First(), App->Heap) << "in front of the menu bar and status line";
  // The editing commands start disabled.
  for (Word cmd :
       {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain})
    EXPECT_FALSE(TView::CommandEnabled(cmd)) << cmd;
  EXPECT_EQ(EditorDialog, AppEditorDialog);
  ASSERT_TRUE(App->ClipWindow);
  // Clipboard is the clipboard window's editor; that window is hidden, owned by the desktop and as
  // large as the desktop.
  EXPECT_EQ(Clipboard, App->ClipWindow->Editor);
  EXPECT_FALSE(Clipboard->CanUndo);
  EXPECT_FALSE(App->ClipWindow->GetState(sfVisible));
  EXPECT_EQ(App->ClipWindow->Owner, Desktop);
  EXPECT_EQ(App->ClipWindow->HelpCtx, 2700);
  EXPECT_EQ(App->ClipWindow->GetBounds(), Desktop->GetExtent());

  // QueueIdle lets idle processing run, so the clock and heap views update before the next call
  // reads what they show.
  Driver.QueueIdle();
  Driver.QueueCall([&] {
    // The clock shows 8 characters, and they appear on screen row 0 from column 72, one column
    // inside its bounds.
    EXPECT_EQ(App->Clock->Shown.size(), 8u);
    EXPECT_EQ(ScreenRowText(0, 72, 8), App->Clock->Shown);
    EXPECT_EQ(App->Heap->Shown.back(), 'K');
  });
  // EndScript ends the event script after the checks.
  Driver.QueueCall([&] { Driver.EndScript(); });
  App->Execute();
}

// Each dialog number: what shows, and the answer given back.
TEST_F(BaseAppTest, EditorDialogByNumber) {
  std::string name = "/tmp/NOTE.TXT";
  struct Case {
    Integer number;
    bool withName;
    std::string text;
    std::vector<std::string> buttons;
    Word key;
    Word answer;
  };
  // Each case gives the dialog number, whether a file name is passed, the expected text and
  // buttons, the key pressed and the answer expected back.
  const Case cases[] = {
      {edOutOfMemory, false, "Not enough memory for this operation.", {"O~K~"}, kbEnter, cmOK},
      {edReadError, true, "Error reading file /tmp/NOTE.TXT.", {"O~K~"}, kbEnter, cmOK},
      {edWriteError, true, "Error writing file /tmp/NOTE.TXT.", {"O~K~"}, kbEnter, cmOK},
      {edCreateError, true, "Error creating file /tmp/NOTE.TXT.", {"O~K~"}, kbEnter, cmOK},
      {edSaveModify,
       true,
       "/tmp/NOTE.TXT has been modified. Save?",
       {"~Y~es", "~N~o", "Cancel"},
       kbAltN,
       cmNo},
      {edSaveUntitled, false, "Save untitled file?", {"~Y~es", "~N~o", "Cancel"}, kbEsc, cmCancel},
      {edSearchFailed, false, "Search string not found.", {"O~K~"}, kbEnter, cmOK},
  };
  for (const Case &c : cases) {
    std::string text;
    std::vector<std::string> buttons;
    std::string title;
    Driver.QueueCall([&] {
      text = BoxText();
      buttons = BoxButtons();
      title = TopDialog() ? TopDialog()->Title : "";
    });
    // Enter takes the default button, Alt+N picks No and Esc cancels, giving the three kinds of
    // answer.
    Driver.QueueKey(c.key);
    EXPECT_EQ(AppEditorDialog(c.number, c.withName ? &name : nullptr), c.answer) << c.number;
    EXPECT_EQ(text, c.text) << c.number;
    EXPECT_EQ(buttons, c.buttons) << c.number;
    // Only the numbers from edSaveModify to edSaveUntitled, the two save questions here, get the
    // title "Information"; the others get "Error".
    EXPECT_EQ(title, c.number >= edSaveModify && c.number <= edSaveUntitled ? "Information" : "Error")
        << c.number;
  }
}

TEST_F(BaseAppTest, FindAndReplaceDialogs) {
  // Find: 38 x 12 centred in the 80 x 23 desktop.
  TFindDialogRec find;
  // The dialog opens with this record's search text and options.
  find.Find.Set("old");
  find.Options = efCaseSensitive;
  Driver.QueueCall([&] {
    TDialog *d = TopDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Title, "Find");
    // Centring 38 x 12 in 80 x 23 gives a left of (80 - 38) / 2 = 21 and a top of (23 - 12) / 2 =
    // 5, rounded down.
    EXPECT_EQ(d->GetBounds(), TRect(21, 5, 59, 17));
    auto views = d->InsertionOrder();
    ASSERT_GE(views.size(), 7u); // the frame first
    EXPECT_EQ(views[1]->GetBounds(), TRect(3, 3, 32, 4));
    EXPECT_EQ(views[2]->GetBounds(), TRect(2, 2, 15, 3));
    EXPECT_EQ(views[3]->GetBounds(), TRect(32, 3, 35, 4));
    EXPECT_EQ(views[4]->GetBounds(), TRect(3, 5, 35, 7));
    EXPECT_EQ(views[5]->GetBounds(), TRect(14, 9, 24, 11));
    EXPECT_EQ(views[6]->GetBounds(), TRect(26, 9, 36, 11));
    EXPECT_EQ(static_cast<TInputLine *>(views[1])->Data, "old");
  });
  // The typed text replaces "old" rather than adding to it, as the final "new" shows.
  Driver.QueueText("new");
  Driver.QueueKey(kbTab);
  // Tab reaches the options, Down moves to the second box and Space ticks it, while case sensitive
  // stays on.
  Driver.QueueKey(kbDown);
  Driver.QueueKey(' '); // whole words on
  Driver.QueueKey(kbEnter);
  EXPECT_EQ(AppEditorDialog(edFind, &find), cmOK);
  EXPECT_EQ(find.Find.Get(), "new");
  // EXPECT_EQ takes its arguments by reference, which a member of a packed record cannot bind to.
  const Word options = find.Options; // a copy: the record is packed
  EXPECT_EQ(options, efCaseSensitive | efWholeWordsOnly);

  TReplaceDialogRec rep;
  rep.Find.Set("a");
  rep.Replace.Set("b");
  rep.Options = efPromptOnReplace;
  Driver.QueueCall([&] {
    TDialog *d = TopDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Title, "Replace");
    // The 40 x 16 Replace dialog centres to a left of 20 and a top of (23 - 16) / 2 = 3.
    EXPECT_EQ(d->GetBounds(), TRect(20, 3, 60, 19));
    auto views = d->InsertionOrder();
    ASSERT_GE(views.size(), 10u);
    EXPECT_EQ(views[4]->GetBounds(), TRect(3, 6, 34, 7));
    EXPECT_EQ(views[5]->GetBounds(), TRect(2, 5, 12, 6));
    EXPECT_EQ(views[6]->GetBounds(), TRect(34, 6, 37, 7));
    EXPECT_EQ(views[7]->GetBounds(), TRect(3, 8, 37, 12));
    EXPECT_EQ(views[8]->GetBounds(), TRect(17, 13, 27, 15));
    EXPECT_EQ(views[9]->GetBounds(), TRect(28, 13, 38, 15));
  });
  // Alt+R ticks replace all, and prompt on replace stays on.
  Driver.QueueKey(kbAltR); // replace all
  Driver.QueueKey(kbEnter);
  EXPECT_EQ(AppEditorDialog(edReplace, &rep), cmOK);
  EXPECT_EQ(rep.Options, efPromptOnReplace | efReplaceAll);
  EXPECT_EQ(rep.Replace.Get(), "b");
}

TEST_F(BaseAppTest, ReplacePromptKeepsOutOfTheOccurrencesWay) {
  // The desktop starts on screen line 1: the box covers lines 2 to 8 at
  // the top, and moves to the bottom for an occurrence on line 10 or above.
  struct Case {
    int cursorLine;
    int top;
  };
  for (const Case &c : {Case{11, 2}, Case{20, 2}, Case{10, 23 - 2 - 7 + 1}, Case{2, 15}}) {
    TPoint cursor(5, c.cursorLine);
    TRect shown;
    std::string text;
    Driver.QueueCall([&] {
      shown = TopDialog() ? TopDialog()->GetBounds() : TRect();
      text = BoxText();
    });
    Driver.QueueKey(kbAltY);
    EXPECT_EQ(AppEditorDialog(edReplacePrompt, &cursor), cmYes);
    TPoint top = Desktop->MakeGlobal(shown.A);
    EXPECT_EQ(top.Y, c.top) << c.cursorLine;
    EXPECT_EQ(shown.B.Y - shown.A.Y, 7);
    EXPECT_EQ(shown.B.X - shown.A.X, 40);
    EXPECT_EQ(top.X, 20);
    EXPECT_EQ(text, "Replace this occurrence?");
  }
}

TEST_F(BaseAppTest, SaveAsAsksForAName) {
  std::string name = "OLD.TXT";
  Driver.QueueCall([&] { EXPECT_EQ(TopDialog() ? TopDialog()->Title : "", "Save file as"); });
  // End moves past "OLD.TXT", so the typed X is appended.
  Driver.QueueKey(kbEnd);
  Driver.QueueText("X");
  Driver.QueueKey(kbEnter);
  // Only a cancel is ruled out, since the answer the file dialog gives is not fixed by this test.
  EXPECT_NE(AppEditorDialog(edSaveAs, &name), cmCancel);
  // The file dialog gives the whole path of the typed name.
  EXPECT_EQ(name, (std::filesystem::current_path() / "OLD.TXTX").string());
}

TEST_F(BaseAppTest, HelpKeyOpensOneWindowFromWhereverTheFileIs) {
  // The current directory and PATH are saved to be put back at the end; the empty scratch
  // directory becomes current, so no help file is found there.
  std::string cwd = std::filesystem::current_path().string();
  ScratchDir elsewhere;
  ASSERT_TRUE(elsewhere.ok());
  std::filesystem::current_path(elsewhere.path());
  const char *oldPath = std::getenv("PATH");
  // A missing PATH is saved as an empty string.
  std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", "/nonexistent", 1);

  // Missing everywhere: string 3019.
  App->HelpFileName = "VXLTEST.HLP";
  // With the file in no place searched, cmHelp shows an error box, which is read before Enter
  // closes it.
  std::string error;
  Driver.QueueCommand(cmHelp);
  Driver.QueueCall([&] { error = BoxText(); });
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { Driver.EndScript(); });
  App->Execute();
  EXPECT_EQ(error, "Help file VXLTEST.HLP not found.");

  // Beside the executable only.
  std::string beside = ExecutableDir() + "VXLTEST.HLP";
  // The help file now exists only beside the executable.
  MakeHelpFile(beside);
  int windows = 0, inHelp = 0;
  Word context = 0;
  App->HelpCtx = 20;
  Driver.QueueCommand(cmHelp);
  // The second cmHelp comes while the help window is already running, and it opens no second
  // window, as the counts of one show.
  Driver.QueueCommand(cmHelp); // a second press while the first opens
  Driver.QueueCall([&] {
    auto *w = dynamic_cast<THelpWindow *>(Top());
    windows += w ? 1 : 0;
    inHelp += App->InHelp;
    // The viewer opens on App->HelpCtx, topic 20.
    if (w) context = w->Viewer->Context();
  });
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([&] {
    windows += dynamic_cast<THelpWindow *>(Top()) ? 1 : 0;
    Driver.EndScript();
  });
  App->Execute();
  // The file beside the executable is removed, so later tests and runs do not find it there.
  std::remove(beside.c_str());
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(inHelp, 1);
  EXPECT_EQ(context, 20);
  // InHelp is set only while the help window runs and is clear once Esc has closed it.
  EXPECT_FALSE(App->InHelp);

  // Along PATH, in the current directory's stead.
  MakeHelpFile(elsewhere / "sub-VXLTEST.HLP");
  // The file is made under one name and then renamed in bin to a lowercase name, which
  // FindHelpFile still finds for "VXLTEST.HLP" along PATH.
  std::filesystem::create_directory(elsewhere / "bin");
  std::filesystem::rename(elsewhere / "sub-VXLTEST.HLP", elsewhere / "bin/vxltest.hlp");
  ::setenv("PATH", ("/nonexistent:" + elsewhere / "bin").c_str(), 1);
  // The entry "/nonexistent" is passed over, and the path found is returned in full.
  EXPECT_EQ(App->FindHelpFile(), elsewhere / "bin/vxltest.hlp");
  MakeHelpFile(elsewhere / "VXLTEST.HLP");
  // Once the current directory holds the file, the bare name comes back ahead of the PATH copy.
  EXPECT_EQ(App->FindHelpFile(), "VXLTEST.HLP") << "the current directory comes first";

  ::setenv("PATH", savedPath.c_str(), 1);
  // PATH has been put back, and now the working directory is restored as well.
  std::filesystem::current_path(cwd);
}

TEST_F(BaseAppTest, ShowHelpReportsTheStreamStatus) {
  writeFile(Dir / "BAD.HLP", "not a help file at all");
  std::vector<std::string> errors;
  // A damaged file and a missing one give different messages, each naming the path.
  for (const std::string &file : {Dir / "BAD.HLP", Dir / "MISSING.HLP"}) {
    Driver.QueueCall([&] { errors.push_back(BoxText()); });
    Driver.QueueKey(kbEnter);
    // ShowHelp shows its error box modally, so the queued call reads it before Enter closes it.
    ShowHelp(file, 10);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot read help file " + Dir / "BAD.HLP" +
                                                  ": it is damaged or not a help file.",
                                              "Cannot open help file " + Dir / "MISSING.HLP" + "."}));
}

TEST_F(BaseAppTest, TextFilesShowInAWindow) {
  // The viewer drops the CRLF ends, expands the tab to 8 spaces and cuts the long line to 255
  // characters, so Limit is 255 columns by 3 lines.
  writeFile(Dir / "NOTES.TXT", "first line\r\n\tindented\r\n" + std::string(300, 'x') + "\r\n");
  TWindow *w = ShowTextFile(Dir / "NOTES.TXT");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->GetBounds(), TRect(4, 4, 76, 19));
  EXPECT_EQ(w->Title, Dir / "NOTES.TXT");
  // The window has no number and can be tiled.
  EXPECT_EQ(w->Number, wnNoNumber);
  EXPECT_TRUE(w->Options & ofTileable);
  TTextViewer *v = nullptr;
  for (TView *p : w->InsertionOrder())
    if (auto *t = dynamic_cast<TTextViewer *>(p)) v = t;
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Lines, (std::vector<std::string>{"first line", "        indented", std::string(255, 'x')}));
  EXPECT_EQ(v->Limit, TPoint(255, 3));
  EXPECT_TRUE(v->IsValid);

  std::string error;
  Driver.QueueCall([&] { error = BoxText(); });
  Driver.QueueKey(kbEnter);
  // A missing file shows an error box but still gives back a window.
  TWindow *missing = ShowTextFile(Dir / "NONE.TXT");
  EXPECT_EQ(error, "Cannot open file " + Dir / "NONE.TXT" + ".");
  ASSERT_TRUE(missing) << "the window shows all the same";
}

TEST_F(BaseAppTest, OpenEditorGivesAVisibleWindowOnTheFile) {
  writeFile(Dir / "A.TXT", "hello");
  TEditWindow *w = OpenEditor(Dir / "A.TXT", true);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->GetState(sfVisible));
  EXPECT_EQ(w->Editor->GetText(), "hello");
  // The editor window is as large as the desktop.
  EXPECT_EQ(w->GetBounds(), Desktop->GetExtent());
  // Copy in it reaches the clipboard window's editor.
  w->Editor->SetSelect(0, 5, false);
  // With all five characters selected, copying puts "hello" into the clipboard editor.
  EXPECT_TRUE(w->Editor->ClipCopy());
  EXPECT_EQ(Clipboard->SelectedText(), "hello");
}

TEST_F(BaseAppTest, TextViewerScrollsWithKeysWheelAndGrowsWithItsWindow) {
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "line " + std::to_string(i) + "\n";
  writeFile(Dir / "LONG.TXT", text);
  TWindow *w = ShowTextFile(Dir / "LONG.TXT");
  ASSERT_TRUE(w);
  TTextViewer *v = nullptr;
  for (TView *p : w->InsertionOrder())
    if (auto *t = dynamic_cast<TTextViewer *>(p)) v = t;
  ASSERT_TRUE(v);
  // The window is at (4, 4) of the desktop: the text starts on screen (5, 6).
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbPgDn);
  Driver.QueueCall([&] {
    EXPECT_EQ(v->Delta.Y, 14);
    EXPECT_EQ(ScreenRowText(6, 5, 7), "line 14");
  });
  // The wheel event moves Delta.Y back by 3, from 14 to 11.
  Driver.QueueWheel(10, 10, true);
  Driver.QueueCall([&] {
    EXPECT_EQ(v->Delta.Y, 11);
    Driver.EndScript();
  });
  App->Execute();
  // A 60 x 20 window leaves the viewer 58 x 18 inside the frame, and the scroll bar's Max is 100 -
  // 18 = 82, so the last page ends on the hundredth line.
  w->Locate(TRect(0, 0, 60, 20));
  EXPECT_EQ(v->Size, TPoint(58, 18));
  EXPECT_EQ(v->VScrollBar->Max, 100 - 18);
}
} // namespace
