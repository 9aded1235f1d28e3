/*
 * Tests TConstantCollection, which hands out numbers for names, and the key table, which maps key
 * names to key codes. Reports from the code under test are caught by ReportCapture so exact
 * messages can be compared. The key tests check the table's size, order and unique names, which
 * rows have a nonzero low byte, chosen codes, and round trips through KeyCodeOf and KeyNameOf. The
 * last test works on the global HistoryIDs and EditLineIDs and calls ResetConstants again at its
 * end, so later tests start with empty collections.
 */
#include <gtest/gtest.h>

#include <set>

#include "ReportCapture.h"
#include "commands/Constants.h"
#include "commands/KeyTable.h"

using Strings = std::vector<std::string>;

// Empty text gives 0 and a number in text gives itself, and neither adds an entry, so the
// collection is still empty. Each new name takes NextValue, which starts at 2000, and a known name
// returns its first value. Trace: hsFiles 2000, hsDirs 2001, hsFiles again 2000, hsfiles 2002,
// which leaves NextValue at 2003. NameOf falls back to decimal text for a value that has no name.
TEST(ConstantCollection, ValueOf) {
  ReportCapture report;
  TConstantCollection hs("hsXXXX");
  EXPECT_EQ(hs.ValueOf(""), 0);
  EXPECT_EQ(hs.ValueOf("5"), 5);
  EXPECT_TRUE(hs.Empty());
  EXPECT_EQ(hs.ValueOf("hsFiles"), 2000);
  EXPECT_EQ(hs.ValueOf("hsDirs"), 2001);
  EXPECT_EQ(hs.ValueOf("hsFiles"), 2000);
  EXPECT_EQ(hs.ValueOf("hsfiles"), 2002); // names are case-sensitive
  EXPECT_EQ(hs.NextValue, 2003);
  EXPECT_EQ(hs.NameOf(2001), "hsDirs");
  EXPECT_EQ(hs.NameOf(7), "7");
  EXPECT_TRUE(report.messages().empty());
}

// An empty name is refused with 0 and an internal error. A second name for a used value still
// returns that value, but it is reported as a duplicate and the first name is kept, so Count stays
// 1.
TEST(ConstantCollection, AddConstantMessages) {
  ReportCapture report;
  TConstantCollection id("idXXXX");
  EXPECT_EQ(id.AddConstant(10, ""), 0);
  EXPECT_EQ(id.AddConstant(10, "idName"), 10);
  EXPECT_EQ(id.AddConstant(10, "idOther"), 10);
  EXPECT_EQ(report.messages(),
            (Strings{"Internal error: attempt to insert empty identifier in idXXXX collection.",
                     "Attempt to insert duplicate value in collection idXXXX."}));
  EXPECT_EQ(id.Count(), 1u);
  EXPECT_EQ(id.NameOf(10), "idName");
}

TEST(KeyTable, HasTheRowsInOrder) {
  // ASSERT, not EXPECT, because the lines below index row 109 and loop up to KeyTableSize.
  ASSERT_EQ(KeyTableSize, 110u);
  EXPECT_STREQ(KeyTable[0].Name, "kbEsc");
  EXPECT_STREQ(KeyTable[109].Name, "kbNoKey");
  // Names are unique; every code but these rows' own has a zero low byte.
  std::set<std::string> names;
  const std::set<std::string> withLowByte = {"kbEsc",   "kbBack",      "kbCtrlBack",  "kbTab",
                                             "kbEnter", "kbCtrlEnter", "kbGrayMinus", "kbGrayPlus"};
  for (size_t i = 0; i < KeyTableSize; ++i) {
    EXPECT_TRUE(names.insert(KeyTable[i].Name).second) << KeyTable[i].Name;
    // Compares "low byte nonzero" with membership in withLowByte. A row outside the set with a
    // nonzero low byte fails, and so does a row inside it with a zero low byte.
    EXPECT_EQ((KeyTable[i].Code & 0xFF) != 0, withLowByte.count(KeyTable[i].Name) == 1) << KeyTable[i].Name;
  }
}

TEST(KeyTable, TellingRows) {
  struct Row {
    const char *name;
    Word code;
  };
  // Each row is checked both ways, from name to code and from code back to name.
  const Row rows[] = {{"kbEsc", 0x011B},       {"kbBack", 0x0E08},      {"kbCtrlBack", 0x0E7F},
                      {"kbTab", 0x0F09},       {"kbShiftTab", 0x0F00},  {"kbEnter", 0x1C0D},
                      {"kbCtrlEnter", 0x1C0A}, {"kbGrayMinus", 0x4A2D}, {"kbGrayPlus", 0x4E2B},
                      {"kbCtrlPrtSc", 0x7200}, {"kbCtrlRight", 0x7400}, {"kbNoKey", 0},
                      {"kbF1", 0x3B00},        {"kbAltX", 0x2D00},      {"kbAltF10", 0x7100},
                      {"kbAlt0", 0x8100},      {"kbCtrlPgUp", 0x8400},  {"kbShiftF10", 0x5D00}};
  for (const Row &r : rows) {
    EXPECT_EQ(KeyCodeOf(r.name), r.code) << r.name;
    EXPECT_EQ(KeyNameOf(r.code), r.name) << r.name;
  }
}

TEST(KeyTable, RoundTripAndCase) {
  for (size_t i = 0; i < KeyTableSize; ++i) {
    EXPECT_EQ(KeyNameOf(KeyCodeOf(KeyTable[i].Name)), KeyTable[i].Name);
    EXPECT_EQ(KeyCodeOf(KeyNameOf(KeyTable[i].Code)), KeyTable[i].Code);
  }
  // Name lookup ignores case. Unknown or empty names give 0xFFFF, and KeyNameOf gives an empty
  // string for a code without a row.
  EXPECT_EQ(KeyCodeOf("KBALTX"), 0x2D00);
  EXPECT_EQ(KeyCodeOf("kbaltx"), 0x2D00);
  EXPECT_EQ(KeyCodeOf("kbAltBack"), 0xFFFF);
  EXPECT_EQ(KeyCodeOf(""), 0xFFFF);
  EXPECT_EQ(KeyNameOf(0x0800), ""); // Alt+Backspace has no row
  EXPECT_EQ(KeyNameOf(0xFFFF), "");
}

TEST(ConstantCollection, MarkerWordsAndReset) {
  EXPECT_EQ(ConstantCollectionOf("HSXXXX"), &HistoryIDs);
  EXPECT_EQ(ConstantCollectionOf("idXXXX"), &EditLineIDs);
  EXPECT_EQ(ConstantCollectionOf("HELP"), nullptr);
  HistoryIDs.ValueOf("hsA");
  EditLineIDs.ValueOf("idA");
  // Clears both global collections and restarts numbering, so idB gets 2000 even though idA held
  // it before.
  ResetConstants();
  EXPECT_TRUE(HistoryIDs.Empty());
  EXPECT_EQ(EditLineIDs.ValueOf("idB"), 2000);
  ResetConstants();
}
