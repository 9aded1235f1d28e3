/*
 * Drives the menu bar, its drop-down boxes and a popup of WidgetTest's sample application with
 * queued keys, clicks and checks, then compares the commands App recorded and the screen cells.
 * RunApp plays the queue; a test with several cases clears App->Commands before each one.
 */
#include "WidgetFixture.h"

namespace {

using MenuTest = WidgetTest;
using Cmds = std::vector<Word>;

// Each bar name has two blanks on either side, so "File" fills columns 2 to 5.
TEST_F(MenuTest, BarShowsItemsWithSpacing) { EXPECT_EQ(Row(0, 0, 20), "  File  Edit  Big   "); }

// Up from the first item wraps to "More", Right opens its box and Enter picks Deep; item keys such
// as Ctrl+F9 reach nested items even with no menu open.
TEST_F(MenuTest, KeyboardWalksAndChooses) {
  struct Case {
    const char *name;
    std::vector<Word> keys;
    Cmds expected;
  } cases[] = {
      {"F10, Enter opens the first box, Enter picks", {kbF10, kbEnter, kbEnter}, {cmOne}},
      {"Down opens the box, then moves", {kbF10, kbDown, kbDown, kbEnter}, {cmTwo}},
      {"Up wraps to the last item", {kbAltF, kbUp, kbRight, kbEnter}, {cmDeep}},
      {"Alt+letter opens its box", {kbAltE, kbEnter}, {cmThree}},
      {"hot letter in a box", {kbAltF, 't'}, {cmTwo}},
      {"upper-case hot letter", {kbAltF, 'T'}, {cmTwo}},
      {"Right in a box moves to the next bar item", {kbAltF, kbRight, kbEnter}, {cmThree}},
      {"Left from the first wraps to the last bar item", {kbAltF, kbLeft, kbLeft, kbEnter}, {cmThree}},
      {"a bar item without submenu is chosen directly", {kbAltB}, {cmBig}},
      {"Esc leaves box then bar", {kbAltF, kbEsc, kbEsc}, {}},
      {"F10 in a box closes everything", {kbAltF, kbF10}, {}},
      {"submenu by its letter, then its item", {kbAltF, 'm', 'd'}, {cmDeep}},
      {"Left closes only the inner box", {kbAltF, 'm', kbLeft, 'o'}, {cmOne}},
      {"a disabled item is not chosen", {kbAltF, 'f', kbEsc, kbEsc}, {}},
      {"Alt+letter of the bar from inside a box", {kbAltF, kbAltE, kbEnter}, {cmThree}},
      {"item key from inside a menu", {kbAltE, kbCtrlF9}, {cmDeep}},
      {"item key without opening the menu", {kbF2}, {cmOne}},
      {"key of a nested item", {kbCtrlF9}, {cmDeep}},
  };
  // Commands are cleared per case so each case's list holds only its own choices.
  for (const auto &c : cases) {
    App->Commands.clear();
    for (Word k : c.keys)
      Driver.QueueKey(k);
    RunApp();
    EXPECT_EQ(App->Commands, c.expected) << c.name;
  }
}

TEST_F(MenuTest, DrawsBoxWithParamsSubmenuMarkAndSeparator) {
  std::vector<std::string> rows;
  Driver.QueueKey(kbAltF);
  Driver.QueueCall([&] {
    for (int y = 1; y <= 7; ++y)
      rows.push_back(Row(y, 1, 11));
  });
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunApp();
  std::vector<std::string> expected = {
      // The widest item, "One" with "F2", sets the width: 3 + 2 + 6.
      "\xDA" + std::string(9, '\xC4') + "\xBF", "\xB3 One  F2 \xB3", "\xB3 Two     \xB3",
      "\xC3" + std::string(9, '\xC4') + "\xB4", "\xB3 Off     \xB3", "\xB3 More  \x10 \xB3",
      "\xC0" + std::string(9, '\xC4') + "\xD9",
  };
  EXPECT_EQ(rows, expected);
}

// Cells read with File open: row 2 is the highlighted "One", row 3 "Two", row 5 the disabled
// "Off"; barIdle is read before any menu opens.
TEST_F(MenuTest, HighlightAndDisabledColours) {
  Byte current = 0, normal = 0, disabled = 0, barActive = 0, barIdle = ScreenAttr(3, 0);
  Driver.QueueKey(kbAltF);
  Driver.QueueCall([&] {
    current = ScreenAttr(5, 2);
    normal = ScreenAttr(5, 3);
    disabled = ScreenAttr(5, 5);
    barActive = ScreenAttr(3, 0);
  });
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunApp();
  const TPalette &pal = CurrentAppPalette();
  // Menu entries 1..6 are application entries 2..7.
  EXPECT_EQ(current, Byte(pal[4]));  // selected
  EXPECT_EQ(normal, Byte(pal[1]));   // normal
  EXPECT_EQ(disabled, Byte(pal[2])); // disabled
  EXPECT_EQ(barActive, Byte(pal[4]));
  EXPECT_EQ(barIdle, Byte(pal[1]));
  EXPECT_EQ(ScreenAttr(3, 0), Byte(pal[1])); // highlight gone after the menu closed
}

// A click on the bar opens a box and a click on an item picks it; with a drag, the item under the
// pointer on release is chosen.
TEST_F(MenuTest, MouseOpensAndChooses) {
  // "File" is at columns 1..6 of row 0; its box drops below.
  Driver.QueueClick(3, 0);
  Driver.QueueClick(4, 3); // "Two"
  Driver.QueueClick(8, 0); // "Edit"
  Driver.QueueClick(9, 2); // "Three"
  Driver.QueueMouse(evMouseDown, 3, 0);
  Driver.QueueMouse(evMouseMove, 3, 1);
  Driver.QueueMouse(evMouseMove, 3, 2);
  Driver.QueueMouse(evMouseUp, 3, 2); // press, drag onto "One", release
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmTwo, cmThree, cmOne}));
}

// A click on a disabled item leaves the box open; a click outside closes all menus.
TEST_F(MenuTest, MouseOutsideClosesAndDisabledIgnoresClick) {
  Driver.QueueClick(3, 0);
  Driver.QueueClick(4, 5);   // "Off" is disabled: nothing happens
  Driver.QueueClick(60, 15); // outside: menus close
  Driver.QueueCall([&] { EXPECT_EQ(Row(5, 1, 5), std::string(5, '\xB0')) << "the box is gone"; });
  RunApp();
  EXPECT_TRUE(App->Commands.empty());
}

// Movement with no button held opens nothing; the click on "More" opens its box at column 10 or
// later on row 7.
TEST_F(MenuTest, MouseHoverOnSubmenuOpensIt) {
  Driver.QueueClick(3, 0);
  Driver.QueueMouse(evMouseMove, 4, 6, 0); // over "More" without a button: nothing
  Driver.QueueClick(4, 6);                 // "More" opens the inner box beside it
  Driver.QueueCall([&] { EXPECT_NE(Row(7, 10, 20).find("Deep"), std::string::npos) << Row(7); });
  Driver.QueueKey(kbEnter);
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmDeep}));
}

// Idle time lets the status line take the hint of the item now highlighted; once the menus close,
// no hint remains.
TEST_F(MenuTest, StatusLineShowsHintOfHighlightedItem) {
  Driver.QueueKey(kbAltF);
  Driver.QueueIdle();
  Driver.QueueCall([&] { EXPECT_NE(Row(24).find("first hint"), std::string::npos) << Row(24); });
  Driver.QueueKey(kbDown);
  Driver.QueueIdle();
  Driver.QueueCall([&] { EXPECT_NE(Row(24).find("second hint"), std::string::npos) << Row(24); });
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  Driver.QueueIdle();
  Driver.QueueCall([&] { EXPECT_EQ(Row(24).find("hint"), std::string::npos) << Row(24); });
  RunApp();
}

// The command set is shared by all views, so cmOff is disabled again before the second run and
// left that way for later tests.
TEST_F(MenuTest, DisabledFollowsTheCommandSet) {
  TView::EnableCommand(cmOff);
  Driver.QueueKey(kbAltF);
  Driver.QueueKey('f');
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmOff}));
  TView::DisableCommand(cmOff);
  App->Commands.clear();
  Driver.QueueKey(kbAltF);
  Driver.QueueKey('f');
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunApp();
  EXPECT_TRUE(App->Commands.empty());
}

// The given bounds are too narrow: the box keeps its own width of 17 and moves left to end at
// column 80, 80 - 17 = 63; height 4 is two items and the frame. ExecView returns the command and
// also posts it, which RunApp then delivers; Esc returns 0 and posts nothing.
TEST_F(MenuTest, PopupReturnsAndPostsItsCommand) {
  TMenu *menu = NewMenu(NewItem("~A~lpha", "", 0, cmOne, 0, NewItem("~B~eta", "Ctrl+F9", 0, cmTwo, 0)));
  auto *popup = new TMenuPopup(TRect(70, 20, 80, 24), menu);
  // The box takes the size of its items and stays inside the given bounds.
  EXPECT_EQ(popup->Size, TPoint(17, 4));
  EXPECT_EQ(popup->Origin, TPoint(63, 20));
  Driver.QueueKey('b');
  EXPECT_EQ(App->ExecView(popup), cmTwo);
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(App->ExecView(popup), 0);
  delete popup;
  DisposeMenu(menu);
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmTwo}));
}

// With no OnExhausted action, Execute must still return when the queue ends inside an open menu.
TEST_F(MenuTest, RunsDryWithoutHanging) {
  Driver.OnExhausted = nullptr;
  Driver.QueueKey(kbAltF);
  Driver.QueueKey(kbDown);
  App->Execute(); // the script ends inside the open menu
  EXPECT_TRUE(App->Commands.empty());
}

} // namespace

namespace {

TEST_F(MenuTest, DesignerSeparatorAndEndMarkAreOrdinaryItems) {
  // The designer's own conventions: a separator drawn as eight line
  // characters (command 65535) and an end mark (character 12, command
  // 1999) are items that can be walked onto and chosen.
  TMenu *menu =
      NewMenu(NewItem("~A~", "", 0, cmOne, 0,
                      NewItem(std::string(8, '\xC4'), "", 0, 65535, 0, NewItem("\x0C", "", 0, 1999, 0))));
  auto *popup = new TMenuPopup(TRect(0, 1, 80, 24), menu);
  // Five rows are the three items and the frame; 14 columns hold the eight-character name with
  // padding.
  EXPECT_EQ(popup->Size, TPoint(14, 5));
  Driver.QueueKey(kbDown);
  Driver.QueueCall([&] { EXPECT_EQ(Row(3, 0, 14), "\xB3 " + std::string(8, '\xC4') + "   \xB3"); });
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbEnter);
  // Two Downs reach the end mark, whose 1999 is both returned and posted like any command.
  EXPECT_EQ(App->ExecView(popup), 1999);
  delete popup;
  DisposeMenu(menu);
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{1999}));
}

} // namespace
