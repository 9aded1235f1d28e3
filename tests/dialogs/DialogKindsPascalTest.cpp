// A saved design whose dialogs hold every view kind compiles, with its main
// program, with Free Pascal in Turbo Pascal mode against the Pascal units
// of generated programs (pascal/), as the README's build command does.
#include <cstdlib>

#include "DialogTestSupport.h"
#include "application/Design.h"
#include "commands/Constants.h"
#include "dialogs/ClusterViews.h"
#include "dialogs/EditLineViews.h"
#include "dialogs/HistoryView.h"
#include "dialogs/InputLineView.h"
#include "dialogs/ScrollingViews.h"
#include "source/CompanionFiles.h"
#include "source/SourceWriter.h"
#include "support/RealValidator.h"
#include "tv/PictureValidator.h"

namespace {
// A zero exit status from "fpc -iV", with its output discarded, means the compiler can be run;
// otherwise the test skips.
bool HaveFpc() { return std::system("fpc -iV > /dev/null 2>&1") == 0; }

// Collects the command's standard output in 512-byte reads until fread returns 0, and returns an
// empty string if popen fails; the command's exit status is lost here, so callers echo it
// themselves.
std::string Output(const std::string &command) {
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, p))
      out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// One dialog of every kind (plain or 3D), each line with its validator.
void AddEveryKind(Byte dialogKind, const std::string &name) {
  Word id = ObjCollection->Create(dialogKind);
  // The kind passed must make a dialog object, since the result is dereferenced at once.
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(id));
  TDesignDialog &d = *o->Dialog;
  d.Name = name;
  d.HasRecord = true;
  // 78 by 23 holds every view below: the rightmost ends at column 71 and the lowest at row 15.
  d.Locate(TRect(0, 0, 78, 23));
  auto *line = new TInputLineView(TRect(12, 1, 32, 2), 20, vkInputLine);
  TFilterValidator::TCharSet set;
  for (char c : std::string("ab'_"))
    set.set((unsigned char)c);
  line->Family.SetValidator(*line, new TFilterValidator(set));
  line->Family.Message = "2150";
  d.InsertView(line);
  d.InsertView(new THistoryView(TRect(32, 1, 35, 2), line, HistoryIDs.ValueOf("hsNames"), false));
  auto *label = new TLabelView(TRect(2, 1, 11, 2), "~N~ame", line);
  d.InsertView(label);
  // The label is linked to the line once both are in the dialog.
  label->LinkTo(d, line);
  auto *x = new TInputLineView(TRect(40, 1, 52, 2), 10, vkXInputLine);
  x->Family.Code.Pointer = "PXInputLine";
  x->Family.Code.Lefthand = "XLine";
  // The X line gets its own pointer type, a variable name and a constructor parameter written as a
  // Pascal string literal.
  x->Family.Code.Params = {"'0123456789-'"};
  x->Family.SetValidator(*x, new TRangeValidator(-5, 100));
  x->Validator->Options |= voTransfer;
  // Clears ofSelectable and sets ofValidate, leaving the other option bits as they were; the Word
  // cast keeps the result in 16 bits.
  x->Family.Code.Options = Word((x->Family.Code.Options & ~ofSelectable) | ofValidate);
  d.InsertView(x);
  auto *real = new TInputLineView(TRect(54, 1, 66, 2), 10, vkInputLine);
  real->Family.SetValidator(*real, new TRealValidator(-1.0E+38, 1234));
  real->Validator->Options |= voTransfer;
  d.InsertView(real);
  auto *pic = new TInputLineView(TRect(2, 3, 14, 4), 10, vkInputLine);
  // A picture validator with its second argument set to true, and voOnAppend added below.
  pic->Family.SetValidator(*pic, new TPXPictureValidator("#[#]-@'s", true));
  pic->Validator->Options |= voOnAppend;
  d.InsertView(pic);

  auto *edit = new TbxEditLineView(TRect(16, 3, 32, 4), vkBxEditLine, std::string("(999) 999-9999"));
  edit->EditFlags = dfRequired | dfTrim;
  edit->SetID(EditLineIDs.ValueOf("idPhone"));
  d.InsertView(edit);
  d.InsertView(new TbxDateEditView(TRect(34, 3, 46, 4), vkBxDateEdit, std::string("YYYY-MM-DD")));
  // The byte, integer, long and real edits each take a mask and a pair of limits, which the
  // LongInt casts pass as LongInt values.
  d.InsertView(
      new TbxByteEditView(TRect(48, 3, 51, 4), vkBxByteEdit, std::string("9"), LongInt(0), LongInt(0)));
  d.InsertView(new TbxIntegerEditView(TRect(53, 3, 58, 4), vkBxIntegerEdit, std::string("#999"), LongInt(-9),
                                      LongInt(9)));
  d.InsertView(new TbxLongEditView(TRect(60, 3, 71, 4), vkBxLongEdit, std::string("999999999"), LongInt(0),
                                   LongInt(5)));
  d.InsertView(new TbxRealEditView(TRect(2, 5, 10, 6), vkBxRealEdit, std::string("999.99"), -1.0, 1.0E+3));

  auto *checks = new TCheckBoxesView(TRect(2, 7, 20, 9), vkCheckBoxes);
  // The second item holds an apostrophe inside the text.
  checks->Strings = {"~B~old", "It's"};
  d.InsertView(checks);
  auto *radios = new TRadioButtonsView(TRect(22, 7, 40, 9), vkRadioButtons);
  radios->Strings = {"~O~ne", "~T~wo"};
  radios->Cluster.Code.Lefthand = "Radios";
  d.InsertView(radios);
  auto *spin = new TSpinButtonView(TRect(42, 7, 52, 8), vkSpinButton);
  spin->Strings = {"Up", "Down"};
  d.InsertView(spin);

  auto *list = new TListViewerView(TRect(2, 11, 20, 15), 2, nullptr, nullptr);
  list->HScrollBar = NewScrollBar(d, *list, false);
  list->VScrollBar = NewScrollBar(d, *list, true);
  // A list with both scroll bars made on the dialog, and marked not selectable.
  list->Scrolling.NotSelectable = true;
  d.InsertView(list);
  auto *memo = new TMemoView(TRect(24, 11, 44, 15), nullptr, nullptr, 200);
  d.InsertView(memo);
  memo->VScrollBar = NewScrollBar(d, *memo, true);
  // A memo with no scroll bars and its own variable name.
  auto *bare = new TMemoView(TRect(48, 11, 60, 15), nullptr, nullptr, 80);
  bare->Scrolling.Code.Lefthand = "Notes";
  d.InsertView(bare);
  // Runs after every view is inserted, so it sees all of them.
  d.Apply3D();
}
} // namespace

TEST(DialogKindsPascal, EveryKindCompilesAgainstThePascalUnits) {
  if (!HaveFpc()) GTEST_SKIP() << "fpc is not installed";
  ReportRecorder reports;
  InstallDesignHooks();
  InstallCompanionFiles();
  NewDemoDesign();
  AddEveryKind(tvDialog, "Plain");
  // The same set of views goes into one plain dialog and one 3D dialog.
  AddEveryKind(tv3DDialog, "Raised");
  // The 3D dialog's own unit (the dialog object does not list it yet).
  if (InterfaceUnits->UnitCount("TV3D") == 0) InterfaceUnits->AddUnit("TV3D");
  TempDir dir;
  // The design unit and the main program are written into the temporary directory that the
  // compiler runs in.
  ASSERT_TRUE(SaveDesign(dir.File("DEMO.PAS")));
  ASSERT_TRUE(WriteMainProgram(dir.File("PROG.PAS")));
  SwitchOffCompanionFiles();
  // The companion files report the language resources the test lacks;
  // only the compiler's verdict counts here.
  const std::string units = std::string(VEXLO_SOURCE_DIR) + "/pascal";
  const std::string command = "cd " + dir.Path.string() + " && fpc -Mtp -B -CPPACKRECORD=1 -Fu" + units +
                              " -Fi. -FU. PROG.PAS 2>&1; echo rc=$?";
  std::string out = Output(command);
  // On failure, the compiler's output and the saved unit are printed.
  EXPECT_NE(out.find("rc=0"), std::string::npos) << out << "\n" << ReadWholeFile(dir.File("DEMO.PAS"));
  // Either spelling of the executable's name is accepted.
  EXPECT_TRUE(std::filesystem::exists(dir.File("PROG")) || std::filesystem::exists(dir.File("prog"))) << out;
}
