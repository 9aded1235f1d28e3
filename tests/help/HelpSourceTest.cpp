/*
 * Tests the path from a help-context collection (ThcCollection) to its plain-text help source, and
 * from that source to a compiled help file and a constants unit. Each test works in its own
 * ScratchDir and creates a Capture, so error and warning reports collect in a shared list instead
 * of being shown. The tests write sources with WriteHelpSource or writeFile and compile them with
 * CompileHelpFile or CompileHelp. They then check the .PAS unit text and load topics from the .HLP
 * through THelpFile. Where a test checks two steps, it clears the shared list between them so each
 * expectation sees only its own messages.
 */
#include <gtest/gtest.h>

#include "../support/TestFiles.h"
#include "HelpCompilerTestUtil.h"
#include "help/HelpContexts.h"
#include "help/HelpSource.h"
#include "help/ProtectedStream.h"
#include "support/FileUtil.h"
#include "tv/FileStream.h"

namespace {

// Collects the report routines' messages without their final CR LF.
struct Capture {
  // Clears the shared list before redirecting both report routines, so messages left over from an
  // earlier test never reach this one's expectations.
  Capture() {
    CapturedHelpMessages().clear();
    ShowError = CaptureHelpMessage;
    ShowWarning = CaptureHelpMessage;
  }
  // Restores the report routines when the test scope ends, including when an ASSERT leaves the
  // test early.
  ~Capture() { ResetReportRoutines(); }
  const std::vector<std::string> &Messages() const { return CapturedHelpMessages(); }
};

// Builds an entry from a context number, a constant name and window text; an empty name lets tests
// check the generated hcH<number> names.
ThcItem Item(Word ctx, const std::string &name, const std::string &win) {
  ThcItem item;
  item.HelpCtx = ctx;
  item.hcConstant = name;
  item.HelpWin = win;
  return item;
}

// Reads the whole help file into a memory stream and asks THelpFile for one context; the tests
// treat an empty result as a missing topic.
std::unique_ptr<THelpTopic> TopicOf(const std::string &helpFile, Word ctx) {
  TMemoryStream s(readFile(helpFile));
  THelpFile f(s);
  return f.GetTopic(ctx);
}

// 1991 is a number the collection already names OK, so the source, the unit constant hcOK and the
// compiled topic all take that name without it being given.
TEST(HelpSource, OkTopicAndUnitLine) {
  ScratchDir dir;
  Capture cap;
  ThcCollection hc;
  hc.ReplaceHelpWin(1991, "Accepts the dialog.");
  ASSERT_TRUE(WriteHelpSource(dir / "APP.TXT", hc));
  // A topic is written as a ".topic Name = number" line, its text and an empty line, each ending
  // in CR LF.
  EXPECT_EQ(readFile(dir / "APP.TXT"), ".topic OK = 1991\r\nAccepts the dialog.\r\n\r\n");
  THelpCompileResult r = CompileHelpFile(dir / "APP.TXT");
  EXPECT_EQ(r.Errors, 0);
  EXPECT_TRUE(cap.Messages().empty());
  std::string unit = readFile(dir / "APP.PAS");
  EXPECT_NE(unit.find("unit APP;\r\n"), std::string::npos);
  EXPECT_NE(unit.find("\r\n  hcOK                   = 1991;\r\n"), std::string::npos);
  auto t = TopicOf(dir / "APP.HLP", 1991);
  ASSERT_TRUE(t);
  // The compiled topic text comes back with a trailing blank after the last word.
  EXPECT_EQ(TopicText(*t), "Accepts the dialog. ");
}

// 0xFF27 is 65319, a standard entry: it is compiled into the help file but gets no constant in the
// unit. The entries are inserted as 65319, 1992 and 2005, yet the source lists them as 1992, 2005,
// 65319, ordered by number.
TEST(HelpSource, StandardEntryCompiledWithoutUnitLine) {
  ScratchDir dir;
  Capture cap;
  ThcCollection hc;
  hc.ReplaceHelpWin(0xFF27, "Closes the active window.");
  hc.ReplaceHelpWin(1992, "Leaves the dialog.");
  hc.Insert(Item(2005, "", "An unnamed entry."));
  THelpCompileResult r = CompileHelp(dir / "APP.TXT", hc);
  EXPECT_EQ(r.Errors, 0);
  // The unnamed entry 2005 is written as H2005, and its constant becomes hcH2005.
  EXPECT_EQ(readFile(dir / "APP.TXT"), ".topic Cancel = 1992\r\nLeaves the dialog.\r\n\r\n"
                                       ".topic H2005 = 2005\r\nAn unnamed entry.\r\n\r\n"
                                       ".topic Close = 65319\r\nCloses the active window.\r\n\r\n");
  std::string unit = readFile(dir / "APP.PAS");
  EXPECT_EQ(unit.find("hcClose"), std::string::npos);
  EXPECT_NE(unit.find("  hcCancel               = 1992;"), std::string::npos);
  EXPECT_NE(unit.find("  hcH2005                = 2005;"), std::string::npos);
  ASSERT_TRUE(TopicOf(dir / "APP.HLP", 0xFF27));
  EXPECT_EQ(TopicText(*TopicOf(dir / "APP.HLP", 0xFF27)), "Closes the active window. ");
}

// The texts cover CR LF inside and at the end, runs of empty lines, a leading empty line, braces,
// a reference and bytes above 127; each must come back byte for byte after writing and reading.
TEST(HelpSource, HelpWindowTextSurvivesWriteAndRead) {
  ScratchDir dir;
  Capture cap;
  const std::vector<std::string> texts = {
      "One line",
      "Two\r\nlines",
      "Ends in a line end\r\n",
      "Empty lines\r\n\r\n\r\ninside and at the end\r\n\r\n",
      "  Indented {Ref:OK} and {{braces}} \x82\xB3\xFF",
      "\r\nStarts empty",
  };
  ThcCollection hc;
  for (size_t i = 0; i < texts.size(); ++i)
    hc.Insert(Item(Word(2000 + i), i % 2 ? "hcTopic" + std::to_string(i) : "", texts[i]));
  ASSERT_TRUE(WriteHelpSource(dir / "H.TXT", hc));
  ThcCollection back;
  ASSERT_TRUE(ReadHelpSource(dir / "h.txt", back)); // found whatever the letter case
  for (size_t i = 0; i < texts.size(); ++i) {
    const ThcItem *item = back.Find(Word(2000 + i));
    ASSERT_TRUE(item) << i;
    EXPECT_EQ(item->HelpWin, texts[i]) << i;
    EXPECT_EQ(item->hcConstant, i % 2 ? "hcTopic" + std::to_string(i) : "hcH" + std::to_string(2000 + i))
        << i;
  }
  EXPECT_TRUE(cap.Messages().empty());
  // Writing again keeps the old file as .BAK.
  ASSERT_TRUE(WriteHelpSource(dir / "H.TXT", back));
  EXPECT_TRUE(FileExists(dir / "H.BAK"));
}

// The hand-edited source has text before the first topic, directives in mixed case, leading
// blanks, a topic with "=" but no number, another with extra words around it, and a last topic
// with no empty line after it.
TEST(HelpSource, ReadingHandEditedSources) {
  ScratchDir dir;
  Capture cap;
  writeFile(dir / "H.TXT", "ignored before the first topic\n"
                           ".TOPIC First\n"
                           "first text\n"
                           "\n"
                           "  .Topic Second=\n"
                           "skipped text\n"
                           "x .topic Third  =  2100 trailing\n"
                           "third text, no empty line after it\n"
                           ".topic Fourth\n"
                           "fourth\n");
  ThcCollection hc;
  ASSERT_TRUE(ReadHelpSource(dir / "H.TXT", hc));
  EXPECT_TRUE(cap.Messages().empty());
  // Without "=" a topic takes the number after the one before it, from 3.
  ASSERT_TRUE(hc.Find(3));
  EXPECT_EQ(hc.Find(3)->hcConstant, "hcFirst");
  EXPECT_EQ(hc.Find(3)->HelpWin, "first text");
  // Third reads as 2100 even with a word before the directive and another after the number.
  ASSERT_TRUE(hc.Find(2100));
  EXPECT_EQ(hc.Find(2100)->hcConstant, "hcThird");
  EXPECT_EQ(hc.Find(2100)->HelpWin, "third text, no empty line after it");
  ASSERT_TRUE(hc.Find(2101));
  // Fourth has no "=", so it takes the number after Third: 2100 + 1 = 2101.
  EXPECT_EQ(hc.Find(2101)->HelpWin, "fourth");
  // "Second=" has no number, so no entry named hcSecond is made.
  EXPECT_EQ(hc.FindhcConstant("hcSecond"), 0);
  // A number the collection has keeps its name.
  writeFile(dir / "H.TXT", ".topic Whatever = 1991\r\nok text\r\n\r\n");
  ASSERT_TRUE(ReadHelpSource(dir / "H.TXT", hc));
  EXPECT_EQ(hc.Find(1991)->hcConstant, "hcOK");
  EXPECT_EQ(hc.Find(1991)->HelpWin, "ok text");
  // A text longer than a help window holds is cut, and the user is told.
  writeFile(dir / "H.TXT", ".topic Long = 2200\r\n" + std::string(3500, 'x') + "\r\n\r\n");
  ASSERT_TRUE(ReadHelpSource(dir / "H.TXT", hc));
  // 3500 characters are cut to the first 3000, and exactly one message names the topic.
  EXPECT_EQ(hc.Find(2200)->HelpWin, std::string(3000, 'x'));
  EXPECT_EQ(cap.Messages(), std::vector<std::string>{"Help text of topic Long is cut to 3000 characters."});
}

TEST(HelpSource, MissingFilesAreReported) {
  ScratchDir dir;
  Capture cap;
  ThcCollection hc;
  EXPECT_FALSE(ReadHelpSource(dir / "NONE.TXT", hc));
  // Reading a missing source reports once and returns false.
  EXPECT_EQ(cap.Messages(), std::vector<std::string>{"Helpfile " + (dir / "NONE.TXT") + " not found."});

  CapturedHelpMessages().clear();
  THelpCompileResult r = CompileHelpFile(dir / "NONE.TXT");
  EXPECT_EQ(r.Errors, 1);
  // Compiling a missing source counts one error, and its message has an empty location, hence the
  // two blanks after "Error:".
  EXPECT_EQ(cap.Messages(), std::vector<std::string>{"Error:  Could not find " + (dir / "NONE.TXT")});
  // Nothing to compile, nothing written.
  EXPECT_FALSE(std::filesystem::exists(dir / "NONE.PAS"));
  EXPECT_FALSE(std::filesystem::exists(dir / "NONE.HLP"));
}

// A design unit beside the help source (the designer names both after the
// application) is never replaced by the constants unit, nor is the help
// file touched then.
TEST(HelpSource, ADesignUnitBesideTheSourceIsKept) {
  // Checks that the golden file still begins with its design-unit marker, so the cases below
  // really put a design unit beside the source.
  const std::string design = readFile(std::string(VEXLO_GOLDEN_DIR) + "/source/new_help.PAS");
  ASSERT_EQ(design.compare(0, 8, "{@#Vexlo"), 0);
  const std::string oldHelp = "old help file";
  struct Case {
    const char *Name;
    bool WithSource;
    std::string Expected;
  } cases[] = {
      {"missing source", false, "Error:  Could not find "},
      {"source present", true, "Error: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ScratchDir dir;
    Capture cap;
    writeFile(dir / "DEMO.PAS", design);
    writeFile(dir / "DEMO.HLP", oldHelp);
    if (c.WithSource) writeFile(dir / "DEMO.TXT", ".topic Intro\r\nHello\r\n");
    THelpCompileResult r = CompileHelpFile(dir / "DEMO.TXT");
    EXPECT_EQ(r.Errors, 1);
    ASSERT_EQ(cap.Messages().size(), 1u);
    // rfind with position 0 tests only for the prefix; with a source present, the single error is
    // some message other than "Could not find".
    EXPECT_EQ(cap.Messages()[0].rfind(c.Expected, 0), 0u) << cap.Messages()[0];
    EXPECT_EQ(readFile(dir / "DEMO.PAS"), design);
    EXPECT_EQ(readFile(dir / "DEMO.HLP"), oldHelp);
  }
  // A constants unit of an earlier run is replaced as before.
  ScratchDir dir;
  Capture cap;
  writeFile(dir / "DEMO.TXT", ".topic Intro\r\nHello\r\n");
  // A file beginning "unit DEMO;" counts as an earlier constants unit, so the compile replaces it
  // and adds hcIntro.
  writeFile(dir / "DEMO.PAS", "unit DEMO;\r\n");
  EXPECT_EQ(CompileHelpFile(dir / "DEMO.TXT").Errors, 0);
  EXPECT_NE(readFile(dir / "DEMO.PAS").find("hcIntro"), std::string::npos);
}

// Running the same faulty source twice must give identical messages, so no state may carry over
// from one compilation to the next.
TEST(HelpSource, SecondCompilationGivesTheSameMessages) {
  ScratchDir dir;
  Capture cap;
  writeFile(dir / "S.TXT", ".topic A\r\nSee {B}\r\n.topc\r\nx\r\n.topic A\r\n{open\r\n");
  CompileHelpFile(dir / "S.TXT");
  std::vector<std::string> first = cap.Messages();
  CapturedHelpMessages().clear();
  CompileHelpFile(dir / "S.TXT");
  EXPECT_EQ(cap.Messages(), first);
  std::string hlp = dir / "S.HLP";
  EXPECT_EQ(first, (std::vector<std::string>{"Error: " + hlp + "(3): TOPIC expected",
                                             "Error: " + hlp + "(6): Unterminated topic reference.",
                                             "Error: " + hlp + "(6): Redefinition of A",
                                             "Warning: " + hlp + "(6): Unresolved forward reference \"B\""}));
}

TEST(HelpSource, OutputsThatFailLeaveNothingBehind) {
  ScratchDir dir;
  Capture cap;
  // The help file cannot be created: a directory stands in its place.
  writeFile(dir / "X.TXT", ".topic A\r\nx\r\n");
  // A directory at the help file's path makes creating it fail, which gives one error and no other
  // message.
  std::filesystem::create_directory(dir / "X.HLP");
  THelpCompileResult r = CompileHelpFile(dir / "X.TXT");
  EXPECT_EQ(r.Errors, 1);
  EXPECT_EQ(cap.Messages(), std::vector<std::string>{"Error:  Could not create " + (dir / "X.HLP")});

  // A source named like an output is not overwritten.
  CapturedHelpMessages().clear();
  writeFile(dir / "SRC.PAS", ".topic A\r\nx\r\n");
  // The unit for SRC.PAS would be SRC.PAS itself, so the compile reports an error instead of
  // writing over its own source.
  r = CompileHelpFile(dir / "SRC.PAS");
  EXPECT_EQ(r.Errors, 1);
  EXPECT_EQ(readFile(dir / "SRC.PAS"), ".topic A\r\nx\r\n");

  // An output stream that ends in error deletes its file when closed.
  CapturedHelpMessages().clear();
  std::vector<std::string> reported;
  {
    // The 1024-byte buffer is smaller than the 5000 bytes written, so the stream must also drop
    // data it has already flushed; the callback collects its report.
    TProtectedStream out(dir / "OUT.HLP", stCreate, 1024,
                         [&](const std::string &t) { reported.push_back(t); });
    out.WriteBytes(std::string(5000, 'x'));
    out.Error(stWriteError, 0);
    // After Error is set, Close returns false, deletes the file and reports once through the
    // callback.
    EXPECT_FALSE(out.Close());
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "OUT.HLP"));
  EXPECT_EQ(reported, std::vector<std::string>{"Disk full encountered writting file " + (dir / "OUT.HLP")});
  // One that ends well stays.
  {
    // With no callback and no error, Close returns true and the file keeps exactly what was
    // written.
    TProtectedStream out(dir / "GOOD.HLP", stCreate, 1024, nullptr);
    out.WriteBytes("abc");
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(readFile(dir / "GOOD.HLP"), "abc");
}

} // namespace
