/*
 * Checks how ThcCollection writes its entries as a help section of source text and reads them back
 * through the scanner. Section calls WriteHelpSection and collects each entry's number and
 * one-line text into an optional map. ReadBack opens the scanner at the marker, calls
 * ReadHelpSection, and then fills the texts from that map through TakeHelpTexts, since the section
 * lines carry no texts. Messages go to the fixture's ReportCapture, and the scanner is closed
 * after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "../commands/ReportCapture.h"
#include "../commands/ScannerInput.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"

using Strings = std::vector<std::string>;

namespace {

class HelpSection : public ::testing::Test {
protected:
  // Closes the scanner even when an assertion fails; the loop tests also close it per case,
  // because each ReadBack opens it again.
  void TearDown() override { CloseScanner(); }
  ReportCapture report;
};

// With no map given, the texts passed to the callback are dropped.
std::string Section(const ThcCollection &hc, std::map<Word, std::string> *strings = nullptr) {
  TCodeWriter out;
  hc.WriteHelpSection(out, [strings](Word key, const std::string &text) {
    if (strings) (*strings)[key] = text;
  });
  return out.Text();
}

// Reads a section the way the source reader does: the marker, then the
// section's reader, then the texts from the string resource.
void ReadBack(ThcCollection &hc, const std::string &text,
              const std::map<Word, std::string> *strings = nullptr) {
  OpenAtMarker(text);
  hc.ReadHelpSection();
  if (strings)
    hc.TakeHelpTexts([strings](Word key) {
      auto it = strings->find(key);
      // A key missing from the map yields an empty text.
      return it == strings->end() ? std::string() : it->second;
    });
}

// The expected section for a new collection: CR LF lines indented by two spaces, holding only
// entry 0 and the nine standard entries; the platform entries do not appear.
const char NewDesignSection[] = "{@#Help#@}\r\n"
                                "  hcNoContext = 0;\r\n"
                                "  hcOK = 1991;\r\n"
                                "  hcCancel = 1992;\r\n"
                                "  hcYes = 1993;\r\n"
                                "  hcNo = 1994;\r\n"
                                "  hcZoekRecord = 1995;\r\n"
                                "  hcWijzigRecord = 1996;\r\n"
                                "  hcNieuwRecord = 1997;\r\n"
                                "  hcVerwijderRecord = 1998;\r\n"
                                "  hcExitRecord = 1999;\r\n";

} // namespace

TEST_F(HelpSection, NewDesignWritesNoContextAndTheNineStandardEntries) {
  ThcCollection hc;
  std::map<Word, std::string> strings;
  EXPECT_EQ(Section(hc, &strings), NewDesignSection);
  // Every entry's one-line text goes to the string resource, the platform's too.
  EXPECT_EQ(strings.size(), hc.Count());
  // The map holds one text for every entry, even entry 0, which gets an empty one.
  EXPECT_EQ(strings.at(0), "");
  EXPECT_EQ(strings.at(1991), "Accept the settings in this dialogbox");
  EXPECT_EQ(strings.at(0xFF27), "Close the active window");
}

// An unnamed entry is written with hcH and its number, so every line has a name. On reading, 2005
// and 10000 come back unnamed, while the user's own name hcH1500 at 1500 stays a name, and writing
// again gives the identical section.
TEST_F(HelpSection, UnnamedEntriesAndHcHNames) {
  ThcCollection hc;
  hc.Insert(ThcItem{1500, "hcH1500", "user named", ""});
  hc.Insert(ThcItem{2005, "", "unnamed", ""});
  hc.Insert(ThcItem{10000, "", "", ""});
  hc.Insert(ThcItem{2006, "hcMine", "", ""});
  std::string text = Section(hc);
  EXPECT_NE(text.find("  hcH1500 = 1500;\r\n"), std::string::npos);
  EXPECT_NE(text.find("  hcH2005 = 2005;\r\n"), std::string::npos);
  EXPECT_NE(text.find("  hcH10000 = 10000;\r\n"), std::string::npos);
  EXPECT_EQ(hc.WritehcConstant(2005), "2005"); // outside the section: the number

  ThcCollection back;
  ReadBack(back, text);
  EXPECT_EQ(back.Find(2005)->hcConstant, "");
  EXPECT_EQ(back.Find(10000)->hcConstant, "");
  EXPECT_EQ(back.Find(1500)->hcConstant, "hcH1500");
  EXPECT_EQ(back.Find(2006)->hcConstant, "hcMine");
  EXPECT_EQ(back.WritehcConstant(2005), "2005");
  EXPECT_EQ(Section(back), text);
  EXPECT_TRUE(report.messages().empty());
}

// Reading drops the stale 2400 entry along with all earlier entries, and stops at the next marker,
// which is then the next token.
TEST_F(HelpSection, ReadReplacesEverythingAndKeepsPlatformEntries) {
  ThcCollection hc(2);
  hc.Insert(ThcItem{2400, "hcStale", "", ""});
  ReadBack(hc, std::string(NewDesignSection) + "  hcFresh = 2001;\r\n\r\n{@#Stage InterfaceType#@}\r\n");
  EXPECT_EQ(NextTokenText(), "7:{@#");
  EXPECT_EQ(hc.Find(2400), nullptr);
  EXPECT_EQ(hc.FindhcConstant("hcFresh"), 2001);
  // Platform entries come from the standard table in the design's language.
  EXPECT_EQ(hc.GetHelpText(0xFF27), "Sluit de actieve window");
  // A section line stands for the entry without texts; the texts come later.
  EXPECT_EQ(hc.GetHelpText(1991), "");
}

TEST_F(HelpSection, SectionEndsAtKeywordsAndMarkers) {
  const char *ends[] = {"const", "type", "var", "{@#hsXXXX#@}"};
  for (const char *end : ends) {
    ThcCollection hc;
    // A section that ends at const, type, var or a directive marker leaves hcB unread, and the
    // token that ended it stays for the next reader.
    ReadBack(hc, std::string("{@#Help#@}\n  hcNoContext = 0;\n  hcA = 2000;\n") + end + "\n  hcB = 2001;\n");
    EXPECT_EQ(hc.FindhcConstant("hcA"), 2000) << end;
    EXPECT_EQ(hc.Find(2001), nullptr) << end;
    Integer next = NextToken();
    EXPECT_TRUE(next == tkConst || next == tkType || next == tkVar || next == tkDirectiveOpen) << end;
    CloseScanner();
  }
  ThcCollection hc;
  // Input that ends inside the section stops reading without a message, and entry 0 is still
  // present.
  ReadBack(hc, "{@#Help#@}\n  hcA = 2000;"); // the input ends inside the section
  EXPECT_EQ(hc.FindhcConstant("hcA"), 2000);
  EXPECT_NE(hc.Find(0), nullptr);
  EXPECT_TRUE(report.messages().empty());
}

struct ReadErrorCase {
  const char *body; // lines 2 and on, after the "{@#Help#@}" line
  std::vector<std::string> messages;
};

TEST_F(HelpSection, ReadMessagesCarryTheLine) {
  const ReadErrorCase cases[] = {
      // After a message reading goes on with the next token, here the ";".
      {"  hcA = 2000;\n  hcB = hcC;\n",
       {"Number expected at line 3 --ThcCollection.Read --",
        "Unexpected input at line 3 --ThcCollection.Read --"}},
      {"  hcB = 70000\n", {"Number expected at line 2 --ThcCollection.Read --"}},
      {"\n\n  hcB : Integer\n",
       {"Error reading source file. STRING expected at line 4 --ThcCollection.Read --"}},
      {"  hcB ; \n", {"Unexpected input at line 2 --ThcCollection.Read --"}},
      {"  hcA = 2000;\n  2001;\n",
       {"Unexpected input at line 3 --ThcCollection.Read --",
        "Unexpected input at line 3 --ThcCollection.Read --"}},
      {"  HelpCtxs : THelpCtxs;\n  hcNotRead = 2000;\n", {}},
      // Entry 0 keeps its name; reading goes on after the line.
      {"  hcNoKontext = 0;\n  hcA = 2000;\n", {"hcNoContext expected at line 2 --ThcCollection.Read --"}},
  };
  for (const ReadErrorCase &c : cases) {
    report.clear();
    ThcCollection hc;
    ReadBack(hc, std::string("{@#Help#@}\n") + c.body + "{@#Stage InterfaceType#@}\n");
    EXPECT_EQ(report.messages(), c.messages) << c.body;
    CloseScanner();
  }
}

TEST_F(HelpSection, EntryZeroIsAlwaysNoContext) {
  ThcCollection hc;
  ReadBack(hc, "{@#Help#@}\n  hcNoKontext = 0;\n  hcA = 2000;\n");
  // A wrong name on the line for 0 is ignored, so the name hcNoKontext is never created and entry
  // 0 keeps hcNoContext.
  EXPECT_EQ(hc.Find(0)->hcConstant, "hcNoContext");
  EXPECT_EQ(hc.FindhcConstant("hcNoKontext"), 0);
  EXPECT_EQ(hc.FindhcConstant("hcA"), 2000);
}

TEST_F(HelpSection, ReadingGoesOnAfterAnError) {
  ThcCollection hc;
  // hcC and its value on separate lines still make one entry, while hcA, which had no number, gets
  // no entry.
  ReadBack(hc, "{@#Help#@}\n  hcA = ;\n  hcB = 2001;\n  hcC\n = 2002;\n");
  // The ";" that stopped the number is the token reading goes on with.
  EXPECT_EQ(report.messages(), Strings{"Number expected at line 2 --ThcCollection.Read --"});
  EXPECT_EQ(hc.FindhcConstant("hcB"), 2001);
  EXPECT_EQ(hc.FindhcConstant("hcC"), 2002);
  EXPECT_EQ(hc.FindhcConstant("hcA"), 0);
}

TEST_F(HelpSection, OlderStringForm) {
  ThcCollection hc;
  // The older form, H and a number followed by a string constant, sets the text of that number.
  // When no entry exists, as for 2100, it creates an unnamed one.
  ReadBack(hc, "{@#Help#@}\n  hcA = 2000;\n  H2000 : String = 'The text' ;\n  H2100 : String = 'Other' ;\n"
               "  hcB = 2001;\n");
  EXPECT_EQ(hc.GetHelpText(2000), "The text");
  EXPECT_EQ(hc.GetHelpText(2100), "Other"); // a new unnamed entry
  EXPECT_EQ(hc.Find(2100)->hcConstant, "");
  EXPECT_EQ(hc.FindhcConstant("hcB"), 2001);
  EXPECT_TRUE(report.messages().empty());
}

// An apostrophe, double quotes and a byte above 127 survive writing, reading and writing again,
// and the second map equals the first. Standard texts such as 1991's come back in the reader's
// language through TakeHelpTexts.
TEST_F(HelpSection, RoundTripThroughStringResourceIsByteExact) {
  ThcCollection hc(1);
  hc.Insert(ThcItem{2000, "hcFileMenu", "Open, save and close", ""});
  hc.Insert(ThcItem{2001, "", "Unnamed one", ""});
  hc.Insert(ThcItem{2002, "hcQuote", "It's \"quoted\" \xB3 here", ""});
  std::map<Word, std::string> strings;
  std::string first = Section(hc, &strings);

  ThcCollection back(1);
  ReadBack(back, first + "\r\n{@#Stage InterfaceType#@}\r\n", &strings);
  std::map<Word, std::string> again;
  EXPECT_EQ(Section(back, &again), first);
  EXPECT_EQ(again, strings);
  EXPECT_EQ(back.GetHelpText(1991), "Accept the settings in this dialogbox");
  EXPECT_EQ(back.GetHelpText(2002), "It's \"quoted\" \xB3 here");
  EXPECT_TRUE(report.messages().empty());
}

TEST_F(HelpSection, FiveThousandEntriesReadAndWriteQuickly) {
  ThcCollection hc;
  for (Word n = 2000; n < 7000; ++n)
    hc.Insert(ThcItem{n, n % 2 ? "hcTopic" + std::to_string(n) : "", "", ""});
  auto start = std::chrono::steady_clock::now();
  std::string text = Section(hc);
  ThcCollection back;
  ReadBack(back, text);
  EXPECT_EQ(Section(back), text);
  for (Word n = 2001; n < 7000; n += 2)
    ASSERT_EQ(back.FindhcConstant("hcTopic" + std::to_string(n)), n);
  // The whole round trip of 5000 entries must finish within five seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
