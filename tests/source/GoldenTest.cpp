// The unit and DEFINES.DEF of new designs under every header variant and of
// a design that uses every part, compared with golden files; each read back
// and written again gives the same bytes.
#include <functional>

#include "SourceTestSupport.h"
#include "application/DesignDump.h"
#include "source/SourceReader.h"

namespace {
struct Variant {
  const char *Name;
  std::function<void()> Setup;
};

const Variant Variants[] = {
    {"none", [] {}},
    {"help", [] { Project.Help = true, Project.HelpFile = "DEMOHELP.TXT"; }},
    {"help_nofile", [] { Project.Help = true; }},
    {"help_path", [] { Project.Help = true, Project.HelpFile = "DOC/DEMO.TXT"; }},
    {"editor", [] { SwitchEditorOption(true); }},
    {"printer", [] { Project.Printer = true; }},
    {"tvtool", [] { Project.TVTool = true; }},
    {"clock", [] { Project.Clock = true; }},
    {"heapviewer", [] { Project.HeapViewer = true; }},
    {"tvtoys", [] { SwitchTVToysOption(true); }},
    {"all",
     [] {
       Project.Help = true, Project.HelpFile = "DEMO.TXT";
       SwitchEditorOption(true);
       Project.Printer = Project.TVTool = Project.Clock = Project.HeapViewer = true;
       SwitchTVToysOption(true);
     }},
    {"english", [] { Project.Language = langEnglish; }},
    {"dutch", [] { Project.Language = langDutch; }},
};

// Writes the current design to dir/DEMO.PAS, reads it back and returns the
// unit written again.
std::string ReadBackAndWrite(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}
} // namespace

TEST(Golden, NewDesignUnderEveryHeaderVariant) {
  for (const Variant &v : Variants) {
    SCOPED_TRACE(v.Name);
    ReportRecorder reports;
    NewDemoDesign();
    v.Setup();
    std::string unit = UnitText();
    TCodeWriter defines;
    WriteDefinesDef(defines);
    ExpectGolden(std::string("source/new_") + v.Name + ".PAS", unit);
    ExpectGolden(std::string("source/new_") + v.Name + ".DEF", defines.Text());
    if (std::string(v.Name) == "help_nofile")
      EXPECT_EQ(reports.Reports(),
                std::vector<std::string>{
                    "No file name specified for helptext. Helptext saved in file HELPHELP.TXT."});
    else
      EXPECT_TRUE(reports.Reports().empty());

    TempDir dir;
    RecordedReports().clear();
    EXPECT_EQ(ReadBackAndWrite(dir, unit), unit);
    EXPECT_TRUE(RecordedReports().empty()) << RecordedReports().front();
  }
}

TEST(Golden, RichDesign) {
  ReportRecorder reports;
  BuildRichDesign();
  std::string unit = UnitText();
  ExpectGolden("source/rich.PAS", unit);
  EXPECT_TRUE(reports.Reports().empty());

  TempDir dir;
  EXPECT_EQ(ReadBackAndWrite(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  // Reading the unit written from a design read gives the same design
  // (help texts aside: they travel in the string resource and help source).
  auto withoutTexts = [](const std::string &d) {
    std::string out;
    size_t pos = 0;
    while (pos < d.size()) {
      size_t nl = d.find('\n', pos);
      std::string line = d.substr(pos, nl - pos);
      pos = nl == std::string::npos ? d.size() : nl + 1;
      if (line.rfind("    text ", 0) != 0 && line.rfind("    window ", 0) != 0) out += line + "\n";
    }
    return out;
  };
  std::string firstRead = withoutTexts(DumpDesign());
  EXPECT_EQ(ReadBackAndWrite(dir, UnitText()), unit);
  EXPECT_EQ(withoutTexts(DumpDesign()), firstRead);
  // A name with a quote is kept with the pair the source holds.
  EXPECT_NE(firstRead.find("item \"It''s\" param \"''x''\""), std::string::npos);
}

// A marker the reader cannot place (a closing marker of a kind it does not
// read, a kind of a later version) costs only its own line: the application
// object after it is read whole, so the unit is written again unchanged.
TEST(Golden, WhatFollowsAnUnplacedMarkerIsKept) {
  ReportRecorder reports;
  BuildRichDesign();
  const std::string unit = UnitText();
  const std::string app = "\r\n{@#Demo#@}\r\nprocedure TDemo.InitMenuBar;";
  ASSERT_NE(unit.find(app), std::string::npos);
  struct Case {
    const char *Inserted;
    std::vector<std::string> Expected;
  } cases[] = {
      {"{@#tvMenuBar#@}", {"Number expected after tvXXXX directive."}},
      {"{@#tvGizmo 1005#@}\r\nprocedure TGizmo.Run;\r\nbegin\r\nend;\r\n{@#tvGizmo#@}",
       {"Unknown Turbo Visiontype 'tvGizmo'.", "Unknown Turbo Visiontype 'tvGizmo'."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Inserted);
    std::string text = unit;
    text.insert(text.find(app) + 2, std::string(c.Inserted) + "\r\n");
    RecordedReports().clear();
    TempDir dir;
    EXPECT_EQ(ReadBackAndWrite(dir, text), unit);
    EXPECT_EQ(RecordedReports(), c.Expected);
  }
}
