/*
 * Tests how start options are read from an environment string and from command-line words into
 * screen, mouse, debug and start-file settings, or into a Help or Unknown outcome. The helper
 * parse runs ReadStartOptions once and gathers its outcome, its options and the word that stopped
 * reading. The table test reads environment words before command-line words, so an option given
 * later in that order overrides an earlier one. Further tests cover splitting the environment
 * string, mapping the options onto a screen mode value, and the fixed rejection and help texts.
 */
#include <gtest/gtest.h>

#include "shell/Options.h"

namespace {
// Holds the three results of one ReadStartOptions call, so each table row can be checked in one
// place.
struct Parsed {
  TOptionOutcome outcome;
  TStartOptions options;
  std::string word;
};

Parsed parse(const std::string &env, const std::vector<std::string> &args) {
  // A fresh Parsed for each call, so no case sees settings left over from an earlier case.
  Parsed p;
  p.outcome = ReadStartOptions(env, args, p.options, p.word);
  return p;
}
} // namespace

TEST(Options, TableOfWords) {
  struct Case {
    std::string env;
    std::vector<std::string> args;
    TOptionOutcome outcome;
    std::string word; // the word that ended reading
    // The expected settings are compared only when the outcome is Continue.
    bool blackWhite, font8x8, graphicMouse;
    Word debugFlags;
    std::string startFile;
  };
  using O = TOptionOutcome;
  // Expected stopping words are given in normalised spelling, uppercased with a leading "-" turned
  // into "/", so "-q" stops as "/Q" and "/h" as "/H".
  const Case cases[] = {
      {"", {}, O::Continue, "", false, false, false, 0, ""},
      // Help: any word inside "/?/H/h", in any case, "-" for "/".
      {"", {"/?"}, O::Help, "/?", false, false, false, 0, ""},
      {"", {"/h"}, O::Help, "/H", false, false, false, 0, ""},
      {"", {"-H"}, O::Help, "/H", false, false, false, 0, ""},
      {"", {"/"}, O::Help, "/", false, false, false, 0, ""},
      {"", {"?"}, O::Help, "?", false, false, false, 0, ""},
      {"", {"/?/H"}, O::Help, "/?/H", false, false, false, 0, ""},
      // Unknown options end reading; later words are not looked at.
      {"", {"/Q", "/?"}, O::Unknown, "/Q", false, false, false, 0, ""},
      {"", {"-q"}, O::Unknown, "/Q", false, false, false, 0, ""},
      {"", {"/HELP"}, O::Unknown, "/HELP", false, false, false, 0, ""},
      {"", {"/D"}, O::Unknown, "/D", false, false, false, 0, ""},
      {"", {"/DX"}, O::Unknown, "/DX", false, false, false, 0, ""},
      {"", {"/D70000"}, O::Unknown, "/D70000", false, false, false, 0, ""},
      // Screen and mouse options; the last occurrence counts.
      {"", {"-bw"}, O::Continue, "", true, false, false, 0, ""},
      {"", {"/50"}, O::Continue, "", false, true, false, 0, ""},
      {"", {"/50", "/25"}, O::Continue, "", false, false, false, 0, ""},
      {"", {"/gm"}, O::Continue, "", false, false, true, 0, ""},
      {"", {"/GM", "/NGM"}, O::Continue, "", false, false, false, 0, ""},
      {"", {"/D1"}, O::Continue, "", false, false, false, 1, ""},
      {"", {"/d$10"}, O::Continue, "", false, false, false, 16, ""},
      // The environment first, then the command line.
      {"/50", {"/25"}, O::Continue, "", false, false, false, 0, ""},
      {"/25", {"/50"}, O::Continue, "", false, true, false, 0, ""},
      {"  /gm   /d3 ", {"/NGM"}, O::Continue, "", false, false, false, 3, ""},
      {"/q", {"/?"}, O::Unknown, "/Q", false, false, false, 0, ""},
      {"/?", {"/Q"}, O::Help, "/?", false, false, false, 0, ""},
      {"DESIGN", {}, O::Continue, "", false, false, false, 0, "DESIGN.PAS"},
      // File names: ".PAS" by default, their own spelling kept, the last one counts.
      {"", {"x"}, O::Continue, "", false, false, false, 0, "x.PAS"},
      {"", {"X.TXT"}, O::Continue, "", false, false, false, 0, "X.TXT"},
      {"", {"one.pas", "Two"}, O::Continue, "", false, false, false, 0, "Two.PAS"},
      {"", {"dir.v2/prog"}, O::Continue, "", false, false, false, 0, "dir.v2/prog.PAS"},
      {"", {"/home/ann/design"}, O::Continue, "", false, false, false, 0, "/home/ann/design.PAS"},
      {"", {"/BW", "a.pas", "/50"}, O::Continue, "", true, true, false, 0, "a.pas"},
      {"", {""}, O::Continue, "", false, false, false, 0, ""},
  };
  for (const Case &c : cases) {
    // Names the inputs in every failure message, because a single loop checks all rows.
    std::string where = "env '" + c.env + "' args";
    for (const std::string &a : c.args)
      where += " '" + a + "'";
    Parsed p = parse(c.env, c.args);
    EXPECT_EQ(p.outcome, c.outcome) << where;
    // On Help or Unknown only the stopping word is compared; the options are skipped because
    // reading ended early.
    if (p.outcome != TOptionOutcome::Continue) {
      EXPECT_EQ(p.word, c.word) << where;
      continue;
    }
    EXPECT_EQ(p.options.blackWhite, c.blackWhite) << where;
    EXPECT_EQ(p.options.font8x8, c.font8x8) << where;
    EXPECT_EQ(p.options.graphicMouse, c.graphicMouse) << where;
    EXPECT_EQ(p.options.debugFlags, c.debugFlags) << where;
    EXPECT_EQ(p.options.startFile, c.startFile) << where;
  }
}

TEST(Options, EnvironmentWordsAreCutAtBlanks) {
  // Runs of blanks separate words, and leading and trailing blanks yield no empty words.
  EXPECT_EQ(EnvironmentWords("  /50   /BW x "), (std::vector<std::string>{"/50", "/BW", "x"}));
  EXPECT_TRUE(EnvironmentWords("   ").empty());
  EXPECT_TRUE(EnvironmentWords("").empty());
}

// The 0x0100 bit follows font8x8; blackWhite turns a low byte of 0x03 or 0x07 into 0x02, and with
// both options off 0x0107 becomes 0x0002.
TEST(Options, ScreenMode) {
  TStartOptions o;
  EXPECT_EQ(ApplyScreenOptions(0x0103, o), 0x0003); // /25 is the default: the font bit is cleared
  o.font8x8 = true;
  EXPECT_EQ(ApplyScreenOptions(0x0003, o), 0x0103);
  o.blackWhite = true;
  EXPECT_EQ(ApplyScreenOptions(0x0003, o), 0x0102);
  o.font8x8 = false;
  EXPECT_EQ(ApplyScreenOptions(0x0107, o), 0x0002);
}

TEST(Options, FixedTexts) {
  EXPECT_EQ(RejectionLine("/Q"), "Your commandline option (/Q) was not recognized.");
  const auto &help = HelpScreenLines();
  // The help text has a fixed number of lines, so lines can be checked by index, such as the
  // welcome line at 1 and the /h entry at 12.
  ASSERT_EQ(help.size(), 18u);
  EXPECT_EQ(help[1], "Welcome to Vexlo. Vexlo is a prototype generator for Turbo Pascal 7.0");
  EXPECT_EQ(help[12], "* /h        - this help screen");
}
