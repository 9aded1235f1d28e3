/*
 * Checks ThcCollection, the table that maps help context numbers to an hcConstant name, a one-line
 * help text and a window text. A new collection already holds hcNoContext and the standard entries
 * in the language given to its constructor. Each test inserts user entries, then checks lookups,
 * edits, the free-number search and renumbering, both by return values and by the messages a
 * ReportCapture collects. Renumbering reports each moved base number through the global
 * ReplaceHelpCtxProc. ReplaceHook records those reports into a file-level list, and the
 * RecordingDesign tests check which parts of a design receive them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "../commands/RecordingDesign.h"
#include "../commands/ReportCapture.h"
#include "help/HelpContexts.h"

namespace {

using Strings = std::vector<std::string>;

// A collection holding only hcNoContext, the standard entries and the given
// user numbers (unnamed, no texts).
ThcCollection WithUserEntries(std::initializer_list<Word> numbers) {
  // The numbers go in as given; a number the collection already holds is refused by Insert with a
  // message.
  ThcCollection hc;
  for (Word n : numbers)
    hc.Insert(ThcItem{n, "", "", ""});
  return hc;
}

// Returns the context numbers in the collection's iteration order, so that a test can compare the
// list before and after a call and prove the call left every number in place.
std::vector<Word> Numbers(const ThcCollection &hc) {
  std::vector<Word> result;
  for (const ThcItem &item : hc)
    result.push_back(item.HelpCtx);
  return result;
}

} // namespace

TEST(ThcCollection, NewCollectionHoldsNoContextAndStandardEntries) {
  ThcCollection hc;
  ASSERT_NE(hc.Find(0), nullptr);
  EXPECT_EQ(hc.Find(0)->hcConstant, "hcNoContext");
  EXPECT_EQ(hc.Find(0)->HelpText, "");
  // One hcNoContext entry, the nine standard entries 1991 to 1999 that a new design's help section
  // lists, and 21 platform entries, among them 0xFF08 and 0xFF27.
  EXPECT_EQ(hc.Count(), 1u + 9u + 21u);
  // Platform entries carry names as well as texts, so lookups work both from a number and from a
  // name.
  EXPECT_EQ(hc.WritehcConstant(0xFF22), "hcCloseall");
  EXPECT_EQ(hc.FindhcConstant("hcExitRecord"), 1999);
}

// One constructor language and context number, with the one-line text that the standard table must
// give for that pair.
struct LanguageCase {
  Byte language;
  Word helpCtx;
  std::string text;
};
// Lets gtest name a failing case by its language and number instead of dumping the struct's raw
// bytes.
void PrintTo(const LanguageCase &c, std::ostream *os) { *os << int(c.language) << "/" << c.helpCtx; }

class StandardTexts : public ::testing::TestWithParam<LanguageCase> {};

// Languages 0 and 1 give the English texts and 2 gives the Dutch ones, but some entries keep one
// text in every language: 1996 is Dutch in language 1, and 0xFF24 stays English in language 2.
TEST_P(StandardTexts, TextFollowsLanguage) {
  const LanguageCase &c = GetParam();
  ThcCollection hc(c.language);
  EXPECT_EQ(hc.GetHelpText(c.helpCtx), c.text);
}

// The last case checks that entry 0 has an empty text.
INSTANTIATE_TEST_SUITE_P(
    EnglishAndDutch, StandardTexts,
    ::testing::Values(LanguageCase{0, 1991, "Accept the settings in this dialogbox"},
                      LanguageCase{1, 1991, "Accept the settings in this dialogbox"},
                      LanguageCase{2, 1991, "Accepteer de inhoud van deze dialoogbox"},
                      LanguageCase{2, 1992, "Sluit de dialoogbox zonder veranderingen te maken"},
                      LanguageCase{2, 1993, "Voer de actie uit"},
                      LanguageCase{2, 1994, "Voer de actie niet uit"},
                      LanguageCase{1, 1996, "Wijzig huidige kaart"}, // card box: Dutch in both
                      LanguageCase{1, 0xFF08, "Exit Application"},
                      LanguageCase{2, 0xFF08, "Be\x89indig applicatie"}, // code page 437
                      LanguageCase{2, 0xFF23, "Verander de grootte of positie van de actieve window"},
                      LanguageCase{2, 0xFF27, "Sluit de actieve window"},
                      LanguageCase{2, 0xFF24, "Enlarge or restore the size of the active window"},
                      LanguageCase{0, 0, ""}));

// After SetLanguage, ResetStandardHelpTexts rewrites the standard texts in the new language. This
// drops the earlier ReplaceHelpText change to 1991, but the user entry 2005 keeps its window text
// and the name hcOK still finds 1991.
TEST(ThcCollection, LanguageSwitchReplacesStandardTextsAndKeepsUserEntries) {
  ThcCollection hc(1);
  hc.Insert(ThcItem{2005, "hcMine", "my text", "my window"});
  hc.ReplaceHelpText(1991, "hcOK", "changed", "");
  hc.SetLanguage(2);
  hc.ResetStandardHelpTexts();
  EXPECT_EQ(hc.GetHelpText(1991), "Accepteer de inhoud van deze dialoogbox");
  EXPECT_EQ(hc.GetHelpText(0xFF27), "Sluit de actieve window");
  ASSERT_NE(hc.Find(2005), nullptr);
  EXPECT_EQ(hc.Find(2005)->HelpWin, "my window");
  EXPECT_EQ(hc.FindhcConstant("hcOK"), 1991);
  hc.SetLanguage(0);
  hc.ResetStandardHelpTexts();
  EXPECT_EQ(hc.GetHelpText(1991), "Accept the settings in this dialogbox");
  // The new collection's 31 entries plus the user's 2005, so switching language twice neither adds
  // nor drops entries.
  EXPECT_EQ(hc.Count(), 1u + 9u + 21u + 1u);
}

TEST(ThcCollection, InsertRefusesExistingNumber) {
  ReportCapture report;
  ThcCollection hc;
  // Insert returns false on a number that is already taken and reports the number, and the
  // existing entry keeps its name hcOK.
  EXPECT_FALSE(hc.Insert(ThcItem{1991, "hcOther", "x", ""}));
  EXPECT_EQ(report.messages(), Strings{"Internal error: trying to insert already existing HelpCtx (1991)."});
  EXPECT_EQ(hc.WritehcConstant(1991), "hcOK");
}

// RemoveHelpCtx acts only on numbers from 2000 to 3000 inclusive. The standard 1991 and the number
// 3001 are skipped without a message, while 2000 and 3000 are removed. A number inside that range
// that has no entry gets a message.
TEST(ThcCollection, RemoveHelpCtxOnlyInUserRange) {
  ReportCapture report;
  ThcCollection hc = WithUserEntries({2000, 3000, 3001});
  hc.RemoveHelpCtx(1991); // standard entry: ignored, no message
  hc.RemoveHelpCtx(3001); // above the range: ignored
  hc.RemoveHelpCtx(2000);
  hc.RemoveHelpCtx(3000);
  EXPECT_TRUE(report.messages().empty());
  EXPECT_NE(hc.Find(1991), nullptr);
  EXPECT_NE(hc.Find(3001), nullptr);
  EXPECT_EQ(hc.Find(2000), nullptr);
  EXPECT_EQ(hc.Find(3000), nullptr);
  hc.RemoveHelpCtx(2500);
  EXPECT_EQ(report.messages(), Strings{"Asked to remove non-existent HelpCtx 2500."});
  // The dialog's Del frees any entry, and its name with it.
  EXPECT_TRUE(hc.Free(1991));
  // Free removes any entry, standard ones too, and returns false once the number is gone; the
  // freed name then looks up as 0.
  EXPECT_FALSE(hc.Free(1991));
  EXPECT_EQ(hc.FindhcConstant("hcOK"), 0);
}

// The user numbers to insert into a new collection, and the number that FindFreeHelpCtx must
// return for them.
struct FreeCase {
  std::vector<Word> user;
  Word expected;
};
void PrintTo(const FreeCase &c, std::ostream *os) { *os << "expect " << c.expected; }

class FindFree : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FindFree, GivesTheHighestFreeNumberOfTheFirstGap) {
  ThcCollection hc;
  for (Word n : GetParam().user)
    hc.Insert(ThcItem{n, "", "", ""});
  size_t before = hc.Count();
  // Worked case: with 2000, 2001 and 2005 the first gap is 2002 to 2004, and its highest number,
  // 2004, is returned. With 2000 and 2001 there is no gap, so the number after them, 2002, is
  // returned. The number 1500 lies below 2000 and is passed over.
  EXPECT_EQ(hc.FindFreeHelpCtx(), GetParam().expected);
  EXPECT_EQ(hc.Count(), before); // the marker leaves nothing behind
}

// A lone 2998 leaves the gap 2000 to 2997, which gives 2997. With 2000 and 2999 the gap is 2001 to
// 2998, which gives 2998. A lone 3000 gives 2000, the same result as an empty collection.
INSTANTIATE_TEST_SUITE_P(Cases, FindFree,
                         ::testing::Values(FreeCase{{2000, 2001, 2005}, 2004}, FreeCase{{2000, 2001}, 2002},
                                           FreeCase{{}, 2000}, FreeCase{{2003}, 2002},
                                           FreeCase{{1500, 2000}, 2001},
                                           FreeCase{{3000}, 2000}, // a real entry 3000 is not the marker
                                           FreeCase{{2998}, 2997}, FreeCase{{2000, 2999}, 2998}));

// When 2000 to 2999 are all taken, the search goes above that range: it returns 3001 while 3000 is
// free, and 3002 once 3000 and 3001 are taken. The real entry at 3000 comes through the search
// with its name intact.
TEST(ThcCollection, FindFreeWhenUserRangeIsFull) {
  ThcCollection hc;
  for (Word n = 2000; n <= 2999; ++n)
    hc.Insert(ThcItem{n, "", "", ""});
  EXPECT_EQ(hc.FindFreeHelpCtx(), 3001);
  hc.Insert(ThcItem{3000, "hcReal", "", ""});
  hc.Insert(ThcItem{3001, "", "", ""});
  EXPECT_EQ(hc.FindFreeHelpCtx(), 3002);
  EXPECT_EQ(hc.WritehcConstant(3000), "hcReal");
}

TEST(ThcCollection, NewHelpCtx) {
  ThcCollection hc;
  // NewHelpCtx takes the number it returns, so the second call gets 2001.
  EXPECT_EQ(hc.NewHelpCtx(), 2000);
  EXPECT_EQ(hc.NewHelpCtx(), 2001);
  ThcCollection high = WithUserEntries({2500, 4000});
  // With 2500 taken, the next number is 2501; the entry at 4000 has no effect on the result.
  EXPECT_EQ(high.NewHelpCtx(), 2501);
  ThcCollection top = WithUserEntries({3000, 3001});
  EXPECT_EQ(top.NewHelpCtx(), 3002); // steps over a taken number
}

// An unnamed entry is written as its decimal number. A missing number is written as hcNoContext,
// with a message that names the number.
TEST(ThcCollection, WritehcConstant) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2005, "", "", ""});
  hc.Insert(ThcItem{2006, "hcMine", "", ""});
  EXPECT_EQ(hc.WritehcConstant(0), "hcNoContext");
  EXPECT_EQ(hc.WritehcConstant(2005), "2005"); // unnamed: the number
  EXPECT_EQ(hc.WritehcConstant(2006), "hcMine");
  EXPECT_TRUE(report.messages().empty());
  EXPECT_EQ(hc.WritehcConstant(2007), "hcNoContext");
  EXPECT_EQ(report.messages(), Strings{"HelpCtx 2007 not found -- ThcCollection.WritehcConstant --"});
}

// FindhcConstant compares names exactly and returns 0 without a message when nothing matches. When
// two entries share a name, the lower number wins even though it was inserted later.
// FindHelpCtxOfhcConstant also returns 0 on a miss, but it reports the miss.
TEST(ThcCollection, LookupByName) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2001, "hcTwin", "", ""});
  hc.Insert(ThcItem{2000, "hcTwin", "", ""});
  EXPECT_EQ(hc.FindhcConstant("hcTwin"), 2000); // the first in number order
  EXPECT_EQ(hc.FindhcConstant("hctwin"), 0);    // exact spelling
  EXPECT_EQ(hc.FindhcConstant(""), 0);
  EXPECT_EQ(hc.FindHelpCtxOfhcConstant("hcNoContext"), 0);
  EXPECT_EQ(hc.FindHelpCtxOfhcConstant("hcCancel"), 1992);
  EXPECT_TRUE(report.messages().empty());
  EXPECT_EQ(hc.FindHelpCtxOfhcConstant("hcMissing"), 0);
  EXPECT_EQ(report.messages(), Strings{"hcConstant hcMissing not found -- FindHelpCtxOfhcConstant --"});
}

// GetHelpNames copies the entry's text and name, and clears both outputs for 0 and for a missing
// number without any message. FindHelpWin sets the output to empty for 0. For a missing number it
// leaves the output as it was and reports it, and ReplaceHelpWin reports a missing number as well.
TEST(ThcCollection, GetHelpNamesAndHelpWin) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "hcA", "line", "window\r\ntext"});
  std::string text = "x", name = "y";
  hc.GetHelpNames(2000, text, name);
  EXPECT_EQ(text, "line");
  EXPECT_EQ(name, "hcA");
  hc.GetHelpNames(0, text, name);
  EXPECT_EQ(text + name, "");
  text = name = "x";
  hc.GetHelpNames(2999, text, name);
  EXPECT_EQ(text + name, "");

  std::string win = "unchanged";
  hc.FindHelpWin(2000, win);
  EXPECT_EQ(win, "window\r\ntext");
  hc.FindHelpWin(0, win);
  EXPECT_EQ(win, "");
  win = "unchanged";
  hc.FindHelpWin(2999, win);
  EXPECT_EQ(win, "unchanged");
  hc.ReplaceHelpWin(2999, "z");
  EXPECT_EQ(report.messages(),
            (Strings{"HelpCtx not found -- FindHelpWin --", "HelpCtx not found -- ReplaceHelpWin --"}));

  hc.ReplaceHelpWin(2000, std::string(3100, 'w')); // cut to the block size
  // A 3100-character window text is cut to MaxHelpWin characters, and an empty one clears the
  // window text.
  EXPECT_EQ(hc.Find(2000)->HelpWin.size(), MaxHelpWin);
  hc.ReplaceHelpWin(2000, "");
  EXPECT_EQ(hc.Find(2000)->HelpWin, "");
}

// ReplaceHelpText with a number picks its target by the name. The entry's own name changes only
// the texts. A new name renames the entry and frees the old name. Another entry's name sends the
// texts to that entry. An empty name leaves the entry unnamed. Every case returns the number of
// the entry that was changed.
TEST(ThcCollection, ReplaceHelpTextWithNumber) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "hcA", "a", ""});
  hc.Insert(ThcItem{2001, "hcB", "b", ""});

  EXPECT_EQ(hc.ReplaceHelpText(2000, "hcA", "a2", "w2"), 2000); // same name: texts only
  EXPECT_EQ(hc.Find(2000)->HelpText, "a2");
  EXPECT_EQ(hc.Find(2000)->HelpWin, "w2");

  EXPECT_EQ(hc.ReplaceHelpText(2000, "hcRenamed", "a3", ""), 2000); // a new name is taken
  EXPECT_EQ(hc.FindhcConstant("hcRenamed"), 2000);
  EXPECT_EQ(hc.FindhcConstant("hcA"), 0);
  // With a number given, an empty window argument clears the window text; this differs from a call
  // with number 0.
  EXPECT_EQ(hc.Find(2000)->HelpWin, "");

  // The name hcB belongs to 2001, so the texts go to 2001 and 2001 is returned, while entry 2000
  // keeps both its text and its name.
  EXPECT_EQ(hc.ReplaceHelpText(2000, "hcB", "redirected", "rw"), 2001); // another entry's name
  EXPECT_EQ(hc.Find(2001)->HelpText, "redirected");
  EXPECT_EQ(hc.Find(2000)->HelpText, "a3");
  EXPECT_EQ(hc.Find(2000)->hcConstant, "hcRenamed");

  EXPECT_EQ(hc.ReplaceHelpText(2000, "", "u", ""), 2000); // an empty name makes it unnamed
  EXPECT_EQ(hc.WritehcConstant(2000), "2000");
  EXPECT_TRUE(report.messages().empty());

  // A number that has no entry is reported and returned unchanged, and the name hcX is not
  // created.
  EXPECT_EQ(hc.ReplaceHelpText(2500, "hcX", "t", ""), 2500);
  EXPECT_EQ(report.messages(),
            Strings{"Internal error: HelpCtx not found -- ThcCollection.ReplaceHelpText --"});
  EXPECT_EQ(hc.FindhcConstant("hcX"), 0);
}

// With number 0 the name decides the target. An existing name updates that entry, and a new name
// makes a new entry at the free number, here 2001. No name and no text returns 0 and adds nothing,
// while a text alone makes an unnamed entry at the next free number, 2002.
TEST(ThcCollection, ReplaceHelpTextWithoutNumber) {
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "hcA", "a", "aw"});
  // A name that exists: its entry gets the texts; an empty window text keeps the old one.
  EXPECT_EQ(hc.ReplaceHelpText(0, "hcA", "new", ""), 2000);
  EXPECT_EQ(hc.Find(2000)->HelpText, "new");
  EXPECT_EQ(hc.Find(2000)->HelpWin, "aw");
  // A new name: a new entry at the free number.
  EXPECT_EQ(hc.ReplaceHelpText(0, "hcFresh", "f", "fw"), 2001);
  EXPECT_EQ(hc.Find(2001)->hcConstant, "hcFresh");
  EXPECT_EQ(hc.Find(2001)->HelpWin, "fw");
  // No name and no texts: nothing.
  size_t before = hc.Count();
  EXPECT_EQ(hc.ReplaceHelpText(0, "", "", ""), 0);
  EXPECT_EQ(hc.Count(), before);
  // No name but a text: a new unnamed entry.
  EXPECT_EQ(hc.ReplaceHelpText(0, "", "t", ""), 2002);
  EXPECT_EQ(hc.Find(2002)->hcConstant, "");
}

// If both texts are empty, ReplaceRangeHelpText changes nothing. Otherwise it writes both, so an
// empty window text clears the old window text. A missing number is reported.
TEST(ThcCollection, ReplaceRangeHelpText) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "a", "aw"});
  hc.ReplaceRangeHelpText(2000, "", ""); // both empty: nothing
  EXPECT_EQ(hc.Find(2000)->HelpText, "a");
  hc.ReplaceRangeHelpText(2000, "b", "");
  EXPECT_EQ(hc.Find(2000)->HelpText, "b");
  EXPECT_EQ(hc.Find(2000)->HelpWin, "");
  hc.ReplaceRangeHelpText(2600, "c", "");
  EXPECT_EQ(report.messages(), Strings{"HelpCtx not found -- ThcCollection.ReplaceRangeHelpText --"});
}

namespace {
// The pairs of old and new base numbers that renumbering reported, in call order.
std::vector<std::pair<Word, Word>> replaced;
void RecordReplace(Word oldHelpCtx, Word newHelpCtx) { replaced.emplace_back(oldHelpCtx, newHelpCtx); }

// Installs RecordReplace as ReplaceHelpCtxProc for one test and sets it back to nullptr on
// destruction, so no later test records into this list.
struct ReplaceHook {
  ReplaceHook() {
    replaced.clear();
    ReplaceHelpCtxProc = RecordReplace;
  }
  ~ReplaceHook() { ReplaceHelpCtxProc = nullptr; }
};
} // namespace

TEST(ThcCollection, InsertRangeGrowsInPlace) {
  ReplaceHook hook;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "zero", ""});
  hc.Insert(ThcItem{2001, "", "one", ""});
  // Grow the range of two to three, the new item in the middle.
  EXPECT_EQ(hc.InsertRangeHelpText(2000, 3, 1, "new", "nw"), 2000);
  EXPECT_EQ(hc.GetHelpText(2000), "zero");
  EXPECT_EQ(hc.GetHelpText(2001), "new");
  EXPECT_EQ(hc.Find(2001)->HelpWin, "nw");
  EXPECT_EQ(hc.GetHelpText(2002), "one");
  EXPECT_TRUE(replaced.empty());
}

TEST(ThcCollection, InsertRangeMovesWhenBlocked) {
  ReportCapture report;
  ReplaceHook hook;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "zero", ""});
  hc.Insert(ThcItem{2001, "", "one", ""});
  hc.Insert(ThcItem{2002, "hcOther", "other", ""});
  hc.Insert(ThcItem{2010, "", "ten", ""});
  hc.Insert(ThcItem{3500, "", "high", ""});
  // 2002 is taken: the range moves above 2010 and grows there, new item first.
  EXPECT_EQ(hc.InsertRangeHelpText(2000, 3, 0, "new", ""), 2011);
  EXPECT_EQ(hc.Find(2000), nullptr);
  EXPECT_EQ(hc.Find(2001), nullptr);
  EXPECT_EQ(hc.GetHelpText(2011), "new");
  EXPECT_EQ(hc.GetHelpText(2012), "zero");
  EXPECT_EQ(hc.GetHelpText(2013), "one");
  EXPECT_EQ(hc.GetHelpText(2002), "other");
  EXPECT_EQ(replaced, (std::vector<std::pair<Word, Word>>{{2000, 2011}}));
  EXPECT_TRUE(report.messages().empty());
}

TEST(ThcCollection, InsertRangeAtEnd) {
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "zero", ""});
  // A single entry grows to two with the new item last; 2001 is free, so nothing moves.
  EXPECT_EQ(hc.InsertRangeHelpText(2000, 2, 1, "last", ""), 2000);
  EXPECT_EQ(hc.GetHelpText(2001), "last");
  EXPECT_EQ(hc.GetHelpText(2000), "zero");
}

TEST(ThcCollection, InsertRangeWithMissingBase) {
  ReportCapture report;
  ThcCollection hc;
  hc.Insert(ThcItem{2001, "", "blocker", ""});
  std::vector<Word> before = Numbers(hc);
  // With no entry at the base number, the call reports the problem, returns the base and leaves
  // every number as it was.
  EXPECT_EQ(hc.InsertRangeHelpText(2000, 2, 1, "x", ""), 2000);
  EXPECT_EQ(report.messages(), Strings{"BaseHelpCtx not found -- ThcCollecton.InsertRangeHelpText --"});
  EXPECT_EQ(Numbers(hc), before);
}

TEST(ThcCollection, RenumberMovesEntryAndReferences) {
  ReportCapture report;
  ReplaceHook hook;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "hcA", "a", ""});
  hc.Insert(ThcItem{2001, "hcB", "b", ""});
  // Renumber moves the entry together with its name, and the move is reported as one pair.
  EXPECT_TRUE(hc.Renumber(2000, 2100));
  EXPECT_EQ(hc.FindhcConstant("hcA"), 2100);
  EXPECT_EQ(replaced, (std::vector<std::pair<Word, Word>>{{2000, 2100}}));
  // Onto a taken number, Renumber gives the same message that Insert gives and keeps the entry at
  // 2100.
  EXPECT_FALSE(hc.Renumber(2100, 2001)); // taken: refused, entry kept
  EXPECT_EQ(report.messages(), Strings{"Internal error: trying to insert already existing HelpCtx (2001)."});
  EXPECT_EQ(hc.FindhcConstant("hcA"), 2100);
}

TEST(HelpCtxRenumbering, ReachesMenuBarObjectsAndStatusLine) {
  // Destruction runs in reverse order, so this hook is destroyed last and resets
  // ReplaceHelpCtxProc to nullptr after InstallFrame has replaced it, which keeps the frame
  // routine from reaching later tests.
  ReplaceHook none; // the frame routine below replaces it
  RecordingDesign design;
  RecordingDesign::InstallFrame();
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "a", ""});
  hc.Insert(ThcItem{2001, "", "b", ""}); // blocks growing in place
  // 2001 blocks growth, so the one-entry range at 2000 moves to 2002, the first number above 2001,
  // and its new item goes to 2003.
  EXPECT_EQ(hc.InsertRangeHelpText(2000, 2, 1, "x", ""), 2002);
  EXPECT_TRUE(hc.Renumber(2001, 2500));
  // Each reported move reaches the menu bar, objects 1000 and 1001, and the status line, in that
  // order.
  EXPECT_EQ(RecordingDesign::Calls(),
            (std::vector<std::string>{"menubar helpctx 2000->2002", "object 1000 helpctx 2000->2002",
                                      "object 1001 helpctx 2000->2002", "statusline helpctx 2000->2002",
                                      "menubar helpctx 2001->2500", "object 1000 helpctx 2001->2500",
                                      "object 1001 helpctx 2001->2500", "statusline helpctx 2001->2500"}));
}

TEST(HelpCtxRenumbering, WithoutFrameRoutineTheObjectModelIsTold) {
  RecordingDesign design;
  ThcCollection hc;
  hc.Insert(ThcItem{2000, "", "a", ""});
  EXPECT_TRUE(hc.Renumber(2000, 2001));
  // Without InstallFrame, a move reaches the menu bar and the objects but not the status line.
  EXPECT_EQ(RecordingDesign::Calls(),
            (std::vector<std::string>{"menubar helpctx 2000->2001", "object 1000 helpctx 2000->2001",
                                      "object 1001 helpctx 2000->2001"}));
}
