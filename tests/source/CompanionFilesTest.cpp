// The files beside the unit: the main program and MAKERES.PAS for the
// options that change a line (golden files), VXLRES.INC of a design with
// menu bars and popups, STRINGS.TVR collected from the help texts, the
// string resource pairs and the language resource, STRINGS.INC merged from
// VEZAVU.INC and the pairs' identifier files, STRRESFS.TVR written and read
// back, and the backups a second save keeps.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "SourceTestSupport.h"
#include "application/StringResFiles.h"
#include "source/CompanionFiles.h"
#include "source/Quotes.h"
#include "source/SourceReader.h"
#include "support/StrRes.h"
#include "tv/StringList.h"

namespace {

// Writes a string resource holding the texts under their numbers.
void MakeStringResource(const std::string &path, const std::vector<std::pair<Word, std::string>> &texts) {
  // ASSERT in a void helper returns only from this helper; the calling test goes on.
  TStrListMaker maker(1000, 100);
  for (const auto &[key, text] : texts)
    maker.Put(key, text);
  ASSERT_TRUE(WriteStringResource(path, maker, 0));
}

std::vector<std::pair<Word, std::string>> EntriesOf(const std::string &path) {
  std::unique_ptr<TStringList> list = ReadStringResource(path);
  // A null list, from a file that is missing or unreadable, gives no entries, so comparisons treat
  // that file as having no texts.
  return list ? list->Entries() : std::vector<std::pair<Word, std::string>>{};
}

// A directory standing in for the program's data files, found through
// VXLINPUT: a language resource and VEZAVU.INC of the test's own.
class CompanionFiles : public ::testing::Test {
protected:
  // Saves VXLINPUT before changing it and records whether it was set at all, so TearDown can
  // restore an unset variable as unset. Lib is filled only after VXLINPUT points at it.
  void SetUp() override {
    InstallCompanionFiles();
    const char *old = std::getenv("VXLINPUT");
    SavedInput = old ? old : "";
    HadInput = old != nullptr;
    ::setenv("VXLINPUT", Lib.Path.c_str(), 1);
    MakeLib();
  }
  // Writes DEFAULT.TVR with three texts, DUTCH.TVR with one, and a VEZAVU.INC naming 1901 and
  // 1920. Tests that delete these files call it again to restore them.
  void MakeLib() {
    MakeStringResource(Lib.File("DEFAULT.TVR"), {{1901, "No memory"}, {1920, "~Y~es"}, {5, "Language five"}});
    MakeStringResource(Lib.File("DUTCH.TVR"), {{1901, "Geen geheugen"}});
    WriteWholeFile(Lib.File("VEZAVU.INC"), "const\r\n  sNoMemory = 1901;\r\n  sYes = 1920;\r\n");
  }
  void TearDown() override {
    SwitchOffCompanionFiles();
    if (HadInput)
      ::setenv("VXLINPUT", SavedInput.c_str(), 1);
    else
      ::unsetenv("VXLINPUT");
  }
  TempDir Lib;
  TempDir Dir;
  std::string SavedInput;
  bool HadInput = false;
};

// A golden file name and the project changes to make after NewDemoDesign, before the text is
// written.
struct TextCase {
  const char *Golden;
  std::function<void()> Setup;
};

} // namespace

TEST_F(CompanionFiles, MainProgramForEachOptionThatChangesALine) {
  const TextCase cases[] = {
      {"main_plain.PAS", [] {}},
      {"main_help.PAS", [] { Project.Help = true, Project.HelpFile = "DEMO.TXT"; }},
      // TVToys brings its own help: neither HelpFile nor RegisterHelpFile.
      {"main_help_tvtoys.PAS",
       [] {
         Project.Help = true, Project.HelpFile = "DEMO.TXT";
         SwitchTVToysOption(true);
       }},
  };
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.Golden);
    ReportRecorder reports;
    NewDemoDesign();
    c.Setup();
    TCodeWriter w;
    WriteMainProgramText(w, MainProgramName("/x/ShopMain.pas"), 2026);
    ExpectGolden(std::string("companion/") + c.Golden, w.Text());
    EXPECT_TRUE(reports.Reports().empty());
  }
}

TEST_F(CompanionFiles, MainProgramNames) {
  // Per file: the derived program name, the program heading and the log line. "my-app" becomes
  // "My-App", with the first letter of each part capitalized and the rest lowered. The heading
  // turns characters that cannot appear in an identifier into '_' and puts '_' before a leading
  // digit ("2go" becomes "_2go"). The log name is upper-cased, with the apostrophe doubled.
  const struct {
    const char *File, *Prog, *Heading, *Log;
  } cases[] = {
      {"ShopMain.pas", "Shopmain", "program Shopmain;", "  InitKXError('SHOPMAIN.LOG');"},
      {"dir/my-app.pas", "My-App", "program My_App;", "  InitKXError('MY-APP.LOG');"},
      {"MY APP.PAS", "My App", "program My_App;", "  InitKXError('MY APP.LOG');"},
      {"it's.pas", "It's", "program It_s;", "  InitKXError('IT''S.LOG');"},
      {"2go.pas", "2go", "program _2go;", "  InitKXError('2GO.LOG');"},
  };
  NewDemoDesign();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.File);
    std::string prog = MainProgramName(c.File);
    EXPECT_EQ(prog, c.Prog);
    TCodeWriter w;
    WriteMainProgramText(w, prog, 2026);
    // Only the first line is compared with the heading.
    EXPECT_EQ(w.Text().substr(0, w.Text().find("\r\n")), c.Heading);
    EXPECT_NE(w.Text().find(std::string(c.Log) + "\r\n"), std::string::npos);
    // DoubleQuotes doubles apostrophes, so "It's" appears as 'It''s' in the Pascal string.
    EXPECT_NE(w.Text().find("  writeln('" + DoubleQuotes(prog) + " 1.00  (c) 2026 by ... ');\r\n"),
              std::string::npos);
  }
}

TEST_F(CompanionFiles, MakeResForEachConditionOfTheKitUnits) {
  // Three unrelated settings, the TVTool option, TV3D among the interface units and TVInput among
  // the implementation units, each give the same kit golden file.
  const TextCase cases[] = {
      {"makeres_plain.PAS", [] {}},
      {"makeres_kit.PAS", [] { Project.TVTool = true; }},
      {"makeres_kit.PAS", [] { InterfaceUnits->AddUnit("TV3D"); }},
      {"makeres_kit.PAS", [] { ImplementationUnits->AddUnit("TVInput"); }},
  };
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.Golden);
    NewDemoDesign();
    c.Setup();
    TCodeWriter w;
    WriteMakeResText(w, "Shop");
    ExpectGolden(std::string("companion/") + c.Golden, w.Text());
  }
  // Names with '-', a space or '.', and the empty name, are refused; letters, digits and '_' pass.
  for (const char *bad : {"", "my-app", "two words", "a.b"})
    EXPECT_FALSE(IsValidMakeResName(bad)) << bad;
  EXPECT_TRUE(IsValidMakeResName("Shop_2"));
}

TEST_F(CompanionFiles, ResIncludeOfMenuBarsAndPopups) {
  BuildRichDesign();
  TCodeWriter w;
  WriteResIncludeText(w);
  ExpectGolden("companion/rich_VXLRES.INC", w.Text());
  // A new design is checked as well, to cover the include file with no menu bars or popups.
  NewDemoDesign();
  TCodeWriter empty;
  WriteResIncludeText(empty);
  ExpectGolden("companion/new_VXLRES.INC", empty.Text());
}

TEST_F(CompanionFiles, StringsTvrTakesHelpTextsThenPairsThenTheLanguage) {
  ReportRecorder reports;
  NewDemoDesign();
  // ReplaceHelpText with 0 adds a new help context and returns its number.
  Word hc = HelpCtxs->ReplaceHelpText(0, "hcTopic", "Topic text", "");
  // Pairs in list order; a number the help texts hold already, and one an
  // earlier pair holds, keep their first text.
  MakeStringResource(Dir.File("B.TVR"), {{7, "B seven"}, {hc, "B loses"}, {8, ""}});
  // B is inserted first, yet the list keeps A.TVR before B.TVR, so A's text for 7 is the one kept
  // and B's "B loses" gives way to the help text.
  MakeStringResource(Dir.File("A.TVR"), {{7, "A seven"}, {9, "A nine"}});
  StringResFiles.Insert({Dir.File("B.TVR"), Dir.File("B.INC")});
  StringResFiles.Insert({Dir.File("A.TVR"), Dir.File("A.INC")});
  // A pair whose resource file is missing adds nothing and reports nothing, as the empty report
  // list shows.
  StringResFiles.Insert({Dir.File("MISSING.TVR"), Dir.File("MISSING.INC")}); // contributes nothing
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();

  std::unique_ptr<TStringList> list = ReadStringResource(Dir.File("STRINGS.TVR"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Get(hc), "Topic text");
  // 1991 is a help context the new design already holds, so its text comes from the help texts.
  EXPECT_EQ(list->Get(1991), HelpCtxs->GetHelpText(1991));
  EXPECT_EQ(list->Get(7), "A seven");
  EXPECT_EQ(list->Get(9), "A nine");
  // 5 and 1901 come only from the language resource DEFAULT.TVR in Lib.
  EXPECT_EQ(list->Get(5), "Language five");
  EXPECT_EQ(list->Get(1901), "No memory");
  // Help texts come first, including the empty one of hcNoContext.
  ASSERT_FALSE(list->Index().empty());
  EXPECT_EQ(list->Index().front().Key, 0);
  // The list itself is left as it was.
  EXPECT_EQ(StringResFiles.Count(), 3);
}

TEST_F(CompanionFiles, MissingLanguageFilesAndUnknownLanguage) {
  MakeStringResource(Dir.File("A.TVR"), {{7, "A seven"}});
  // Each case changes Lib or the language, then states the reports expected and whether pair text
  // 7 and language text 1901 are collected.
  const struct {
    const char *Name;
    std::function<void()> Setup;
    std::vector<std::string> Reports;
    bool Pair, Language;
  } cases[] = {
      {"no VEZAVU.INC: the pairs without the language",
       [this] { std::filesystem::remove(Lib.File("VEZAVU.INC")); },
       {"VEZAVU.INC could not be found.", "VEZAVU.INC could not be found."},
       true,
       false},
      {"no language resource: nothing collected",
       [this] { std::filesystem::remove(Lib.File("DEFAULT.TVR")); },
       {"Resource file DEFAULT.TVR could not be found."},
       false,
       false},
      {"unknown language: DEFAULT.TVR",
       [] { Project.Language = 7; },
       {"Internal error: language not supported -- WriteStringResourceFile --"},
       true,
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Restores the Lib files an earlier case deleted, so each case starts from the same files.
    MakeLib();
    ReportRecorder reports;
    NewDemoDesign();
    StringResFiles.Insert({Dir.File("A.TVR"), ""});
    c.Setup();
    TStrListMaker maker(15000, 5000);
    CollectStringResources(maker);
    TCodeWriter inc;
    WriteStringsIncText(inc);
    EXPECT_EQ(reports.Reports(), c.Reports);
    TMemoryStream S;
    // The maker is stored in a memory stream and loaded back, so Get can be checked without a
    // file; Seek(0) rewinds before the load.
    maker.Store(S);
    S.Seek(0);
    TStringList list;
    list.Load(S);
    // Get returns "" for a number the list does not hold.
    EXPECT_EQ(list.Get(7), c.Pair ? "A seven" : "");
    EXPECT_EQ(list.Get(1901), c.Language ? "No memory" : "");
  }
}

TEST_F(CompanionFiles, StringsIncMergesVezavuAndTheIdentifierFiles) {
  ReportRecorder reports;
  NewDemoDesign();
  // Every const block counts; a keyword ends a block; a value that is not an
  // integer is reported and the rest of its line dropped.
  WriteWholeFile(Dir.File("B.PAS"),
                 "unit B;\r\ninterface\r\nconst\r\n  csOne = 1;\r\n  csBad = $10;\r\n"
                 "  csTwo = 2;\r\n  csSum = 1 + 2;\r\ntype\r\n  T = Integer;\r\nconst csThree = 3;\r\n"
                 "implementation\r\nend.\r\n");
  // LF line ends, two constants on one line and no spaces around '=' are accepted; the output
  // normalizes them to "  csA = 10;".
  WriteWholeFile(Dir.File("A.INC"), "{ numbers }\nconst\n  csA=10; csB = 11;\n");
  StringResFiles.Insert({Dir.File("B.TVR"), Dir.File("B.PAS")});
  StringResFiles.Insert({Dir.File("A.TVR"), Dir.File("A.INC")});
  // A missing identifier file adds nothing and reports nothing.
  StringResFiles.Insert({Dir.File("C.TVR"), Dir.File("C.INC")}); // missing: nothing
  TCodeWriter w;
  WriteStringsIncText(w);
  // VEZAVU.INC's constants come first, then A.INC's before B.PAS's, following the sorted list.
  EXPECT_EQ(w.Text(), "const\r\n  sNoMemory = 1901;\r\n  sYes = 1920;\r\n  csA = 10;\r\n  csB = 11;\r\n"
                      "  csOne = 1;\r\n  csTwo = 2;\r\n  csThree = 3;\r\n");
  const std::string bad = "Unexpected input when parsing " + Dir.File("B.PAS") + " at line ";
  EXPECT_EQ(reports.Reports(), (std::vector<std::string>{bad + "5", bad + "7"}));
}

TEST_F(CompanionFiles, TheDeliveredFilesNameEveryTextOfEachLanguage) {
  // VEZAVU.INC and the language resources beside the programs agree: every
  // constant has a text in each language, and every text a constant.
  ::setenv("VXLINPUT", VEXLO_BIN_DIR, 1);
  ReportRecorder reports;
  NewDemoDesign();
  // With no pairs, STRINGS.INC holds only VEZAVU.INC's constants.
  StringResFiles.Clear();
  TCodeWriter inc;
  WriteStringsIncText(inc);
  std::set<Word> named;
  std::string text = inc.Text();
  // Every constant line reads "  name = N;", so the number starts three characters after " = ",
  // and stoi stops at the ';'.
  for (size_t pos = text.find(" = "); pos != std::string::npos; pos = text.find(" = ", pos + 1))
    named.insert(Word(std::stoi(text.substr(pos + 3))));
  ASSERT_FALSE(named.empty());
  for (const char *language : {"DEFAULT.TVR", "ENGLISH.TVR", "DUTCH.TVR"}) {
    SCOPED_TRACE(language);
    std::set<Word> texts;
    for (const auto &[key, value] : EntriesOf(std::string(VEXLO_BIN_DIR) + "/" + language))
      if (!value.empty()) texts.insert(key);
    EXPECT_EQ(texts, named);
  }
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CompanionFiles, StrResFilesWrittenWhenChangedAndReadOnOpen) {
  ReportRecorder reports;
  NewDemoDesign();
  StringResFiles.Insert({"/res/B.TVR", "/res/B.INC"});
  StringResFiles.Insert({"/res/A.TVR", "/res/A.PAS"});
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  // With StringResFilesChanged false, the save writes no STRRESFS.TVR.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("STRRESFS.TVR"))); // unchanged: not written

  Project.StringResFilesChanged = true;
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  // A save that writes the file clears the flag.
  EXPECT_FALSE(Project.StringResFilesChanged);
  // The documented layout: type, Count, Limit, Delta, the pairs, Duplicates.
  std::string expected = std::string("\xEC\x13\x02\x00\x0A\x00\x05\x00", 8) + "\x0A/res/A.TVR\x0A/res/A.PAS" +
                         "\x0A/res/B.TVR\x0A/res/B.INC" + std::string(1, '\0');
  EXPECT_EQ(ReadWholeFile(Dir.File("STRRESFS.TVR")), expected);

  // Reading the unit loads the list back in its sorted order and leaves the flag false.
  ASSERT_TRUE(ReadVxlCodeFile(Dir.File("DEMO.PAS")));
  ASSERT_EQ(StringResFiles.Count(), 2);
  EXPECT_EQ(StringResFiles.At(0).ResourceFile, "/res/A.TVR");
  EXPECT_EQ(StringResFiles.At(1).IdentifierFile, "/res/B.INC");
  EXPECT_FALSE(Project.StringResFilesChanged);
  EXPECT_TRUE(reports.Reports().empty());

  // A new design starts with an empty list.
  NewDemoDesign();
  EXPECT_EQ(StringResFiles.Count(), 0);
}

TEST_F(CompanionFiles, DamagedStrResFilesIsReported) {
  const struct {
    const char *Name;
    std::string Data;
    std::string Message;
  } cases[] = {
      {"cut short", std::string("\xEC\x13\x02\x00\x0A\x00\x05\x00\x0A/res", 13),
       "Error reading STRRESFS.TVR: read beyond end of stream"},
      {"unknown type", std::string("\x99\x99\x00\x00", 4),
       "Error reading STRRESFS.TVR: get of unregistered object type"},
      {"a string list instead", std::string("\x34\x00\x00\x00\x00\x00", 6),
       "Error reading STRRESFS.TVR: get of unregistered object type"},
  };
  RegisterType(RStringList);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    NewDemoDesign();
    // The save creates DEMO.PAS, and the damaged STRRESFS.TVR then replaces the written one.
    // Reports are cleared so only the read's report is compared.
    ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
    WriteWholeFile(Dir.File("STRRESFS.TVR"), c.Data);
    RecordedReports().clear();
    // The read still succeeds; the damage shows only as one report and an empty list.
    ASSERT_TRUE(ReadVxlCodeFile(Dir.File("DEMO.PAS")));
    EXPECT_EQ(reports.Reports(), std::vector<std::string>{c.Message});
    EXPECT_EQ(StringResFiles.Count(), 0);
  }
}

TEST_F(CompanionFiles, OpenGivesTheHelpContextsTheirTextsFromStringsTvr) {
  ReportRecorder reports;
  NewDemoDesign();
  Word hc = HelpCtxs->ReplaceHelpText(0, "hcTopic", "Topic text", "");
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  // The file is where the texts live: change one there.
  TStrListMaker maker(1000, 100);
  // Entry 0 keeps hcNoContext's empty text. The open must take hc's text from STRINGS.TVR, not
  // from the unit.
  maker.Put(0, "");
  maker.Put(hc, "Changed in the resource");
  ASSERT_TRUE(WriteStringResource(Dir.File("STRINGS.TVR"), maker, 0));
  ASSERT_TRUE(ReadVxlCodeFile(Dir.File("DEMO.PAS")));
  EXPECT_EQ(HelpCtxs->GetHelpText(hc), "Changed in the resource");
  // The open also loads the language strings.
  ASSERT_TRUE(LanguageStrings);
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CompanionFiles, SecondSaveKeepsTheBackups) {
  ReportRecorder reports;
  NewDemoDesign();
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  std::string strings = ReadWholeFile(Dir.File("STRINGS.TVR"));
  std::string vxlres = ReadWholeFile(Dir.File("VXLRES.INC"));
  HelpCtxs->ReplaceHelpText(0, "hcNew", "A new text", "");
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  // Each save moves the previous STRINGS.TVR to STRINGS.TVB and the previous VXLRES.INC to
  // VXLRES.BAK.
  EXPECT_EQ(ReadWholeFile(Dir.File("STRINGS.TVB")), strings);
  EXPECT_NE(ReadWholeFile(Dir.File("STRINGS.TVR")), strings);
  EXPECT_EQ(ReadWholeFile(Dir.File("VXLRES.BAK")), vxlres);
  // STRINGS.INC and STRRESFS.TVR keep no copy.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("STRINGS.BAK")));
  std::string third = ReadWholeFile(Dir.File("STRINGS.TVR"));
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  // The third save's backup holds the second save's file, not the first's.
  EXPECT_EQ(ReadWholeFile(Dir.File("STRINGS.TVB")), third);
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CompanionFiles, MainProgramAndMakeResFiles) {
  ReportRecorder reports;
  NewDemoDesign();
  // Before the design is saved, both calls refuse with the same report and write nothing.
  EXPECT_FALSE(WriteMainProgram(Dir.File("MAIN.PAS")));
  EXPECT_FALSE(WriteMakeRes("Shop"));
  EXPECT_EQ(reports.Reports(), std::vector<std::string>(2, "You should save your application first."));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("MAIN.PAS")));

  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  RecordedReports().clear();
  // The extension is added; an existing file is kept as .BAK.
  WriteWholeFile(Dir.File("shop.PAS"), "old main");
  // "shop" gets .PAS appended, the old shop.PAS is kept as shop.BAK, and the program name is
  // capitalized to Shop.
  ASSERT_TRUE(WriteMainProgram(Dir.File("shop")));
  EXPECT_EQ(ReadWholeFile(Dir.File("shop.BAK")), "old main");
  EXPECT_EQ(ReadWholeFile(Dir.File("shop.PAS")).substr(0, 16), "program Shop;\r\n\r");
  // The unit's own file (in any letter case) is refused and left alone.
  std::string unit = ReadWholeFile(Dir.File("DEMO.PAS"));
  // demo.pas names DEMO.PAS in another letter case, so it is refused with one report.
  EXPECT_FALSE(WriteMainProgram(Dir.File("demo.pas")));
  EXPECT_EQ(ReadWholeFile(Dir.File("DEMO.PAS")), unit);
  EXPECT_EQ(reports.Reports().size(), 1u);

  RecordedReports().clear();
  ASSERT_TRUE(WriteMakeRes("Shop"));
  ASSERT_TRUE(WriteMakeRes("Shop2"));
  // The second call keeps the first MAKERES.PAS, written for Shop, as MAKERES.BAK.
  EXPECT_NE(ReadWholeFile(Dir.File("MAKERES.BAK")).find("for Shop }"), std::string::npos);
  EXPECT_NE(ReadWholeFile(Dir.File("MAKERES.PAS")).find("for Shop2 }"), std::string::npos);
  // An invalid name is refused with exactly one report.
  EXPECT_FALSE(WriteMakeRes("my-app"));
  EXPECT_EQ(reports.Reports().size(), 1u);
}

TEST_F(CompanionFiles, GoldenStringsOfANewDesignAndOfMergedPairs) {
  // With the delivered VEZAVU.INC and language resources.
  ::setenv("VXLINPUT", VEXLO_BIN_DIR, 1);
  auto listing = [](const std::string &path) {
    std::string out;
    // One "key<TAB>text" line per entry in stored order, so the golden file shows both numbers and
    // texts.
    for (const auto &[key, text] : EntriesOf(path))
      out += std::to_string(key) + "\t" + text + "\n";
    return out;
  };
  ReportRecorder reports;
  NewDemoDesign();
  HelpCtxs->ReplaceHelpText(0, "hcTopic", "A topic", "");
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  ExpectGolden("companion/new_STRINGS.INC", ReadWholeFile(Dir.File("STRINGS.INC")));
  ExpectGolden("companion/new_STRINGS.txt", listing(Dir.File("STRINGS.TVR")));

  MakeStringResource(Dir.File("MENUS.TVR"), {{100, "~F~ile"}, {101, "~E~dit"}});
  WriteWholeFile(Dir.File("MENUS.INC"), "const\r\n  sFile = 100;\r\n  sEdit = 101;\r\n");
  // ERRORS.TVR's text for 1901 replaces the language resource's, since pairs come before the
  // language.
  MakeStringResource(Dir.File("ERRORS.TVR"),
                     {{200, "Disk full"}, {1901, "An earlier pair wins over the language"}});
  WriteWholeFile(Dir.File("ERRORS.PAS"), "unit Errors;\r\ninterface\r\nconst\r\n  sDiskFull = 200;\r\n"
                                         "implementation\r\nend.\r\n");
  StringResFiles.Insert({Dir.File("MENUS.TVR"), Dir.File("MENUS.INC")});
  StringResFiles.Insert({Dir.File("ERRORS.TVR"), Dir.File("ERRORS.PAS")});
  ASSERT_TRUE(SaveDesign(Dir.File("DEMO.PAS")));
  ExpectGolden("companion/merged_STRINGS.INC", ReadWholeFile(Dir.File("STRINGS.INC")));
  ExpectGolden("companion/merged_STRINGS.txt", listing(Dir.File("STRINGS.TVR")));
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
}
