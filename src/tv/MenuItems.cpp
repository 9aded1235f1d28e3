/*
 * Builds, copies, walks and frees the linked menu records. Each New function allocates a record
 * and takes the rest of the chain as next, so calls nest from the first item to the last.
 */
#include "tv/MenuItems.h"

#include <cctype>

TMenuItem::~TMenuItem() { delete SubMenu; }

bool TMenuItem::IsSeparator() const {
  // Besides an empty name, the designer's eight-character line counts, but only together with
  // command 65535.
  return Name.empty() || (Command == 65535 && Name == std::string(8, '\xC4'));
}

TMenu::~TMenu() { DisposeMenuItems(Items); }

TMenuItem *NewItem(const std::string &name, const std::string &param, Word keyCode, Word command,
                   Word helpCtx, TMenuItem *next) {
  auto *item = new TMenuItem;
  item->Next = next;
  item->Name = name;
  item->Command = command;
  item->KeyCode = keyCode;
  item->HelpCtx = helpCtx;
  item->Param = param;
  return item;
}

TMenuItem *NewSubMenu(const std::string &name, Word helpCtx, TMenu *subMenu, TMenuItem *next) {
  auto *item = new TMenuItem;
  item->Next = next;
  item->Name = name;
  item->HelpCtx = helpCtx;
  item->SubMenu = subMenu;
  return item;
}

TMenuItem *NewLine(TMenuItem *next) {
  auto *item = new TMenuItem;
  item->Next = next;
  return item;
}

TMenu *NewMenu(TMenuItem *items) {
  auto *menu = new TMenu;
  menu->Items = items;
  menu->Default = items;
  return menu;
}

void DisposeMenu(TMenu *menu) { delete menu; }

void DisposeMenuItems(TMenuItem *item) {
  // Iterative, so a long chain cannot exhaust the stack.
  while (item) {
    TMenuItem *next = item->Next;
    delete item;
    item = next;
  }
}

TMenu *CopyMenu(const TMenu *menu) {
  if (!menu) return nullptr;
  auto *copy = new TMenu;
  // tail points at the link to fill next, so the items are appended in their order in a single
  // pass.
  TMenuItem **tail = &copy->Items;
  for (const TMenuItem *p = menu->Items; p; p = p->Next) {
    auto *item = new TMenuItem;
    item->Name = p->Name;
    item->Command = p->Command;
    item->Disabled = p->Disabled;
    item->KeyCode = p->KeyCode;
    item->HelpCtx = p->HelpCtx;
    item->Param = p->Param;
    item->SubMenu = CopyMenu(p->SubMenu);
    // Default is matched by identity while copying; when it matches no item of the chain, the copy
    // defaults to its first item.
    if (p == menu->Default) copy->Default = item;
    *tail = item;
    tail = &item->Next;
  }
  if (!copy->Default) copy->Default = copy->Items;
  return copy;
}

int MenuItemCount(const TMenuItem *item) {
  int n = 0;
  for (; item; item = item->Next)
    ++n;
  return n;
}

TMenuItem *MenuItemAt(TMenuItem *item, int index) {
  if (index < 0) return nullptr;
  // Stops at the end of the chain, so an index past it gives nullptr and index 0 gives the item
  // passed in.
  for (; item && index > 0; item = item->Next)
    --index;
  return item;
}

std::string MenuNameText(const std::string &name) {
  std::string text;
  text.reserve(name.size());
  for (char c : name)
    if (c != '~') text += c;
  return text;
}

char MenuHotKey(const std::string &name) {
  auto p = name.find('~');
  // Only the first '~' is looked at: a name with no mark, a mark at the very end or a doubled '~~'
  // has no hot key.
  if (p == std::string::npos || p + 1 >= name.size() || name[p + 1] == '~') return 0;
  unsigned char c = static_cast<unsigned char>(name[p + 1]);
  // Only ASCII characters are upper-cased; other bytes are returned as they are.
  return c < 128 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
}
