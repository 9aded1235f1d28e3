// The property dialogs of the input line, its validators, the list viewer
// and the memo, run headless with scripted keys.
#include "DialogTestSupport.h"
#include "commands/Constants.h"
#include "dialogs/ClusterViews.h"
#include "dialogs/EditLineViews.h"
#include "dialogs/HistoryView.h"
#include "dialogs/InputLineView.h"
#include "dialogs/ScrollingViews.h"
#include "dialogs/ValidatorCode.h"
#include "dialogs/ViewPropertyDialogs.h"
#include "help/HelpContexts.h"
#include "menus/StatusLine.h"
#include "support/RealValidator.h"
#include "tv/Desktop.h"
#include "tv/Keys.h"
#include "tv/PictureValidator.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/StatusLine.h"
#include "tv/terminal/MemoryDriver.h"

namespace {
// Application whose status line fills the last screen row and carries the AddDesignerKeys
// definitions over the whole help-context range 0 to 0xFFFF.
class TRunApp : public TApplication {
public:
  void InitStatusLine() override {
    TRect r = GetExtent();
    r.A.Y = Integer(r.B.Y - 1);
    StatusLine = new TStatusLine(r, NewStatusDef(0, 0xFFFF, AddDesignerKeys(nullptr)));
  }
};

// Runs dialogs on an 80 by 25 memory terminal. Each test queues its keys first and then calls a
// modal edit that uses them up in order. The fixture's Object and Dialog point into the current
// design and are not owned by it.
class ViewDialogs : public ::testing::Test {
protected:
  ViewDialogs() : Driver(80, 25) {}
  void SetUp() override {
    // The driver is installed first, then the application is built and its views initialised;
    // TearDown undoes this in reverse order.
    ActiveDriver = &Driver;
    // A script that is too short makes the test fail with this message.
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    TView::SetCommands(TCommandSet::All());
    App = std::make_unique<TRunApp>();
    App->InitViews();
    NewDemoDesign();
    Object = NewDialogObject();
    Dialog = Object->Dialog;
    Dialog->Name = "Test";
  }
  void TearDown() override {
    App.reset();
    ActiveDriver = nullptr;
  }
  // A design run; the script ends it with Esc.
  void RunDesign() {
    // Esc is queued after anything already waiting, so it closes the design window only once the
    // earlier keys have been used.
    Driver.QueueKey(kbEsc);
    Object->Edit();
  }
  // Replaces the text of the focused input line.
  void Type(const std::string &text) {
    Driver.QueueKey(kbCtrlY);
    Driver.QueueText(text);
  }

  // Collects the messages that dialogs report, so tests can compare them with the exact texts they
  // expect.
  ReportRecorder Reports;
  TMemoryDriver Driver;
  std::unique_ptr<TRunApp> App;
  TDialogObject *Object = nullptr;
  TDesignDialog *Dialog = nullptr;
};
} // namespace

// The MaxLen field has the focus first, so this text goes into it.
TEST_F(ViewDialogs, InputLineTakesMaxLenValidatorAndHistory) {
  auto *line = new TInputLineView(TRect(30, 2, 42, 3), 10, vkInputLine);
  Dialog->InsertView(line);
  Type("20");
  Driver.QueueKey(kbTab); // Options
  Driver.QueueKey(kbTab); // Validator
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDown); // Range
  // Within the range editor, the fields are filled in order: Min 0, Max 99, the Transfer box and
  // the message. The Enter after "sAge" closes that editor and the next one accepts the property
  // dialog.
  Driver.QueueKey(kbCtrlF8);
  Type("0");
  Driver.QueueKey(kbTab);
  Type("99");
  Driver.QueueKey(kbTab);
  Driver.QueueText(" "); // Transfer
  Driver.QueueKey(kbTab);
  Driver.QueueText("sAge");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbTab); // HistoryID
  Driver.QueueText("hsAges");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(line->EditView(*Dialog));
  EXPECT_EQ(line->MaxLen, 20);
  // Width MaxLen + 2 would reach the frame: it ends two columns inside.
  EXPECT_EQ(line->GetBounds(), TRect(30, 2, 38, 3));
  ASSERT_EQ(GetValidatorNum(line->Validator), vnRange);
  auto *range = static_cast<TRangeValidator *>(line->Validator);
  EXPECT_EQ(range->Min, 0);
  EXPECT_EQ(range->Max, 99);
  EXPECT_TRUE(range->Options & voTransfer);
  EXPECT_EQ(line->Family.Message, "sAge");
  // A range validator with transfer turns the field type into longint.
  EXPECT_EQ(line->Family.Code.Type, "longint");
  THistoryView *history = FindHistory(*Dialog, line);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->IdName(), "hsAges");
  // The history button takes three columns starting at the input line's new right edge.
  EXPECT_EQ(history->GetBounds(), TRect(38, 2, 41, 3));
  // The range validator counts as one use of the Validate unit; choosing None below brings the
  // count back to 0.
  EXPECT_EQ(ImplementationUnits->UnitCount("Validate"), 1);

  // Emptying HistoryID and choosing None take both away again.
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbHome); // None
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbCtrlY);
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(line->EditView(*Dialog));
  EXPECT_EQ(line->Validator, nullptr);
  EXPECT_EQ(line->Family.Message, "");
  EXPECT_EQ(FindHistory(*Dialog, line), nullptr);
  EXPECT_EQ(ImplementationUnits->UnitCount("Validate"), 0);
  EXPECT_TRUE(Reports.Reports().empty()) << Reports.Reports().front();
}

// The filter text has an unbalanced quote. Enter reports the error and reopens the editor, and Esc
// then cancels it, so the call returns false and held stays empty.
TEST_F(ViewDialogs, FilterEditorReopensOnAnErrorAndKindsStartFromDefaults) {
  THeldValidator held;
  Type("'abc");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc); // the reopened editor
  EXPECT_FALSE(RunValidatorEditor(vnFilter, held));
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Missing corresponding ' in ValidChars."});
  EXPECT_EQ(held.Validator, nullptr);

  // Enter accepts each kind's defaults at once: a picture "@" without voFill, and a real range of
  // minus to plus 1.0E+38. None of these values carries over from the previous kind.
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(RunValidatorEditor(vnPicture, held));
  ASSERT_EQ(GetValidatorNum(held.Validator.get()), vnPicture);
  EXPECT_EQ(static_cast<TPXPictureValidator *>(held.Validator.get())->Pic, "@");
  EXPECT_FALSE(held.Validator->Options & voFill);
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(RunValidatorEditor(vnReal, held));
  auto *real = static_cast<TRealValidator *>(held.Validator.get());
  EXPECT_EQ(real->Min, -1.0E+38);
  EXPECT_EQ(real->Max, 1.0E+38);
}

TEST_F(ViewDialogs, MemoBufSizeAndScrollBars) {
  auto *memo = new TMemoView(TRect(2, 2, 12, 5), nullptr, nullptr, 80);
  Dialog->InsertView(memo);
  // The buffer size field has the focus first. The options list after it runs Selectable,
  // HScrollBar, VScrollBar, so each Down moves to the next box.
  Type("200");
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbDown);
  Driver.QueueText(" "); // HScrollBar
  Driver.QueueKey(kbDown);
  Driver.QueueText(" "); // VScrollBar
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(memo->EditView(*Dialog));
  EXPECT_EQ(memo->BufSize, 200);
  // The type follows the new size: 200 gives Buffer indices 0 to 199.
  EXPECT_EQ(memo->Scrolling.Code.Type, "record  Length : word; Buffer : array[0..199] of char;  end");
  ASSERT_NE(memo->HScrollBar, nullptr);
  ASSERT_NE(memo->VScrollBar, nullptr);
  // As with list viewers, the new bars lie on the row below and in the column to the right of the
  // memo.
  EXPECT_EQ(memo->HScrollBar->GetBounds(), TRect(2, 5, 12, 6));
  EXPECT_EQ(memo->VScrollBar->GetBounds(), TRect(12, 2, 13, 5));
  // Selectable off, the horizontal bar off again.
  Driver.QueueKey(kbTab);
  Driver.QueueText(" ");
  Driver.QueueKey(kbDown);
  Driver.QueueText(" ");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(memo->EditView(*Dialog));
  EXPECT_EQ(memo->HScrollBar, nullptr);
  EXPECT_TRUE(memo->Scrolling.NotSelectable);
  // Out of range: refused with a message, then cancelled.
  Type("0");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  EXPECT_FALSE(memo->EditView(*Dialog));
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Value not in the range 1 to 65535"});
}

// Each item is added with Alt+N, its text, a Tab and its hint text, and the dialog is accepted
// with Enter. The items' help contexts are consecutive from the view's HelpCtx, so item i gets
// HelpCtx + i.
TEST_F(ViewDialogs, ClusterItemsWithTheirHelpContexts) {
  auto *radios = dynamic_cast<TRadioButtonsView *>(TRadioButtonsView::FromPalette(*Dialog, 2019, {}));
  ASSERT_NE(radios, nullptr);
  Dialog->InsertView(radios);
  const Word base = radios->HelpCtx;
  // Three items (New adds at the focus, which then moves down).
  for (const char *item : {"~O~ne", "~T~wo", "Three's"}) {
    Driver.QueueKey(kbAltN);
    Driver.QueueText(item);
    Driver.QueueKey(kbTab);
    Driver.QueueText(std::string("Hint ") + item);
    Driver.QueueKey(kbEnter);
  }
  // An empty item is refused; the Item dialog opens again and is cancelled.
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEnter); // OK
  radios->IsNew = true;
  ASSERT_TRUE(radios->EditView(*Dialog));
  EXPECT_EQ(radios->Strings, (std::vector<std::string>{"~O~ne", "~T~wo", "Three's"}));
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"You have to specify text for this item."});
  // Three items give three rows. The width is 13, six more than the seven visible characters of
  // "Three's".
  EXPECT_EQ(radios->GetBounds(), TRect(1, 1, 14, 4));
  EXPECT_EQ(HelpCtxs->GetHelpText(radios->HelpCtx), "Hint ~O~ne");
  EXPECT_EQ(HelpCtxs->GetHelpText(Word(radios->HelpCtx + 2)), "Hint Three's");
  (void)base;

  // Deleting the first item moves the base up: the others keep their texts.
  Driver.QueueKey(kbAltD);
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(radios->EditView(*Dialog));
  EXPECT_EQ(radios->Strings, (std::vector<std::string>{"~T~wo", "Three's"}));
  EXPECT_EQ(HelpCtxs->GetHelpText(radios->HelpCtx), "Hint ~T~wo");
  // One row fewer for the deleted item, same width.
  EXPECT_EQ(radios->GetBounds(), TRect(1, 1, 14, 3));
}

// Check boxes take at most 16 items, so Alt+N on a full list only reports the refusal, and Esc
// leaves the dialog.
TEST_F(ViewDialogs, CheckBoxesRefuseTheSeventeenthItem) {
  auto *checks = dynamic_cast<TCheckBoxesView *>(TCheckBoxesView::FromPalette(*Dialog, 2018, {}));
  Dialog->InsertView(checks);
  checks->Strings.assign(16, "x");
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbEsc);
  EXPECT_FALSE(RunStringsDialog(checks->Strings, checks->HelpCtx, checks->MaxItems()));
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Sorry, no more items can be added."});
  EXPECT_EQ(checks->Strings.size(), 16u);
}

TEST_F(ViewDialogs, EditLineMaskFlagsAndID) {
  auto *phone = dynamic_cast<TbxEditLineView *>(TbxEditLineView::FromPalette(*Dialog, 2067, {}));
  ASSERT_NE(phone, nullptr);
  Dialog->InsertView(phone);
  // An empty mask is refused.
  Driver.QueueKey(kbCtrlY);
  Driver.QueueKey(kbEnter);
  Type("(999) 999-9999");
  Driver.QueueKey(kbTab);
  Driver.QueueText(" "); // Required
  // Required is the first flag box, and three Downs move on to Trim, the fourth.
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDown);
  Driver.QueueText(" "); // Trim
  Driver.QueueKey(kbTab);
  Driver.QueueText("idPhone");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(phone->EditView(*Dialog));
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Mask should not be empty."});
  EXPECT_EQ(phone->Mask, "(999) 999-9999");
  // MaxLen counts the ten 9 placeholders. The width is the mask's 14 characters plus 2, giving
  // columns 1 to 17.
  EXPECT_EQ(phone->MaxLen, 10);
  EXPECT_EQ(phone->GetBounds(), TRect(1, 1, 17, 2));
  EXPECT_EQ(phone->EditFlags, dfRequired | dfTrim);
  EXPECT_EQ(EditLineIDs.NameOf(phone->ID), "idPhone");

  // A mask without placeholders becomes "X".
  Type("---");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(phone->EditView(*Dialog));
  EXPECT_EQ(Reports.Reports().back(), "Invalid mask --- specified.");
  EXPECT_EQ(phone->Mask, "X");
  // The replacement mask "X" is one character long, so the line is 1 + 2 = 3 columns wide.
  EXPECT_EQ(phone->GetBounds(), TRect(1, 1, 4, 2));
}

TEST_F(ViewDialogs, DateAndNumericLines) {
  auto *date = dynamic_cast<TbxDateEditView *>(TbxDateEditView::FromPalette(*Dialog, 2073, {}));
  Dialog->InsertView(date);
  Type("DD.MM.YY");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(date->EditView(*Dialog));
  EXPECT_EQ(date->DatePic, "DD.MM.YY");
  // Each letter of the date picture becomes an @ placeholder, and the dots stay as they are.
  EXPECT_EQ(date->Mask, "@@.@@.@@");
  EXPECT_EQ(date->Family.Code.Type, "TbxDateRec");

  auto *number = dynamic_cast<TbxIntegerEditView *>(TbxIntegerEditView::FromPalette(*Dialog, 2072, {}));
  Dialog->InsertView(number);
  // Three Tabs from the first field reach Min, and the Tab after it reaches Max.
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab); // Min
  Type("10");
  Driver.QueueKey(kbTab);
  Type("5");
  // Max 5 is below Min 10 and is refused. 40000 is outside the integer range and is refused too.
  // Each refusal leaves the focus in Max for the next value.
  Driver.QueueKey(kbEnter); // refused
  Type("40000");
  Driver.QueueKey(kbEnter); // refused
  Type("50");
  Driver.QueueKey(kbEnter);
  ASSERT_TRUE(number->EditView(*Dialog));
  EXPECT_EQ(Reports.Reports(),
            (std::vector<std::string>{
                "The minimum allowed value should be less than or equal to the maximum allowed value.",
                "Value not in the range -32768 to 32767"}));
  EXPECT_EQ(number->Min, 10);
  EXPECT_EQ(number->Max, 50);
  EXPECT_EQ(number->Family.Code.Type, "integer");
}

// Alt+F10 opens the palette, and the listed letters choose the kind, with "i" opening a sub-choice
// for input lines. Each new view lands at 1,1 with its kind's default size, and accepting its
// first property dialog clears IsNew.
TEST_F(ViewDialogs, PaletteKindsOpenTheirDialogs) {
  struct Case {
    std::vector<std::string> Keys; // palette letters
    Byte Kind;
    TRect Bounds;
  } cases[] = {
      {{"i", "i"}, vkInputLine, TRect(1, 1, 13, 2)},
      {{"i", "x"}, vkXInputLine, TRect(1, 1, 13, 2)},
      {{"i", "d"}, vkBxDateEdit, TRect(1, 1, 13, 2)},
      {{"i", "t"}, vkBxIntegerEdit, TRect(1, 1, 5, 2)},
      {{"m"}, vkMemo, TRect(1, 1, 11, 4)},
      {{"v"}, vkListViewer, TRect(1, 1, 11, 4)},
      {{"s"}, vkSpinButton, TRect(1, 1, 3, 2)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.Kind));
    // Every case starts from a dialog with no designed views.
    for (TDesignView *v : Dialog->DesignViews())
      Dialog->DeleteView(v->View());
    Driver.QueueKey(kbAltF10);
    for (const std::string &k : c.Keys)
      Driver.QueueText(k);
    Driver.QueueKey(kbEnter); // OK in the property dialog
    RunDesign();
    auto views = Dialog->DesignViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->Kind, c.Kind);
    EXPECT_EQ(views[0]->View()->GetBounds(), c.Bounds);
    EXPECT_FALSE(views[0]->IsNew);
  }
  // Cancelling the first edit takes the new view away again.
  for (TDesignView *v : Dialog->DesignViews())
    Dialog->DeleteView(v->View());
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("m");
  Driver.QueueKey(kbEsc);
  RunDesign();
  EXPECT_TRUE(Dialog->DesignViews().empty());
  EXPECT_TRUE(Reports.Reports().empty()) << Reports.Reports().front();
}

TEST_F(ViewDialogs, SubviewCodeIsTakenOnOKOnly) {
  auto *line = new TInputLineView(TRect(2, 2, 14, 3), 10, vkInputLine);
  Dialog->InsertView(line);
  // The script fills the view's code fields and the nested dialogs for parameters and identifier.
  // Only its last key differs: Esc cancels the property dialog and Enter accepts it.
  auto script = [this](Word last) {
    Driver.QueueKey(kbAltC);
    Type("Name");
    Driver.QueueKey(kbAltP);
    Type("PMyLine");
    Driver.QueueKey(kbAltN);
    Driver.QueueText("'x'");
    Driver.QueueKey(kbEnter);
    Driver.QueueKey(kbAltI);
    Driver.QueueText("City");
    Driver.QueueKey(kbAltT);
    Type("string[40]");
    Driver.QueueKey(kbEnter);
    Driver.QueueKey(last);
  };
  script(kbEsc);
  EXPECT_FALSE(line->EditView(*Dialog));
  // After the cancelled run the code keeps its defaults: lefthand P and no parameters.
  EXPECT_EQ(line->Family.Code.Lefthand, "P");
  EXPECT_TRUE(line->Family.Code.Params.empty());
  script(kbEnter);
  ASSERT_TRUE(line->EditView(*Dialog));
  const TSubviewCode &code = line->Family.Code;
  EXPECT_EQ(code.Lefthand, "Name");
  EXPECT_EQ(code.Pointer, "PMyLine");
  EXPECT_EQ(code.Params, std::vector<std::string>{"'x'"});
  EXPECT_TRUE(code.HasIdentifier);
  EXPECT_EQ(code.Identifier, "City");
  EXPECT_EQ(code.Type, "string[40]");
  // The view's name follows the lefthand it was given.
  EXPECT_EQ(line->ViewName(), "Name");
}

TEST_F(ViewDialogs, DraggedViewsKeepTheirLargestSize) {
  auto *line = new TInputLineView(TRect(2, 2, 14, 3), 10, vkInputLine);
  Dialog->InsertView(line);
  auto *spin = new TSpinButtonView(TRect(2, 5, 12, 6), vkSpinButton);
  spin->Strings = {"a", "b"};
  Dialog->InsertView(spin);
  auto *radios = new TRadioButtonsView(TRect(2, 7, 12, 9), vkRadioButtons);
  radios->Strings = {"a", "b"};
  Dialog->InsertView(radios);
  struct Case {
    TView *View;
    TRect Asked, Got;
  } cases[] = {
      {line, TRect(2, 2, 30, 5), TRect(2, 2, 14, 3)},
      {spin, TRect(2, 5, 12, 8), TRect(2, 5, 12, 6)},
      {radios, TRect(2, 7, 41, 12), TRect(2, 7, 40, 9)},
  };
  // While sfDragging is set, Locate limits the size the view may take. The input line keeps 12
  // columns (MaxLen 10 + 2) and one row. The spin button keeps one row. The radio buttons keep two
  // rows, one per item, and reach only column 40.
  for (const Case &c : cases) {
    c.View->SetState(sfDragging, true);
    c.View->Locate(c.Asked);
    c.View->SetState(sfDragging, false);
    EXPECT_EQ(c.View->GetBounds(), c.Got);
    // Outside a drag (reading, dialogs) the bounds stay as given.
    c.View->Locate(c.Asked);
    EXPECT_EQ(c.View->GetBounds(), c.Asked);
  }
}
