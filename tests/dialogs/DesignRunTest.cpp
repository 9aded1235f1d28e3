// The design run of a dialog, headless: the palette, the property dialogs,
// the design-run keys, the position menu, order and link modes, group moves,
// and a designed button acting as in the generated program.
#include "DialogTestSupport.h"
#include "dialogs/DesignerBell.h"
#include "dialogs/PropertyDialogs.h"
#include "menus/StatusLine.h"
#include "tv/Desktop.h"
#include "tv/Keys.h"
#include "tv/Program.h"
#include "tv/Screen.h"
#include "tv/StatusLine.h"
#include "tv/terminal/MemoryDriver.h"

namespace {
// The designed application as far as a design run needs it: a desktop and
// a status line with the designer's keys.
class TRunApp : public TApplication {
public:
  void InitStatusLine() override {
    TRect r = GetExtent();
    r.A.Y = Integer(r.B.Y - 1);
    StatusLine = new TStatusLine(r, NewStatusDef(0, 0xFFFF, AddDesignerKeys(nullptr)));
  }
};

class DesignRun : public ::testing::Test {
protected:
  DesignRun() : Driver(80, 25) {}
  void SetUp() override {
    ActiveDriver = &Driver;
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    TView::SetCommands(TCommandSet::All());
    App = std::make_unique<TRunApp>();
    App->InitViews();
    App->DrawView();
    NewDemoDesign();
    Object = NewDialogObject();
    Dialog = Object->Dialog;
    Dialog->Name = "Test"; // no Define dialog at the start
  }
  void TearDown() override {
    App.reset();
    ActiveDriver = nullptr;
  }
  // Screen position of a dialog cell (the dialog stands at 20,6 of the
  // desktop, which starts on row 1).
  static TPoint At(int x, int y) { return TPoint(20 + x, 7 + y); }
  void Click(int x, int y, Byte buttons = mbLeftButton) {
    Driver.QueueClick(At(x, y).X, At(x, y).Y, buttons);
  }
  // Runs the design; the script ends it with Esc.
  void Run() {
    Driver.QueueKey(kbEsc);
    Object->Edit();
  }
  std::vector<TDesignView *> Views() { return Dialog->DesignViews(); }
  std::string Row(int y, int x = 0, int width = -1) { return ScreenRowText(y, x, width); }

  ReportRecorder Reports;
  TMemoryDriver Driver;
  std::unique_ptr<TRunApp> App;
  TDialogObject *Object = nullptr;
  TDesignDialog *Dialog = nullptr;
};
} // namespace

TEST_F(DesignRun, NewDialogOpensDefineDialogAndRefusesAnEmptyName) {
  Dialog->Name = "NoName";
  Driver.QueueKey(kbCtrlY); // the Name field is empty now
  Driver.QueueKey(kbEnter);
  Driver.QueueText("My_Dlg!");
  Driver.QueueKey(kbTab);
  Driver.QueueText("It's mine");
  Driver.QueueKey(kbTab);
  Driver.QueueText(" "); // Center X
  for (int i = 0; i < 3; ++i)
    Driver.QueueKey(kbDown);
  Driver.QueueText(" "); // 3D
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"This dialog should have a name."});
  EXPECT_EQ(Dialog->Name, "My_Dlg");
  EXPECT_EQ(Dialog->Title, "It's mine");
  EXPECT_TRUE(Dialog->Is3D);
  EXPECT_TRUE(Project.TVTool);
  EXPECT_EQ(Dialog->Options & ofCentered, ofCenterX);
  EXPECT_EQ(Dialog->Owner, nullptr);
}

TEST_F(DesignRun, PaletteInsertsStandardButtonsAtOnce) {
  // Two items share "C" and two "N": the first wins, the others are
  // reached with the arrows.
  struct Case {
    std::vector<Word> Keys;
    Word Command;
    Byte Flags;
    Word HelpCtx;
    const char *Title;
  } cases[] = {
      {{'k'}, cmOK, bfDefault, 1991, "O~K~"},
      {{kbDown, kbDown, kbEnter}, cmCancel, bfNormal, 1992, "Cancel"},
      {{'h'}, cmHelp, bfGrabFocus, 0, "Help"},
      {{'y'}, cmYes, bfNormal, 1993, "~Y~es"},
      {{'n'}, cmNo, bfNormal, 1994, "~N~o"},
      {{'e'}, 240, bfNormal, 0, "~E~dit"},
      {{'d'}, 241, bfNormal, 0, "~D~elete"},
      {{kbEnd, kbUp, kbUp, kbEnter}, 242, bfNormal, 0, "~N~ew"},
  };
  for (const Case &c : cases) {
    Driver.QueueKey(kbAltF10);
    Driver.QueueText("b");
    for (Word k : c.Keys)
      Driver.QueueKey(k);
  }
  Run();
  auto views = Views();
  ASSERT_EQ(views.size(), std::size(cases));
  for (size_t i = 0; i < views.size(); ++i) {
    auto *b = static_cast<TButtonView *>(views[i]->View());
    SCOPED_TRACE(cases[i].Title);
    EXPECT_EQ(b->Command, cases[i].Command);
    EXPECT_EQ(b->Flags, cases[i].Flags);
    EXPECT_EQ(b->HelpCtx, cases[i].HelpCtx);
    EXPECT_EQ(b->Title, cases[i].Title);
    EXPECT_EQ(b->GetBounds(), TRect(1, 1, 11, 3));
  }
  EXPECT_TRUE(Reports.Reports().empty());
}

TEST_F(DesignRun, CustomButtonAndItsDialog) {
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("bc"); // "~C~ustom" comes before "~C~ancel"
  // The "Button" dialog: title, an empty command is refused.
  Driver.QueueText("~S~how me more");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbTab);
  Driver.QueueText("cmShowMore");
  Driver.QueueKey(kbTab);
  Driver.QueueText(" ");
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Command must have a value!"});
  auto views = Views();
  ASSERT_EQ(views.size(), 1u);
  auto *b = static_cast<TButtonView *>(views[0]->View());
  EXPECT_EQ(b->Title, "~S~how me more");
  EXPECT_EQ(b->Command, UserCommands.GetValue("cmShowMore"));
  EXPECT_EQ(b->Flags, bfDefault);
  // A first title widens the button to the title + 6.
  EXPECT_EQ(b->GetBounds(), TRect(1, 1, 19, 3));
}

TEST_F(DesignRun, StaticTextEditAndCancelledFirstEdit) {
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("t");
  Driver.QueueKey(kbEsc); // the first edit cancelled: the text goes
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("t");
  Driver.QueueText("Hello^mworld");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("t");
  Driver.QueueText("^CCentred^Mtwo");
  Driver.QueueKey(kbEnter);
  Run();
  auto views = Views();
  ASSERT_EQ(views.size(), 2u);
  auto *first = static_cast<TStaticTextView *>(views[0]->View());
  EXPECT_EQ(first->Text, "Hello\rworld");
  EXPECT_EQ(first->GetBounds(), TRect(1, 1, 12, 3));
  auto *second = static_cast<TStaticTextView *>(views[1]->View());
  EXPECT_EQ(second->Text, "\x03"
                          "Centred\rtwo");
  EXPECT_EQ(second->GetBounds(), TRect(1, 1, 39, 3)); // the inner width
  EXPECT_EQ(TStaticTextView::ShowControls(second->Text), "^CCentred^Mtwo");
}

TEST_F(DesignRun, LabelsNeedAViewAndLinkInLinkMode) {
  FieldKind field;
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("l");
  Driver.QueueCall([this] {
    auto *a = new TFieldView(TRect(12, 3, 30, 4));
    auto *b = new TFieldView(TRect(12, 5, 30, 6));
    Dialog->InsertView(a);
    Dialog->InsertView(b);
  });
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("l");
  Driver.QueueText("~F~irst name");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([this] {
    EXPECT_TRUE(Dialog->LinkMode);
    EXPECT_EQ(Dialog->GetHelpCtx(), 4000);
  });
  Driver.QueueKey(kbEsc); // nothing in link mode
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"No unlabeled view available."});
  auto views = Views();
  ASSERT_EQ(views.size(), 3u);
  auto *label = dynamic_cast<TLabelView *>(views[2]->View());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Link, views[1]->View());
  EXPECT_EQ(static_cast<TFieldView *>(views[1])->Code.Identifier, "First_name");
  EXPECT_FALSE(Dialog->LinkMode);
  EXPECT_EQ(label->GetBounds(), TRect(1, 1, 12, 2));
}

TEST_F(DesignRun, KindsWithoutImplementationSaySo) {
  // The memo taken out for the test.
  const TViewKindHooks saved = *FindViewKind(vkMemo);
  RegisterViewKind({vkMemo, nullptr, nullptr});
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("m");
  Run();
  RegisterViewKind(saved);
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"View not yet implemented."});
}

TEST_F(DesignRun, KeyboardDragRespectsLimitsAndShowsThePosition) {
  auto *text = new TStaticTextView(TRect(2, 2, 12, 3), "Text");
  Dialog->InsertView(text);
  auto *button = new TButtonView(TRect(2, 5, 12, 7), "O~K~", cmOK, bfDefault, 0, false);
  Dialog->InsertView(button);
  text->Select();
  Driver.QueueKey(kbShiftF5);
  Driver.QueueKey(kbLeft);
  Driver.QueueCall([this] { EXPECT_EQ(Row(0, 48), " Origin: ( 1, 2)  Size: (10, 1) "); });
  Driver.QueueKey(kbLeft); // the frame stops it
  Driver.QueueKey(kbRight, kbShift);
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([this, button] { button->Select(); });
  Driver.QueueKey(kbShiftF5);
  for (int i = 0; i < 4; ++i)
    Driver.QueueKey(kbLeft); // a button may cover the frame
  for (int i = 0; i < 12; ++i)
    Driver.QueueKey(kbLeft, kbShift); // but stays 2 wide
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_EQ(text->GetBounds(), TRect(1, 2, 12, 3));
  EXPECT_EQ(button->GetBounds(), TRect(0, 5, 2, 7));
  EXPECT_EQ(Row(0).find("Origin"), std::string::npos);
}

TEST_F(DesignRun, PositionMenuCentresAndOrders) {
  auto *a = new TStaticTextView(TRect(1, 1, 10, 2), "A");
  auto *b = new TStaticTextView(TRect(1, 3, 12, 4), "B");
  auto *c = new TStaticTextView(TRect(1, 5, 10, 6), "C");
  for (TView *v : {static_cast<TView *>(a), static_cast<TView *>(b), static_cast<TView *>(c)})
    Dialog->InsertView(v);
  b->Select();
  Driver.QueueKey(kbAltF5);
  Driver.QueueText("x"); // (40 - 11) div 2 = 14
  Driver.QueueKey(kbAltF5);
  Driver.QueueText("y"); // (13 - 1) div 2 = 6
  Driver.QueueCall([c] { c->Select(); });
  Driver.QueueKey(kbAltF5);
  Driver.QueueText("f"); // C first
  Driver.QueueCall([a] { a->Select(); });
  Driver.QueueKey(kbAltF5);
  Driver.QueueText("n"); // Next: mark A, move to B, Enter puts B after A
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_EQ(b->GetBounds(), TRect(14, 6, 25, 7));
  auto views = Dialog->Views();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0], c);
  EXPECT_EQ(views[1], a);
  EXPECT_EQ(views[2], b);
}

TEST_F(DesignRun, DeletingAViewTakesItsLabelAlong) {
  FieldKind field;
  auto *f = new TFieldView(TRect(12, 3, 30, 4));
  Dialog->InsertView(f);
  auto *label = new TLabelView(TRect(1, 3, 10, 4), "~F~ield", f);
  Dialog->InsertView(label);
  auto *text = new TStaticTextView(TRect(1, 6, 10, 7), "Stays");
  Dialog->InsertView(text);
  f->Select();
  Driver.QueueKey(kbCtrlF7);
  Run();
  EXPECT_EQ(Reports.Reports(), std::vector<std::string>{"Delete object?"});
  ASSERT_EQ(Dialog->Views().size(), 1u);
  EXPECT_EQ(Dialog->Views()[0], text);
}

TEST_F(DesignRun, GroupMoveAndGroupDelete) {
  FieldKind field;
  auto *a = new TStaticTextView(TRect(2, 2, 8, 3), "A");
  auto *f = new TFieldView(TRect(2, 4, 10, 5));
  auto *far = new TStaticTextView(TRect(30, 10, 35, 11), "Far");
  Dialog->InsertView(a);
  Dialog->InsertView(f);
  Dialog->InsertView(far);
  auto *label = new TLabelView(TRect(20, 10, 28, 11), "~L~abel", f);
  Dialog->InsertView(label);
  // Select the two views at the top left and move them right by two.
  Driver.QueueMouse(evMouseDown, At(1, 1).X, At(1, 1).Y, mbRightButton);
  Driver.QueueMouse(evMouseMove, At(5, 4).X, At(5, 4).Y, mbRightButton);
  Driver.QueueMouse(evMouseUp, At(5, 4).X, At(5, 4).Y, 0);
  Driver.QueueKey(kbRight);
  Driver.QueueMouse(evMouseMove, At(6, 4).X, At(6, 4).Y, 0); // the mouse moves them too
  Driver.QueueKey(kbEnter);
  // Now delete them: the label that was not collected stays, unlinked.
  Driver.QueueMouse(evMouseDown, At(1, 1).X, At(1, 1).Y, mbRightButton);
  Driver.QueueMouse(evMouseMove, At(5, 4).X, At(5, 4).Y, mbRightButton);
  Driver.QueueMouse(evMouseUp, At(5, 4).X, At(5, 4).Y, 0);
  Driver.QueueCall([a, f] {
    EXPECT_EQ(a->GetBounds(), TRect(4, 2, 10, 3));
    EXPECT_EQ(f->GetBounds(), TRect(4, 4, 12, 5));
  });
  Driver.QueueKey(kbDel);
  Run();
  auto views = Dialog->Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0], far);
  EXPECT_EQ(views[1], label);
  EXPECT_EQ(label->Link, nullptr);
  EXPECT_EQ(label->LinkName(), "Current");
}

TEST_F(DesignRun, ClickOnAnEmptySpotOpensThePaletteThere) {
  // A click on the frame does nothing; one inside opens the palette and
  // the new view stands at the clicked point.
  Click(0, 5);
  Click(10, 4);
  Driver.QueueText("bk");
  Run();
  auto views = Views();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->View()->GetBounds(), TRect(9, 4, 19, 6));
}

TEST_F(DesignRun, DesignedButtonsActAsInTheProgram) {
  // User commands may carry a designer command's number; pressing such a
  // button deletes nothing, and a button with cmOK ends the run.
  Word cmClash = 2047;
  UserCommands.AddCommand(cmClash, "cmClash");
  auto *clash = new TButtonView(TRect(2, 2, 14, 4), "~C~lash", cmClash, bfNormal, Object->ObjectID, false);
  auto *edit = new TButtonView(TRect(2, 5, 14, 7), "~E~dit", 240, bfNormal, Object->ObjectID, false);
  auto *ok = new TButtonView(TRect(2, 8, 14, 10), "O~K~", cmOK, bfDefault, Object->ObjectID, false);
  Dialog->InsertView(clash);
  Dialog->InsertView(edit);
  Dialog->InsertView(ok);
  Click(4, 2);
  Click(4, 5);
  Click(4, 8);
  Object->Edit();
  EXPECT_EQ(Dialog->Views().size(), 3u);
  EXPECT_TRUE(Reports.Reports().empty());
}

TEST_F(DesignRun, LinkingNeedsAUserCommand) {
  auto *ok = new TButtonView(TRect(2, 8, 14, 10), "O~K~", cmOK, bfDefault, Object->ObjectID, false);
  auto *go = new TButtonView(TRect(2, 2, 14, 4), "~G~o", 2001, bfNormal, Object->ObjectID, false);
  Dialog->InsertView(ok);
  Dialog->InsertView(go);
  static TPoint asked;
  ObjectUIHooks.ObjectTypeMenu = [](Integer x, Integer y) -> Word {
    asked = TPoint(x, y);
    return 0;
  };
  ok->Select();
  Driver.QueueKey(kbCtrlF9);
  Driver.QueueCall([go] { go->Select(); });
  Driver.QueueKey(kbCtrlF9);
  Run();
  ObjectUIHooks.ObjectTypeMenu = nullptr;
  EXPECT_EQ(Reports.Reports(),
            std::vector<std::string>{"It's not possible to link an object to this button."});
  // The object menu opens one row above the middle of the button's top
  // edge (desktop coordinates).
  EXPECT_EQ(asked, TPoint(20 + 2 + 6, 6 + 2 - 1));
}

TEST_F(DesignRun, RightClickMenuOnAView) {
  FieldKind field;
  auto *text = new TStaticTextView(TRect(2, 2, 8, 3), "Old");
  auto *f = new TFieldView(TRect(2, 4, 12, 5));
  auto *label = new TLabelView(TRect(2, 6, 10, 7), "~L~abel", f);
  Dialog->InsertView(text);
  Dialog->InsertView(f);
  Dialog->InsertView(label);
  Click(3, 2, mbRightButton);
  Driver.QueueText("e"); // Edit
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("New one");
  Driver.QueueKey(kbEnter);
  Click(3, 2, mbRightButton);
  Driver.QueueText("m"); // Move: the view follows the mouse
  Driver.QueueMouse(evMouseMove, At(13, 8).X, At(13, 8).Y);
  Driver.QueueMouse(evMouseUp, At(13, 8).X, At(13, 8).Y, 0);
  // On a label Next and First are disabled.
  Click(3, 6, mbRightButton);
  Driver.QueueText("pf");
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  Run();
  EXPECT_EQ(text->Text, "New one");
  EXPECT_EQ(text->GetBounds(), TRect(12, 8, 19, 9)); // one row high: resized to the text, then moved
  auto views = Dialog->Views();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[2], label);
  EXPECT_TRUE(Reports.Reports().empty());
}

TEST_F(DesignRun, ThreeDLookSwitchesButtonsAndTexts) {
  auto *button = new TButtonView(TRect(2, 2, 12, 4), "O~K~", cmOK, bfDefault, 0, false);
  auto *text = new TStaticTextView(TRect(2, 6, 12, 7), "Text");
  Dialog->InsertView(button);
  Dialog->InsertView(text);
  for (bool on : {true, false}) {
    Dialog->Is3D = on;
    Dialog->Apply3D();
    EXPECT_EQ(button->Size.Y, on ? 3 : 2);
    EXPECT_EQ(button->ClassName, on ? "Pbx3DButton" : "PButton");
    EXPECT_EQ((text->Options & ofFramed) != 0, on);
    // The kit's outline stands directly behind the framed text.
    Tbx3DOutline *outline = OutlineBehind(text);
    EXPECT_EQ(outline != nullptr, on);
    if (outline) EXPECT_EQ(outline->GetBounds(), TRect(1, 5, 13, 8));
    EXPECT_EQ(Dialog->Views().size(), 2u);
  }
  // A framed text keeps its outline when it moves in the order and loses
  // it when deleted.
  Dialog->Is3D = true;
  Dialog->Apply3D();
  Dialog->MakeFirst(text);
  ASSERT_NE(OutlineBehind(text), nullptr);
  EXPECT_EQ(Dialog->InsertionOrder().size(), 4u); // frame, outline, text, button
  Dialog->DeleteView(text);
  EXPECT_EQ(Dialog->InsertionOrder().size(), 2u);
  // A button higher than two rows goes back to two; a one-row one stays.
  button->Locate(TRect(2, 2, 12, 3));
  Dialog->Is3D = true;
  Dialog->Apply3D();
  EXPECT_EQ(button->Size.Y, 1);
}

TEST_F(DesignRun, LinkedButtonOpensTheLinkedObject) {
  TDialogObject *second = NewDialogObject();
  second->Dialog->Name = "Second";
  Word cmOpen = UserCommands.DefineCommand("cmOpenSecond");
  ObjCollection->AddLink(Object->ObjectID, cmOpen, second->ObjectID);
  Dialog->InsertView(
      new TButtonView(TRect(2, 2, 14, 4), "~O~pen", cmOpen, bfNormal, Object->ObjectID, false));
  Click(4, 2);
  Driver.QueueCall([second] { EXPECT_EQ(TView::TheTopView, second->Dialog); });
  Driver.QueueKey(kbEsc); // ends the second dialog's run
  Driver.QueueCall([this] { EXPECT_EQ(TView::TheTopView, Dialog); });
  Driver.QueueKey(kbEsc);
  // Edited the way the designer's object list does it.
  EXPECT_TRUE(ObjCollection->Edit(Object->ObjectID));
  EXPECT_TRUE(Reports.Reports().empty());
}

TEST_F(DesignRun, RecordSwitchedOnNamesLabelledFields) {
  FieldKind field;
  auto *f = new TFieldView(TRect(12, 3, 30, 4));
  Dialog->InsertView(f);
  Dialog->InsertView(new TLabelView(TRect(1, 3, 11, 4), "~Z~ip code", f));
  Dialog->Name = "NoName";
  Driver.QueueText("Addr");
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDown);
  Driver.QueueText(" "); // Record
  Driver.QueueKey(kbEnter);
  // Ctrl+F5 moves the window itself; its position shows meanwhile.
  Driver.QueueKey(kbCtrlF5);
  Driver.QueueKey(kbRight);
  Driver.QueueCall([this] { EXPECT_EQ(Row(0, 48), " Origin: (21, 6)  Size: (40,13) "); });
  Driver.QueueKey(kbEnter);
  Run();
  EXPECT_TRUE(Dialog->HasRecord);
  EXPECT_EQ(f->Code.Identifier, "Zip_code");
  EXPECT_EQ(Dialog->Origin, TPoint(21, 6));
  EXPECT_EQ(Row(0).find("Origin"), std::string::npos);
}

TEST_F(DesignRun, DesignerCountersFollowTheRunAndItsDialogs) {
  int dialogs = 0;
  Word helpCtx = 4002;
  DesignerDialogsHook = &dialogs;
  DesignerHelpCtxHook = &helpCtx;
  Driver.QueueCall([&] {
    EXPECT_EQ(helpCtx, 4001);
    EXPECT_EQ(dialogs, 0);
  });
  Driver.QueueKey(kbAltF10);
  Driver.QueueCall([&] { EXPECT_EQ(dialogs, 1); }); // the palette
  Driver.QueueKey(kbEsc);
  Run();
  DesignerDialogsHook = nullptr;
  DesignerHelpCtxHook = nullptr;
  EXPECT_EQ(helpCtx, 4002);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(DesignRun, ThreeDDialogDrawsItsViews) {
  Dialog->Is3D = true;
  auto *button = new TButtonView(TRect(2, 2, 12, 4), "O~K~", cmOK, bfDefault, Object->ObjectID, false);
  auto *text = new TStaticTextView(TRect(2, 6, 14, 7), "Framed text");
  Dialog->InsertView(button);
  Dialog->InsertView(text);
  Dialog->Apply3D();
  Driver.QueueCall([this] {
    EXPECT_NE(Row(At(0, 3).Y).find("OK"), std::string::npos) << Row(At(0, 3).Y); // the middle of three rows
    EXPECT_NE(Row(At(0, 6).Y).find("Framed text"), std::string::npos);
  });
  Run();
  EXPECT_EQ(button->Size.Y, 3);
  EXPECT_NE(OutlineBehind(text), nullptr);
}
