// Tool objects in the unit: every kind linked from the application and
// from a popup, written (golden file), read back and written again to the
// same bytes; their data in the dump; the units they bring; the readers'
// edge cases (quotes, numeric help contexts, old user code, a missing end
// marker, user code over 4K).
#include "design/ToolObjects.h"
#include <cstdio>

#include "SourceTestSupport.h"
#include "application/DesignDump.h"
#include "source/SourceReader.h"

namespace {

// A design whose application opens one tool of every kind by a command of
// its own, and whose popup opens two of them as well.
void BuildToolDesign() {
  NewDemoDesign();
  auto link = [](const char *command, Word target, Word owner = ApplicationID) {
    ObjCollection->AddLink(owner, UserCommands.DefineCommand(command), target);
  };
  Word std = ObjCollection->Create(tvStandardFileBox);
  static_cast<TFileBoxObject *>(ObjCollection->FindObject(std))->Wildcard = "*.TXT";
  Word kit = ObjCollection->Create(tvTVToolFileBox);
  Word view = ObjCollection->Create(tvTextView);
  static_cast<TTextViewObject *>(ObjCollection->FindObject(view))->FileName = "C:\\DOC\\IT'S.TXT";
  Word chdir = ObjCollection->Create(tvChDir);
  Word help = ObjCollection->Create(tvHelpWin);
  auto *hw = static_cast<THelpWinObject *>(ObjCollection->FindObject(help));
  hw->HelpFile = "DEMO.HLP", hw->Context = "hcTopic";
  HelpCtxs->ReplaceHelpText(0, "hcTopic", "Topic", "");
  Word number = ObjCollection->Create(tvHelpWin);
  auto *hn = static_cast<THelpWinObject *>(ObjCollection->FindObject(number));
  hn->HelpFile = "DEMO.HLP", hn->Context = "2001";
  Word calc = ObjCollection->Create(tvCalculator);
  Word code = ObjCollection->Create(tvUserCode);
  static_cast<TUserCodeObject *>(ObjCollection->FindObject(code))->Code =
      "begin\r\n  MessageBox('Hello', nil, mfOKButton);\r\n  { a comment on a line with code } Beep;\r\nend;";
  link("cmOpen", std);
  link("cmOpenKit", kit);
  link("cmView", view);
  link("cmChDir", chdir);
  link("cmHelpTopic", help);
  link("cmHelpNumber", number);
  link("cmCalc", calc);
  link("cmCode", code);

  Word pop = ObjCollection->Create(tvPopup);
  auto *popup = static_cast<TPopupObject *>(ObjCollection->FindObject(pop));
  popup->Name = "ToolPop";
  popup->Bounds = {2, 2, 20, 6};
  Word cmPopCalc = UserCommands.DefineCommand("cmPopCalc");
  Word cmPopView = UserCommands.DefineCommand("cmPopView");
  popup->SetMenu(
      NewMenu(NewItem("~C~alc", "", 0, cmPopCalc, 0, NewItem("~V~iew", "", 0, cmPopView, 0, NewEndMark()))));
  // The popup's links are read first: the calculator brings its unit before
  // the file boxes do, and the reader puts the uses clause back in order.
  ObjCollection->AddLink(pop, cmPopCalc, calc);
  ObjCollection->AddLink(pop, cmPopView, view);
  link("cmPop", pop);
}

std::string WriteReadWrite(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}

} // namespace

TEST(ToolObjects, EveryKindWritesReadsAndWritesTheSame) {
  ReportRecorder reports;
  BuildToolDesign();
  std::string unit = UnitText();
  ExpectGolden("source/tools.PAS", unit);
  // The objects, the status line and the links (the help texts come back
  // only with the STRINGS.TVR of a save).
  auto objects = [] {
    std::string dump = DumpDesign();
    return dump.substr(dump.find("implementation units:"));
  };
  std::string dump = objects();
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();

  TempDir dir;
  EXPECT_EQ(WriteReadWrite(dir, unit), unit);
  EXPECT_EQ(objects(), dump);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();

  // The dump shows each kind's name and data.
  for (const char *line :
       {"  1000 tvStandardFileBox \"FileDialog\"\n    wildcard \"*.TXT\"\n",
        "  1001 tvTVToolFileBox \"bxFileDialog\"\n    wildcard \"*.*\"\n",
        "  1002 tvTextView \"Text view: C:\\DOC\\IT'S.TXT\"\n    file \"C:\\DOC\\IT'S.TXT\"\n",
        "  1003 tvChDir \"ChDirDialog\"\n",
        "  1004 tvHelpWin \"Help link: DEMO.HLP.hcTopic\"\n    help file \"DEMO.HLP\"\n    "
        "context \"hcTopic\"\n",
        "    context \"2001\"\n", "  1006 tvCalculator \"Calculator\"\n",
        "  1007 tvUserCode \"User code 1007\"\n    code \"begin#13#10  MessageBox("})
    EXPECT_NE(dump.find(line), std::string::npos) << line;
  // Units of the tools, once each however many objects need them.
  EXPECT_NE(dump.find("implementation units: StdDlg(2) TVDialog(1) Calc(1)\n"), std::string::npos) << dump;
}

TEST(ToolObjects, UnitsFollowTheObjects) {
  NewDemoDesign();
  Word a = ObjCollection->Create(tvStandardFileBox);
  Word b = ObjCollection->Create(tvStandardFileBox);
  EXPECT_EQ(ImplementationUnits->UnitCount("StdDlg"), 2);
  EXPECT_NE(UnitText().find("uses StdDlg, KXUtil;"), std::string::npos);
  ObjCollection->Remove(a);
  EXPECT_EQ(ImplementationUnits->UnitCount("StdDlg"), 1);
  ObjCollection->Remove(b);
  EXPECT_EQ(ImplementationUnits->UnitCount("StdDlg"), 0);
  EXPECT_NE(UnitText().find("uses KXUtil;"), std::string::npos);
  // A tool outliving its design leaves the new design's lists alone.
  ObjCollection->Create(tvCalculator);
  NewDemoDesign();
  EXPECT_EQ(ImplementationUnits->Count(), 0);
}

namespace {
// A unit whose popup links cmGo to a tool of the kind and cmAfter to a
// calculator, with the tool's nested procedure replaced by subProc.
std::string UnitWithLinkedCode(Byte kind, const std::string &version, const std::string &subProc) {
  NewDemoDesign();
  Word tool = ObjCollection->Create(kind);
  Word calc = ObjCollection->Create(tvCalculator);
  Word pop = ObjCollection->Create(tvPopup);
  auto *popup = static_cast<TPopupObject *>(ObjCollection->FindObject(pop));
  popup->Name = "Pop";
  Word go = UserCommands.DefineCommand("cmGo");
  Word after = UserCommands.DefineCommand("cmAfter");
  popup->SetMenu(NewMenu(NewItem("~G~o", "", 0, go, 0, NewItem("~A~fter", "", 0, after, 0, NewEndMark()))));
  ObjCollection->AddLink(pop, go, tool);
  ObjCollection->AddLink(pop, after, calc);
  std::string unit = UnitText();
  size_t from = unit.find("{@#" + KindWord(kind) + " " + std::to_string(tool) + "#@}");
  size_t to = unit.find("{@#cmAfter#@}", from);
  unit.replace(from, to - from, subProc);
  unit.replace(unit.find("1.31a"), 5, version);
  return unit;
}

struct ReadCase {
  const char *Name;
  Byte Kind;
  const char *Version;
  std::string SubProc;
  std::string Data; // the tool's data as the dump shows it
};
} // namespace

TEST(ToolObjects, ReadersTakeTheirDataAndLeaveTheNextLinkReadable) {
  const ReadCase cases[] = {
      {"text view with a doubled quote", tvTextView, "1.31a",
       "{@#tvTextView 1000#@}\r\n  procedure TV1000;\r\n  begin\r\n    ViewAsText('IT''S.TXT');\r\n  "
       "end;\r\n\r\n",
       "    file \"IT'S.TXT\"\n"},
      {"help window with a number", tvHelpWin, "1.31a",
       "{@#tvHelpWin 1000#@}\r\n  procedure HW1000;\r\n  begin\r\n    ShowHelpWindow('A.HLP', 2005);\r\n  "
       "end;\r\n",
       "    help file \"A.HLP\"\n    context \"2005\"\n"},
      {"file box", tvTVToolFileBox, "1.31a",
       "{@#tvTVToolFileBox 1000#@}\r\n  procedure FB1000;\r\n  begin\r\n    ExecDialog(New(PbxFileDialog, "
       "Init('*.PAS', 'Open file', '~N~ame', fdOpenButton, 100)), nil);\r\n  end;\r\n",
       "    wildcard \"*.PAS\"\n"},
      {"user code: only lines with a token", tvUserCode, "1.31a",
       "{@#tvUserCode 1000#@}\r\nprocedure PC1000;\r\nbegin\r\n\r\n{ only a comment }\r\n  Beep;\r\nend;\r\n"
       "{@#tvUserCode#@}\r\n",
       "    code \"begin#13#10  Beep;#13#10end;\"\n"},
      {"user code of an old file", tvUserCode, "1.30f",
       "{@#tvUserCode 1000#@}\r\n  procedure PC1000;\r\n  begin\r\n    Beep;\r\n  end;\r\n",
       "    code \"begin#13#10  Beep;#13#10end;\"\n"},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    TempDir dir;
    WriteWholeFile(dir.File("DEMO.PAS"), UnitWithLinkedCode(c.Kind, c.Version, c.SubProc));
    ASSERT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
    std::string dump = DumpDesign();
    EXPECT_NE(dump.find(c.Data), std::string::npos) << dump;
    // The second link is read too.
    EXPECT_NE(dump.find("  1002 2002 cmAfter -> 1001\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  1001 tvCalculator"), std::string::npos) << dump;
    EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  }
}

TEST(ToolObjects, UserCodeWithoutItsEndMarkerStopsAtTheEndOfTheInput) {
  ReportRecorder reports;
  ScanText("procedure PC1000;\r\nbegin\r\n  Beep;\r\n");
  NewDemoDesign();
  Project.FileVersion = "1.31a";
  auto *code = static_cast<TUserCodeObject *>(ObjCollection->FindObject(ObjCollection->Create(tvUserCode)));
  code->ReadStage(SubProcCode);
  EXPECT_EQ(code->Code, "begin\r\n  Beep;");
}

TEST(ToolObjectsDeathTest, UserCodeOver4KEndsTheProgram) {
  std::string lines;
  while (lines.size() <= MaxUserCode)
    lines += "  Beep; Beep; Beep; Beep; Beep; Beep; Beep; Beep;\r\n";
  EXPECT_EXIT(
      {
        ShowError = [](const std::string &text, Word) { std::fprintf(stderr, "%s\n", text.c_str()); };
        ScanText("procedure PC1000;\r\n" + lines + "{@#tvUserCode#@}\r\n");
        NewDemoDesign();
        Project.FileVersion = "1.31a";
        TUserCodeObject code;
        code.ReadStage(SubProcCode);
      },
      ::testing::ExitedWithCode(1), "User code larger als 4K. Program halted.");
}

TEST(ToolObjects, UsesClauseKeepsItsOrderThroughARead) {
  // Units that options and objects brought in one order come back in
  // another while the unit is read; the file's order wins.
  ReportRecorder reports;
  NewDemoDesign();
  SwitchTVToysOption(true);
  SwitchEditorOption(true);
  ObjCollection->AddLink(ApplicationID, UserCommands.DefineCommand("cmCalc"),
                         ObjCollection->Create(tvCalculator));
  ObjCollection->AddLink(ApplicationID, UserCommands.DefineCommand("cmDir"), ObjCollection->Create(tvChDir));
  std::string unit = UnitText();
  ASSERT_NE(unit.find("uses toyPrefs, Memory, Editors, Calc, StdDlg, KXUtil;"), std::string::npos);
  TempDir dir;
  EXPECT_EQ(WriteReadWrite(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
}
