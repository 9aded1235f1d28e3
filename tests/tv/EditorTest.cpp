// The editor family headless: keys and blocks, undo, search and replace,
// the clipboard, memo data, the file editor's save, the indicator.
#include <cstring>

#include "TvFixture.h"

#include "../support/TestFiles.h"
#include "tv/ClipboardHooks.h"
#include "tv/Editors.h"
#include "tv/ScrollBar.h"

namespace {

// One scripted key press, a key or character code plus shift flags, which Run queues on the test
// driver.
struct Key {
  Word Code;
  Byte Shift = 0;
};

// Keys as a script: plain text is typed, and the named keys in between.
std::vector<Key> Typed(const std::string &text) {
  std::vector<Key> keys;
  for (char c : text)
    keys.push_back({Word(static_cast<unsigned char>(c))});
  return keys;
}

class EditorTest : public TvTest {
protected:
  void SetUp() override {
    TvTest::SetUp();
    // The hook has no captures, so it reaches the test's state only through the static members
    // below. Find and replace dialogs are filled from the Next fields, replace prompts take
    // answers in order, and Save As takes NextName.
    EditorDialog = [](Integer dialog, void *info) -> Word {
      // While Finish is ending the loop, every dialog is cancelled and left out of Asked, so
      // closing modified editors at the end neither blocks nor leaves records.
      if (Ending) return cmCancel;
      Asked.push_back(dialog);
      if (dialog == edFind) {
        auto *rec = static_cast<TFindDialogRec *>(info);
        rec->Find.Set(NextFind);
        rec->Options = NextOptions;
        return cmOK;
      }
      if (dialog == edReplace) {
        auto *rec = static_cast<TReplaceDialogRec *>(info);
        rec->Find.Set(NextFind);
        rec->Replace.Set(NextReplace);
        rec->Options = NextOptions;
        return cmOK;
      }
      if (dialog == edReplacePrompt) {
        PromptAt.push_back(*static_cast<TPoint *>(info));
        // With no answers left, a prompt cancels and the replace loop stops.
        if (Answers.empty()) return cmCancel;
        Word a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
      }
      if (dialog == edSaveAs) {
        *static_cast<std::string *>(info) = NextName;
        // An empty NextName stands for the user cancelling Save As.
        return NextName.empty() ? cmCancel : cmOK;
      }
      // Other dialogs return the first answer without removing it, so one answer serves repeated
      // questions.
      return Answers.empty() ? cmCancel : Answers.front();
    };
    Asked.clear();
    Answers.clear();
    PromptAt.clear();
    FindStr.clear();
    ReplaceStr.clear();
    // Backups and prompting are the default flags. Each search case overrides the options through
    // the dialog record.
    EditorFlags = efBackupFiles | efPromptOnReplace;
    // A hidden window covering the desktop holds the clipboard editor. Undo is off for it, so
    // clipboard transfers leave no undo state.
    ClipWin = new TEditWindow(Desktop->GetExtent(), "", wnNoNumber);
    ClipWin->Hide();
    Desktop->Insert(ClipWin);
    Clipboard = ClipWin->Editor;
    Clipboard->CanUndo = false;
  }
  void TearDown() override {
    // The clipboard global is cleared and the default dialog hook restored before the base
    // teardown destroys the views.
    Clipboard = nullptr;
    EditorDialog = DefEditorDialog;
    TvTest::TearDown();
  }

  TEditWindow *Open(const std::string &text, const std::string &file = "") {
    // A 40 by 12 window with number 1. Given a file name, the editor loads that file instead of
    // taking the text.
    auto *w = new TEditWindow(TRect(0, 0, 40, 12), file, 1);
    Desktop->Insert(w);
    if (file.empty()) w->Editor->SetText(text);
    return w;
  }

  void Run(const std::vector<Key> &keys) {
    for (const Key &k : keys)
      Driver.QueueKey(k.Code, k.Shift);
    // Keys are queued first, so the ending call below runs only after all of them are handled.
    Finish();
  }
  // Ends the application's loop once the script is done; modified editors
  // are not asked about their changes then.
  void Finish() {
    // The call sets Ending before ending the script, so any dialog raised while the loop winds
    // down is cancelled.
    Driver.QueueCall([this] {
      Ending = true;
      Driver.EndScript();
    });
    App->Execute();
    Ending = false;
  }
  // Joins several key lists so a test can mix typed text and named keys in one brace list.
  void Run(std::initializer_list<std::vector<Key>> parts) {
    std::vector<Key> all;
    for (const auto &p : parts)
      all.insert(all.end(), p.begin(), p.end());
    Run(all);
  }

  TEditWindow *ClipWin = nullptr;
  // Static so the capture-less dialog hook can read and write them. SetUp clears the vectors
  // before each test.
  static inline bool Ending = false;
  static inline std::vector<Integer> Asked;
  static inline std::vector<Word> Answers;
  static inline std::vector<TPoint> PromptAt;
  static inline std::string NextFind, NextReplace, NextName;
  static inline Word NextOptions = 0;
};

std::string Text(TEditor *e) { return e->GetText(); }

struct KeyCase {
  const char *name;
  const char *initial;
  std::vector<Key> keys;
  const char *expected;
  // Expected cursor after the keys; columns are screen columns, so the tab case ends at 8 for a
  // cursor before the 'a'.
  long line, column;
};

TEST_F(EditorTest, KeysEditTheText) {
  // Every case starts from a fresh window holding the initial text. For example, in "Ctrl+Q D and
  // Ctrl+Q S", 'x' goes at the line end and 'y' at the line start, giving "yabcx" with the cursor
  // at column 1, right after 'y'.
  const KeyCase cases[] = {
      {"typing inserts", "abc", {{kbEnd}, {'d'}, {'e'}}, "abcde", 0, 5},
      {"Enter splits with CR LF", "abcd", {{kbRight}, {kbRight}, {kbEnter}}, "ab\r\ncd", 1, 0},
      {"LF texts keep LF", "ab\ncd", {{kbEnd}, {kbEnter}}, "ab\n\ncd", 1, 0},
      {"auto-indent copies the blanks", "  ab", {{kbEnd}, {kbEnter}, {'x'}}, "  ab\r\n  x", 1, 3},
      {"a pasted line end keeps no indent", "  ab", {{kbEnd}, {kbCtrlEnter}, {'x'}}, "  ab\r\nx", 1, 1},
      {"Ctrl+O turns auto-indent off", "  ab", {{kbEnd}, {kbCtrlO}, {kbEnter}, {'x'}}, "  ab\r\nx", 1, 1},
      {"Backspace joins lines", "ab\r\ncd", {{kbDown}, {kbBack}}, "abcd", 0, 2},
      {"Del at the line end joins", "ab\r\ncd", {{kbEnd}, {kbDel}}, "abcd", 0, 2},
      {"Ctrl+Y deletes the line", "one\r\ntwo\r\nthree", {{kbDown}, {kbCtrlY}}, "one\r\nthree", 1, 0},
      {"Ctrl+Y on the last line", "one\r\ntwo", {{kbDown}, {kbCtrlY}}, "one\r\n", 1, 0},
      {"Ctrl+Q Y deletes to the line end", "abcdef", {{kbRight}, {kbRight}, {kbCtrlQ}, {'y'}}, "ab", 0, 2},
      {"Ctrl+Q H deletes to the line start",
       "abcdef",
       {{kbRight}, {kbRight}, {kbCtrlQ}, {kbCtrlH}},
       "cdef",
       0,
       0},
      {"Ctrl+T deletes a word", "one two", {{kbCtrlT}}, "two", 0, 0},
      {"Ctrl+Q D and Ctrl+Q S", "abc", {{kbCtrlQ}, {'D'}, {'x'}, {kbCtrlQ}, {'S'}, {'y'}}, "yabcx", 0, 1},
      {"Ctrl+Q C goes to the end", "a\r\nb\r\nc", {{kbCtrlQ}, {'c'}, {'!'}}, "a\r\nb\r\nc!", 2, 2},
      {"WordStar arrows",
       "ab\r\ncd",
       {{kbCtrlX}, {kbCtrlD}, {'x'}, {kbCtrlE}, {kbCtrlS}, {'y'}},
       "ayb\r\ncxd",
       0,
       2},
      {"Ctrl+F and Ctrl+A move by words",
       "one two three",
       {{kbCtrlF}, {kbCtrlF}, {'_'}, {kbCtrlA}, {'^'}},
       "one two ^_three",
       0,
       9},
      {"Ins switches to overwrite", "abc", {{kbIns}, {'X'}, {'Y'}, {'Z'}, {'W'}}, "XYZW", 0, 4},
      {"overwrite stops at the line end", "ab\r\ncd", {{kbIns}, {'1'}, {'2'}, {'3'}}, "123\r\ncd", 0, 3},
      {"Tab inserts a tab, the column jumps", "ab", {{kbTab}}, "\tab", 0, 8},
      {"Up keeps the column where it can",
       "abcdef\r\nxy",
       {{kbDown}, {kbEnd}, {kbUp}, {'!'}},
       "ab!cdef\r\nxy",
       0,
       3},
      {"Shift+Right selects, typing replaces",
       "hello",
       {{kbRight, kbShift}, {kbRight, kbShift}, {'J'}},
       "Jllo",
       0,
       1},
      {"Shift+Down and Del", "one\r\ntwo\r\nthree", {{kbDown, kbShift}, {kbDel}}, "two\r\nthree", 0, 0},
      {"Ctrl+K B, moving, Ctrl+K Y cuts the block",
       "abcdef",
       {{kbCtrlK}, {'b'}, {kbRight}, {kbRight}, {kbCtrlK}, {'y'}},
       "cdef",
       0,
       0},
      {"after Ctrl+K Y moving selects nothing",
       "abcdef",
       {{kbCtrlK}, {'b'}, {kbRight}, {kbCtrlK}, {'y'}, {kbRight}, {kbDel}},
       "bdef",
       0,
       1},
      {"Ctrl+K H hides the block",
       "abcdef",
       {{kbCtrlK}, {'B'}, {kbRight}, {kbCtrlK}, {'H'}, {kbDel}},
       "acdef",
       0,
       1},
      {"Ctrl+K K copies, Ctrl+K C pastes",
       "ab",
       {{kbCtrlK}, {'b'}, {kbEnd}, {kbCtrlK}, {'k'}, {kbEnd}, {kbCtrlK}, {'c'}},
       "abab",
       0,
       4},
      {"Ctrl+Ins and Shift+Ins", "xy", {{kbRight, kbShift}, {kbCtrlIns}, {kbEnd}, {kbShiftIns}}, "xyx", 0, 3},
      {"Shift+Del and Shift+Ins move text",
       "xy",
       {{kbRight, kbShift}, {kbShiftDel}, {kbEnd}, {kbShiftIns}},
       "yx",
       0,
       2},
      {"Ctrl+Del clears the selection", "xyz", {{kbRight, kbShift}, {kbCtrlDel}}, "yz", 0, 0},
      {"an unknown Ctrl+K key is swallowed", "ab", {{kbCtrlK}, {'z'}, {'c'}}, "cab", 0, 1},
  };
  // Each window is deleted at the end of its case, so the next case's window becomes the focused
  // editor.
  for (const auto &c : cases) {
    TEditWindow *w = Open(c.initial);
    Run(c.keys);
    EXPECT_EQ(Text(w->Editor), c.expected) << c.name;
    EXPECT_EQ(w->Editor->CurLine, c.line) << c.name;
    EXPECT_EQ(w->Editor->CurCol, c.column) << c.name;
    delete w;
  }
}

TEST_F(EditorTest, UndoTakesBackTheLastEdit) {
  struct UndoCase {
    const char *name;
    const char *initial;
    std::vector<Key> keys;
    const char *expected;
  };
  // Typing in one run counts as one edit, and so do backspaces in one run; a cursor move starts a
  // new edit. A second Ctrl+U undoes the first, as in the case that ends in "ax".
  const UndoCase cases[] = {
      {"typed word comes out at once", "x", {{kbEnd}, {'a'}, {'b'}, {'c'}, {kbCtrlU}}, "x"},
      {"typing after a move is a new edit", "x", {{'a'}, {kbEnd}, {'b'}, {kbCtrlU}}, "ax"},
      {"backspaces are one edit", "abcd", {{kbEnd}, {kbBack}, {kbBack}, {kbCtrlU}}, "abcd"},
      {"typing then backspace", "", {{'a'}, {'b'}, {kbBack}, {'c'}, {kbCtrlU}}, ""},
      {"Ctrl+Y comes back", "one\r\ntwo", {{kbCtrlY}, {kbCtrlU}}, "one\r\ntwo"},
      {"a cut comes back", "abc", {{kbRight, kbShift}, {kbShiftDel}, {kbCtrlU}}, "abc"},
      {"undo twice redoes", "x", {{'a'}, {kbCtrlU}, {kbCtrlU}}, "ax"},
      {"a replaced selection comes back", "hello", {{kbRight, kbShift}, {'J'}, {'e'}, {kbCtrlU}}, "hello"},
  };
  for (const auto &c : cases) {
    TEditWindow *w = Open(c.initial);
    Run(c.keys);
    EXPECT_EQ(Text(w->Editor), c.expected) << c.name;
    delete w;
  }
}

TEST_F(EditorTest, CommandsAreEnabledWhileTheyCanAct) {
  TEditWindow *w = Open("abc");
  TEditor *e = w->Editor;
  auto enabled = [](Word cmd) { return TView::CommandEnabled(cmd); };
  // Before any key: nothing is selected, nothing has been edited and the clipboard editor is
  // empty, so only Find is enabled.
  Driver.QueueCall([&] {
    EXPECT_FALSE(enabled(cmCut));
    EXPECT_FALSE(enabled(cmCopy));
    EXPECT_FALSE(enabled(cmClear));
    EXPECT_FALSE(enabled(cmUndo));
    EXPECT_FALSE(enabled(cmPaste)) << "empty clipboard";
    EXPECT_TRUE(enabled(cmFind));
  });
  // Shift+Right selects "a", which enables Cut, Copy and Clear.
  Driver.QueueKey(kbRight, kbShift);
  Driver.QueueCall([&] {
    EXPECT_TRUE(enabled(cmCut));
    EXPECT_TRUE(enabled(cmCopy));
    EXPECT_TRUE(enabled(cmClear));
  });
  Driver.QueueKey(kbCtrlIns);
  // Ctrl+Ins has put "a" on the clipboard, so Paste is on. End drops the selection, so Copy is off
  // again, and the copy is no edit, so Undo stays off.
  Driver.QueueKey(kbEnd);
  Driver.QueueCall([&] {
    EXPECT_FALSE(enabled(cmCopy));
    EXPECT_TRUE(enabled(cmPaste));
    EXPECT_FALSE(enabled(cmUndo));
  });
  // Typing is an edit, which enables Undo; the queued cmUndo then takes "z" back out.
  Driver.QueueKey('z');
  Driver.QueueCall([&] { EXPECT_TRUE(enabled(cmUndo)); });
  Driver.QueueCommand(cmUndo);
  Finish();
  EXPECT_EQ(Text(e), "abc");
  delete w;
  // With the window gone no editor is focused, so the editor commands read as disabled.
  EXPECT_FALSE(enabled(cmPaste)) << "no editor active";
  EXPECT_FALSE(enabled(cmFind));
}

struct SearchCase {
  const char *name;
  const char *text;
  const char *find;
  const char *replace; // null: Find only
  Word options;
  std::vector<Word> answers;
  // For Find only, the text stays the same and the selection covers the occurrence found.
  const char *expected;  // text afterwards
  long selStart, selEnd; // selection afterwards
  bool failed;           // "search string not found" was shown
};

TEST_F(EditorTest, SearchAndReplaceOptions) {
  // Case-insensitive search finds "Two" at 4 to 7; case-sensitive search skips it for 8 to 11. A
  // single replace in "a-a-a" leaves the cursor right after the new "bb", at 2. Replacing "a" by
  // "aa" in "aa" resumes after each new text, ending at 4. After Cancel the occurrence under the
  // prompt stays selected, 2 to 3.
  const SearchCase cases[] = {
      {"find ignores case", "one Two two", "two", nullptr, 0, {}, "one Two two", 4, 7, false},
      {"find case-sensitive",
       "one Two two",
       "two",
       nullptr,
       efCaseSensitive,
       {},
       "one Two two",
       8,
       11,
       false},
      {"whole words skip parts",
       "cat concat cat",
       "cat",
       nullptr,
       efWholeWordsOnly,
       {},
       "cat concat cat",
       0,
       3,
       false},
      {"not found", "abc", "x", nullptr, 0, {}, "abc", 0, 0, true},
      {"an empty text finds nothing", "abc", "", nullptr, 0, {}, "abc", 0, 0, true},
      {"replace one without prompt", "a-a-a", "a", "bb", 0, {}, "bb-a-a", 2, 2, false},
      {"replace all without prompt", "a-a-a", "a", "bb", efReplaceAll, {}, "bb-bb-bb", 8, 8, false},
      {"replace all: the new text holds the old", "aa", "a", "aa", efReplaceAll, {}, "aaaa", 4, 4, false},
      {"replace all whole words, case",
       "Cat cat concat",
       "cat",
       "dog",
       efReplaceAll | efWholeWordsOnly | efCaseSensitive,
       {},
       "Cat dog concat",
       7,
       7,
       false},
      {"prompt: yes, no, yes",
       "x x x",
       "x",
       "y",
       efReplaceAll | efPromptOnReplace,
       {cmYes, cmNo, cmYes},
       "y x y",
       5,
       5,
       false},
      {"prompt: cancel stops",
       "x x x",
       "x",
       "y",
       efReplaceAll | efPromptOnReplace,
       {cmYes, cmCancel},
       "y x x",
       2,
       3,
       false},
      {"replace: nothing found", "abc", "q", "r", 0, {}, "abc", 0, 0, true},
  };
  // The Next fields and Answers are read by the dialog hook when the editor opens its Find or
  // Replace dialog.
  for (const auto &c : cases) {
    TEditWindow *w = Open(c.text);
    NextFind = c.find;
    NextReplace = c.replace ? c.replace : "";
    NextOptions = c.options;
    Answers = c.answers;
    Asked.clear();
    // Ctrl+Q then 'a' opens Replace for cases with replace text, and Ctrl+Q then 'f' opens Find
    // for the rest.
    Run({{Key{Word(c.replace ? kbCtrlQ : kbCtrlQ)}, Key{Word(c.replace ? 'a' : 'f')}}});
    TEditor *e = w->Editor;
    EXPECT_EQ(Text(e), c.expected) << c.name;
    EXPECT_EQ(e->SelStart, c.selStart) << c.name;
    EXPECT_EQ(e->SelEnd, c.selEnd) << c.name;
    // A failed search is seen only through the edSearchFailed dialog reaching the hook.
    bool failed = std::find(Asked.begin(), Asked.end(), edSearchFailed) != Asked.end();
    EXPECT_EQ(failed, c.failed) << c.name;
    delete w;
  }
}

TEST_F(EditorTest, SearchAgainGoesOnFromTheCursor) {
  TEditWindow *w = Open("ab ab ab");
  NextFind = "ab";
  NextOptions = 0;
  // Ctrl+Q F selects the match at 0, and each Ctrl+L repeats the last search from the cursor: 0,
  // then 3, then 6.
  Run({{Key{kbCtrlQ}, Key{'f'}, Key{kbCtrlL}, Key{kbCtrlL}}});
  EXPECT_EQ(w->Editor->SelStart, 6);
  // The search text typed in the dialog is kept in FindStr for later repeats.
  EXPECT_EQ(FindStr, "ab");
  delete w;
}

TEST_F(EditorTest, ReplacePromptGetsTheCursorOnTheScreen) {
  TEditWindow *w = Open("one\r\ntwo\r\nxx");
  NextFind = "xx";
  NextReplace = "y";
  NextOptions = efPromptOnReplace;
  Answers = {cmYes};
  Run({{Key{kbCtrlQ}, Key{'a'}}});
  // ASSERT stops the test before PromptAt[0] is read when no prompt came.
  ASSERT_EQ(PromptAt.size(), 1u);
  // Window at desktop (0,0), so the editor's (0,0) is screen (1,2); the
  // cursor stands after the occurrence on the third line.
  EXPECT_EQ(PromptAt[0], TPoint(3, 4));
  delete w;
}

TEST_F(EditorTest, ClipboardReachesInputLinesAndTheTerminal) {
  TEditWindow *w = Open("hello world");
  // Two Shift+Right presses select "he", and Ctrl+Ins copies it to the clipboard editor.
  Run({{Key{kbRight, kbShift}, Key{kbRight, kbShift}, Key{kbCtrlIns}}});
  ASSERT_TRUE(ClipboardGetText);
  EXPECT_EQ(ClipboardGetText(), "he");
  EXPECT_EQ(Driver.SystemClipboard, "he") << "copy also offers the text to the terminal";
  // Text put through the hook lands in the clipboard editor, so the next Shift+Ins pastes it.
  ClipboardPutText("from a line");
  Run({{Key{kbEnd}, Key{kbShiftIns}}});
  EXPECT_EQ(Text(w->Editor), "hello worldfrom a line");
  delete w;
}

TEST_F(EditorTest, MemoDataIsALengthAndTheText) {
  auto *m = new TMemo(TRect(1, 1, 20, 5), nullptr, nullptr, nullptr, 10);
  TDialog *d = new TDialog(TRect(0, 0, 30, 10), "Memo");
  d->Insert(m);
  // Twelve bytes: a two-byte length and room for a 10-byte text.
  EXPECT_EQ(m->DataSize(), 12);
  // Length 3 in the low byte and 0 in the high byte, then the text; the other bytes stay zero.
  unsigned char rec[12] = {3, 0, 'a', 'b', 'c'};
  m->SetData(rec);
  EXPECT_EQ(m->GetText(), "abc");
  // Focuses the memo, so the queued keys reach it.
  d->SelectNext(false);
  Driver.QueueKey(kbCtrlQ);
  Driver.QueueKey('c');
  // Three letters already there plus seven typed makes the limit of 10; "k", "l" and the Enter are
  // refused, and the refusal shows as edOutOfMemory.
  Driver.QueueText("defghijkl"); // only seven more fit
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_EQ(m->GetText(), "abcdefghij"); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  unsigned char out[12];
  // Filling with 0xEE makes every byte that GetData does not write stand out.
  std::memset(out, 0xEE, sizeof out);
  m->GetData(out);
  EXPECT_EQ(out[0], 10);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(out + 2), 10), "abcdefghij");
  EXPECT_NE(std::find(Asked.begin(), Asked.end(), edOutOfMemory), Asked.end());
  delete d;
}

TEST_F(EditorTest, FileEditorLoadsSavesWithBackupAndAsksWhenModified) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // Upper-case name on disk, opened below in lower case.
  writeFile(dir / "NOTE.TXT", "first\r\nsecond\r\n");
  // Found in any letter case.
  TEditWindow *w = Open("", dir / "note.txt");
  TFileEditor *e = w->Editor;
  EXPECT_EQ(Text(e), "first\r\nsecond\r\n");
  // The title shows the name as found on disk, not as asked for.
  EXPECT_EQ(w->GetTitle(200), dir / "NOTE.TXT");
  Run({{Key{kbEnd}, Key{'!'}}});
  EXPECT_TRUE(e->Modified);
  Driver.QueueCall([&] { EXPECT_EQ(Row(12, 2, 14), "\x0F\xCD\xCD\xCD\xCD\xCD 1:7 \xCD\xCD\xCD"); });
  // Ctrl+K D saves. The old contents go to NOTE.BAK because SetUp turned on efBackupFiles.
  Run({{Key{kbCtrlK}, Key{'d'}}});
  EXPECT_FALSE(e->Modified);
  EXPECT_EQ(readFile(dir / "NOTE.TXT"), "first!\r\nsecond\r\n");
  EXPECT_EQ(readFile(dir / "NOTE.BAK"), "first\r\nsecond\r\n");

  // Closing a modified editor asks: Cancel keeps it, No drops the change.
  Run({{Key{'?'}}});
  Answers = {cmCancel};
  // The first answer, Cancel, refuses the close; No then allows it without saving, so the file
  // keeps the saved text.
  EXPECT_FALSE(w->Valid(cmClose));
  EXPECT_EQ(Asked.back(), edSaveModify);
  Answers = {cmNo};
  EXPECT_TRUE(w->Valid(cmClose));
  EXPECT_EQ(readFile(dir / "NOTE.TXT"), "first!\r\nsecond\r\n");
  delete w;

  // An untitled text asks for a name when saved.
  TEditWindow *u = Open("new text");
  // Marked modified by hand so that closing asks about saving.
  u->Editor->Modified = true;
  // Yes saves; with no file name the editor asks Save As, and the hook answers with NextName.
  Answers = {cmYes};
  NextName = dir / "NEW.TXT";
  EXPECT_TRUE(u->Valid(cmClose));
  EXPECT_EQ(Asked.back(), edSaveAs);
  EXPECT_EQ(readFile(dir / "NEW.TXT"), "new text");
  delete u;
}

TEST_F(EditorTest, ReadErrorMakesTheEditorInvalid) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // Reading a directory as a file fails, so the window refuses cmValid after showing edReadError.
  auto *w = new TEditWindow(TRect(0, 0, 40, 10), dir.path(), 1); // a directory
  EXPECT_FALSE(w->Valid(cmValid));
  EXPECT_EQ(Asked.back(), edReadError);
  delete w;
  auto *fresh = new TEditWindow(TRect(0, 0, 40, 10), dir / "absent.txt", 1);
  // A missing file raises no error and gives an empty text.
  EXPECT_TRUE(fresh->Valid(cmValid)) << "a new file starts empty";
  delete fresh;
}

TEST_F(EditorTest, MouseSelectsAndTheWheelScrolls) {
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "line " + std::to_string(i) + "\r\n";
  TEditWindow *w = Open(text);
  TEditor *e = w->Editor;
  // Editor (0,0) is screen (1,2).
  Driver.QueueDrag(1, 3, 4, 4);
  Driver.QueueWheel(5, 5, false);
  Finish();
  EXPECT_EQ(e->SelectedText(), "line 1\r\nlin");
  EXPECT_EQ(e->DeltaY, 3);
  EXPECT_EQ(Row(2, 1, 6), "line 3");
  delete w;
}

TEST_F(EditorTest, LargeTextScrollsByLines) {
  std::string text;
  for (int i = 0; i < 200000; ++i)
    text += "row " + std::to_string(i) + "\n";
  TEditWindow *w = Open(text);
  TEditor *e = w->Editor;
  // 200000 lines each ending in LF leave an empty last line, 200001 in all.
  EXPECT_EQ(e->LineCount, 200001);
  Run({{Key{kbCtrlPgDn}, Key{kbUp}, Key{'#'}}});
  EXPECT_EQ(e->CurLine, 199999);
  EXPECT_EQ(Row(10, 1, 11), "#row 199999");
  // The scroll bar's 16-bit range covers all lines.
  TScrollBar *vs = e->VScrollBar;
  // The middle of the bar's range should put the top line near 100000 of 200001. The 10-line
  // tolerance allows for rounding when the bar's range is scaled down to 16 bits.
  vs->SetValue(vs->Max / 2);
  EXPECT_NEAR(double(e->DeltaY), 100000.0, 10.0);
  EXPECT_EQ(Row(2, 1, 4), "row ");
  // The offset of the top line must match the editor's drawing start after the jump.
  EXPECT_EQ(e->LinePtr(e->DeltaY), e->DrawPtr);
  delete w;
}

} // namespace
