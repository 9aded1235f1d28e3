/*
 * Tests the command lists: the standard commands, the user commands with their two value classes,
 * and the global counters that hand out new values. Ordinary user commands are numbered from 2000
 * up. Disableable ones, written with a leading &, take values from 130 to 255. Changing a
 * command's class renumbers it, and the fixture records each move through ReplaceCommandProc. The
 * last two tests check which parts of a design the move reaches.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RecordingDesign.h"
#include "ReportCapture.h"
#include "commands/Commands.h"

namespace {

using Strings = std::vector<std::string>;
using Moves = std::vector<std::pair<Word, Word>>;

// The old and new values passed to RecordMove since the last SetUp, oldest first.
Moves moves;
void RecordMove(Word oldValue, Word newValue) { moves.emplace_back(oldValue, newValue); }

// Every test starts with a new design's lists and records renumbering.
class Commands : public ::testing::Test {
protected:
  // ResetCommands runs first so each test sees a new design's lists. The hook is cleared in
  // TearDown so that tests outside this fixture record nothing here.
  void SetUp() override {
    ResetCommands();
    moves.clear();
    ReplaceCommandProc = RecordMove;
  }
  void TearDown() override { ReplaceCommandProc = nullptr; }
  ReportCapture report;
};

} // namespace

// A new design has 36 standard commands, cmUnknown among them at 65535, and one user command. The
// counters start just past cmAbout and at the bottom of the disableable range.
TEST_F(Commands, NewDesignLists) {
  EXPECT_EQ(StandardCommands.Count(), 36u);
  ASSERT_EQ(UserCommands.Count(), 1u);
  EXPECT_EQ(UserCommands.At(0).Name, "cmAbout");
  EXPECT_EQ(UserCommands.At(0).Value, 2000);
  EXPECT_EQ(NextHighCommand, 2001);
  EXPECT_EQ(NextLowCommand, 130);
  Word v = 0;
  EXPECT_TRUE(StandardCommands.LookupName("cmUnknown", v));
  EXPECT_EQ(v, 65535);
  EXPECT_TRUE(StandardCommands.LookupName("cmExitRecord", v));
  EXPECT_EQ(v, 17201);
  EXPECT_FALSE(StandardCommands.LookupName("cmquit", v)); // exact spelling
}

struct DefineCase {
  const char *text;
  Word value;
};

// Four user commands are added next to cmAbout, giving five: cmFirst, &cmLow, &cmLow2 and cmfirst.
// A standard name never becomes a user command, and an empty name gets 0 with no entry and no
// report.
TEST_F(Commands, DefineCommandTable) {
  const DefineCase cases[] = {
      {"cmQuit", 1},     // standard
      {"&cmQuit", 1},    // standard wins over "&", nothing added
      {"cmAbout", 2000}, // existing user command
      {"cmFirst", 2001}, // new ordinary
      {"&cmLow", 130},   // new disableable
      {"&cmLow2", 131},  //
      {"cmFirst", 2001}, // again: same value
      {"&cmLow", 130},   //
      {"cmfirst", 2002}, // names are case-sensitive
      {"&", 0},          // no name at all
      {"", 0},
  };
  for (const DefineCase &c : cases)
    EXPECT_EQ(UserCommands.DefineCommand(c.text), c.value) << c.text;
  EXPECT_EQ(UserCommands.Count(), 5u);
  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(report.messages().empty());
}

// Switching class gives a fresh value from the other class's counter and passes the move on.
// Switching back takes the next ordinary value, 2002, because 2001 was already used.
TEST_F(Commands, ChangingTheClassRenumbersEverywhere) {
  EXPECT_EQ(UserCommands.DefineCommand("cmOpenIt"), 2001);
  EXPECT_EQ(UserCommands.DefineCommand("&cmOpenIt"), 130);
  EXPECT_EQ(moves, (Moves{{2001, 130}}));
  EXPECT_EQ(UserCommands.FindCommandStr(130), "&cmOpenIt");
  EXPECT_EQ(UserCommands.FindValue(2001), nullptr);
  // And back: a new ordinary value, never the old one.
  EXPECT_EQ(UserCommands.DefineCommand("cmOpenIt"), 2002);
  EXPECT_EQ(moves, (Moves{{2001, 130}, {130, 2002}}));
  EXPECT_EQ(UserCommands.Count(), 2u);
}

// FindCommandStr puts & before disableable user names and CommandName does not. Both fall back to
// the standard commands. On a miss each gives one report and returns an empty string.
TEST_F(Commands, FindCommandStrAndCommandName) {
  UserCommands.AddCommand(130, "cmLow");
  EXPECT_EQ(UserCommands.FindCommandStr(130), "&cmLow");
  EXPECT_EQ(UserCommands.CommandName(130), "cmLow");
  EXPECT_EQ(UserCommands.FindCommandStr(2000), "cmAbout");
  EXPECT_EQ(UserCommands.FindCommandStr(10), "cmOK"); // standard: never "&"
  EXPECT_EQ(UserCommands.CommandName(240), "cmEditItem");
  EXPECT_TRUE(report.messages().empty());
  EXPECT_EQ(UserCommands.FindCommandStr(4321), "");
  EXPECT_EQ(UserCommands.CommandName(4321), "");
  EXPECT_EQ(report.messages(),
            (Strings{"Command not found -- FindCommandStr --", "Command not found -- FindCommandStr --"}));
}

// GetValue looks in both lists by exact name. On a miss it returns 0 with a report and adds
// nothing.
TEST_F(Commands, GetValue) {
  UserCommands.AddCommand(2005, "cmMine");
  EXPECT_EQ(UserCommands.GetValue("cmMine"), 2005);
  EXPECT_EQ(UserCommands.GetValue("cmCancel"), 11);
  EXPECT_TRUE(report.messages().empty());
  EXPECT_EQ(UserCommands.GetValue("cmNowhere"), 0);
  EXPECT_EQ(UserCommands.GetValue("&cmMine"), 0); // taken exactly as given
  EXPECT_EQ(report.messages(), (Strings{"Command cmNowhere not found -- TcmCollection.GetValue --",
                                        "Command &cmMine not found -- TcmCollection.GetValue --"}));
  EXPECT_EQ(UserCommands.Count(), 2u);
}

// AddCommand raises a counter only when the value is at or past it. 2005 moves the ordinary
// counter to 2006 and 140 moves the disableable one to 141, while 2002 changes nothing.
TEST_F(Commands, AddCommandMovesTheCounters) {
  UserCommands.AddCommand(2005, "cmA");
  UserCommands.AddCommand(140, "cmB");
  UserCommands.AddCommand(2002, "cmC"); // below the counter: counter stays
  EXPECT_EQ(UserCommands.DefineCommand("cmBrandNew"), 2006);
  EXPECT_EQ(UserCommands.DefineCommand("&cmNewLow"), 141);
  // A value listed twice keeps the first name, silently.
  UserCommands.AddCommand(2005, "cmDuplicate");
  EXPECT_EQ(UserCommands.FindCommandStr(2005), "cmA");
  EXPECT_TRUE(report.messages().empty());
}

// DeleteReferenc removes a user command. Among the values tried, 0 to 99 and 256 to 999 are passed
// over with no report. A missing value in 100 to 255, or from 1000 up (including the already
// removed 2005), gives a report.
TEST_F(Commands, UserDeleteReferenc) {
  UserCommands.AddCommand(2005, "cmA");
  UserCommands.DeleteReferenc(2005);
  EXPECT_EQ(UserCommands.FindValue(2005), nullptr);
  for (Word reserved : {0, 10, 99, 256, 500, 999})
    UserCommands.DeleteReferenc(reserved);
  EXPECT_TRUE(report.messages().empty());
  for (Word other : {100, 255, 1000, 2005})
    UserCommands.DeleteReferenc(other);
  EXPECT_EQ(report.messages(), Strings(4, "Command not found -- TcmCollection.DeleteReferenc --"));
}

// The editor set adds nine names, since cmSave and cmSaveAs already exist. A user definition of an
// editor name such as cmSearchAgain resolves to its standard value 84. Removing the set also drops
// cmSave and cmSaveAs, leaving 34.
TEST_F(Commands, EditorAndHelpCommands) {
  StandardCommands.AddEditorCommands();
  EXPECT_EQ(StandardCommands.Count(), 36u + 9u); // cmSave and cmSaveAs were there
  EXPECT_EQ(UserCommands.DefineCommand("cmSearchAgain"), 84);
  StandardCommands.RemoveEditorCommands();
  Word v;
  EXPECT_FALSE(StandardCommands.LookupName("cmSave", v));
  EXPECT_FALSE(StandardCommands.LookupName("cmSaveAs", v));
  EXPECT_FALSE(StandardCommands.LookupName("cmCut", v));
  EXPECT_EQ(StandardCommands.Count(), 34u);
  EXPECT_TRUE(report.messages().empty());

  StandardCommands.AddHelpCommands();
  EXPECT_TRUE(StandardCommands.LookupName("cmHelpOnHelp", v));
  EXPECT_EQ(v, 9103);
  StandardCommands.RemoveHelpCommands();
  EXPECT_FALSE(StandardCommands.LookupName("cmPreviousTopic", v));
  StandardCommands.RemoveHelpCommands(); // not there any more
  EXPECT_EQ(report.messages(), Strings(3, "Command not found -- TcmmainCollection.DeleteReferenc --"));
}

// ResetCommands also restores both counters, so the same names get the first value of each class
// again.
TEST_F(Commands, ResetRestoresANewDesign) {
  StandardCommands.AddEditorCommands();
  UserCommands.DefineCommand("cmX");
  UserCommands.DefineCommand("&cmY");
  ResetCommands();
  EXPECT_EQ(StandardCommands.Count(), 36u);
  EXPECT_EQ(UserCommands.Count(), 1u);
  EXPECT_EQ(UserCommands.DefineCommand("&cmY"), 130);
  EXPECT_EQ(UserCommands.DefineCommand("cmX"), 2001);
}

TEST_F(Commands, DisableableClassRunsOut) {
  // 126 values from 130 to 255; cmWijzigRecord (170) and friends are
  // standard commands but user commands may share their values.
  for (int i = 0; i < 126; ++i)
    EXPECT_EQ(UserCommands.DefineCommand("&cm" + std::to_string(i)), 130 + i);
  // Freeing 140 lets the next disableable definition reuse it before the class counts as full.
  UserCommands.DeleteReferenc(140);
  EXPECT_EQ(UserCommands.DefineCommand("&cmReuse"), 140); // a freed value of the class
  // Nothing left: the command still gets a value, an ordinary one, with a warning.
  EXPECT_EQ(UserCommands.DefineCommand("&cmMore"), 2001);
  ASSERT_EQ(report.messages().size(), 1u);
  EXPECT_EQ(report.messages()[0], "Warning: No free disableable command value left; cmMore gets 2001.");
  // Asking again for the "&" class keeps the value instead of churning.
  report.clear();
  EXPECT_EQ(UserCommands.DefineCommand("&cmMore"), 2001);
  // Falling back to an ordinary value is not a class change, so no move was passed on.
  EXPECT_TRUE(moves.empty());
}

// Adding 65534 pushes the counter to 65535, the value of cmUnknown. DefineCommand then gives the
// first free value above cmAbout instead: 2001, and 2002 once 2001 is taken.
TEST_F(Commands, HighCounterAtTheTop) {
  UserCommands.AddCommand(65534, "cmTop");
  EXPECT_EQ(NextHighCommand, 65535);
  EXPECT_EQ(UserCommands.DefineCommand("cmFollowing"), 2001); // never cmUnknown's 65535
  UserCommands.AddCommand(65535, "cmWrap");
  EXPECT_EQ(UserCommands.DefineCommand("cmAfter"), 2002);
}

// Renumbering passes the move to the main menu bar and to objects 1000 and 1001, in that order. It
// rewrites the command of every link that used 2001, while the link with 2000 keeps its command.
TEST(CommandRenumbering, ReachesMenuBarLinksObjectsAndStatusLine) {
  ResetCommands();
  RecordingDesign design;
  Word open = UserCommands.DefineCommand("cmOpenIt");
  design.objects.AddLink(1, open, design.second);
  design.objects.AddLink(design.first, open, design.second);
  design.objects.AddLink(design.first, 2000, design.first); // another command stays

  Word moved = UserCommands.DefineCommand("&cmOpenIt");
  ASSERT_EQ(moved, 130);
  EXPECT_EQ(RecordingDesign::Calls(),
            (std::vector<std::string>{"menubar command 2001->130", "object 1000 command 2001->130",
                                      "object 1001 command 2001->130"}));
  Word target = 0;
  EXPECT_TRUE(design.objects.FindLink(1, 130, target));
  EXPECT_EQ(target, design.second);
  EXPECT_TRUE(design.objects.FindLink(design.first, 130, target));
  EXPECT_FALSE(design.objects.FindLink(design.first, 2001, target));
  EXPECT_TRUE(design.objects.FindLink(design.first, 2000, target));
}

// With the frame routine installed, the status line is told about the move as well.
TEST(CommandRenumbering, FrameRoutineTakesOver) {
  ResetCommands();
  RecordingDesign design;
  RecordingDesign::InstallFrame();
  UserCommands.DefineCommand("cmOpenIt");
  UserCommands.DefineCommand("&cmOpenIt");
  // Each is told once, the status line as well.
  EXPECT_EQ(RecordingDesign::Calls(),
            (std::vector<std::string>{"menubar command 2001->130", "object 1000 command 2001->130",
                                      "object 1001 command 2001->130", "statusline command 2001->130"}));
}
