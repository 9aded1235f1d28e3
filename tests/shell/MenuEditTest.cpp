// Menus edited live in the running prototype: the editing keys on the
// designed menu bar and its boxes, the item dialog and its checks, the
// local menu, popups, and the unit a save writes afterwards.
#include "DesignerFixture.h"
#include "application/DesignedApp.h"
#include "application/Prototype.h"
#include "commands/Commands.h"
#include "commands/KeyTable.h"
#include "menus/MenuEditor.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "shell/FileCommands.h"
#include "tv/Commands.h"

namespace {

class MenuEditTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    StartNewDesign();
    Project.AppName = "Demo";
    SetProjectFileName(Project, Dir / "DEMO.PAS");
  }
  // Runs the designer's Edit over the script queued so far, which must
  // end inside the prototype; Alt+X leaves it and the designer quits.
  void RunEdit() {
    Driver.QueueKey(kbAltX);
    Driver.QueueCall([] { SetDesignModified(false); });
    Driver.QueueCommand(cmQuit);
    static TEvent e;
    e.What = evCommand;
    e.Command = cmEditDesign;
    App->PutEvent(e);
    EXPECT_TRUE(RunDesigner());
  }
  static TMenu &MainMenu() { return *DesignedApp->MainMenuBar()->Menu; }
  // The names of a list, the end mark as "|".
  static std::string Names(const TMenu *menu) {
    std::string out;
    for (const TMenuItem *p = menu ? menu->Items : nullptr; p; p = p->Next) {
      if (!out.empty()) out += ",";
      out += IsEndMark(p) ? "|" : IsDesignSeparator(p) ? "-" : MenuNameText(p->Name);
    }
    return out;
  }
  // Types into the item dialog's fields in tab order and presses OK.
  void FillItemDialog(const std::vector<std::string> &fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) Driver.QueueKey(kbTab);
      Driver.QueueText(fields[i]);
    }
    Driver.QueueKey(kbEnter);
  }
};

TEST_F(MenuEditTest, ChecksOfTheItemDialogInOrder) {
  const struct {
    TMenuItemFields Fields;
    bool SubMenu;
    std::string Message;
  } cases[] = {
      {{"", "", "", "", "", "", ""}, false, ""}, // a separator
      {{"", "cmA", "", "", "", "", ""},
       false,
       "Name is empty. You have to fill ina name Or leave the othEr fields empty"},
      {{"", "", "", "", "", "hint", ""},
       false,
       "Name is empty. You have to fill ina name Or leave the othEr fields empty"},
      {{"A", "cmA", "NoSuchKey", "", "", "", ""}, false, "Unknown keycode! Replace with valid one."},
      {{"A", "", "kbF3", "F3", "", "", ""}, false, "Command is empty. Leave Param empty or fill in Command."},
      {{"A", "cmA", "", "", "", "", ""}, true, "This is a submenu. Leave Command and Param field empty."},
      {{"A", "", "", "", "", "", ""}, true, ""},
      {{"A", "cmA", "kbAltX", "Alt+X", "", "", ""}, false, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CheckMenuItemFields(c.Fields, c.SubMenu), c.Message)
        << c.Fields.Name << "/" << c.Fields.Command;
}

TEST_F(MenuEditTest, SortKeepsSeparatorRunsAndTheEndMark) {
  TMenu *menu = NewMenu(NewItem(
      "~Z~ap", "", 0, 2001, 0,
      NewDesignSeparator(NewItem("~B~ee", "", 0, 2002, 0, NewItem("A~n~t", "", 0, 2003, 0, NewEndMark())))));
  SortMenuItems(*menu);
  EXPECT_EQ(Names(menu), "Zap,-,Ant,Bee,|");
  DisposeMenu(menu);
}

TEST_F(MenuEditTest, EditTurnsItemsIntoSubmenusAndSeparators) {
  Word command = UserCommands.DefineCommand("cmOpenFile");
  TMenu *menu = NewMenu(NewItem("~O~pen", "F3", 0, command, 0, NewEndMark()));
  TMenuItem &item = *menu->Items;
  TMenuItemFields old = FieldsOfMenuItem(item);
  EXPECT_EQ(old.Command, "cmOpenFile");
  // The command emptied: an empty submenu, the Param gone, the command
  // released because nothing else uses it.
  TMenuItemFields f = old;
  f.Command.clear();
  f.Param.clear();
  ApplyMenuItemFields(item, old, f);
  EXPECT_TRUE(IsDesignSubMenu(&item));
  EXPECT_EQ(item.Param, "");
  ASSERT_NE(item.SubMenu, nullptr);
  EXPECT_EQ(Names(item.SubMenu), "|");
  EXPECT_EQ(UserCommands.FindValue(command), nullptr);
  // A submenu edited with its Command left empty keeps its items.
  InsertMenuItem(*item.SubMenu, item.SubMenu->Items, {"~K~eep", "cmKeep", "", "", "", "", ""});
  old = FieldsOfMenuItem(item);
  f = old;
  f.Name = "~F~ile";
  ApplyMenuItemFields(item, old, f);
  EXPECT_EQ(Names(item.SubMenu), "Keep,|");
  // The name emptied: a separator with nothing below it.
  f.Name.clear();
  ApplyMenuItemFields(item, FieldsOfMenuItem(item), f);
  EXPECT_EQ(item.Name, SeparatorName);
  EXPECT_EQ(item.Command, cmSeparatorLine);
  EXPECT_EQ(item.SubMenu, nullptr);
  DisposeMenu(menu);
}

TEST_F(MenuEditTest, ACommandStillUsedElsewhereIsNotReleased) {
  Word command = UserCommands.DefineCommand("cmShared");
  TMenuItemFields f{"~O~ne", "cmShared", "", "", "", "", ""};
  InsertMenuItem(MainMenu(), MainMenu().Items, f);
  InsertMenuItem(MainMenu(), MainMenu().Items, {"~T~wo", "cmShared", "", "", "", "", ""});
  DeleteMenuItem(MainMenu(), MainMenu().Items);
  TMenuItem &one = *MainMenu().Items;
  TMenuItemFields old = FieldsOfMenuItem(one);
  f = old;
  f.Name.clear();
  f.Command.clear();
  // Two is gone (its command stays), One becomes a separator: now nothing
  // uses the command and it is released.
  EXPECT_NE(UserCommands.FindValue(command), nullptr);
  ApplyMenuItemFields(one, old, f);
  EXPECT_EQ(UserCommands.FindValue(command), nullptr);
}

TEST_F(MenuEditTest, BuildAMenuWithTheKeysAndSaveIt) {
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbRight); // the end mark
  Driver.QueueKey(kbIns);
  ExpectShown("Insert MenuItem");
  Driver.QueueCall([] {
    EXPECT_EQ(DesignerHelpCtx, hcMenuEditing);
    EXPECT_EQ(DesignerDialogs, 1);
    EXPECT_FALSE(TView::CommandEnabled(cmInsertItem)); // Ins belongs to the input lines
  });
  FillItemDialog({"~F~ile"});
  Driver.QueueKey(kbEnter); // opens the new, empty submenu
  Driver.QueueKey(kbIns);
  FillItemDialog({"~O~pen", "cmOpenFile", "kbF3", "F3"});
  Driver.QueueKey(kbIns); // before Open
  FillItemDialog({"~N~ew", "cmNewFile", "", "", "", "Makes a new file"});
  Driver.QueueCall([this] {
    EXPECT_TRUE(OnScreen("New"));
    EXPECT_TRUE(OnScreen("Open F3"));
    auto *box = dynamic_cast<TMenuBox *>(TMenuView::ActiveMenu);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size.Y, 5);  // two items, the end mark and the frame
    EXPECT_EQ(box->Size.X, 12); // "Open" + "F3" + 6
    EXPECT_EQ(Names(box->Menu), "New,Open,|");
  });
  // Ctrl+F8 edits the current item (New).
  Driver.QueueKey(kbCtrlF8);
  ExpectShown("Edit MenuItem");
  Driver.QueueKey(kbEnd);
  Driver.QueueText(" file");
  Driver.QueueKey(kbEnter);
  // Del asks, Yes deletes; Open becomes current.
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbDel);
  Answer("Delete this menuitem?", cmYes);
  Driver.QueueCall([] {
    auto *box = TMenuView::ActiveMenu;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size.Y, 4);
    ASSERT_NE(box->Current, nullptr);
    EXPECT_TRUE(IsEndMark(box->Current));
  });
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] {
    EXPECT_TRUE(DesignModified());
    EXPECT_EQ(DesignerHelpCtx, hcEditMode);
    EXPECT_EQ(DesignerDialogs, 0);
  });
  RunEdit();

  EXPECT_EQ(Names(&MainMenu()), "\xF0,File,|");
  TMenuItem *file = MainMenu().Items->Next;
  ASSERT_TRUE(IsDesignSubMenu(file));
  EXPECT_EQ(Names(file->SubMenu), "New file,|");
  EXPECT_EQ(file->SubMenu->Items->Command, UserCommands.GetValue("cmNewFile"));

  ASSERT_TRUE(SaveCommand());
  std::string unit = readFile(Dir / "DEMO.PAS");
  EXPECT_NE(unit.find("NewSubMenu('~F~ile', hcNoContext, NewMenu("), std::string::npos) << unit;
  EXPECT_NE(unit.find("NewItem('~N~ew file', '', kbNoKey, cmNewFile, hcNewFile,"), std::string::npos) << unit;
  // Reopened and saved again, the unit is unchanged.
  ASSERT_TRUE(OpenDesignFile(Dir / "DEMO.PAS"));
  EXPECT_EQ(Names(&MainMenu()), "\xF0,File,|");
  ASSERT_TRUE(SaveCommand());
  EXPECT_EQ(readFile(Dir / "DEMO.PAS"), unit);
}

TEST_F(MenuEditTest, RefusalsAndAFailedCheckKeepTheDialogOpen) {
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbRight); // the end mark
  Driver.QueueKey(kbCtrlF8);
  Answer("This item cannot be edited.", cmOK);
  Driver.QueueKey(kbDel);
  Answer("Endmark cannot be deleted.", cmOK);
  Driver.QueueKey(kbLeft); // the system submenu
  Driver.QueueKey(kbCtrlF9);
  Answer("This item cannot be linked.", cmOK);
  // Ins on the bar: a Param without a Command is refused, the dialog
  // stays; Cancel leaves the menu as it was.
  Driver.QueueKey(kbIns);
  FillItemDialog({"~X~", "", "", "x"});
  Answer("Command is empty. Leave Param empty or fill in Command.", cmOK);
  ExpectShown("Insert MenuItem");
  Driver.QueueKey(kbEsc);
  // Del on the system submenu, answered No, keeps it.
  Driver.QueueKey(kbDel);
  Answer("Delete this menuitem?", cmNo);
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] { EXPECT_EQ(MenuEditingMode, 0); });
  RunEdit();
  EXPECT_EQ(Names(&MainMenu()), "\xF0,|");
}

TEST_F(MenuEditTest, LocalMenuInsertsStandardItemsAndSorts) {
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbRight);
  Driver.QueueKey(kbIns);
  FillItemDialog({"~W~indow"});
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbAltF10);
  Driver.QueueCall([] {
    // Name is for menus other than the main menu bar.
    EXPECT_FALSE(TView::CommandEnabled(cmMenuName));
  });
  Driver.QueueText("w");
  Driver.QueueCall([] {
    auto *box = TMenuView::ActiveMenu;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size.Y, 12); // nine items, the end mark, the frame
    EXPECT_EQ(box->Size.X, 22); // "Size/Move" + "Ctrl+F5" + 6
    EXPECT_TRUE(TView::CommandEnabled(cmMenuName));
  });
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("s");
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunEdit();
  TMenuItem *window = MainMenu().Items->Next;
  EXPECT_EQ(Names(window->SubMenu), "Cascade,Close all,Tile,-,Close,Next,Previous,Size/Move,Zoom,|");
  TMenuItem *zoom = MenuItemAt(window->SubMenu->Items, 8);
  EXPECT_EQ(zoom->Command, cmZoom);
  EXPECT_EQ(zoom->KeyCode, kbF5);
  EXPECT_EQ(zoom->HelpCtx, 0xFF24);
}

// The edit items name cmUndo, cmCut, cmCopy, cmPaste and cmClear, which
// the platform declares whatever the Editor option: a design without that
// option saves them by name, without an error box, and reads them back.
TEST_F(MenuEditTest, EditItemsSaveByNameWithoutTheEditorOption) {
  ASSERT_FALSE(Project.Editor);
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbRight);
  Driver.QueueKey(kbIns);
  FillItemDialog({"~E~dit"});
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("e");
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunEdit();
  TMenuItem *edit = MainMenu().Items->Next;
  ASSERT_TRUE(IsDesignSubMenu(edit));
  EXPECT_EQ(Names(edit->SubMenu), "Undo,-,Cut,Copy,Paste,Clear,|");

  ASSERT_TRUE(SaveCommand());
  std::string unit = readFile(Dir / "DEMO.PAS");
  for (const char *command : {"cmUndo,", "cmCut,", "cmCopy,", "cmPaste,", "cmClear,"})
    EXPECT_NE(unit.find(command), std::string::npos) << command << "\n" << unit;
  ASSERT_TRUE(OpenDesignFile(Dir / "DEMO.PAS"));
  edit = MainMenu().Items->Next;
  ASSERT_TRUE(IsDesignSubMenu(edit));
  EXPECT_EQ(MenuItemAt(edit->SubMenu->Items, 2)->Command, cmCut);
  EXPECT_EQ(UserCommands.FindCommandStr(cmUndo), "cmUndo");
  ASSERT_TRUE(SaveCommand());
  EXPECT_EQ(readFile(Dir / "DEMO.PAS"), unit);
}

TEST_F(MenuEditTest, PopupAsksForANameFirstAndGrowsAsItemsAreAdded) {
  Word id = ObjCollection->Create(tvPopup);
  auto *popup = dynamic_cast<TPopupObject *>(ObjCollection->FindObject(id));
  ASSERT_NE(popup, nullptr);
  Driver.QueueCall([id] { ObjCollection->Edit(id); });
  Driver.QueueKey(kbEnter); // an empty name is refused
  Answer("You have to specify a name.", cmOK);
  Driver.QueueText("Pick");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbIns);
  FillItemDialog({"~A~nt", "cmAnt"});
  Driver.QueueKey(kbIns);
  FillItemDialog({"~B~ee", "cmBee", "kbF4", "F4"});
  // Ctrl+F5 moves it with the keys, the drag hint on the status line.
  Driver.QueueKey(kbCtrlF5);
  Driver.QueueCall([] { EXPECT_NE(ScreenRowText(24).find("Move"), std::string::npos) << ScreenRowText(24); });
  Driver.QueueKey(kbUp);
  Driver.QueueKey(kbRight);
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  RunEdit();
  EXPECT_EQ(popup->Bounds.AX, 1);
  EXPECT_EQ(popup->Bounds.AY, 17); // moved up to row 23 - 4 - 1 on opening, then one row
  EXPECT_EQ(popup->Name, "Pick");
  EXPECT_EQ(Names(popup->Menu), "Bee,Ant,|");
  // Moved up so that it fits above the status line; 3 items + frame.
  EXPECT_EQ(popup->Bounds.BY - popup->Bounds.AY, 5);
  EXPECT_EQ(popup->Bounds.BX - popup->Bounds.AX, 11); // "Bee" + "F4" + 6
}

TEST_F(MenuEditTest, LinkAnItemToANewPopupThatItsCommandThenOpens) {
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbRight);
  Driver.QueueKey(kbIns);
  FillItemDialog({"~P~ick", "cmPick"});
  Driver.QueueKey(kbCtrlF9);
  ExpectShown("Predefined");
  Driver.QueueText("d");
  Driver.QueueText("p");
  // The new popup asks for its name and runs; its local menu renames it.
  ExpectShown("Popup Name");
  Driver.QueueText("First");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbIns);
  FillItemDialog({"~A~nt", "cmAnt"});
  Driver.QueueKey(kbAltF10);
  Driver.QueueCall([] { EXPECT_TRUE(TView::CommandEnabled(cmMenuName)); });
  Driver.QueueText("n");
  ExpectShown("Menu Name");
  for (int i = 0; i < 5; ++i)
    Driver.QueueKey(kbBack);
  Driver.QueueText("Chosen2"); // no digits in this box
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);   // leaves the popup, back in the bar
  Driver.QueueKey(kbEnter); // chooses Pick: its link opens the popup
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("Ant")); });
  Driver.QueueKey(kbEsc);
  RunEdit();
  Word target = 0;
  ASSERT_TRUE(ObjCollection->FindLink(MainMenuBarID, UserCommands.GetValue("cmPick"), target));
  auto *popup = dynamic_cast<TPopupObject *>(ObjCollection->FindObject(target));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Name, "Chosen");
  EXPECT_EQ(Names(popup->Menu), "Ant,|");
}

TEST_F(MenuEditTest, AnotherMenuBarShowsInPlaceOfTheMainOne) {
  Word id = ObjCollection->Create(tvMenuBar);
  auto *bar = dynamic_cast<TMenuBarObject *>(ObjCollection->FindObject(id));
  ASSERT_NE(bar, nullptr);
  Driver.QueueCall([id] { ObjCollection->Edit(id); });
  ExpectShown("MenuBar Name");
  Driver.QueueText("Second");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([] { EXPECT_EQ(ScreenRowText(0).find('\xF0'), std::string::npos) << ScreenRowText(0); });
  Driver.QueueKey(kbIns);
  FillItemDialog({"~Z~ed"});
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] {
    EXPECT_NE(ScreenRowText(0).find('\xF0'), std::string::npos) << ScreenRowText(0);
    EXPECT_EQ(ScreenRowText(0).find("Zed"), std::string::npos) << ScreenRowText(0);
  });
  RunEdit();
  EXPECT_EQ(bar->Name, "Second");
  EXPECT_EQ(Names(bar->Menu), "Zed,|");
  EXPECT_EQ(Names(&MainMenu()), "\xF0,|");
}

} // namespace
