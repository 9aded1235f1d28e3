// Input lines, XInputLines and their validators and histories: the code
// they write (golden unit), read back byte for byte, the reader's messages,
// the filter-set text and the number forms.
#include "DialogTestSupport.h"
#include "application/DesignDump.h"
#include "commands/Constants.h"
#include "dialogs/HistoryView.h"
#include "dialogs/InputLineView.h"
#include "dialogs/ValidatorCode.h"
#include "support/RealValidator.h"
#include "tv/PictureValidator.h"

namespace {
// Writes the text, reads it as a unit and returns the unit written from what was read.
std::string ReadBack(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}

// Creates an input line of the given kind, inserts it into d and returns it for further setup.
TInputLineView *AddLine(TDesignDialog &d, const TRect &r, Integer maxLen, Byte kind = vkInputLine) {
  auto *line = new TInputLineView(r, maxLen, kind);
  d.InsertView(line);
  return line;
}

// Sets one bit per character. The cast to unsigned char keeps bytes above 127 at positions 128 to
// 255.
TFilterValidator::TCharSet Chars(const std::string &chars) {
  TFilterValidator::TCharSet set;
  for (char c : chars)
    set.set((unsigned char)c);
  return set;
}

// A plain dialog with every validator, a labelled line, a line with a
// variable of its own, a descendant type with parameters and a history;
// a 3D dialog with a 3D history.
void BuildInputDesign() {
  NewDemoDesign();
  // Reset so the generated field names start from the same value on every build.
  UnnamedFieldCounter = 0;
  TDialogObject *o = NewDialogObject(tvDialog);
  TDesignDialog &d = *o->Dialog;
  d.Name = "Inputs";
  d.HasRecord = true;
  d.Locate(TRect(5, 2, 70, 20));

  TInputLineView *name = AddLine(d, TRect(12, 1, 34, 2), 20);
  auto *label = new TLabelView(TRect(2, 1, 11, 2), "~Y~our name", name);
  d.InsertView(label);
  label->LinkTo(d, name);
  // Underscore, quote, both letter cases and the digits. The dump shows this set as three ranges
  // followed by the quote and the underscore.
  std::string letters = "_'";
  for (char c = 'A'; c <= 'Z'; ++c)
    letters += c, letters += char(c + 32);
  for (char c = '0'; c <= '9'; ++c)
    letters += c;
  name->Family.SetValidator(*name, new TFilterValidator(Chars(letters)));
  // A message can name a constant, as here, or be a number, as on the price line; the dump shows
  // both as given.
  name->Family.Message = "sBadName";

  TInputLineView *age = AddLine(d, TRect(12, 3, 20, 4), 6);
  age->Family.Code.Lefthand = "Age";
  // A range validator with voTransfer makes the record field longint.
  age->Family.SetValidator(*age, new TRangeValidator(-5, 100));
  age->Validator->Options |= voTransfer;
  // Clears ofSelectable and sets ofValidate, which the dump shows as notselectable validate. The
  // Word cast brings the int result of the expression back to the field's type.
  age->Family.Code.Options = Word((age->Family.Code.Options & ~ofSelectable) | ofValidate);

  TInputLineView *price = AddLine(d, TRect(12, 5, 30, 6), 16, vkXInputLine);
  price->Family.Code.Pointer = "PXInputLine";
  // A real validator with transfer makes the record type real, and the dump shows 1234 as
  // 1.234E+03.
  price->Family.SetValidator(*price, new TRealValidator(-1.0E+38, 1234));
  price->Validator->Options |= voTransfer;
  price->Family.Message = "2150";

  TInputLineView *code = AddLine(d, TRect(12, 7, 24, 8), 10);
  // A picture validator with autofill on, plus voOnAppend. The history view inserted next is
  // linked to this line.
  code->Family.SetValidator(*code, new TPXPictureValidator("#[#]-@'s", true));
  code->Validator->Options |= voOnAppend;
  Word hsCodes = HistoryIDs.ValueOf("hsCodes");
  d.InsertView(new THistoryView(TRect(24, 7, 27, 8), code, hsCodes, false));

  TInputLineView *own = AddLine(d, TRect(12, 9, 40, 10), 30);
  own->Family.Code.Pointer = "PMyLine";
  own->Family.Code.Params = {"'extra'", "3"};
  own->Family.Code.Type = "TMyRec";
  // The label text names the field: Own data becomes Own_data, just as ~Y~our name becomes
  // Your_name.
  own->Family.Code.TakeLabelText("Own data");

  TDialogObject *three = NewDialogObject(tv3DDialog);
  TDesignDialog &t = *three->Dialog;
  t.Name = "Three";
  t.Locate(TRect(5, 2, 45, 12));
  TInputLineView *city = AddLine(t, TRect(2, 2, 22, 3), 18);
  t.InsertView(new THistoryView(TRect(22, 2, 25, 3), city, HistoryIDs.ValueOf("hsCities"), false));
  // Apply3D moves the history: inserted at 22,2,25,3, it appears in the dump at 23,1,26,4.
  t.Apply3D();
}
} // namespace

TEST(InputViews, GoldenUnitReadsBackByteForByte) {
  ReportRecorder reports;
  BuildInputDesign();
  std::string unit = UnitText();
  ExpectGolden("dialogs/inputs.PAS", unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  // The validators brought their units, once each.
  EXPECT_EQ(ImplementationUnits->UnitCount("Validate"), 4);
  const std::string dump = DumpDesign();
  for (const char *part : {"field Your_name : string[20]",
                           "validator filter ['A'..'Z','a'..'z','0'..'9','''','_'] message sBadName",
                           "lefthand Age pointer PInputLine field X",
                           ": longint maxlen 6 validator range -5..100 transfer "
                           "notselectable validate",
                           "validator real -1.0E+38..1.234E+03 transfer message 2150",
                           "validator picture '#[#]-@'s' autofill onappend", "history hsCodes",
                           "pointer PMyLine params 'extra' 3 field Own_data : TMyRec",
                           "History: bounds 23,1,26,4 3D id hsCities link P"})
    EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;

  TempDir dir;
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  const std::string readDump = DumpDesign();
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_EQ(DumpDesign(), readDump);
  // Reading the unit twice keeps the count at 4.
  EXPECT_EQ(ImplementationUnits->UnitCount("Validate"), 4);
}

TEST(InputViews, CloneCopiesValidatorsAndHistories) {
  ReportRecorder reports;
  BuildInputDesign();
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(o, nullptr);
  auto *copy = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(o->Clone()));
  ASSERT_NE(copy, nullptr);
  std::string a = o->Dump(), b = copy->Dump();
  // The unnamed fields got their names when the first dialog was dumped.
  EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
  auto views = copy->Dialog->DesignViews();
  // views[5] is the history, and in the copy it links to the copied code line at views[4].
  auto *history = dynamic_cast<THistoryView *>(views[5]);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->Link, views[4]->View());
  // Four validators in each of the two dialogs give eight counts.
  EXPECT_EQ(ImplementationUnits->UnitCount("KXValidate"), 8);
  // Deleting a line takes its history with it and releases the units.
  copy->Dialog->DeleteView(views[4]->View());
  // The history goes with its line, so there are two views fewer and one less count.
  EXPECT_EQ(copy->Dialog->DesignViews().size(), views.size() - 2);
  EXPECT_EQ(ImplementationUnits->UnitCount("KXValidate"), 7);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
}

// RecomputeType with length 12 works as follows. No validator, or a range without transfer, gives
// string[12]. Range or real with transfer give longint or real, replacing even a string type. A
// filter gives a string of the new length. A non-string type such as TMine is kept.
TEST(InputViews, RecordTypeFollowsTheValidator) {
  NewDemoDesign();
  struct Case {
    Byte Validator;
    bool Transfer;
    const char *Type, *Expected;
  } cases[] = {
      {vnNone, false, "", "string[12]"},           {vnRange, true, "", "longint"},
      {vnRange, false, "", "string[12]"},          {vnReal, true, "string[5]", "real"},
      {vnFilter, true, "string[5]", "string[12]"}, {vnRange, true, "TMine", "TMine"},
  };
  for (const Case &c : cases) {
    TInputLineView line(TRect(1, 1, 13, 2), 12, vkInputLine);
    line.Family.SetValidator(line, DefaultValidator(c.Validator));
    if (c.Transfer) line.Validator->Options |= voTransfer;
    line.Family.Code.Type = c.Type;
    line.Family.RecomputeType(line, 12);
    EXPECT_EQ(line.Family.Code.Type, c.Expected) << int(c.Validator) << " " << c.Type;
  }
}

// ParseValidChars returns the error text, or an empty string on success. A null Shown skips the
// set and text checks.
TEST(InputViews, ValidCharsTextAndParsing) {
  struct Case {
    std::string Text;
    std::string Chars; // the set, or "" with an error
    const char *Error;
    const char *Shown;
  } cases[] = {
      {" 'A'..'C' , 'xy' ", "ABCxy", "", "'A','B','C','x','y'"},
      {"['0'..'9','-']", "-0123456789", "", "'0'..'9','-'"},
      {"''''", "'", "", "''''"},
      {"'a''b'", "'ab", "", "'''','a','b'"},
      {"#9,'a'", "\ta", "", "#9,'a'"},
      {"'abc", "", "Missing corresponding ' in ValidChars.", nullptr},
      {"'a'.'z'", "", "Two dots expected in ValidChars instead of one.", nullptr},
      {"a..z", "", "Unexpected input in ValidChars.", nullptr},
      {"'a'..", "", "Unexpected input in ValidChars.", nullptr},
      {"", "", "", ""},
  };
  for (const Case &c : cases) {
    TFilterValidator::TCharSet set;
    EXPECT_EQ(ParseValidChars(c.Text, set), c.Error) << c.Text;
    if (c.Shown) {
      EXPECT_EQ(set, Chars(c.Chars)) << c.Text;
      EXPECT_EQ(ValidCharsText(set), c.Shown) << c.Text;
    }
  }
}

// The short form drops trailing zeros but keeps one decimal, while the ten-digit form keeps ten. A
// non-negative value starts with a space in the sign's place. One third has no trailing zeros, so
// both forms match.
TEST(InputViews, RealForms) {
  struct Case {
    double Value;
    const char *Short, *Ten;
  } cases[] = {
      {15, " 1.5E+01", " 1.5000000000E+01"},  {-1.0E+38, "-1.0E+38", "-1.0000000000E+38"},
      {0, " 0.0E+00", " 0.0000000000E+00"},   {1234, " 1.234E+03", " 1.2340000000E+03"},
      {0.1, " 1.0E-01", " 1.0000000000E-01"}, {1.0 / 3, " 3.3333333333E-01", " 3.3333333333E-01"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(RealShortText(c.Value), c.Short);
    EXPECT_EQ(RealTenDigitsText(c.Value), c.Ten);
  }
}

// Each case adds lines after the input line's HelpCtx, and the dump part shows what survives. An
// unknown validator leaves none, and an unknown option keeps the range. A wrong separator keeps
// both characters. A set that stops after two dots reads as an empty filter with no message.
TEST(InputViews, ReaderMessages) {
  struct Case {
    const char *Name;
    std::string Body;
    std::vector<std::string> Messages;
    const char *Dump;
  } cases[] = {
      {"unknown validator",
       "  PInputLine(P)^.SetValidator(New(PLookupValidator, Init(1)));\r\n",
       {"Unknown validator PLookupValidator when reading InputLine."},
       "maxlen 10 hc 0"},
      {"unknown option",
       "  PInputLine(P)^.SetValidator(New(PRangeValidator, Init(-3, 4)));\r\n"
       "  PInputLine(P)^.Validator^.Options := PInputLine(P)^.Validator^.Options or voFancy;\r\n",
       {"Unknown validator option voFancy in input at line 15"},
       "validator range -3..4 hc"},
      {"unexpected token in a set",
       "  PInputLine(P)^.SetValidator(New(PFilterValidator, Init(['a';'b'])));\r\n",
       {"Unexpected input (;) at line 14"},
       "validator filter ['a','b']"},
      {"a set that does not parse reads empty",
       "  PInputLine(P)^.SetValidator(New(PFilterValidator, Init(['a'..])));\r\n",
       {},
       "validator filter [] hc"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    NewDemoDesign();
    std::string text = "{@#Vexlo#@}\r\ntype\r\n{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n"
                       "  R : TRect;\r\n  P : PView;\r\nbegin\r\n  R.Assign(0,0, 40,12);\r\n"
                       "  inherited Init(R, 'T');\r\n  HelpCtx := hcNoContext;\r\n  R.Assign(1,1, 13,2);\r\n"
                       "  P := New(PInputLine, Init(R, 10));\r\n  P^.HelpCtx := hcNoContext;\r\n" +
                       c.Body + "  Insert(P);\r\n  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n";
    TempDir dir;
    WriteWholeFile(dir.File("D.PAS"), text);
    ASSERT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
    EXPECT_EQ(reports.Reports(), c.Messages);
    auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
    ASSERT_NE(o, nullptr);
    std::string dump = o->Dump();
    EXPECT_NE(dump.find(c.Dump), std::string::npos) << dump;
    EXPECT_EQ(o->Dialog->DesignViews().size(), 1u);
  }
}

// The options lines name the variable Name, the second in upper case, and both are still read. The
// line keeps Name as its Lefthand and gets both changes.
TEST(InputViews, OptionsOfAnyVariableAreRead) {
  ReportRecorder reports;
  NewDemoDesign();
  std::string text =
      "{@#Vexlo#@}\r\ntype\r\n{@#tvDialog 1000#@}\r\nconstructor TD.Init;\r\nvar\r\n"
      "  R : TRect;\r\n  P : PView;\r\n  Name : PInputLine;\r\nbegin\r\n  R.Assign(0,0, 40,12);\r\n"
      "  inherited Init(R, 'T');\r\n  HelpCtx := hcNoContext;\r\n  R.Assign(1,1, 13,2);\r\n"
      "  Name := New(PInputLine, Init(R, 10));\r\n  Name^.HelpCtx := hcNoContext;\r\n"
      "  Name^.Options := Name^.Options and not (ofSelectable);\r\n"
      "  NAME^.Options := NAME^.Options or (ofValidate);\r\n"
      "  Insert(Name);\r\n  SelectNext(FALSE);\r\nend;\r\n{@#tvDialog#@}\r\n";
  TempDir dir;
  WriteWholeFile(dir.File("D.PAS"), text);
  ASSERT_EQ(ReadSingleDialogFile(dir.File("D.PAS")), 1000);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(o, nullptr);
  EXPECT_NE(o->Dump().find("lefthand Name pointer PInputLine"), std::string::npos);
  EXPECT_NE(o->Dump().find("notselectable validate"), std::string::npos) << o->Dump();
}
