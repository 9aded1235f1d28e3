// The single-dialog file frame, with a stand-in object kind that writes and
// reads one line in each of the stages 1 and 3.
#include "SourceTestSupport.h"
#include "design/ObjectHooks.h"
#include "source/SourceReader.h"

namespace {
// Kind 3 has no implementation of its own, so the test may claim it.
class TStandIn : public TDesignObject {
public:
  // Type receives TokenAsWritten in stage InterfaceType; any other stage passed to ReadStage
  // writes into Code.
  std::string Type, Code;
  // Only stages InterfaceType and ImplementationCode produce output, each a marker line carrying
  // ObjectID followed by a body.
  void WriteStage(TCodeWriter &out, Byte stage) override {
    if (stage == InterfaceType)
      out.Line("{@#tvCardApp " + std::to_string(ObjectID) + "#@}\r\n  TCard = object(TDialog) end;");
    if (stage == ImplementationCode)
      out.Line("{@#tvCardApp " + std::to_string(ObjectID) + "#@}\r\n  { code }");
  }
  void ReadStage(Byte stage) override {
    // Dropping the rest of the marker line makes NextToken read the first word of the line after
    // it, such as TCard.
    ResetScanner();
    NextToken();
    (stage == InterfaceType ? Type : Code) = TokenAsWritten;
  }
};
} // namespace

TEST(SingleDialog, WrittenAndReadForStagesOneAndThree) {
  ReportRecorder reports;
  // Registering only when no hook exists avoids a second Insert for tvCardApp when the test runs
  // again in the same process.
  if (!ObjectHooks.Lookup(tvCardApp))
    ObjectHooks.Insert(tvCardApp,
                       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TStandIn>(); });
  NewDemoDesign();
  Word id = ObjCollection->Create(tvCardApp);
  TCodeWriter w;
  WriteSingleDialogFile(w, *ObjCollection->FindObject(id));
  // The first object created in the new design gets ID 1000, which appears in both markers.
  EXPECT_EQ(w.Text(), "{@#Vexlo#@}\r\ntype\r\n{@#tvCardApp 1000#@}\r\n  TCard = object(TDialog) end;\r\n"
                      "{@#tvCardApp 1000#@}\r\n  { code }\r\n");

  TempDir dir;
  WriteWholeFile(dir.File("DLG.PAS"), w.Text());
  NewDemoDesign();
  // The reader returns the ID of the object it read back; for a file without the Vexlo header it
  // returns 0 and reports the error.
  EXPECT_EQ(ReadSingleDialogFile(dir.File("DLG.PAS")), 1000);
  auto *read = static_cast<TStandIn *>(ObjCollection->FindObject(1000));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Type, "TCard");
  EXPECT_TRUE(reports.Reports().empty());

  WriteWholeFile(dir.File("NOT.PAS"), "unit X;\r\n");
  EXPECT_EQ(ReadSingleDialogFile(dir.File("NOT.PAS")), 0);
  EXPECT_EQ(reports.Reports(), std::vector<std::string>{"Not a Vexlo file."});
}

TEST(Writer, UnknownLanguageIsWrittenAsDefault) {
  ReportRecorder reports;
  NewDemoDesign();
  Project.Language = 7;
  std::string unit = UnitText();
  EXPECT_EQ(unit.substr(0, unit.find("\r\n")), "{@#Vexlo1.31a, Default#@}");
  EXPECT_EQ(reports.Reports(),
            std::vector<std::string>{"Internal Error: Unknown language -- WriteVexloCodeFile --"});
}
