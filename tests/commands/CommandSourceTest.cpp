/*
 * Tests the Pascal text form of two kinds of list: the user command constants under the
 * application's marker, and named constant collections under their own markers. Writing goes
 * through a code writer. Reading opens a scanner at the marker, and each test checks the token the
 * reader leaves behind, as the "kind:text" string that NextTokenText returns. Every test starts
 * from a new design's commands, closes the scanner afterwards and compares captured reports
 * exactly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ReportCapture.h"
#include "ScannerInput.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "source/CodeWriter.h"

using Strings = std::vector<std::string>;

namespace {

class CommandSource : public ::testing::Test {
protected:
  // ResetCommands gives each test a new design's lists, so cmAbout (2000) is present unless the
  // test clears it.
  void SetUp() override { ResetCommands(); }
  void TearDown() override { CloseScanner(); }
  ReportCapture report;
};

// Returns the text that WriteCommandBlock produces under the given application name.
std::string CommandBlock(const std::string &appName) {
  TCodeWriter out;
  WriteCommandBlock(out, appName);
  return out.Text();
}

} // namespace

// The block lists commands by value, not by the order they were defined. So the disableable
// cmToggle (130) comes before cmAbout, and the & that marks its class is not written.
TEST_F(CommandSource, WritesBlockInValueOrder) {
  UserCommands.DefineCommand("cmOpenFile");
  UserCommands.DefineCommand("&cmToggle");
  EXPECT_EQ(CommandBlock("Demo"), "{@#Demo#@}\r\n"
                                  "  cmToggle = 130;\r\n"
                                  "  cmAbout = 2000;\r\n"
                                  "  cmOpenFile = 2001;\r\n"
                                  "\r\n");
}

// With no commands, not even the marker line is written.
TEST_F(CommandSource, EmptyListWritesNothing) {
  UserCommands.Clear();
  EXPECT_EQ(CommandBlock("Demo"), "");
}

// Reading stops at the next marker and leaves it unread. The counters continue past the highest
// value read in each class, 2005 and 140, so the next definitions get 2006 and 141. A value in the
// low range is read back as disableable (&cmLow).
TEST_F(CommandSource, ReadsBlockAndStopsAtNextMarker) {
  OpenAtMarker("{@#Demo#@}\r\n"
               "  cmAbout = 2000;\r\n"
               "  cmLater = 2005;\r\n"
               "  cmLow = 140;\r\n"
               "\r\n"
               "{@#tvMenuBar 1#@}\r\n");
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(NextTokenText(), "7:{@#"); // the marker is left for the walk
  EXPECT_EQ(UserCommands.Count(), 3u);
  EXPECT_EQ(UserCommands.FindCommandStr(140), "&cmLow");
  EXPECT_EQ(UserCommands.DefineCommand("cmNewer"), 2006);
  EXPECT_EQ(UserCommands.DefineCommand("&cmLower"), 141);
  EXPECT_TRUE(report.messages().empty());
}

// const and type end the block as well, matched without regard to case, as TYPE shows.
TEST_F(CommandSource, BlockEndsAtConstOrType) {
  for (const char *end : {"const", "type", "TYPE"}) {
    OpenAtMarker(std::string("{@#Demo#@}\n  cmA = 2001;\n") + end + "\n  hsX = 5;\n");
    ReadAppConst();
    EXPECT_EQ(NextTokenText(), "3:HSX") << end; // the keyword is taken, what follows is not
    CloseScanner();
  }
  EXPECT_TRUE(report.messages().empty());
}

// Only cmA, cmF and cmG are kept; cmF is kept despite its missing semicolon. The whole list of
// eight reports is compared at once, so the count of reports per faulty line is fixed by this
// test.
TEST_F(CommandSource, UnexpectedInput) {
  OpenAtMarker("{@#Demo#@}\n"
               "  cmA = 2001;\n"
               "  42;\n"          // not a name
               "  cmB = cmC;\n"   // no number
               "  cmD 2003;\n"    // no "="
               "  cmE = 99999;\n" // not a 16-bit value
               "  cmF = 2004\n"   // no ";": the next line still counts
               "  cmG = 2006;\n"
               "{@#Help#@}\n");
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(NextTokenText(), "7:{@#");
  EXPECT_EQ(report.messages(), Strings(8, "Unexpected input -- ReadAppConst --"));
  EXPECT_EQ(UserCommands.CommandName(2001), "cmA");
  EXPECT_EQ(UserCommands.CommandName(2004), "cmF");
  EXPECT_EQ(UserCommands.CommandName(2006), "cmG");
  EXPECT_EQ(UserCommands.Count(), 3u);
}

// The unit's links carry a command's name: a second command of the same
// name is refused, so that no link changes its command on the next read.
TEST_F(CommandSource, ANameStandsForOneCommand) {
  // The first definition of cmA wins. 2001 under the same name is refused with a single report,
  // and repeating 130 for cmA is accepted silently.
  OpenAtMarker("{@#Demo#@}\n  cmA = 130;\n  cmA = 2001;\n  cmA = 130;\n  cmB = 2002;\n{@#Help#@}\n");
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(report.messages(), Strings{"Command cmA defined twice -- ReadAppConst --"});
  EXPECT_EQ(UserCommands.CommandName(130), "cmA");
  EXPECT_EQ(UserCommands.CommandName(2001), "");
  EXPECT_EQ(UserCommands.Count(), 2u);
}

// Input that ends inside a definition ends the block with one report and keeps the commands read
// before it.
TEST_F(CommandSource, EndOfInputEndsTheBlock) {
  OpenAtMarker("{@#Demo#@}\n  cmA = 2001;\n  cmB =");
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(UserCommands.Count(), 1u);
  EXPECT_EQ(report.messages(), Strings{"Unexpected input -- ReadAppConst --"});
}

// Forty commands of both classes are written, read back into emptied lists and written again; the
// two texts must match exactly.
TEST_F(CommandSource, RoundTripIsByteExact) {
  // i % 3 is 0 for i = 0, 3, 6 and so on, so every third name starting with the first is
  // disableable.
  for (int i = 0; i < 40; ++i)
    UserCommands.DefineCommand((i % 3 ? "cmUser" : "&cmLow") + std::to_string(i));
  std::string first = CommandBlock("MyApp");
  OpenAtMarker(first + "{@#Stage InterfaceType#@}\r\n");
  ResetCommands();
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(CommandBlock("MyApp"), first);
  EXPECT_TRUE(report.messages().empty());
}

// ---- constant collections

namespace {
std::string ConstantBlock(const TConstantCollection &c) {
  TCodeWriter out;
  c.WriteConstants(out);
  return out.Text();
}
} // namespace

// ValueOf hands out new values from 2000 upward in the order asked, but the block is written by
// value, so hsEarly (17) comes first.
TEST_F(CommandSource, ConstantsWrittenUnderTheirMarker) {
  TConstantCollection hs("hsXXXX");
  EXPECT_EQ(ConstantBlock(hs), ""); // empty: not even the marker
  hs.ValueOf("hsFiles");
  hs.ValueOf("hsDirs");
  hs.AddConstant(17, "hsEarly");
  EXPECT_EQ(ConstantBlock(hs), "{@#hsXXXX#@}\r\n"
                               "const\r\n"
                               "  hsEarly = 17;\r\n"
                               "  hsFiles = 2000;\r\n"
                               "  hsDirs = 2001;\r\n"
                               "\r\n");
}

// After reading, ValueOf continues from the highest value read: 2010 is followed by 2011.
TEST_F(CommandSource, ConstantsRoundTripAndNextValue) {
  TConstantCollection id("idXXXX");
  id.AddConstant(2003, "idName");
  id.AddConstant(2010, "idDate");
  std::string text = ConstantBlock(id);
  OpenAtMarker(text + "{@#Stage InterfaceType#@}\r\n");
  TConstantCollection back("idXXXX");
  back.ReadConstants();
  EXPECT_EQ(NextTokenText(), "7:{@#");
  EXPECT_EQ(ConstantBlock(back), text);
  EXPECT_EQ(back.ValueOf("idNew"), 2011);
  EXPECT_TRUE(report.messages().empty());
}

struct ConstantReadCase {
  const char *body; // after "{@#hsXXXX#@}\nconst\n"
  std::vector<std::string> messages;
  size_t count;     // constants read
  const char *next; // the token the reader left
};

TEST_F(CommandSource, ConstantReadErrors) {
  // Each case reads one body and checks the report, how many constants were kept and where reading
  // stopped. A malformed line stops reading at its semicolon (25:;). A missing semicolon leaves
  // reading at the next line's "=". implementation and var end the block without error and are
  // left as the next token. A duplicate value is reported and skipped, and reading goes on to the
  // end (0:).
  const ConstantReadCase cases[] = {
      {"  hsA = 2000;\n  hsB 2001;\n  hsC = 2002;\n",
       {"= expected -- TConstantCollection.Read --"},
       1,
       "25:;"},
      {"  hsA = hsB;\n  hsC = 2002;\n", {"= expected -- TConstantCollection.Read --"}, 0, "25:;"},
      {"  hsA = 70000;\n", {"= expected -- TConstantCollection.Read --"}, 0, "25:;"},
      {"  hsA = 2000\n  hsB = 2001;\n", {"SEMICOLON expected -- TConstantCollection.Read --"}, 1, "14:="},
      {"  'text';\n  hsB = 2001;\n", {"Identifier expected while reading constants"}, 0, "25:;"},
      {"  hsA = 2000;\nimplementation\n", {}, 1, "4:IMPLEMENTATION"},
      {"  hsA = 2000;\nvar\n", {}, 1, "11:VAR"},
      {"  hsA = 2000;\n{@#idXXXX#@}\n", {}, 1, "7:{@#"},
      {"  hsA = 2000;\n  hsB = 2000;\n  hsC = 2001;\n",
       {"Attempt to insert duplicate value in collection hsXXXX."},
       2,
       "0:"},
      {"  hsA = 2000;", {}, 1, "0:"},
  };
  for (const ConstantReadCase &c : cases) {
    // Clearing the capture makes each case's messages stand alone.
    report.clear();
    OpenAtMarker(std::string("{@#hsXXXX#@}\nconst\n") + c.body);
    TConstantCollection hs("hsXXXX");
    hs.ReadConstants();
    EXPECT_EQ(report.messages(), c.messages) << c.body;
    EXPECT_EQ(hs.Count(), c.count) << c.body;
    EXPECT_EQ(NextTokenText(), c.next) << c.body;
    CloseScanner();
  }
}

// Without a const line no constant is read: the reader either runs to the end of the input or
// stops at the next marker.
TEST_F(CommandSource, ConstantsWithoutConst) {
  TConstantCollection hs("hsXXXX");
  OpenAtMarker("{@#hsXXXX#@}\n  hsA = 2000;\n");
  hs.ReadConstants(); // the input ends before any "const"
  EXPECT_TRUE(hs.Empty());
  OpenAtMarker("{@#hsXXXX#@}\n  hsA = 2000;\n{@#idXXXX#@}\nconst\n  idA = 5;\n");
  hs.ReadConstants(); // stops at the next marker instead of reading its block
  EXPECT_TRUE(hs.Empty());
  EXPECT_EQ(NextTokenText(), "7:{@#");
  EXPECT_TRUE(report.messages().empty());
}

TEST_F(CommandSource, ConstantCounterAfterTopValue) {
  TConstantCollection hs("hsXXXX");
  OpenAtMarker("{@#hsXXXX#@}\nconst\n  hsTop = 65535;\n  hsOne = 1;\n");
  hs.ReadConstants();
  // hsOne already holds 1, which together with the skipped 0 is why the wrapped counter arrives at
  // 2.
  EXPECT_EQ(hs.ValueOf("hsNew"), 2); // wraps, stepping over 0 and 1
  EXPECT_TRUE(report.messages().empty());
}

// 5100 definitions must be written, read back and rewritten identically within five seconds.
// cmAbout holds 2000, so cmUser0 gets 2001, cmUser4999 gets 2001 + 4999 = 7000, and the next
// definition gets 7001.
TEST_F(CommandSource, FiveThousandCommandsDefineWriteAndRead) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5000; ++i)
    UserCommands.DefineCommand("cmUser" + std::to_string(i));
  for (int i = 0; i < 100; ++i)
    UserCommands.DefineCommand("&cmLow" + std::to_string(i));
  std::string first = CommandBlock("Big");
  OpenAtMarker(first + "{@#Help#@}\r\n");
  ResetCommands();
  UserCommands.Clear();
  ReadAppConst();
  EXPECT_EQ(CommandBlock("Big"), first);
  EXPECT_EQ(UserCommands.GetValue("cmUser4999"), 2000 + 5000);
  EXPECT_EQ(UserCommands.DefineCommand("cmOneMore"), 7001);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(report.messages().empty());
}
