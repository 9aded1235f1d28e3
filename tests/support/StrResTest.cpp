/*
 * Tests loading a numbered string list from STRINGS.TVR and the calls that read it.
 * LoadStringsFrom finds the file in a directory; on failure it reports exactly one message through
 * ShowError and leaves Strings null. GetStr and its formatting variants look up numbered texts,
 * and while the list is loaded IOErrorText takes its messages from it. WriteStringResource and
 * ReadStringResource store and fetch a string list under the Strings key with a status code. The
 * fixture records every reported text and unloads the strings after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestFiles.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Collection.h"
#include "tv/FileStream.h"

namespace {

// Every text ShowError receives during a test, so each failure can be checked to report exactly
// once.
std::vector<std::string> reported;

class StrResTest : public ::testing::Test {
public:
  void SetUp() override {
    reported.clear();
    ShowError = [](const std::string &text, Word) { reported.push_back(text); };
    RegisterType(RStrListMaker);
    ASSERT_TRUE(dir.ok());
  }
  void TearDown() override {
    DoneStrings();
    ResetReportRoutines();
  }

  // A resource file holding obj under key.
  void writeResource(const std::string &name, const TObject &obj, const std::string &key = "Strings") {
    TResourceFile rf(std::make_unique<TBufStream>(dir / name, stCreate, 4096));
    rf.Put(&obj, key);
  }
  // Three texts under the numbers the tests look up; 3010 is left out so a missing number can be
  // checked.
  void writeStrings(const std::string &name) {
    TStrListMaker maker(100, 10);
    maker.Put(1902, "Error %d: file %s not found.");
    maker.Put(3009, "Error reading file %s.");
    maker.Put(3012, "%s has been modified. Save?");
    writeResource(name, maker);
  }

  ScratchDir dir;
};

TEST_F(StrResTest, LoadsTheListAndFormatsTexts) {
  writeStrings("STRINGS.TVR");
  ASSERT_TRUE(LoadStringsFrom(dir.path()));
  EXPECT_TRUE(reported.empty());
  ASSERT_NE(Strings, nullptr);
  EXPECT_EQ(GetStr(3009), "Error reading file %s.");
  EXPECT_EQ(GetStr(3010), ""); // not in the list
  EXPECT_EQ(GetStrFmt(3009, "A.PAS"), "Error reading file A.PAS.");
  EXPECT_EQ(GetStrFmt2(1902, 2, "B.PAS"), "Error 2: file B.PAS not found.");
  // The support library's messages now come from the list.
  EXPECT_EQ(IOErrorText(2, "C.PAS"), "Error 2: file C.PAS not found.");
  DoneStrings();
  EXPECT_EQ(Strings, nullptr);
  EXPECT_EQ(GetStr(3009), "");
  // After DoneStrings, IOErrorText falls back to its built-in English text.
  EXPECT_EQ(IOErrorText(2, "C.PAS"), "File C.PAS not found.");
}

TEST_F(StrResTest, FindsTheFileInAnyLetterCase) {
  writeStrings("strings.tvr");
  // A lower-case file name and a directory given with a trailing slash are both accepted.
  EXPECT_TRUE(LoadStringsFrom(dir.path() + "/"));
  EXPECT_EQ(GetStrFmt(3012, "X"), "X has been modified. Save?");
}

TEST_F(StrResTest, FailuresGiveTheirMessages) {
  const std::string tail = "Unable to load Strings from resource file STRINGS.TVR.";
  struct Case {
    const char *what;
    std::function<void(StrResTest &)> setUp;
    std::string message;
  } cases[] = {
      {"missing file", [](StrResTest &) {}, "File " + dir.path() + "/ STRINGS.TVR could not be found."},
      {"list of an unregistered type",
       [](StrResTest &t) {
         RegisterType(RStringCollection); // type 51 is written, but only 52 is loaded here
         TStringCollection c(1, 1);
         c.Insert("x");
         t.writeResource("STRINGS.TVR", c);
         // Unregistering the collection type afterwards leaves the file holding an object the
         // loader cannot match.
         UnregisterType(otStringCollection);
       },
       "TStringList not registered. " + tail},
      {"a directory in the file's place",
       [](StrResTest &t) { std::filesystem::create_directory(t.dir / "Strings.tvr"); },
       "Cannot initialize stream. " + tail},
      {"not a resource file", [](StrResTest &t) { writeFile(t.dir / "STRINGS.TVR", "just text\n"); }, tail},
      {"truncated", [](StrResTest &t) { writeFile(t.dir / "STRINGS.TVR", "FBPR\x10"); }, tail},
      {"no Strings key",
       [](StrResTest &t) {
         TStrListMaker m(1, 1);
         t.writeResource("STRINGS.TVR", m, "Other");
       },
       tail},
  };
  // Each case starts from an empty directory and must give exactly one report with the exact text.
  for (const Case &c : cases) {
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directory(dir.path());
    reported.clear();
    c.setUp(*this);
    EXPECT_FALSE(LoadStringsFrom(dir.path())) << c.what;
    EXPECT_EQ(Strings, nullptr) << c.what;
    ASSERT_EQ(reported.size(), 1u) << c.what;
    EXPECT_EQ(reported[0], c.message) << c.what;
  }
}

TEST_F(StrResTest, WritesAndReadsStringResources) {
  TStrListMaker maker(100, 10);
  maker.Put(5, "five");
  maker.Put(6, "");
  // The old contents must be replaced, or the read below would fail.
  writeFile(dir / "USER.TVR", "old contents");
  ASSERT_TRUE(WriteStringResource(dir / "USER.TVR", maker, 0));
  EXPECT_TRUE(reported.empty());
  // Preset to stError, so the check proves ReadStringResource writes the status.
  Integer status = stError;
  // Read back under a lower-case name, which must still find the upper-case file.
  std::unique_ptr<TStringList> list = ReadStringResource(dir / "user.tvr", &status);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(status, stOk);
  EXPECT_EQ(list->Get(5), "five");
  EXPECT_EQ(list->Index().size(), 1u);

  // A file that cannot be written is reported and nothing is left behind.
  EXPECT_FALSE(WriteStringResource(dir / "no/such/dir/X.TVR", maker, 0));
  EXPECT_EQ(reported.size(), 1u);

  // A missing file gives stInitError, plain text gives stReadError, and a resource without the
  // Strings key gives stOk with no list.
  struct Case {
    const char *what;
    std::string file;
    Integer status;
  } cases[] = {{"missing", dir / "MISSING.TVR", stInitError},
               {"not a resource file", dir / "TEXT.TVR", stReadError},
               {"no Strings in it", dir / "OTHER.TVR", stOk}};
  writeFile(dir / "TEXT.TVR", "some text");
  writeResource("OTHER.TVR", maker, "Other");
  for (const Case &c : cases) {
    EXPECT_EQ(ReadStringResource(c.file, &status), nullptr) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
}

TEST_F(StrResTest, ExecutableDirIsWhereTheTestProgramLives) {
  std::string exeDir = ExecutableDir();
  ASSERT_FALSE(exeDir.empty());
  EXPECT_EQ(exeDir.back(), '/');
  // The test program is expected to be named support_tests, in the directory ExecutableDir
  // returns.
  EXPECT_TRUE(std::filesystem::exists(exeDir + "support_tests"));
}

} // namespace
