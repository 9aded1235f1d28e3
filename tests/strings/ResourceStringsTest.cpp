// The strings of a string resource pair: read from the resource file and
// the identifier file, merged by Load, written back to both files with
// their backups; the suggested number of New, the list line, and the
// constant names the identifier file can hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "application/Design.h"
#include "application/Project.h"
#include "strings/ResourceStrings.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/StringList.h"

namespace {

// Reports keeps every text handed to ShowError, in order, so a test can compare the errors it
// raised; it is a function-local static shared by all tests, which is why SetUp clears it.
std::vector<std::string> &Reports() {
  static std::vector<std::string> reports;
  return reports;
}

class ResourceStringsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reports().clear();
    // With ShowError routed into Reports, no error reaches the screen; TearDown's
    // ResetReportRoutines puts the default routine back.
    ShowError = [](const std::string &text, Word) { Reports().push_back(text); };
    // StartNewDesign resets the project, so Project.StringResFilesChanged starts clear and
    // NewPairWritesBothFiles can see that writing sets it.
    StartNewDesign();
    // The directory name joins the process id with a counter raised for each test, so tests in one
    // run and runs side by side never share files; pid 42's second test, for example, gets a name
    // ending "-42-2".
    static int counter = 0;
    Dir = std::filesystem::temp_directory_path() /
          ("vexlo-strings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Removing before creating drops anything left by an earlier run that happened to get the same
    // pid and counter.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override {
    ResetReportRoutines();
    std::filesystem::remove_all(Dir);
  }
  std::string File(const std::string &name) const { return (Dir / name).string(); }
  std::string Read(const std::string &name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string &name, const std::string &data) const {
    // The stream is a temporary, so the data is flushed and the file closed at the end of this
    // statement, before the test reads or parses it.
    std::ofstream(File(name), std::ios::binary) << data;
  }
  void MakeResource(const std::string &name, const std::vector<std::pair<Word, std::string>> &texts) const {
    TStrListMaker maker(1000, 100);
    for (const auto &[key, text] : texts)
      maker.Put(key, text);
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on after
    // the failure has been recorded.
    ASSERT_TRUE(WriteStringResource(File(name), maker, 0));
  }
  // Every entry as "constant=value:text".
  static std::vector<std::string> Lines(const TResourceStrings &entries) {
    std::vector<std::string> out;
    // Entries are kept in the order Entries() gives them, so comparing the vectors checks the
    // order as well as the content.
    for (const TResourceString &e : entries.Entries())
      out.push_back(e.Constant + "=" + std::to_string(e.Value) + ":" + e.Text);
    return out;
  }
  std::filesystem::path Dir;
};

} // namespace

TEST_F(ResourceStringsTest, NewPairWritesBothFiles) {
  TStrResFilePair pair{File("X.TVR"), File("X.INC")};
  TResourceStrings entries;
  TIdentifierFile ident;
  // Neither file exists, so reading yields no entries and an identifier file that is not a unit,
  // which makes the writer emit a bare const block.
  ReadResourceStrings(pair, entries, ident);
  EXPECT_EQ(entries.Count(), 0);
  EXPECT_FALSE(ident.IsUnit);
  ASSERT_TRUE(entries.Insert({"cs1", 5, "Five"}));
  ASSERT_TRUE(WriteResourceStrings(pair, entries, ident));
  // The identifier file uses CRLF line ends and a two-space indent for each constant.
  EXPECT_EQ(Read("X.INC"), "const\r\n  cs1 = 5;\r\n");
  std::unique_ptr<TStringList> list = ReadStringResource(File("X.TVR"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Entries(), (std::vector<std::pair<Word, std::string>>{{5, "Five"}}));
  EXPECT_TRUE(Project.StringResFilesChanged);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ResourceStringsTest, ReadingNamesTheNumbersAndMarksTheMissingTexts) {
  MakeResource("X.TVR", {{1, "One"}, {2, "Two"}, {3, ""}});
  // The first const block only; a constant of a number with an entry renames
  // it; one without a string shows "-- empty --"; a bad value is reported
  // and its line dropped.
  Write("X.PAS", "unit Texts;\r\ninterface\r\nconst\r\n  csOne = 1;\r\n  csBad = cs;\r\n  csFour = 4;\r\n"
                 "  csHuge = 70000;\r\n  csFive = 5;\r\ntype T = Integer;\r\nconst\r\n  csLater = 2;\r\n"
                 "implementation\r\nend.\r\n");
  TResourceStrings entries;
  TIdentifierFile ident;
  // Four entries survive: csBad and csHuge (70000 does not fit a Word) are reported, number 2 has
  // a string but no constant and is named "s2", number 3 has only an empty string and no constant
  // so it is dropped, and csLater in the second const block is ignored.
  ReadResourceStrings({File("X.TVR"), File("X.PAS")}, entries, ident);
  EXPECT_EQ(Lines(entries), (std::vector<std::string>{"csOne=1:One", "s2=2:Two", "csFour=4:-- empty --",
                                                      "csFive=5:-- empty --"}));
  EXPECT_TRUE(ident.IsUnit);
  EXPECT_EQ(ident.UnitName, "Texts");
  // One report for csBad and one for csHuge, both with the same text.
  EXPECT_EQ(Reports(), std::vector<std::string>(2, "Number expected after constant identifier."));

  // Written back unchanged: the unit frame, every entry, "-- empty --" as
  // the string of a number that had none.
  Reports().clear();
  // The writer keeps the unit's header and implementation frame around the new const block, and
  // the reported lines do not come back.
  ASSERT_TRUE(WriteResourceStrings({File("X.TVR"), File("X.PAS")}, entries, ident));
  EXPECT_EQ(Read("X.PAS"),
            "unit Texts;\r\ninterface\r\nconst\r\n  csOne = 1;\r\n  s2 = 2;\r\n  csFour = 4;\r\n"
            "  csFive = 5;\r\nimplementation\r\nend.\r\n");
  // Number 4 had no string; after writing, the resource file holds the empty marker for it.
  EXPECT_EQ(ReadStringResource(File("X.TVR"))->Get(4), "-- empty --");
  // Both old files are kept, under names that do not collide.
  EXPECT_TRUE(std::filesystem::exists(File("X.TVB")));
  // X.BAK is the old identifier file, so it still holds the csBad line that the rewrite dropped.
  EXPECT_NE(Read("X.BAK").find("csBad"), std::string::npos);
}

TEST_F(ResourceStringsTest, MissingUnitFileIsAUnitOfItsName) {
  TResourceStrings entries;
  TIdentifierFile ident;
  // With no identifier file, the ".pas" name alone makes it a unit, and the unit name is the
  // file's stem with its case kept.
  ReadResourceStrings({File("NONE.TVR"), File("MyTexts.pas")}, entries, ident);
  EXPECT_TRUE(ident.IsUnit);
  EXPECT_EQ(ident.UnitName, "MyTexts");
}

TEST_F(ResourceStringsTest, LoadMergesAnotherPair) {
  TResourceStrings entries;
  entries.Insert({"csOne", 1, "One"});
  entries.Insert({"csTwo", 2, "Two"});
  MakeResource("Y.TVR", {{2, "Zwei"}, {3, "Drei"}});
  Write("Y.INC", "const\r\n  csZwei = 2;\r\n  csVier = 4;\r\n");
  // Merging replaces csTwo by the other pair's csZwei with text "Zwei", names the unnamed number 3
  // "s3", adds csVier with the empty marker, and keeps csOne untouched.
  MergeResourceStrings({File("Y.TVR"), File("Y.INC")}, entries);
  EXPECT_EQ(Lines(entries),
            (std::vector<std::string>{"csOne=1:One", "csZwei=2:Zwei", "s3=3:Drei", "csVier=4:-- empty --"}));
}

TEST_F(ResourceStringsTest, SuggestedNumbers) {
  auto list = [](std::initializer_list<Word> values) {
    TResourceStrings entries;
    for (Word v : values)
      entries.Insert({"c" + std::to_string(v), v, "t"});
    return entries;
  };
  // Each case traces SuggestedValue: Last + 1 when that value is free; otherwise the largest value
  // + 1; when that would pass 65535, the search goes downwards, so with 65533 to 65535 taken the
  // answer is 65532.
  const struct {
    const char *Name;
    TResourceStrings Entries;
    Word Last, Expected;
  } cases[] = {
      {"empty", list({}), 0, 0},
      {"after the last", list({1, 5}), 5, 6},
      {"after the last made, not the largest", list({1, 5}), 1, 2},
      {"taken: past the largest", list({1, 2, 5}), 1, 6},
      {"at the top: below", list({65535}), 65535, 65534},
      {"largest 65535 and taken: downwards", list({65533, 65534, 65535}), 65534, 65532},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Entries.SuggestedValue(c.Last), c.Expected) << c.Name;
}

TEST_F(ResourceStringsTest, ListLineAndConstantNames) {
  // The constant is cut or padded to 15 columns, and the value is right-aligned in 5 columns
  // between two separators, so 42 gets three leading spaces and 65535 none.
  EXPECT_EQ(TResourceStrings::ListLine({"csAVeryLongConstantName", 42, "Text"}),
            "csAVeryLongCons \xB3    42 \xB3 Text");
  EXPECT_EQ(TResourceStrings::ListLine({"cs1", 65535, "-- empty --"}),
            "cs1             \xB3 65535 \xB3 -- empty --");
  // An identifier starts with a letter or an underscore, holds letters, digits and underscores,
  // and has at most 40 characters; the good long name is 40 and the bad one 41.
  for (const char *good : {"cs1", "_x", "Begin_", "A23456789012345678901234567890123456789X"})
    EXPECT_TRUE(IsResourceConstant(good)) << good;
  // Keywords are refused whatever their case, as "begin" and "Type" show, while "Begin_" is not a
  // keyword and passes.
  for (const char *bad :
       {"", "1cs", "cs-1", "two words", "begin", "Type", "A234567890123456789012345678901234567890X"})
    EXPECT_FALSE(IsResourceConstant(bad)) << bad;
}
