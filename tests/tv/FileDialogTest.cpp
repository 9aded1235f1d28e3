/*
 * Tests the file dialog, directory reading, wildcard matching, path expansion and the
 * change-directory dialog against a small scratch tree built fresh for each fixture test. Keys,
 * text, clicks and checking calls are queued on Driver before a dialog runs modally through Run,
 * so queued checks see the dialog while it runs and assertions after Run see its final state. Each
 * dialog is made with new and deleted by its test once it has ended. ChDirDialogTest moves the
 * process into the tree and back, because that dialog starts from, and changes, the current
 * directory.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../support/TestFiles.h"
#include "TvFixture.h"

#include "tv/ChDirDialog.h"
#include "tv/FileDialog.h"
#include "tv/History.h"
#include "tv/MsgBox.h"

namespace {

// Keeps only the names, in order, so a whole listing compares against one vector.
std::vector<std::string> Names(const std::vector<TSearchRec> &list) {
  std::vector<std::string> out;
  for (const auto &r : list)
    out.push_back(r.Name);
  return out;
}

// Takes each of the list's Range entries as the list would show it, so directories appear with
// their trailing "/".
std::vector<std::string> Shown(TListViewer *list) {
  std::vector<std::string> out;
  for (Integer i = 0; i < list->Range; ++i)
    out.push_back(list->GetText(i, 255));
  return out;
}

// The whole screen as text, to look for a message.
std::string Screen() { return ScreenText(TRect(0, 0, 80, 25)); }

// Letter case is ignored on both sides; "*" spans any run, dots included ("a.b.pas"), while "?"
// takes exactly one character, so "abc.pas" fails "a?.PAS". "*.*" still matches a name with no
// dot, and an empty name matches "*".
TEST(FileDialogNames, WildcardsMatchInAnyLetterCase) {
  struct Case {
    const char *name, *wildcard;
    bool match;
  } cases[] = {
      {"unit1.pas", "*.PAS", true},  {"UNIT1.PAS", "*.pas", true}, {"unit1.pasx", "*.PAS", false},
      {"a.b.pas", "*.pas", true},    {"ab.pas", "a?.PAS", true},   {"abc.pas", "a?.PAS", false},
      {"README", "*.*", true},       {"README", "READ*.*", true},  {"x.pas", "*", true},
      {"notes.txt", "*.PAS", false}, {"pas", "*.PAS", false},      {"", "*", true},
  };
  for (const auto &c : cases)
    EXPECT_EQ(WildcardMatch(c.name, c.wildcard), c.match) << c.name << " ~ " << c.wildcard;
}

// A relative path is joined to base, then "." and doubled slashes are dropped and ".." removes a
// part: "../x.pas" on "/home/u/" loses "u" and gives "/home/x.pas". A trailing slash is kept, ".."
// stops at "/", and a wildcard in the last part is left as typed.
TEST(FileDialogNames, PathsExpandToWholePosixPaths) {
  struct Case {
    const char *path, *base, *expected;
  } cases[] = {
      {"x.pas", "/home/u/", "/home/u/x.pas"},
      {"../x.pas", "/home/u/", "/home/x.pas"},
      {"/etc/./a//b", "/home/u/", "/etc/a/b"},
      {"sub/", "/home/u/", "/home/u/sub/"},
      {"..", "/home/u/", "/home/"},
      {"../../../..", "/home/u/", "/"},
      {"sub/*.PAS", "/p/", "/p/sub/*.PAS"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FExpand(c.path, c.base), c.expected) << c.path;
}

// A small tree: files in mixed letter case, hidden entries, directories.
class FileDialogTest : public TvTest {
protected:
  ScratchDir Dir;
  std::string Root; // with a trailing "/"

  void SetUp() override {
    TvTest::SetUp();
    // Cleared so that history left by an earlier test cannot show up in this one.
    ClearHistory();
    // The trailing slash matters: the dialog keeps Directory with one, so Root + name forms paths
    // and compares equal to Directory.
    Root = Dir.path() + "/";
    // Mixed letter case checks sorting and matching; the hidden file and the directories "sub" and
    // "Zdir" come from creating each file's parent first.
    for (const char *f : {"A.PAS", "b.pas", "notes.txt", ".hidden.pas", "sub/inner.pas", "Zdir/z.PAS"}) {
      std::filesystem::create_directories(std::filesystem::path(Root + f).parent_path());
      writeFile(Root + f, "x");
    }
    // Made with nothing in it, to show that a hidden directory stays out of the directory list.
    std::filesystem::create_directories(Root + ".git");
  }

  // Runs the dialog and gives its answer; the dialog is kept for checks.
  Word Run(TDialog *d) { return Desktop->ExecView(d); }
};

TEST_F(FileDialogTest, DirectoryReadingHidesHiddenEntries) {
  std::vector<TSearchRec> files, dirs;
  std::string error;
  // Files and directories come back in separate lists, sorted without regard to case ("A.PAS"
  // before "b.pas", "sub" before "Zdir"), directories led by "..". Hidden entries stay out under
  // "*.PAS" but ".*" asks for them; a nullptr list is simply not filled.
  ASSERT_TRUE(ReadDirectory(Root, "*.PAS", &files, &dirs, error));
  EXPECT_EQ(Names(files), (std::vector<std::string>{"A.PAS", "b.pas"}));
  EXPECT_EQ(Names(dirs), (std::vector<std::string>{"..", "sub", "Zdir"}));
  ASSERT_TRUE(ReadDirectory(Root, ".*", &files, nullptr, error));
  EXPECT_EQ(Names(files), (std::vector<std::string>{".hidden.pas"}));
  // A directory that does not exist gives false and a message in error.
  EXPECT_FALSE(ReadDirectory(Root + "missing/", "*", &files, &dirs, error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(ReadDirectory("/", "*", nullptr, &dirs, error));
  EXPECT_TRUE(dirs.empty() || dirs[0].Name != "..") << "the root has no parent entry";
}

TEST_F(FileDialogTest, ListsFilesThenDirectoriesAndTheInfoPane) {
  // The start path is split into Directory and WildCard; the list shows matching files first, then
  // directories with "/".
  auto *d = new TFileDialog(Root + "*.PAS", "Open a file", "~N~ame", fdOpenButton | fdHelpButton, 1);
  EXPECT_EQ(d->Directory, Root);
  EXPECT_EQ(d->WildCard, "*.PAS");
  EXPECT_EQ(Shown(d->FileList), (std::vector<std::string>{"A.PAS", "b.pas", "../", "sub/", "Zdir/"}));
  Driver.QueueCall([&] {
    std::string screen = Screen();
    EXPECT_NE(screen.find("Open a file"), std::string::npos);
    EXPECT_NE(screen.find("A.PAS"), std::string::npos);
    EXPECT_EQ(screen.find(".hidden"), std::string::npos);
    EXPECT_NE(screen.find("Open"), std::string::npos);
    EXPECT_NE(screen.find("Help"), std::string::npos);
  });
  // Tab to the list: the line follows the focused entry, the pane tells
  // its size.
  Driver.QueueKey(kbTab);
  // Down moves from "A.PAS" to "b.pas"; the pane's size of 1 is the single "x" written in SetUp.
  Driver.QueueKey(kbDown);
  Driver.QueueCall([&] {
    EXPECT_EQ(d->FileName->Data, "b.pas");
    EXPECT_TRUE(d->InfoPane->HasEntry);
    EXPECT_EQ(d->InfoPane->Entry.Name, "b.pas");
    EXPECT_EQ(d->InfoPane->Entry.Size, 1u);
  });
  // A letter jumps to the next entry that begins with it.
  Driver.QueueKey('z');
  // A directory entry puts its name plus the current wildcard in the line; 'z' finds "Zdir/"
  // regardless of case, then 'A' wraps back to "A.PAS".
  Driver.QueueCall([&] { EXPECT_EQ(d->FileName->Data, "Zdir/*.PAS"); });
  Driver.QueueKey('A');
  Driver.QueueCall([&] { EXPECT_EQ(d->FileName->Data, "A.PAS"); });
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(Run(d), cmCancel);
  delete d;
}

// One scripted session of the name line: each typed string is entered, then the answer, chosen
// path, final directory and wildcard are checked.
struct WalkCase {
  const char *name;
  std::vector<std::string> typed; // each followed by Enter
  Word answer;
  const char *file;      // expected whole path below Root; "" for none
  const char *directory; // the dialog's directory at the end, below Root
  const char *wildcard;
};

TEST_F(FileDialogTest, NameLineWalksDirectoriesAndAcceptsFiles) {
  const WalkCase cases[] = {
      {"a file in another letter case is the existing one", {"a.pas"}, cmFileOpen, "A.PAS", "", "*.PAS"},
      {"a new file keeps its spelling", {"New.pas"}, cmFileOpen, "New.pas", "", "*.PAS"},
      {"a directory name walks into it", {"sub", "inner.pas"}, cmFileOpen, "sub/inner.pas", "sub/", "*.PAS"},
      {"a wildcard changes the list", {"*.txt", "notes.txt"}, cmFileOpen, "notes.txt", "", "*.txt"},
      {"a path with a wildcard walks and filters",
       {"zdir/*.pas", "z.pas"},
       cmFileOpen,
       "Zdir/z.PAS",
       "Zdir/",
       "*.pas"},
      {"a relative path upwards", {"sub/", "../b.pas"}, cmFileOpen, "b.pas", "sub/", "*.PAS"},
      {"an empty line shows the wildcard again", {"", "b.pas"}, cmFileOpen, "b.pas", "", "*.PAS"},
  };
  for (const auto &c : cases) {
    // A fresh dialog per case, so every session starts at Root with "*.PAS".
    auto *d = new TFileDialog(Root + "*.PAS", "Open", "~N~ame", fdOpenButton, 0);
    for (const auto &t : c.typed) {
      // Ctrl+Y comes before each text so that only the typed text is in the line when Enter is
      // pressed.
      Driver.QueueKey(kbCtrlY);
      Driver.QueueText(t);
      Driver.QueueKey(kbEnter);
    }
    EXPECT_EQ(Run(d), c.answer) << c.name;
    EXPECT_EQ(d->GetFileName(), Root + c.file) << c.name;
    EXPECT_EQ(d->Directory, Root + c.directory) << c.name;
    EXPECT_EQ(d->WildCard, c.wildcard) << c.name;
    delete d;
  }
}

// Each case types "b.pas", then presses one key; the options decide which buttons exist, so Enter
// stands for Replace only when it is the sole button.
TEST_F(FileDialogTest, ButtonsGiveTheirAnswers) {
  struct Case {
    const char *name;
    Word options;
    Word key;
    Word answer;
  } cases[] = {
      {"OK answers cmFileOpen", fdOKButton, kbAltK, cmFileOpen},
      {"Replace", fdOpenButton | fdReplaceButton, kbAltR, cmFileReplace},
      {"Clear", fdOpenButton | fdClearButton, kbAltC, cmFileClear},
      {"Enter presses Replace when it is the only one", fdReplaceButton, kbEnter, cmFileReplace},
      {"Esc cancels", fdOpenButton, kbEsc, cmCancel},
  };
  for (const auto &c : cases) {
    auto *d = new TFileDialog(Root + "*.PAS", "Save", "~N~ame", c.options, 0);
    Driver.QueueText("b.pas");
    Driver.QueueKey(c.key);
    EXPECT_EQ(Run(d), c.answer) << c.name;
    delete d;
  }
}

TEST_F(FileDialogTest, DoubleClickWalksIntoADirectoryAndChoosesAFile) {
  auto *d = new TFileDialog(Root + "*.PAS", "Open", "~N~ame", fdOpenButton, 0);
  // Until it is inserted the dialog has no screen place, and MakeGlobal would not give the cells a
  // click must hit.
  Desktop->Insert(d); // placed, so clicks can be aimed
  // "sub/" is the fourth entry, in the first of the two columns.
  TPoint sub = d->FileList->MakeGlobal(TPoint(1, 3));
  TPoint first = d->FileList->MakeGlobal(TPoint(1, 0));
  Driver.QueueDoubleClick(sub.X, sub.Y);
  Driver.QueueCall([&] {
    EXPECT_EQ(d->Directory, Root + "sub/");
    EXPECT_EQ(Shown(d->FileList), (std::vector<std::string>{"inner.pas", "../"}));
  });
  Driver.QueueDoubleClick(first.X, first.Y);
  EXPECT_EQ(Run(d), cmFileOpen);
  EXPECT_EQ(d->GetFileName(), Root + "sub/inner.pas");
  delete d;
}

// "sub" is removed after the dialog listed it, so walking fails only when Enter is pressed; each
// message box is closed with Enter, and Directory must still be Root afterwards.
TEST_F(FileDialogTest, ADirectoryThatCannotBeReadIsReportedNotFatal) {
  auto *d = new TFileDialog(Root + "*.PAS", "Open", "~N~ame", fdOpenButton, 0);
  // The list shows "sub/"; it vanishes before the user walks into it.
  std::filesystem::remove_all(Root + "sub");
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("sub/");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_NE(Screen().find("Invalid drive or directory"), std::string::npos); });
  Driver.QueueKey(kbEnter); // closes the message box
  // Mode 0 makes "Zdir" unreadable only for a user other than root, so that part runs just then.
  if (geteuid() != 0) {
    ::chmod((Root + "Zdir").c_str(), 0);
    Driver.QueueKey(kbCtrlY);
    Driver.QueueText("Zdir");
    Driver.QueueKey(kbEnter);
    Driver.QueueCall([&] { EXPECT_NE(Screen().find("Cannot read the directory"), std::string::npos); });
    Driver.QueueKey(kbEnter);
  }
  Driver.QueueCall([&] { EXPECT_EQ(d->Directory, Root); });
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(Run(d), cmCancel);
  ::chmod((Root + "Zdir").c_str(), 0755);
  delete d;

  // A start directory that cannot be read shows why in the pane.
  auto *e = new TFileDialog(Root + "gone/*.PAS", "Open", "~N~ame", fdOpenButton, 0);
  EXPECT_FALSE(e->InfoPane->Error.empty());
  EXPECT_EQ(e->FileList->Range, 0);
  delete e;
}

TEST_F(FileDialogTest, DataRecordHoldsNamesThatFitAndGetFileNameTheWholePath) {
  // Root plus 60 + 1 + 30 + 1 characters makes the chosen path longer than the 79 the record
  // holds.
  std::string deep = Root + std::string(60, 'd') + "/" + std::string(30, 'e') + "/";
  std::filesystem::create_directories(deep);
  auto *d = new TFileDialog(deep + "*.PAS", "Save", "~N~ame", fdOKButton, 0);
  TShortStr<79> rec("long.pas");
  d->SetData(&rec);
  EXPECT_EQ(d->FileName->Data, "long.pas");
  Driver.QueueKey(kbEnter);
  EXPECT_EQ(Run(d), cmFileOpen);
  EXPECT_EQ(d->GetFileName(), deep + "long.pas");
  ASSERT_GT(d->GetFileName().size(), 79u);
  // The record gets an empty name rather than a cut path, since GetFileName is longer than 79.
  d->GetData(&rec);
  EXPECT_EQ(rec.Get(), "") << "a cut path would name another file";
  delete d;
}

class ChDirDialogTest : public FileDialogTest {
protected:
  std::string Saved;
  void SetUp() override {
    FileDialogTest::SetUp();
    // The current directory is saved so TearDown can return to it after the test moves into Root.
    Saved = CurrentDirectory();
    ASSERT_EQ(::chdir(Root.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(Saved.c_str()), 0);
    FileDialogTest::TearDown();
  }
};

// The tree lists "/" and then each part of Root, then its subdirectories. The last two lines are
// indented by 2 per line before them less 3; with five lines, "/", "tmp", "x", "sub", "Zdir", that
// is 4 blanks. Focus starts on the current directory.
TEST_F(ChDirDialogTest, TreeShowsThePathAndSubdirectories) {
  auto *d = new TChDirDialog(cdNormal, 0);
  std::vector<std::string> shown = Shown(d->DirList);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "/");
  EXPECT_EQ(shown[shown.size() - 2], std::string(size_t(2 * (shown.size() - 3)), ' ') + "\xC3\xC4\xC4sub");
  EXPECT_EQ(shown.back(), std::string(size_t(2 * (shown.size() - 3)), ' ') + "\xC0\xC4\xC4Zdir");
  EXPECT_EQ(d->DirList->FocusedEntry()->Directory, Root);
  EXPECT_EQ(d->DirInput->Data, Root);
  delete d;
}

TEST_F(ChDirDialogTest, ChdirRevertAndOK) {
  auto *d = new TChDirDialog(cdHelpButton, 0);
  // Tab to the tree, down to "sub", Chdir: the tree shows sub.
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbDown);
  // Moving in the tree updates the input line at once, before any Chdir.
  Driver.QueueCall([&] { EXPECT_EQ(d->DirInput->Data, Root + "sub/"); });
  Driver.QueueKey(kbAltC);
  Driver.QueueCall([&] {
    EXPECT_EQ(d->DirList->Dir, Root + "sub/");
    // Leading blanks and the tree's line characters are cut off to leave the bare name of the last
    // line.
    EXPECT_EQ(Shown(d->DirList).back().substr(Shown(d->DirList).back().find_first_not_of(" \xC0\xC4\xC2")),
              "sub");
  });
  Driver.QueueKey(kbAltR);
  // Revert brings the tree back to the directory it started at.
  Driver.QueueCall([&] { EXPECT_EQ(d->DirList->Dir, Root); });
  // Space on a line of the tree shows that directory, as Chdir does.
  Driver.QueueKey(kbAltT);
  Driver.QueueKey(kbEnd);
  Driver.QueueKey(' ');
  Driver.QueueCall([&] { EXPECT_EQ(d->DirList->Dir, Root + "Zdir/"); });
  Driver.QueueKey(kbAltR);
  // A typed name that is no directory is refused with a message.
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("nowhere");
  Driver.QueueKey(kbEnter);
  // The refused name leaves the dialog open; Enter closes the message and the next name is typed.
  Driver.QueueCall([&] { EXPECT_NE(Screen().find("Cannot change to the directory"), std::string::npos); });
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("Zdir");
  Driver.QueueKey(kbEnter);
  EXPECT_EQ(Run(d), cmOK);
  // OK changes the process's own directory, which TearDown puts back.
  EXPECT_EQ(CurrentDirectory(), Root + "Zdir/");
  delete d;
}

} // namespace
