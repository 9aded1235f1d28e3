/*
 * Tests the builder functions for menu and status-line records: items chained through Next,
 * submenus, deep copies, disposal of whole chains, and reading a name's hot key. Each test frees
 * what it builds with DisposeMenu, DisposeStatusDefs or delete.
 */
#include "tv/MenuItems.h"
#include "tv/StatusItems.h"

#include <gtest/gtest.h>

namespace {

// A File submenu holding Open, a separator and Exit, followed by a Help item.
TMenu *SampleMenu() {
  return NewMenu(NewSubMenu(
      "~F~ile", 1,
      NewMenu(NewItem("~O~pen...", "F3", 0x3D00, 100, 2, NewLine(NewItem("E~x~it", "Alt+X", 0x2D00, 1, 3)))),
      NewItem("~H~elp", "", 0, 9, 4)));
}

// A menu's Default starts at its first item; submenu holders and separators carry command 0;
// MenuItemAt counts from 0 and gives nullptr past the end.
TEST(MenuItems, BuildersFillTheRecords) {
  TMenu *menu = SampleMenu();
  ASSERT_NE(menu->Items, nullptr);
  EXPECT_EQ(menu->Default, menu->Items);
  TMenuItem *file = menu->Items;
  EXPECT_EQ(file->Name, "~F~ile");
  EXPECT_EQ(file->Command, 0);
  EXPECT_EQ(file->HelpCtx, 1);
  EXPECT_TRUE(file->IsSubMenu());
  TMenuItem *open = file->SubMenu->Items;
  EXPECT_EQ(open->Param, "F3");
  EXPECT_EQ(open->KeyCode, 0x3D00);
  EXPECT_EQ(open->Command, 100);
  EXPECT_FALSE(open->Disabled);
  EXPECT_TRUE(open->Next->IsSeparator());
  EXPECT_EQ(open->Next->Command, 0);
  EXPECT_EQ(MenuItemCount(file->SubMenu->Items), 3);
  EXPECT_EQ(MenuItemAt(file->SubMenu->Items, 2)->Name, "E~x~it");
  EXPECT_EQ(MenuItemAt(file->SubMenu->Items, 3), nullptr);
  EXPECT_EQ(file->Next->Name, "~H~elp");
  DisposeMenu(menu);
}

TEST(MenuItems, DesignerSeparatorAndEndMark) {
  TMenuItem *sep = NewItem(std::string(8, '\xC4'), "", 0, 65535, 0);
  TMenuItem *end = NewItem("\x0C", "", 0, 1999, 0);
  EXPECT_TRUE(sep->IsSeparator());
  EXPECT_FALSE(end->IsSeparator());
  delete sep;
  delete end;
}

// The source is disposed before the copy is read, so any shared item would already be freed;
// Default maps to the matching item of the copy.
TEST(MenuItems, CopyIsDeepAndKeepsDefault) {
  TMenu *menu = SampleMenu();
  menu->Default = menu->Items->Next;
  TMenu *copy = CopyMenu(menu);
  DisposeMenu(menu); // the copy must not share anything
  EXPECT_EQ(copy->Default, copy->Items->Next);
  EXPECT_EQ(copy->Items->SubMenu->Items->Name, "~O~pen...");
  EXPECT_EQ(copy->Items->SubMenu->Items->Next->Next->Param, "Alt+X");
  DisposeMenu(copy);
  EXPECT_EQ(CopyMenu(nullptr), nullptr);
}

// Next is cut first so deleting File frees only its own submenu; disposing nullptr is accepted.
TEST(MenuItems, UnlinkedItemDeletesItsSubTreeOnly) {
  TMenu *menu = SampleMenu();
  TMenuItem *file = menu->Items;
  menu->Items = file->Next;
  file->Next = nullptr;
  delete file; // frees the File submenu, leaves Help alone
  EXPECT_EQ(menu->Items->Name, "~H~elp");
  DisposeMenu(menu);
  DisposeMenu(nullptr);
}

// 200000 items, each put in front, is deep enough that one stack frame per item would risk
// overflowing the stack.
TEST(MenuItems, LongChainsDisposeWithoutRecursion) {
  TMenuItem *items = nullptr;
  for (int i = 0; i < 200000; ++i)
    items = NewItem("x", "", 0, 100, 0, items);
  DisposeMenu(NewMenu(items));
}

// The character between tildes is the hot key, given in upper case ('x' gives 'X'); with no pair,
// or a lone trailing "~", it is 0, and a byte above 127 is kept.
TEST(MenuItems, HotKeys) {
  struct {
    const char *name, *text;
    char hot;
  } cases[] = {{"~F~ile", "File", 'F'},
               {"E~x~it", "Exit", 'X'},
               {"plain", "plain", 0},
               {"tail~", "tail", 0},
               {"~\xF0~", "\xF0", '\xF0'}};
  for (auto &c : cases) {
    EXPECT_EQ(MenuNameText(c.name), c.text);
    EXPECT_EQ(MenuHotKey(c.name), c.hot) << c.name;
  }
}

// The copy is read only after the source is freed; an empty key text and an empty item list are
// copied as they are.
TEST(StatusItems, BuildCopyDispose) {
  TStatusDef *defs = NewStatusDef(0, 1899, NewStatusKey("~F1~ Help", 0x3B00, 9, NewStatusKey("", 0x4400, 3)),
                                  NewStatusDef(1900, 2999, nullptr));
  EXPECT_EQ(defs->Max, 1899);
  EXPECT_EQ(defs->Items->Next->Text, "");
  EXPECT_EQ(defs->Next->Min, 1900);
  TStatusDef *copy = CopyStatusDefs(defs);
  DisposeStatusDefs(defs);
  EXPECT_EQ(copy->Items->Text, "~F1~ Help");
  EXPECT_EQ(copy->Items->Next->KeyCode, 0x4400);
  EXPECT_EQ(copy->Next->Items, nullptr);
  EXPECT_EQ(copy->Next->Next, nullptr);
  DisposeStatusDefs(copy);
  DisposeStatusDefs(nullptr);
}

} // namespace
