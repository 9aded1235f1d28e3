// The bx edit lines: every member written (golden unit) and read back byte
// for byte, with edit flags, TVTool IDs, a validator and a history; their
// units; the reader's PbxEditLine messages.
#include "dialogs/EditLineViews.h"
#include "DialogTestSupport.h"
#include "application/DesignDump.h"
#include "commands/Constants.h"
#include "dialogs/HistoryView.h"
#include "tv/Validator.h"

namespace {
// Writes the text, reads it as a unit and returns the unit written from what was read.
std::string ReadBack(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}

void BuildEditLineDesign() {
  NewDemoDesign();
  // Reset so the record fields get the generated names X1 to X6 that the golden unit expects,
  // whatever ran before.
  UnnamedFieldCounter = 0;
  TDialogObject *o = NewDialogObject(tvDialog);
  TDesignDialog &d = *o->Dialog;
  d.Name = "Edits";
  d.HasRecord = true;
  d.Locate(TRect(2, 1, 72, 22));
  auto *phone = new TbxEditLineView(TRect(2, 1, 18, 2), vkBxEditLine, std::string("(999) 999-9999"));
  // Written as SetEditFlag(dfRequired + dfTrim, TRUE) followed by SetID(idPhone). The 14-character
  // mask gives the field string[14].
  phone->EditFlags = dfRequired | dfTrim;
  phone->SetID(EditLineIDs.ValueOf("idPhone"));
  d.InsertView(phone);
  d.InsertView(new THistoryView(TRect(18, 1, 21, 2), phone, HistoryIDs.ValueOf("hsPhones"), false));
  auto *date = new TbxDateEditView(TRect(2, 3, 12, 4), vkBxDateEdit, std::string("DD.MM.YYYY"));
  // With a Lefthand of its own, the Init line assigns to Born instead of P.
  date->Family.Code.Lefthand = "Born";
  d.InsertView(date);
  d.InsertView(
      new TbxByteEditView(TRect(2, 5, 5, 6), vkBxByteEdit, std::string("9"), LongInt(0), LongInt(0)));
  auto *integer = new TbxIntegerEditView(TRect(2, 7, 8, 8), vkBxIntegerEdit, std::string("#999"),
                                         LongInt(-100), LongInt(100));
  integer->Family.SetValidator(*integer, new TRangeValidator(-5, 5));
  // The flags are set in a different order from the one they are written in: the unit has
  // dfRJustify + dfLJustify + dfHide + dfDefaults.
  integer->EditFlags = dfRJustify | dfHide | dfDefaults | dfLJustify;
  d.InsertView(integer);
  d.InsertView(new TbxLongEditView(TRect(2, 9, 13, 10), vkBxLongEdit, std::string("999999999"), LongInt(0),
                                   LongInt(2147483647)));
  auto *real =
      new TbxRealEditView(TRect(2, 11, 10, 12), vkBxRealEdit, std::string("999.99"), -1.0E+38, 1234.5);
  // A descendant pointer, so the unit puts a {@#View bxRealEdit#@} line before its New call. Its
  // limits are written in the ten-digit form.
  real->Family.Code.Pointer = "PMyReal";
  d.InsertView(real);
}
} // namespace

TEST(EditLineViews, GoldenUnitReadsBackByteForByte) {
  ReportRecorder reports;
  BuildEditLineDesign();
  std::string unit = UnitText();
  ExpectGolden("dialogs/editlines.PAS", unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  // The six edit lines count TVInput six times; only the date edit counts TVType.
  EXPECT_EQ(ImplementationUnits->UnitCount("TVInput"), 6);
  EXPECT_EQ(InterfaceUnits->UnitCount("TVType"), 1);
  for (const char *piece : {
           "  P := New(PbxEditLine, Init(R, '(999) 999-9999'));\r\n",
           "  PbxEditLine(P)^.SetEditFlag(dfRequired + dfTrim, TRUE);\r\n  "
           "PbxEditLine(P)^.SetID(idPhone);\r\n",
           "    X1 : string[14];\r\n    X2 : TbxDateRec;\r\n    X3 : byte;\r\n    X4 : integer;\r\n"
           "    X5 : longint;\r\n    X6 : real;\r\n",
           "  Born := New(PbxDateEdit, Init(R, 'DD.MM.YYYY'));\r\n",
           "  P := New(PbxByteEdit, Init(R, '9', 0, 0));\r\n",
           "SetEditFlag(dfRJustify + dfLJustify + dfHide + dfDefaults, TRUE);",
           "{@#View bxRealEdit#@}\r\n  P := New(PMyReal, Init(R, '999.99', -1.0000000000E+38,  "
           "1.2345000000E+03));\r\n",
       })
    EXPECT_NE(unit.find(piece), std::string::npos) << piece;

  TempDir dir;
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  const std::string dump = DumpDesign();
  for (const char *part :
       {"maxlen 10 hc 0 history hsPhones mask '(999) 999-9999' flags dfRequired + dfTrim id idPhone",
        "datepic 'DD.MM.YYYY' mask '@@.@@.@@@@'", "validator range -5..5",
        "realmask '999.99' min -1.0E+38 max 1.2345E+03"})
    EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_EQ(DumpDesign(), dump);
  // After two reads the count is still 6, so reading does not add to the counts of the design it
  // replaces.
  EXPECT_EQ(ImplementationUnits->UnitCount("TVInput"), 6);

  // A copy keeps everything; deleting the date line releases TVType.
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(o, nullptr);
  auto *copy = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(o->Clone()));
  ASSERT_NE(copy, nullptr);
  std::string a = o->Dump(), b = copy->Dump();
  EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
  // The copy's date edit adds a second count. Deleting it (views[2], after the phone line and its
  // history) brings the count back to 1.
  EXPECT_EQ(InterfaceUnits->UnitCount("TVType"), 2);
  copy->Dialog->DeleteView(copy->Dialog->DesignViews()[2]->View());
  EXPECT_EQ(InterfaceUnits->UnitCount("TVType"), 1);
}

TEST(EditLineViews, ReaderMessages) {
  struct Case {
    const char *Name;
    std::string Lines;
    std::vector<std::string> Messages;
  } cases[] = {
      {"unknown function",
       "  PbxEditLine(P)^.SetColor(3);\r\n",
       {"Unknown PbxEditLine function encountered at line 15."}},
      {"no identifier",
       "  PbxEditLine(P)^.(3);\r\n",
       {"Unexpected input when parsing PbxEditLine at line 15."}},
      {"number as ID", "  PbxEditLine(P)^.SetID(2005);\r\n", {}},
  };
  // Each extra line follows the edit line. A bad call is reported, and the dialog still holds its
  // one view.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    NewDemoDesign();
    std::string text =
        "{@#Vexlo#@}\r\ntype\r\n{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n"
        "  R : TRect;\r\n  P : PView;\r\nbegin\r\n  R.Assign(0,0, 40,12);\r\n"
        "  inherited Init(R, 'T');\r\n  HelpCtx := hcNoContext;\r\n  R.Assign(1,1, 4,2);\r\n"
        "  P := New(PbxEditLine, Init(R, 'X'));\r\n  P^.HelpCtx := hcNoContext;\r\n  Insert(P);\r\n" +
        c.Lines + "  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n";
    TempDir dir;
    WriteWholeFile(dir.File("D.PAS"), text);
    ASSERT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
    EXPECT_EQ(reports.Reports(), c.Messages);
    auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Dialog->DesignViews().size(), 1u);
  }
  // The number read as an ID stays known by its digits.
  EXPECT_EQ(EditLineIDs.NameOf(2005), "2005");
}
