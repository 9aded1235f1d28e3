/*
 * Exercises the dialog versions of the report routines and the support widgets: message boxes,
 * input boxes, ExecDialog, the filtering input line, the parameter and edit list boxes, and the
 * progress dialog and bar. The fixture installs the dialog hooks before each test. Afterwards it
 * restores the report routines and clears the clipboard hooks, so replacements made by one test do
 * not carry into the next. Each test queues calls, keys, text or commands on Driver and then
 * starts a modal view. The queued items run in order while that view is current, so a call that
 * inspects a dialog must be queued before the key that closes it.
 */
#include <cstring>

#include <fstream>
#include <sstream>

#include "../tv/WidgetFixture.h"
#include "TestFiles.h"

#include "support/DialogHooks.h"
#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/FilterInputLine.h"
#include "support/Progress.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Button.h"
#include "tv/ClipboardHooks.h"
#include "tv/FileStream.h"
#include "tv/ResourceFile.h"
#include "tv/StaticText.h"
#include "tv/StringList.h"

namespace {

class DialogRoutinesTest : public WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    InstallDialogHooks();
  }
  void TearDown() override {
    // ResetReportRoutines undoes InstallDialogHooks and any routine a test assigned. The clipboard
    // hooks are cleared because FilterInputLineClipboard sets them from inside a queued call.
    ResetReportRoutines();
    ClipboardGetText = nullptr;
    ClipboardPutText = nullptr;
    WidgetTest::TearDown();
  }

  // The modal dialog that runs now.
  TDialog *Top() { return dynamic_cast<TDialog *>(Desktop->Current); }

  // Collects every child of g that is a T. The children form a ring entered through Last, so the
  // walk starts at Last->Next and stops once it has visited Last. An empty group, where Last is
  // null, yields an empty vector. Each hit is put in front, so the result reverses the walk; the
  // button tests expect that order to run left to right.
  template <class T> std::vector<T *> ViewsOf(TGroup *g) {
    std::vector<T *> found;
    for (TView *p = g->Last ? g->Last->Next : nullptr; p; p = p == g->Last ? nullptr : p->Next)
      if (auto *t = dynamic_cast<T *>(p)) found.insert(found.begin(), t); // front to back: newest first
    return found;
  }
};

TEST_F(DialogRoutinesTest, MessageBoxLayoutTitlesAndAnswers) {
  // Each row gives the flags, the expected title, the button titles and their left columns, the
  // key that ends the box and the command it must return. The columns fit buttons 10 wide with 2
  // cells between them, centred in the 40-wide box. Three buttons span 34 cells and start at
  // (40-34)/2 = 3, then 15 and 27; a single button starts at 15. Enter picks the focused first
  // button, Esc gives cmCancel and Alt+N is the hot key of ~N~o.
  struct Case {
    Word options;
    const char *title;
    std::vector<std::string> buttons;
    std::vector<int> columns;
    Word key;
    Word expected;
  } cases[] = {
      {mfError | mfOKButton, "Error", {"O~K~"}, {15}, kbEnter, cmOK},
      {mfWarning | mfOKButton | mfCancelButton, "Warning", {"O~K~", "Cancel"}, {9, 21}, kbEsc, cmCancel},
      {mfInformation | mfOKButton | mfHelpButton, "Information", {"O~K~", "Help"}, {9, 21}, kbEnter, cmOK},
      {mfConfirmation | mfYesButton | mfNoButton | mfCancelButton,
       "Confirm",
       {"~Y~es", "~N~o", "Cancel"},
       {3, 15, 27},
       kbAltN,
       cmNo},
      {mfConfirmation | mfYesNoCancel, "Confirm", {"~Y~es", "~N~o", "Cancel"}, {3, 15, 27}, kbEnter, cmYes},
  };
  for (const auto &c : cases) {
    // The call runs while the box is on screen, before the queued key closes it. Capturing c by
    // reference works because ShowMessageBox returns before the loop moves on.
    Driver.QueueCall([&] {
      TDialog *d = Top();
      ASSERT_NE(d, nullptr);
      // Every case expects a box 40 by 9 at (20, 7) that carries the help context 77 passed below.
      EXPECT_EQ(d->GetBounds(), TRect(20, 7, 60, 16));
      EXPECT_EQ(d->Title, c.title);
      EXPECT_EQ(d->HelpCtx, 77);
      std::vector<std::string> titles;
      std::vector<int> columns;
      for (TButton *b : ViewsOf<TButton>(d)) {
        titles.push_back(b->Title);
        columns.push_back(b->Origin.X);
        EXPECT_EQ(b->Origin.Y, 6);
        EXPECT_EQ(b->Size, TPoint(10, 2));
      }
      EXPECT_EQ(titles, c.buttons);
      EXPECT_EQ(columns, c.columns);
      EXPECT_EQ(dynamic_cast<TButton *>(d->Current)->Title, c.buttons[0]) << "the first button has the focus";
      auto texts = ViewsOf<TStaticText>(d);
      ASSERT_EQ(texts.size(), 1u);
      // The text fills a 35 by 4 area that ends at row 6, where the buttons start.
      EXPECT_EQ(texts[0]->GetBounds(), TRect(3, 2, 38, 6));
    });
    Driver.QueueKey(c.key);
    EXPECT_EQ(ShowMessageBox("text", nullptr, c.options, 77), c.expected) << c.title;
  }
}

TEST_F(DialogRoutinesTest, MessageBoxFormatsOnlyWithParameters) {
  std::vector<std::string> seen;
  // Records the static text of the box on screen each time it runs.
  auto look = [&] { seen.push_back(ViewsOf<TStaticText>(Top())[0]->Text); };
  TFormatArgs args{3, "A.PAS"};
  Driver.QueueCall(look);
  Driver.QueueKey(kbEnter);
  ShowMessageBox("%d files in %s", &args, mfInformation | mfOKButton, 0);
  Driver.QueueCall(look);
  Driver.QueueKey(kbEnter);
  // With no argument block the text is shown as given, so %d is not formatted.
  ShowMessageBox("100%d", nullptr, mfInformation | mfOKButton, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"3 files in A.PAS", "100%d"}));
}

TEST_F(DialogRoutinesTest, MessageBoxTakesNumberedTitles) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // Both types are registered so the string list can be stored in the resource file and loaded
  // back.
  RegisterType(RStrListMaker);
  RegisterType(RStringList);
  {
    // The scope ends before LoadStringsFrom runs, so the resource file object is destroyed before
    // the directory is read.
    TStrListMaker maker(100, 10);
    maker.Put(1920, ""); // empty: the built-in title stays
    maker.Put(1921, "~N~ein");
    maker.Put(1926, "Fehler");
    TResourceFile rf(std::make_unique<TBufStream>(dir / "STRINGS.TVR", stCreate, 4096));
    rf.Put(&maker, "Strings");
  }
  ASSERT_TRUE(LoadStringsFrom(dir.path()));
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "Fehler");
    std::vector<std::string> titles;
    for (TButton *b : ViewsOf<TButton>(Top()))
      titles.push_back(b->Title);
    // The empty entry 1920 left ~Y~es as it was, 1921 replaced the second button, and no entry
    // written here changed Cancel.
    EXPECT_EQ(titles, (std::vector<std::string>{"~Y~es", "~N~ein", "Cancel"}));
  });
  Driver.QueueKey(kbAltN);
  EXPECT_EQ(ShowMessageBox("x", nullptr, mfError | mfYesNoCancel, 0), cmNo);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "") << "a missing box title stays empty"; });
  Driver.QueueKey(kbEnter);
  ShowMessageBox("x", nullptr, mfWarning | mfOKButton, 0);
  DoneStrings();
}

TEST_F(DialogRoutinesTest, DialogReportsWriteTheLog) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // InitKXError sends the log to a file in the scratch directory. ShowError below gets no queued
  // call, only the Enter that dismisses its box.
  InitKXError(dir / "TEST.LOG");
  Driver.QueueKey(kbEnter);
  ShowError("disk full", 0);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Warning"); });
  Driver.QueueKey(kbEnter);
  dialogs::ShowWarning("careful", 0);
  DoneKXError();
  std::ifstream in(dir / "TEST.LOG");
  std::stringstream log;
  log << in.rdbuf();
  std::string text = log.str();
  // The log is read only after DoneKXError. The error entry must come first, then a stack dump,
  // then the warning entry.
  size_t error = text.find("  Error: disk full");
  size_t dump = text.find("**Stack dump. Callers shown only**");
  size_t warning = text.find("  Warning: careful");
  EXPECT_NE(error, std::string::npos) << text;
  EXPECT_NE(dump, std::string::npos) << text;
  EXPECT_NE(warning, std::string::npos) << text;
  EXPECT_LT(error, dump);
  EXPECT_LT(dump, warning);
}

TEST_F(DialogRoutinesTest, HooksReplaceTheRoutinesAndAsk) {
  // InstallDialogHooks, run by the fixture, has pointed these routines at their dialog versions;
  // ShowWarning is the exception.
  EXPECT_EQ(ShowError, dialogs::ShowError);
  EXPECT_EQ(ShowMessage, dialogs::ShowMessage);
  EXPECT_EQ(AskYesNo, dialogs::AskYesNo);
  EXPECT_EQ(ProgressStart, dialogs::ProgressStart);
  EXPECT_EQ(ShowWarning, console::ShowWarning) << "warnings stay on the console";
  // Alt+Y and a plain n each pick their button, Esc cancels, and Enter takes Yes, the button that
  // has the focus.
  struct Case {
    Word key;
    Word expected;
  } cases[] = {{kbAltY, cmYes}, {'n', cmNo}, {kbEsc, cmCancel}, {kbEnter, cmYes}};
  for (const auto &c : cases) {
    Driver.QueueKey(c.key);
    EXPECT_EQ(AskYesNo("Delete this menuitem?", 0), c.expected);
  }
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Information"); });
  Driver.QueueKey(kbEnter);
  ShowMessage("done", 0);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Error"); });
  Driver.QueueKey(kbEnter);
  ShowError("failed", 0);
}

TEST_F(DialogRoutinesTest, WithoutApplicationTheConsoleAnswers) {
  // With no application the routines fall back to plain text on stdout.
  App.reset();
  testing::internal::CaptureStdout();
  ShowMessage("plain text", 0);
  dialogs::ProgressStart("Copying", 200);
  dialogs::ProgressStep(100);
  dialogs::ProgressDone();
  std::string out = testing::internal::GetCapturedStdout();
  // ProgressStep(100) out of 200 prints 50%, on a line that begins with a carriage return.
  EXPECT_EQ(out, "plain text\nCopying 0%\n\rCopying 50%\n");
  // With no application to show it, the box answers cmCancel.
  EXPECT_EQ(ShowMessageBox("x", nullptr, mfOKButton, 0), cmCancel);
}

// A dialog with one probe of two bytes; it can refuse to be created.
class TProbeDialog : public TDialog {
public:
  TProbeDialog() : TDialog(TRect(0, 0, 30, 8), "Probe") {}
  bool Refuse = false;
  // Refuse fails only the cmValid check. The refused case below shows that ExecDialog then returns
  // cmCancel.
  bool Valid(Word command) override { return !(Refuse && command == cmValid) && TDialog::Valid(command); }
};

TEST_F(DialogRoutinesTest, ExecDialogTransfersUnlessCancelled) {
  // For each ending the line starts with "old" from data, and the queued text replaces it. Only
  // cmOK copies "new" back into data.
  for (Word ending : {cmOK, cmCancel}) {
    auto *d = new TProbeDialog;
    auto *line = new TInputLine(TRect(2, 2, 20, 3), 10);
    d->Insert(line);
    d->SelectNext(false);
    TShortStr<10> data("old");
    Driver.QueueText("new");
    Driver.QueueCommand(ending);
    EXPECT_EQ(ExecDialog(d, &data), ending);
    EXPECT_EQ(data.Get(), ending == cmOK ? "new" : "old");
  }
  auto *refused = new TProbeDialog;
  refused->Refuse = true;
  EXPECT_EQ(ExecDialog(refused, nullptr), cmCancel); // nothing shown, nothing queued
  EXPECT_EQ(ExecDialog(nullptr, nullptr), cmCancel);
}

TEST_F(DialogRoutinesTest, CheckExecDialogStopsOnSizeMismatch) {
  auto *d = new TProbeDialog;
  d->Insert(new TInputLine(TRect(2, 2, 20, 3), 10));
  TShortStr<10> data;
  Driver.QueueCommand(cmOK);
  // sizeof data matches the transfer size, so the check passes and the dialog runs.
  EXPECT_EQ(CheckExecDialog(d, &data, sizeof data), cmOK);
  // A size of 5 does not match, so the process must end with exit code 1. The child resets the
  // report routines first, so the failure goes through the default routines instead of the dialog
  // hooks.
  EXPECT_EXIT(
      {
        ResetReportRoutines();
        auto *bad = new TProbeDialog;
        bad->Insert(new TInputLine(TRect(2, 2, 20, 3), 10));
        CheckExecDialog(bad, &data, 5);
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(DialogRoutinesTest, InputBoxGeometryAndText) {
  // The input line's right edge is maxLen + 4 for maxLen up to 38, so 20 gives 24. Past 38 the
  // edge is 38, as for 39 and 255.
  struct Case {
    Byte maxLen;
    int right;
  } cases[] = {{255, 38}, {20, 24}, {38, 42}, {39, 38}};
  for (const auto &c : cases) {
    std::string text = "abc";
    Driver.QueueCall([&] {
      TDialog *d = Top();
      // The input box is 40 by 7 at (20, 8), and its line has the focus.
      EXPECT_EQ(d->GetBounds(), TRect(20, 8, 60, 15));
      EXPECT_EQ(d->Title, "Name");
      auto lines = ViewsOf<TFilterInputLine>(d);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0]->GetBounds(), TRect(2, 2, c.right, 3));
      EXPECT_EQ(d->Current, lines[0]);
      std::vector<int> columns;
      for (TButton *b : ViewsOf<TButton>(d))
        columns.push_back(b->Origin.X);
      EXPECT_EQ(columns, (std::vector<int>{3, 15, 27}));
    });
    // End puts the cursor after "abc", so the typed d lands at the end.
    Driver.QueueKey(kbEnd);
    Driver.QueueText("d");
    Driver.QueueKey(kbEnter);
    EXPECT_EQ(InputBox("Name", text, c.maxLen, "", 5), cmOK);
    EXPECT_EQ(text, "abcd");
  }
  // After Esc the string stays as it was, even though text was typed.
  std::string kept = "keep";
  Driver.QueueText("zzz");
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(InputBox("Name", kept, 10, "", 0), cmCancel);
  EXPECT_EQ(kept, "keep");
}

TEST_F(DialogRoutinesTest, FilterInputLineAllowedSet) {
  std::string text;
  Driver.QueueText("1a9fgZ");
  Driver.QueueKey(kbEnter);
  // Letters are upper-cased before the allowed-set check. So a and f are kept as A and F, while g
  // becomes G and is dropped, like Z.
  EXPECT_EQ(InputBox("Hex", text, 8, "0123456789ABCDEF", 0), cmOK);
  EXPECT_EQ(text, "1A9F");
}

TEST_F(DialogRoutinesTest, FilterInputLineMovesByWords) {
  TDialog *d = new TDialog(TRect(0, 0, 40, 6), "W");
  auto *line = new TFilterInputLine(TRect(2, 2, 10, 3), 40, ""); // 6 characters visible
  d->Insert(line);
  d->SelectNext(false);
  // Length 16. Comma, full stop and space each end a word.
  TShortStr<40> data("foo, bar.baz qux");
  line->SetData(&data);
  std::vector<int> stops;
  auto note = [&] { stops.push_back(line->CurPos); };
  Driver.QueueKey(kbHome);
  // Ctrl+Right stops at 5, 9 and 13, the starts of bar, baz and qux, then at the end, 16, where a
  // fifth press stays. Ctrl+Left walks back through the same stops down to 0 and stays there.
  for (int i = 0; i < 5; ++i) {
    Driver.QueueKey(kbCtrlRight);
    Driver.QueueCall(note);
  }
  // At position 16 with 6 cells visible, at least 10 characters must have scrolled off the left.
  Driver.QueueCall([&] { EXPECT_GE(line->FirstPos, 16 - 6); });
  for (int i = 0; i < 5; ++i) {
    Driver.QueueKey(kbCtrlLeft);
    Driver.QueueCall(note);
  }
  Driver.QueueCall([&] { EXPECT_EQ(line->FirstPos, 0); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  EXPECT_EQ(stops, (std::vector<int>{5, 9, 13, 16, 16, 13, 9, 5, 0, 0}));
  delete d;
}

// Clipboard routines installed mid-test: paste always offers the same 24-character text, and copy
// stores into clipboardText.
std::string clipboardText;
std::string PasteSource() { return "pasted text that is long"; }
void CopyTarget(const std::string &s) { clipboardText = s; }

TEST_F(DialogRoutinesTest, FilterInputLineClipboard) {
  TDialog *d = new TDialog(TRect(0, 0, 40, 6), "C");
  // The line holds at most 10 characters, so a paste is cut to "pasted tex".
  auto *line = new TFilterInputLine(TRect(2, 2, 30, 3), 10, "");
  d->Insert(line);
  d->SelectNext(false);
  Driver.QueueKey(kbShiftIns); // no clipboard: nothing happens
  Driver.QueueCall([&] {
    EXPECT_EQ(line->Data, "");
    ClipboardGetText = PasteSource;
    ClipboardPutText = CopyTarget;
  });
  Driver.QueueKey(kbShiftIns);
  Driver.QueueCall([&] { EXPECT_EQ(line->Data, "pasted tex"); });
  Driver.QueueKey(kbHome);
  // Home followed by Shift+End selects the whole line for Ctrl+Ins to copy.
  Driver.QueueKey(kbEnd, kbShift);
  Driver.QueueKey(kbCtrlIns);
  Driver.QueueCall([&] { EXPECT_EQ(clipboardText, "pasted tex"); });
  // Ctrl+Y empties the line. The cmPaste command then pastes through the same hook as Shift+Ins.
  Driver.QueueKey(kbCtrlY);
  Driver.QueueCommand(cmPaste);
  Driver.QueueCall([&] { EXPECT_EQ(line->Data, "pasted tex"); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
}

TEST_F(DialogRoutinesTest, ParameterListEditsThroughCommands) {
  std::vector<std::string> items = {"alpha", "beta"};
  TDialog *d = new TDialog(TRect(0, 0, 40, 12), "P");
  auto *list = new TParameterList(TRect(2, 2, 30, 8), 1, nullptr, &items);
  d->Insert(list);
  d->SelectNext(false);
  // Range counts the two items plus one extra line past the end.
  EXPECT_EQ(list->Range, 3);
  Driver.QueueKey(kbCtrlPgDn); // the extra line
  Driver.QueueCommand(241);    // Delete: nothing on the extra line
  Driver.QueueCommand(240);    // Edit: nothing either
  Driver.QueueKey(kbCtrlPgUp); // "alpha"
  Driver.QueueCommand(242);    // New: an input box titled "Parameter"
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Parameter"); });
  Driver.QueueText("first");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] {
    EXPECT_EQ(items, (std::vector<std::string>{"first", "alpha", "beta"}));
    EXPECT_EQ(list->Focused, 1) << "stays on the line it was on";
  });
  Driver.QueueText("B"); // search
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 2); });
  // Delete on beta asks in a box titled Confirm, and Alt+Y removes the item.
  Driver.QueueCommand(241);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Confirm"); });
  Driver.QueueKey(kbAltY);
  Driver.QueueCall([&] { EXPECT_EQ(items, (std::vector<std::string>{"first", "alpha"})); });
  Driver.QueueMouse(evMouseDown, 4, 3, mbRightButton); // right click on "first" edits it
  // Ctrl+Y clears the edit box's old text before the replacement is typed.
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("one");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_EQ(items, (std::vector<std::string>{"one", "alpha"})); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
}

// Counts the calls to each hook instead of changing a list, so the test can check which command
// reaches which hook.
class TCountingList : public TEditListBox {
public:
  using TEditListBox::TEditListBox;
  int News = 0, Deletes = 0, Edits = 0;
  void NewItem() override { ++News; }
  void DeleteItem() override { ++Deletes; }
  void EditItem() override { ++Edits; }
};

TEST_F(DialogRoutinesTest, EditListBoxDispatchAndSearch) {
  std::vector<std::string> items = {"Apple", "Banana", "Blueberry", "Cherry"};
  TDialog *d = new TDialog(TRect(0, 0, 40, 12), "E");
  d->Insert(new TInputLine(TRect(2, 9, 20, 10), 5));
  auto *list = new TCountingList(TRect(2, 2, 30, 8), 1, nullptr);
  d->Insert(list);
  list->NewList(&items);
  // Disabled up front so the test can see focus turn them on.
  TView::DisableCommands({241, 242});
  d->SelectNext(false);
  Driver.QueueKey(kbTab); // focus the list: its commands come on
  Driver.QueueCall([&] { EXPECT_TRUE(TView::CommandEnabled(241) && TView::CommandEnabled(242)); });
  // Incremental search: "bl" finds Blueberry at 2. After Backspace the search is "b", and adding
  // "a" makes "ba", which finds Banana at 1.
  Driver.QueueText("bl");
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 2); });
  Driver.QueueKey(kbBack);
  Driver.QueueText("a");
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 1); });
  Driver.QueueKey(kbDown); // moving empties the search
  Driver.QueueText("c");
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 3); });
  // 240 and 243 reach EditItem, 241 and 244 DeleteItem, and 242 and 245 NewItem. Together with the
  // right click below, that makes 3 edits, 2 deletes and 2 news.
  for (Word c : {240, 243, 241, 244, 242, 245})
    Driver.QueueCommand(c);
  Driver.QueueMouse(evMouseDown, 4, 3, mbRightButton);
  Driver.QueueKey(kbTab); // focus leaves: the commands go off
  Driver.QueueCall([&] { EXPECT_FALSE(TView::CommandEnabled(241)); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  EXPECT_EQ(list->Edits, 3);
  EXPECT_EQ(list->Deletes, 2);
  EXPECT_EQ(list->News, 2);
  delete d;
}

TEST_F(DialogRoutinesTest, ProgressDialogSteps) {
  ProgressStart("Working", 1000);
  TProgressDialog *p = dialogs::CurrentProgress();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetBounds(), TRect(20, 7, 60, 15));
  EXPECT_EQ(p->Step, 25);
  EXPECT_EQ(p->PercentText->Text, "  0%");
  EXPECT_EQ(p->PercentText->GetBounds(), TRect(32, 3, 36, 4));
  EXPECT_EQ(p->Bar->GetBounds(), TRect(4, 4, 36, 5));
  // In this table the text follows the count only at 25, 500 and 1000. A count of 10 leaves the
  // starting 0%, and 40 still shows the 2% from 25, since 2.5% is cut to 2.
  struct Step {
    LongInt count;
    const char *text;
  } steps[] = {{10, "  0%"}, {25, " 2%"}, {40, " 2%"}, {500, " 50%"}, {1000, "100%"}};
  for (const Step &s : steps) {
    ProgressStep(s.count);
    EXPECT_EQ(p->PercentText->Text, s.text) << s.count;
  }
  // At 100% every cell of the bar shows the second colour.
  int y = 1 + 7 + 4, x0 = 20 + 4;
  EXPECT_EQ(ScreenChar(x0, y), 0xB1);
  EXPECT_EQ(ScreenAttr(x0, y), ScreenAttr(x0 + 31, y));
  ProgressDone();
  EXPECT_EQ(dialogs::CurrentProgress(), nullptr);
  // A zero total is stored as 1, so a step to 1 reads 100%.
  ProgressStart("Nothing", 0);
  EXPECT_EQ(dialogs::CurrentProgress()->Total, 1);
  ProgressStep(0);
  ProgressStep(1);
  EXPECT_EQ(dialogs::CurrentProgress()->PercentText->Text, "100%");
  ProgressDone();
}

TEST_F(DialogRoutinesTest, ProgressBarColours) {
  TDialog *d = new TDialog(TRect(0, 0, 30, 6), "B");
  auto *bar = new TProgressBar(TRect(2, 2, 12, 3)); // screen cells 2..11 of row 3
  d->Insert(bar);
  Desktop->Insert(d);
  Byte todo = Byte(bar->GetColor(1)), done = Byte(bar->GetColor(2));
  ASSERT_NE(todo, done);
  auto cells = [&] {
    std::string s;
    for (int x = 2; x < 12; ++x) {
      EXPECT_EQ(ScreenChar(x, 3), 0xB1);
      s += ScreenAttr(x, 3) == done ? '#' : ScreenAttr(x, 3) == todo ? '.' : '?';
    }
    return s;
  };
  // The filled count is 10 cells times the percentage, rounded down: 30 fills 3, 99 fills 9, and
  // only 100 fills all 10.
  struct Case {
    Integer percent;
    const char *expected;
  } cases[] = {{0, ".........."}, {30, "###......."}, {99, "#########."}, {100, "##########"}};
  for (const auto &c : cases) {
    bar->Percentage = c.percent;
    bar->DrawView();
    EXPECT_EQ(cells(), c.expected) << c.percent;
  }
  // The dialog is removed first, so the desktop no longer refers to it when it is deleted.
  Desktop->Delete(d);
  delete d;
}

} // namespace
