// Check boxes, radio buttons, spin buttons, list viewers and memos: the
// code they write (golden unit), read back byte for byte, and the pieces
// that are easy to get wrong (item lists, scroll-bar variables, bars that
// follow their view).
#include "DialogTestSupport.h"
#include "application/DesignDump.h"
#include "dialogs/ClusterViews.h"
#include "dialogs/ScrollingViews.h"
#include "tv/ScrollBar.h"

namespace {
std::string ReadBack(const TempDir &dir, const std::string &text) {
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  EXPECT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  return UnitText();
}

// Builds two dialogs that both tests start from. "Items" holds clusters, two list viewers and a
// memo. "Three" is a 3D dialog whose memo and check boxes take on the 3D treatment when Apply3D
// runs at the end.
void BuildItemDesign() {
  NewDemoDesign();
  // Resetting the counter before any view is made keeps the generated text the same in every run,
  // which the golden file and the dump strings depend on.
  UnnamedFieldCounter = 0;
  TDialogObject *o = NewDialogObject(tvDialog);
  TDesignDialog &d = *o->Dialog;
  d.Name = "Items";
  d.HasRecord = true;
  d.Locate(TRect(2, 1, 72, 22));
  auto *checks = new TCheckBoxesView(TRect(2, 1, 20, 4), vkCheckBoxes);
  checks->Strings = {"~B~old", "It's", "Under"};
  // The dump below expects this first allocated help context to be 2000.
  checks->HelpCtx = HelpCtxs->NewHelpCtx();
  d.InsertView(checks);
  // The dump expects the check boxes' field to be named Style, the label's text without its
  // hot-key tildes.
  auto *label = new TLabelView(TRect(2, 0, 12, 1), "~S~tyle", checks);
  d.InsertView(label);
  label->LinkTo(d, checks);
  // Radio buttons with no items must come out as Init(R, nil).
  d.InsertView(new TRadioButtonsView(TRect(22, 1, 32, 2), vkRadioButtons));
  auto *spin = new TSpinButtonView(TRect(34, 1, 44, 2), vkSpinButton);
  spin->Strings = {"One", "Two"};
  // These replace the default P and PSpinButton, giving "Spin := New(PMySpin" in the code, while
  // the variable list still declares "Spin : PSpinButton".
  spin->Cluster.Code.Lefthand = "Spin";
  spin->Cluster.Code.Pointer = "PMySpin";
  d.InsertView(spin);

  auto *list = new TListViewerView(TRect(2, 6, 20, 10), 2, nullptr, nullptr);
  // The horizontal bar is placed on the row below the view and the vertical one in the column to
  // its right: the dump expects 2,10,20,11 and 20,6,21,10.
  list->HScrollBar = NewScrollBar(d, *list, false);
  list->VScrollBar = NewScrollBar(d, *list, true);
  list->Scrolling.NotSelectable = true;
  d.InsertView(list);
  // With no bars, the generated code sets HScrollBar and VScrollBar to nil before this view's
  // R.Assign(24,6, 34,9).
  auto *bare = new TListViewerView(TRect(24, 6, 34, 9), 1, nullptr, nullptr);
  bare->Scrolling.Code.Lefthand = "Names";
  d.InsertView(bare);
  // A buffer size of 200 becomes "array[0..199] of char", and the extra parameter 'x' follows the
  // size in Init. The vertical bar is made after insertion and sits at 60,6,61,12.
  auto *memo = new TMemoView(TRect(40, 6, 60, 12), nullptr, nullptr, 200);
  memo->Scrolling.Code.Params = {"'x'"};
  d.InsertView(memo);
  memo->VScrollBar = NewScrollBar(d, *memo, true);

  TDialogObject *three = NewDialogObject(tv3DDialog);
  TDesignDialog &t = *three->Dialog;
  t.Name = "Three";
  t.Locate(TRect(5, 2, 45, 16));
  // Once Apply3D frames this memo, its bar is written at row 7 rather than row 6.
  auto *framed = new TMemoView(TRect(2, 2, 20, 6), nullptr, nullptr, 80);
  t.InsertView(framed);
  framed->HScrollBar = NewScrollBar(t, *framed, false);
  t.InsertView(new TCheckBoxesView(TRect(2, 9, 20, 10), vkCheckBoxes));
  t.Apply3D();
}
} // namespace

TEST(ItemViews, GoldenUnitReadsBackByteForByte) {
  ReportRecorder reports;
  BuildItemDesign();
  std::string unit = UnitText();
  ExpectGolden("dialogs/items.PAS", unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  // Each memo counts as one use of the Editors unit: one in Items and one in Three.
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 2);
  struct Piece {
    const char *Text;
  } pieces[] = {
      {"    NewSItem('It''s',\r\n    NewSItem('Under',\r\n    nil)))\r\n  ));\r\n"},
      {"  P := New(PRadioButtons, Init(R,\r\n    nil\r\n  ));\r\n"},
      {"{@#View SpinButton#@}\r\n  Spin := New(PMySpin, Init(R,\r\n"},
      {"  Spin : PSpinButton;\r\n  HScrollBar, VScrollBar : PScrollBar;\r\n  Names : PListViewer;\r\n"
       "begin\r\n"},
      {"  P := New(PListViewer, Init(R, 2, HScrollBar, VScrollBar));\r\n  P^.HelpCtx := hcNoContext;\r\n"
       "  P^.Options := P^.Options and not (ofSelectable);\r\n"},
      {"  HScrollBar := nil;\r\n  VScrollBar := nil;\r\n  R.Assign(24,6, 34,9);\r\n"},
      {"  P := New(PMemo, Init(R, nil, VScrollBar, nil, 200, 'x'));\r\n"},
      {"Buffer : array[0..199] of char;  end;\r\n"},
      {"  P := New(PMemo, Init(R, HScrollBar, nil, nil, 80));\r\n  P^.HelpCtx := hcNoContext;\r\n"
       "  P^.Options := P^.Options or (ofFramed);\r\n"},
  };
  // Every piece must appear verbatim, CR LF line ends included.
  for (const Piece &p : pieces)
    EXPECT_NE(unit.find(p.Text), std::string::npos) << p.Text;
  // The framed memo's bar stands one row further out.
  EXPECT_NE(unit.find("  R.Assign(2,7, 20,8);\r\n  HScrollBar := New"), std::string::npos);

  TempDir dir;
  // Reading the written unit and writing it again must reproduce it exactly.
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
  const std::string dump = DumpDesign();
  for (const char *part :
       {"Check boxes: bounds 2,1,20,4 lefthand P pointer PCheckBoxes field Style : word items "
        "'~B~old' 'It's' 'Under' hc 2000",
        "hbar 2,10,20,11 vbar 20,6,21,10 notselectable hc 0 numcols 2",
        "field X5 : record  Length : word; Buffer : array[0..199] of char;  end vbar 60,6,61,12",
        "bufsize 200"})
    EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
  // A second read into the same directory must again give identical text and an unchanged dump.
  // The Editors count also stays at 2, so reading does not pile up unit uses.
  EXPECT_EQ(ReadBack(dir, unit), unit);
  EXPECT_EQ(DumpDesign(), dump);
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 2);
}

TEST(ItemViews, BarsFollowAndGoWithTheirView) {
  ReportRecorder reports;
  BuildItemDesign();
  // The test expects the Items dialog of a fresh demo design to carry object number 1000.
  auto *o = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(1000));
  ASSERT_NE(o, nullptr);
  TDesignDialog &d = *o->Dialog;
  auto views = d.DesignViews();
  // DesignViews lists the designed views in insertion order without their bars. The list viewer is
  // at 4, the bare list at 5 and the memo at 6.
  auto *list = dynamic_cast<TListViewerView *>(views[4]);
  ASSERT_NE(list, nullptr);
  // Moving the list drags its bars along: the horizontal one goes to the row just below (9 to 10)
  // and the vertical one to the column just right (13 to 14).
  list->Locate(TRect(3, 7, 13, 9));
  EXPECT_EQ(list->HScrollBar->GetBounds(), TRect(3, 9, 13, 10));
  EXPECT_EQ(list->VScrollBar->GetBounds(), TRect(13, 7, 14, 9));
  const size_t before = d.Views().size();
  // Deleting the list also removes both of its bars, so three views go.
  d.DeleteView(list);
  EXPECT_EQ(d.Views().size(), before - 3);
  // A copy gets bars of its own.
  auto *copy = dynamic_cast<TDialogObject *>(ObjCollection->FindObject(o->Clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Dialog->Views().size(), d.Views().size());
  // The copy's memo adds a third use of the Editors unit.
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 3);
  d.DeleteView(views[6]->View());
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 2);
  EXPECT_TRUE(reports.Reports().empty()) << reports.Reports().front();
}

// ItemsSize widths follow the visible text of the longest item. "~A~lpha" shows 5 characters,
// which gives 11 for radio buttons and 7 for a spin button. Radio buttons take one row per item,
// and a spin button takes one row.
TEST(ItemViews, ClusterSizes) {
  struct Case {
    Byte Kind;
    std::vector<std::string> Items;
    TPoint Size;
  } cases[] = {
      {vkCheckBoxes, {}, {6, 1}},
      {vkRadioButtons, {"~A~lpha", "B", "C", "D"}, {11, 4}},
      {vkSpinButton, {"~A~lpha", "Beta"}, {7, 1}},
  };
  for (const Case &c : cases) {
    // The same class is built for every case, so only the Kind argument changes the sizing.
    TCheckBoxesView checks(TRect(1, 1, 11, 2), c.Kind);
    checks.Strings = c.Items;
    EXPECT_EQ(checks.ItemsSize(), c.Size) << int(c.Kind);
  }
}
