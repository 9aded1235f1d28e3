// The dialog object's code: every stage written (golden unit), read back
// byte for byte, the reader's messages, single-dialog files, the lookup
// tables of the subview reader, and Clone.
#include "DialogTestSupport.h"
#include "application/DesignDump.h"
#include "menus/MenuObjects.h"

namespace {
// Writes the text as DEMO.PAS, reads it back as a whole unit and returns the unit written from
// what was read. Comparing the result with the input therefore checks both the reader and the
// writer. A failed read is only an EXPECT, so the function still returns text and the caller's
// comparison fails as well.
std::string ReadBackAndWrite(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}

// A design with a plain dialog (record, link to a popup) and a 3D one
// that the popup's owner links to.
void BuildDialogDesign() {
  // Creates three objects in this order: the sample dialog, the popup, then the 3D dialog. The
  // golden test later looks up the 3D dialog as object 1002.
  NewDemoDesign();
  TDialogObject *sample = BuildSampleDialog(tvDialog, true);
  Word popId = ObjCollection->Create(tvPopup);
  auto *pop = static_cast<TPopupObject *>(ObjCollection->FindObject(popId));
  pop->Name = "Pop";
  // BuildSampleDialog defined cmShowPop. GetValue finds that same number, and AddLink ties the
  // Show button's command in the sample dialog to the popup.
  Word cmShow = UserCommands.GetValue("cmShowPop");
  ObjCollection->AddLink(sample->ObjectID, cmShow, popId);

  TDialogObject *three = NewDialogObject(tv3DDialog);
  TDesignDialog &d = *three->Dialog;
  d.Name = "Three";
  d.Locate(TRect(5, 2, 45, 12));
  d.InsertView(new TStaticTextView(TRect(2, 2, 20, 3), "Framed"));
  d.InsertView(new TButtonView(TRect(2, 5, 12, 7), "Cancel", 11, bfNormal, three->ObjectID, false));
  d.Apply3D();
  Word cmThree = UserCommands.DefineCommand("cmThree");
  // The popup's single menu item issues cmThree, and the link below connects that command from the
  // popup to the 3D dialog.
  pop->SetMenu(NewMenu(NewItem("~T~hree", "", 0, cmThree, 0, NewEndMark())));
  ObjCollection->AddLink(popId, cmThree, three->ObjectID);
}

std::string DialogSection(const std::string &unit, const std::string &from) {
  size_t a = unit.find(from);
  return a == std::string::npos ? "" : unit.substr(a, unit.find("{@#tvDialog#@}", a) - a);
}
} // namespace

// FieldKind puts TFieldView in as the input-line kind until the test ends, so field views read
// back from the unit are built by TFieldView::FromSource.
TEST(DialogSource, GoldenUnitReadsBackByteForByte) {
  ReportRecorder reports;
  FieldKind field;
  BuildDialogDesign();
  std::string unit = UnitText();
  ExpectGolden("dialogs/dialogs.PAS", unit);
  // The streamed front() is evaluated only when the assertion fails, that is, only when the list
  // is not empty.
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  const std::string firstDump = DumpDesign();
  // The field took its name from its label.
  EXPECT_NE(firstDump.find("field Name : string[20]"), std::string::npos) << firstDump;
  // Writing a second time, after DumpDesign, must give the same text.
  EXPECT_EQ(UnitText(), unit);

  TempDir dir;
  EXPECT_EQ(ReadBackAndWrite(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  // A label read back is linked to the view written before it.
  std::string readDump = DumpDesign();
  EXPECT_NE(readDump.find("text 'Free label' link view 6 (Current)"), std::string::npos);
  // A second read of the same text gives the same unit and the same dump, so the result does not
  // depend on the design left by the first read.
  EXPECT_EQ(ReadBackAndWrite(dir, unit), unit);
  EXPECT_EQ(DumpDesign(), readDump);
  // After reading, the third object created by BuildDialogDesign is still a 3D dialog of kind
  // tv3DDialog.
  auto *three = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1002));
  ASSERT_NE(three, nullptr);
  EXPECT_TRUE(three->Dialog->Is3D);
  EXPECT_EQ(three->Kind, tv3DDialog);
}

TEST(DialogSource, StagesOfANewDialog) {
  ReportRecorder reports;
  NewDemoDesign();
  TDialogObject *o = NewDialogObject();
  EXPECT_EQ(o->Dialog->Title, "Untitled");
  EXPECT_EQ(o->Dialog->Name, "NoName");
  // A quarter of the 80 by 25 screen off each side.
  EXPECT_EQ(o->Dialog->GetBounds(), TRect(20, 6, 60, 19));
  // The text each write stage gives for this fresh dialog. Stages that have nothing for a dialog
  // give empty text, and the sub-procedure stage gives only the marker line with object id 1000.
  struct Case {
    Byte Stage;
    const char *Text;
  } cases[] = {
      {InterfaceType,
       "  PNoName = ^TNoName;\r\n  TNoName = object(TDialog)\r\n    constructor Init;\r\n  end;\r\n\r\n"},
      {ImplementationCode,
       "{@#tvDialog 1000#@}\r\nconstructor TNoName.Init;\r\nvar\r\n  R : TRect;\r\n  P : PView;\r\n"
       "begin\r\n  R.Assign(20,6, 60,19);\r\n  inherited Init(R, 'Untitled');\r\n"
       "  HelpCtx := hcNoContext;\r\n  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n\r\n\r\n"},
      {SubProcCode, "{@#tvDialog 1000#@}\r\n"},
      {Called, "ExecDialog(New(PNoName, Init), nil);\r\n"},
      {InterfaceConst, ""},
      {MainMenuBarCode, ""},
  };
  for (const Case &c : cases) {
    // A new writer for each stage, so each text holds that stage alone.
    TCodeWriter w;
    o->WriteStage(w, c.Stage);
    EXPECT_EQ(w.Text(), c.Text) << int(c.Stage);
  }
  // With the centring flags set, one Options line appears. The search string joins it with the
  // start of the HelpCtx line, so it must come right before that line.
  o->Dialog->Options |= ofCenterX | ofCenterY;
  TCodeWriter w;
  o->WriteStage(w, ImplementationCode);
  EXPECT_NE(w.Text().find("  Options := Options or (ofCenterX + ofCenterY);\r\n  HelpCtx"),
            std::string::npos);
  EXPECT_TRUE(reports.Reports().empty());
}

TEST(DialogSource, TextPiecesAndControlCharacters) {
  // 30 characters fit one quoted piece, while 31 split into a piece of 30 and a continued piece of
  // one. A quote is doubled. Control characters are written as #n between quoted pieces, so a text
  // that starts or ends with one gets an empty '' piece on that side.
  struct Case {
    std::string Text;
    const char *Written;
  } cases[] = {
      {std::string(30, 'a'), "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'"},
      {std::string(31, 'a'), "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\r\n    'a'"},
      {"It's", "'It''s'"},
      {"a\rb", "'a'#13'b'"},
      {"\x03x", "''#3'x'"},
      {"end\r", "'end'#13''"},
      {"tab\there", "'tab'#9'here'"},
      // Many line breaks: pieces end early so that no line grows past what
      // the reader keeps.
      {std::string(70, '\r') + "end", nullptr},
  };
  for (const Case &c : cases) {
    NewDemoDesign();
    TDialogObject *o = NewDialogObject();
    o->Dialog->InsertView(new TStaticTextView(TRect(1, 1, 11, 2), c.Text));
    TCodeWriter w;
    o->WriteStage(w, ImplementationCode);
    // A null Written skips the exact check; the case with 70 line breaks is only checked for line
    // length and read-back.
    if (c.Written) {
      std::string expected = "  Insert(New(PStaticText, Init(R, " + std::string(c.Written) + ")));\r\n";
      EXPECT_NE(w.Text().find(expected), std::string::npos) << w.Text();
    }
    // Checks every line that ends in CR LF: at is the start of a line and end the position of its
    // CR, so end - at is its length without the break.
    for (size_t at = 0, end; (end = w.Text().find("\r\n", at)) != std::string::npos; at = end + 2)
      EXPECT_LE(end - at, 255u);
    // Read back into a new design.
    ScanText(w.Text());
    NextToken();
    NewDemoDesign();
    // The scanner is loaded with the written text again after NewDemoDesign has replaced the
    // design, and the dialog created next reads its implementation stage from it.
    ScanText(w.Text());
    NextToken();
    TDialogObject *back = NewDialogObject();
    back->ReadStage(ImplementationCode);
    auto views = back->Dialog->DesignViews();
    ASSERT_EQ(views.size(), 1u);
    // The text must come back whole, including the 70 line breaks that the writer spread over
    // several pieces.
    EXPECT_EQ(static_cast<TStaticTextView *>(views[0]->View())->Text, c.Text);
  }
}

// Each case builds a single-dialog file around its record and constructor lines and expects
// exactly the listed messages. Reading still finishes, returns object 1000 and names the dialog D.
TEST(DialogSource, ReaderMessages) {
  struct Case {
    const char *Name;
    std::string Record; // stage 1 text after the marker line
    std::string Body;   // the constructor's views
    std::vector<std::string> Messages;
  } cases[] = {
      {"illegal token in the record",
       "  TDRec = record\r\n    X1 : word;\r\n    123\r\n  end;\r\n",
       "  R.Assign(1,1, 11,2);\r\n  P := New(PInputLine, Init(R, 20));\r\n  Insert(P);\r\n",
       {"Illegal token '123' in record definition of dialog NoName."}},
      {"unknown subview",
       "",
       "  R.Assign(1,1, 11,2);\r\n  Insert(New(PGadget, Init(R)));\r\n",
       {"Unknown subview (PGadget) in dialog D."}},
      {"unknown button flag",
       "",
       "  R.Assign(1,1, 11,3);\r\n  P := New(PButton, Init(R, 'X', cmOK, bfDefault + bfFancy));\r\n"
       "  P^.HelpCtx := hcNoContext;\r\n  Insert(P);\r\n",
       {"Unknown bf when reading Button: bfFancy"}},
      {"record too short",
       "  TDRec = record\r\n    First : string[20];\r\n  end;\r\n",
       "  R.Assign(1,1, 11,2);\r\n  P := New(PInputLine, Init(R, 20));\r\n  Insert(P);\r\n"
       "  R.Assign(1,2, 11,3);\r\n  P := New(PInputLine, Init(R, 20));\r\n  Insert(P);\r\n",
       {"Somehow record type definition has been messed up. Dummy field substituted."}},
      {"unexpected input in a text",
       "",
       "  R.Assign(1,1, 11,2);\r\n  Insert(New(PStaticText, Init(R, 'a' ; 'b')));\r\n",
       {"Unexpected input   Insert(New(PStaticText, Init(R, 'a' ; 'b'))); at 12"}},
  };
  FieldKind field;
  // The record comes before the constructor in the file. Its message still names the dialog
  // NoName, while messages from the constructor lines name it D. In the short-record case, two
  // input lines meet one record field.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    NewDemoDesign();
    std::string text = "{@#Vexlo#@}\r\ntype\r\n";
    // The object type and the record section are written only for cases with a record; the record
    // section carries the same marker as the constructor.
    if (!c.Record.empty())
      text += "  PD = ^TD;\r\n  TD = object(TDialog)\r\n    constructor Init;\r\n  end;\r\n"
              "{@#tvDialog 1000#@}\r\n" +
              c.Record + "\r\n";
    text += "{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n  R : TRect;\r\n  P : PView;\r\nbegin\r\n"
            "  R.Assign(0,0, 40,12);\r\n  inherited Init(R, 'T');\r\n  HelpCtx := hcNoContext;\r\n" +
            c.Body + "  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n";
    TempDir dir;
    WriteWholeFile(dir.File("D.PAS"), text);
    EXPECT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
    EXPECT_EQ(reports.Reports(), c.Messages);
    auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Dialog->Name, "D");
  }
}

// Two field views with a label between them. The record's fields go to the field views in the
// order they are inserted, and the label takes none.
TEST(DialogSource, RecordFieldsGoToTheViewsInOrder) {
  ReportRecorder reports;
  FieldKind field;
  NewDemoDesign();
  std::string text =
      "{@#Vexlo#@}\r\ntype\r\n  PD = ^TD;\r\n  TD = object(TDialog)\r\n    constructor Init;\r\n  end;\r\n"
      "{@#tvDialog 1000#@}\r\n  TDRec = record\r\n    First : string[20];\r\n    Second : string[ 30 ];\r\n  "
      "end;\r\n\r\n"
      "{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n  R : TRect;\r\n  P : PView;\r\nbegin\r\n"
      "  R.Assign(0,0, 40,12);\r\n  inherited Init(R, 'T');\r\n  HelpCtx := hcNoContext;\r\n"
      "  R.Assign(1,1, 11,2);\r\n  P := New(PInputLine, Init(R, 20));\r\n  Insert(P);\r\n"
      "  R.Assign(1,3, 11,4);\r\n  Insert(New(PLabel, Init(R, '~F~irst, really', Whatever)));\r\n"
      "  R.Assign(1,2, 11,3);\r\n  P := New(PInputLine, Init(R, 20));\r\n  Insert(P);\r\n"
      "  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n";
  TempDir dir;
  WriteWholeFile(dir.File("D.PAS"), text);
  ASSERT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
  EXPECT_TRUE(reports.Reports().empty());
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->Dialog->HasRecord);
  // After reading, RecordFields is null while HasRecord stays true; the field names and types are
  // found in the views.
  EXPECT_EQ(o->Dialog->RecordFields, nullptr);
  auto views = o->Dialog->DesignViews();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(static_cast<TFieldView *>(views[0])->Code.Identifier, "First");
  EXPECT_EQ(static_cast<TFieldView *>(views[2])->Code.Identifier, "Second");
  // The type keeps its spacing as written in the record, not the string[20] that FromSource
  // passes.
  EXPECT_EQ(static_cast<TFieldView *>(views[2])->Code.Type, "string[ 30 ]");
  // The label text ends at the comma and links to the view written before it.
  auto *label = static_cast<TLabelView *>(views[1]);
  EXPECT_EQ(label->Text, "~F~irst, really");
  EXPECT_EQ(label->Link, views[0]->View());
  // LinkName gives the Lefthand of the linked view, P here; the Whatever written in the source
  // plays no part.
  EXPECT_EQ(label->LinkName(), "P");
}

TEST(DialogSource, SingleDialogFileRoundTrip) {
  ReportRecorder reports;
  FieldKind field;
  // Runs once without and once with a record. The file written from the read-back dialog must
  // equal the first file.
  for (bool record : {false, true}) {
    NewDemoDesign();
    TDialogObject *o = BuildSampleDialog(tv3DDialog, record);
    // A single-dialog file carries no help constants.
    o->ReplaceHelpCtx(HelpCtxs->FindhcConstant("hcShow"), 0);
    TCodeWriter w;
    WriteSingleDialogFile(w, *o);
    std::string first = w.Text();
    TempDir dir;
    WriteWholeFile(dir.File("SAMPLE.PAS"), first);
    NewDemoDesign();
    Word id = ReadSingleDialogFile(dir.File("sample.pas"));
    ASSERT_EQ(id, 1000);
    auto *back = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(id));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Dialog->Is3D);
    EXPECT_EQ(back->Dialog->HasRecord, record);
    TCodeWriter again;
    WriteSingleDialogFile(again, *back);
    EXPECT_EQ(again.Text(), first);
  }
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
}

// Each list is in ASCII order and pairs each name with the kind the lookup must return. The 3D
// button and 3D history share the kinds of the plain ones, 0 and 14.
TEST(DialogSource, LookupTablesAreSortedAndComplete) {
  const char *pointers[] = {"PBUTTON",       "PBX3DBUTTON",    "PBX3DHISTORY", "PBXBYTEEDIT", "PBXDATEEDIT",
                            "PBXEDITLINE",   "PBXINTEGEREDIT", "PBXLONGEDIT",  "PBXREALEDIT", "PCHECKBOXES",
                            "PHISTORY",      "PINPUTLINE",     "PLABEL",       "PLISTVIEWER", "PMEMO",
                            "PRADIOBUTTONS", "PSPINBUTTON",    "PSTATICTEXT",  "PXINPUTLINE"};
  const Integer pointerKinds[] = {0, 0, 14, 11, 13, 10, 12, 15, 16, 5, 14, 2, 6, 7, 8, 4, 3, 1, 9};
  for (size_t i = 0; i < std::size(pointers); ++i)
    EXPECT_EQ(PointerTypeKind(pointers[i]), pointerKinds[i]) << pointers[i];
  const char *words[] = {"BXBYTEEDIT",   "BXDATEEDIT", "BXEDITLINE", "BXINTEGEREDIT", "BXLONGEDIT",
                         "BXREALEDIT",   "CHECKBOXES", "INPUTLINE",  "LISTVIEWER",    "MEMO",
                         "RADIOBUTTONS", "SPINBUTTON", "XINPUTLINE"};
  const Integer wordKinds[] = {11, 13, 10, 12, 15, 16, 5, 2, 7, 8, 4, 3, 9};
  for (size_t i = 0; i < std::size(words); ++i)
    EXPECT_EQ(ViewKindWordKind(words[i]), wordKinds[i]) << words[i];
  // Near misses: an empty name, a plural, mixed case, BUTTON (known only as PBUTTON in the pointer
  // table), and names that sort before the first and after the last entry. The test expects the
  // two results to add up to -2 for each.
  for (const char *missing : {"", "PBUTTONS", "PButton", "BUTTON", "ZZZ", "A"})
    EXPECT_EQ(PointerTypeKind(missing) + ViewKindWordKind(missing), -2) << missing;
}

// The {@#View InputLine#@} line before the New call gives the kind of the following view. PMyLine,
// which neither lookup table knows, is therefore read as an input line with no report.
TEST(DialogSource, ViewKindWordDirectiveNamesADescendantType) {
  ReportRecorder reports;
  FieldKind field;
  NewDemoDesign();
  std::string text =
      "{@#Vexlo#@}\r\ntype\r\n{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n  R : TRect;\r\n"
      "  P : PView;\r\nbegin\r\n  R.Assign(0,0, 40,12);\r\n  inherited Init(R, 'T');\r\n"
      "  HelpCtx := hcNoContext;\r\n  R.Assign(1,1, 11,2);\r\n{@#View InputLine#@}\r\n"
      "  P := New(PMyLine, Init(R, 20));\r\n  Insert(P);\r\n  SelectNext(FALSE);\r\nend;\r\n"
      "{@#tvDialog#@}\r\n";
  TempDir dir;
  WriteWholeFile(dir.File("D.PAS"), text);
  ASSERT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  auto views = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000))->Dialog->DesignViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->Kind, vkInputLine);
}

TEST(DialogSource, CloneKeepsEverythingButTheName) {
  ReportRecorder reports;
  FieldKind field;
  NewDemoDesign();
  TDialogObject *o = BuildSampleDialog(tv3DDialog, true);
  // Clone returns the id of the new object. The copy gets the default name NoName and keeps its
  // kind, title, bounds, 3D style and record.
  Word id = o->Clone();
  auto *copy = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(id));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Kind, tv3DDialog);
  EXPECT_EQ(copy->Dialog->Name, "NoName");
  EXPECT_EQ(copy->Dialog->Title, o->Dialog->Title);
  EXPECT_EQ(copy->Dialog->GetBounds(), o->Dialog->GetBounds());
  EXPECT_TRUE(copy->Dialog->Is3D);
  EXPECT_TRUE(copy->Dialog->HasRecord);
  // Same views in the same order, the label linked to the copied field.
  std::string a = o->Dump(), b = copy->Dump();
  // The comparison skips each dump's first line and requires the rest to match.
  EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
  auto views = copy->Dialog->DesignViews();
  ASSERT_EQ(views.size(), 7u);
  // The copy's label links to the copy's own field, views[1], not to the field of o.
  EXPECT_EQ(static_cast<TLabelView *>(views[2])->Link, views[1]->View());
  EXPECT_TRUE(reports.Reports().empty());
}

// ReplaceCommand and ReplaceHelpCtx act on the whole collection. They must reach the Show button
// at views[4] and the dialog's own HelpCtx.
TEST(DialogSource, RenumberingReachesTheDialogAndItsViews) {
  ReportRecorder reports;
  FieldKind field;
  NewDemoDesign();
  TDialogObject *o = BuildSampleDialog();
  Word cmShow = UserCommands.GetValue("cmShowPop");
  Word hcShow = HelpCtxs->FindhcConstant("hcShow");
  o->Dialog->HelpCtx = hcShow;
  ObjCollection->ReplaceCommand(cmShow, 2100);
  ObjCollection->ReplaceHelpCtx(hcShow, 2200);
  auto views = o->Dialog->DesignViews();
  auto *show = static_cast<TButtonView *>(views[4]->View());
  EXPECT_EQ(show->Command, 2100);
  EXPECT_EQ(show->HelpCtx, 2200);
  EXPECT_EQ(o->Dialog->HelpCtx, 2200);
  // Other buttons keep theirs.
  EXPECT_EQ(static_cast<TButtonView *>(views[3]->View())->Command, cmOK);
}

// The title and a static text contain option words. A round trip must keep them as texts, write
// the same file and add no views.
TEST(DialogSource, TextsThatMentionOptionsAreNoOptionsLines) {
  ReportRecorder reports;
  NewDemoDesign();
  TDialogObject *o = NewDialogObject();
  o->Dialog->Name = "Opt";
  o->Dialog->Title = "Options := Options or (";
  o->Dialog->InsertView(new TStaticTextView(TRect(1, 1, 20, 2), "Set options here"));
  o->Dialog->InsertView(new TButtonView(TRect(1, 3, 11, 5), "O~K~", cmOK, bfDefault, o->ObjectID, false));
  TCodeWriter w;
  WriteSingleDialogFile(w, *o);
  TempDir dir;
  WriteWholeFile(dir.File("OPT.PAS"), w.Text());
  NewDemoDesign();
  ASSERT_EQ(ReadSingleDialogFile(dir.File("OPT.PAS")), 1000);
  auto *back = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(back, nullptr);
  TCodeWriter again;
  WriteSingleDialogFile(again, *back);
  EXPECT_EQ(again.Text(), w.Text());
  EXPECT_EQ(back->Dialog->DesignViews().size(), 2u);
  EXPECT_TRUE(reports.Reports().empty());
}
