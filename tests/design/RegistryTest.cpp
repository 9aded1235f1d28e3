/*
 * Tests the kind hook registry, the kind words, the stage names and the unit lists used for
 * generated uses clauses. Errors go through ShowError into a local list that the fixture clears in
 * SetUp and restores in TearDown. Each test builds its own TObjectHooks or TUnitCol, so no global
 * state is shared beyond the report routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/ObjectHooks.h"
#include "design/UnitCol.h"
#include "source/CodeWriter.h"
#include "source/Stages.h"
#include "support/Report.h"

namespace {

std::vector<std::string> errors;
void captureError(const std::string &text, Word) { errors.push_back(text); }

struct Registry : ::testing::Test {
  void SetUp() override {
    errors.clear();
    ShowError = captureError;
  }
  void TearDown() override { ResetReportRoutines(); }
};

// Two creation functions whose addresses tell apart which one a Lookup returned.
std::unique_ptr<TDesignObject> first() { return std::make_unique<TDesignObject>(); }
std::unique_ptr<TDesignObject> second() { return nullptr; }

TEST_F(Registry, HooksSortedByKindWithoutDoubles) {
  TObjectHooks hooks;
  // A new hook table starts with a limit of 20 and grows by 10.
  EXPECT_EQ(hooks.Limit, 20);
  EXPECT_EQ(hooks.Delta, 10);
  for (Byte kind : {tvUserCode, tvDialog, tvMenuBar, tv3DDialog, tvWindow})
    EXPECT_TRUE(hooks.Insert(kind, first));
  // Inserting a kind a second time fails, reports one error and keeps the first function.
  EXPECT_FALSE(hooks.Insert(tvDialog, second));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Attempt to override already existing hook -- TObjectHooks.Insert --"}));
  EXPECT_EQ(hooks.Lookup(tvDialog), &first) << "the first creation function stays";
  EXPECT_EQ(hooks.Lookup(tvPopup), nullptr);
  EXPECT_EQ(hooks.Lookup(200), nullptr);
  std::vector<Byte> kinds;
  for (Integer i = 0; i < hooks.Count(); ++i)
    kinds.push_back(hooks.At(i).Kind);
  // The hooks were inserted in mixed order and are kept sorted by kind number.
  EXPECT_EQ(kinds, (std::vector<Byte>{tv3DDialog, tvDialog, tvMenuBar, tvUserCode, tvWindow}));
}

TEST_F(Registry, KindWords) {
  const char *words[] = {"tv3DDialog",        "tvApplication",   "tvCalculator", "tvCardApp",  "tvChDir",
                         "tvDialog",          "tvHelpWin",       "tvMenuBar",    "tvPopup",    "tvReporter",
                         "tvStandardFileBox", "tvTVToolFileBox", "tvTextView",   "tvUserCode", "tvWindow"};
  // A kind's number indexes the word list, and FindKindWord reverses that exactly; KindCount
  // itself has no word.
  for (Byte kind = 0; kind < KindCount; ++kind) {
    EXPECT_EQ(KindWord(kind), words[kind]);
    EXPECT_EQ(FindKindWord(words[kind]), kind);
  }
  EXPECT_EQ(KindWord(KindCount), "");
  // Matching is exact: a different case, extra or missing text, or an empty word all give -1.
  for (const char *word : {"tvdialog", "TVDIALOG", "tvDialogs", "tv", ""})
    EXPECT_EQ(FindKindWord(word), -1) << word;
}

TEST_F(Registry, StageNames) {
  const char *names[] = {"InterfaceConst",  "InterfaceType",        "InterfaceRec", "ImplementationCode",
                         "MainMenuBarCode", "ImplementationCodeVa", "SubProcCode",  "Called",
                         "ResourceCode",    "RegisterRecord",       "RegisterCode"};
  for (Byte stage = 0; stage < StageCount; ++stage) {
    EXPECT_EQ(StageName(stage), names[stage]);
    // Each stage name must fit within MaxStageName, and a stage past the last gives an empty name.
    EXPECT_LE(StageName(stage).size(), MaxStageName);
  }
  EXPECT_EQ(StageName(StageCount), "");
  EXPECT_EQ(RegisterCode, 10);
}

TEST_F(Registry, UnitLists) {
  TUnitCol units;
  units.AddUnit("Validate");
  units.AddUnit("KXValidate");
  units.AddUnit("Validate");
  units.AddUnit("validate"); // names are compared exactly
  // Each name counts its additions, and names differing only in case are separate entries.
  // UnitsText lists them in first-added order, separated by commas.
  EXPECT_EQ(units.UnitCount("Validate"), 2);
  EXPECT_EQ(units.UnitsText(), "Validate, KXValidate, validate");
  EXPECT_TRUE(units.LooseUnit("Validate"));
  EXPECT_EQ(units.UnitCount("Validate"), 1) << "added twice, released once: still used";
  EXPECT_TRUE(units.LooseUnit("Validate"));
  EXPECT_EQ(units.UnitCount("Validate"), 0);
  // Releasing once more than it was added fails and reports an internal error.
  EXPECT_FALSE(units.LooseUnit("Validate"));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Internal error: Unit Validate does not exist -- TUnitCol.LooseUnit --"}));
  units.AddUnit("Validate"); // comes back at the end
  TCodeWriter out;
  out.Write("uses ");
  units.WriteUnits(out);
  // Validate was removed at count 0, so adding it again puts it last. WriteUnits appends after the
  // writer's existing text.
  EXPECT_EQ(out.Text(), "uses KXValidate, validate, Validate");
  TUnitCol empty;
  // An empty list gives empty text, with no separator.
  EXPECT_EQ(empty.UnitsText(), "");
}

} // namespace
