/*
 * Tests bxFileDialog and RunFileDialog against a scratch tree that SetUp builds for each test: two
 * .pas names differing in letter case, a .txt file, a dotted ".x.pas" and units/four.pas, with the
 * history cleared. Shown reads back what a list viewer displays. The RunFileDialog test changes
 * into Root so the relative "*.PAS" names its files, queues keys on the driver for each case, and
 * restores the old directory at the end.
 */
#include <filesystem>

#include "../support/TestFiles.h"
#include "../tv/TvFixture.h"

#include "kit/bxFileDialog.h"
#include "tv/History.h"

namespace {

// Collects the text of every item from 0 to Range - 1, each up to 255 characters.
std::vector<std::string> Shown(TListViewer *list) {
  std::vector<std::string> out;
  for (Integer i = 0; i < list->Range; ++i)
    out.push_back(list->GetText(i, 255));
  return out;
}

class BxFileDialogTest : public TvTest {
protected:
  ScratchDir Dir;
  std::string Root;

  void SetUp() override {
    TvTest::SetUp();
    ClearHistory();
    // The trailing slash lets file names be appended directly.
    Root = Dir.path() + "/";
    for (const char *f : {"one.pas", "TWO.PAS", "three.txt", ".x.pas", "units/four.pas"}) {
      std::filesystem::create_directories(std::filesystem::path(Root + f).parent_path());
      writeFile(Root + f, "x");
    }
  }
};

TEST_F(BxFileDialogTest, FilesAndDirectoriesInTwoLists) {
  bxFileDialog d(Root + "*.PAS", "Open file", "~N~ame", fdOpenButton | fdHelpButton, 100);
  // "*.PAS" matches one.pas regardless of letter case, while ".x.pas" and three.txt are left out.
  EXPECT_EQ(Shown(d.FileList), (std::vector<std::string>{"one.pas", "TWO.PAS"}));
  ASSERT_NE(d.DirList, nullptr);
  EXPECT_EQ(Shown(d.DirList), (std::vector<std::string>{"../", "units/"}));
  // With fdNoLoadDir the file list stays empty.
  bxFileDialog none(Root + "*.PAS", "Open file", "~N~ame", fdOpenButton | fdNoLoadDir, 0);
  EXPECT_EQ(none.FileList->Range, 0);
}

TEST_F(BxFileDialogTest, RunFileDialogGivesTheWholePath) {
  struct Case {
    const char *name;
    std::vector<Word> keys; // after the name line, typed first
    const char *typed;
    Word answer;
    const char *file; // below Root
  } cases[] = {
      {"a typed name", {kbEnter}, "two.pas", cmFileOpen, "TWO.PAS"},
      {"the directory list walks, then the file list chooses",
       {kbAltD, kbDown, kbEnter, kbAltF, kbEnter},
       "",
       cmFileOpen,
       "units/four.pas"},
      {"Replace", {kbAltR}, "new.pas", cmFileReplace, "new.pas"},
      {"cancelled leaves the name alone", {kbEsc}, "", cmCancel, "offered.pas"},
      {"Clear asks for no file, whatever the line holds", {kbAltC}, "*.zz", cmFileClear, ""},
  };
  std::string saved = CurrentDirectory();
  ASSERT_EQ(::chdir(Root.c_str()), 0);
  for (const auto &c : cases) {
    std::string name = "offered.pas";
    if (*c.typed) {
      // Ctrl+Y empties the offered name before the text is typed.
      Driver.QueueKey(kbCtrlY);
      Driver.QueueText(c.typed);
    }
    for (Word k : c.keys)
      Driver.QueueKey(k);
    // 101 is the history list that the name line fills; it is checked after all cases.
    EXPECT_EQ(RunFileDialog("*.PAS", "Save file as", "~N~ame", fdOKButton | fdReplaceButton | fdClearButton,
                            101, name),
              c.answer)
        << c.name;
    // On Cancel the name stays as offered; on Clear it becomes empty, as the case's empty file
    // says. Every other answer gives Root plus the file.
    bool unchanged = c.answer == cmCancel || c.answer == cmFileClear;
    EXPECT_EQ(name, unchanged ? std::string(c.file) : Root + c.file) << c.name;
  }
  std::vector<std::string> history;
  for (Integer i = 0; i < HistoryCount(101); ++i)
    history.push_back(HistoryStr(101, i));
  EXPECT_NE(std::find(history.begin(), history.end(), "new.pas"), history.end())
      << "the name line has history";
  ASSERT_EQ(::chdir(saved.c_str()), 0);
}

} // namespace
