#pragma once
// The menu tree: plain linked records, built with NewItem/NewSubMenu/
// NewLine/NewMenu and walked directly by the menu views and by the
// designer's menu editor.
//
// Ownership: a TMenu owns its chain of items; an item owns its SubMenu but
// not its Next, so one item can be unlinked and deleted on its own. An
// empty Name or Param is the "no text" of the original records (an empty
// Pascal string was stored as a nil pointer).
#include <string>

#include "tv/Types.h"

struct TMenu;

struct TMenuItem {
  TMenuItem *Next = nullptr;
  std::string Name; // "~" marks the hot letter; empty for a plain separator
  Word Command = 0; // 0 for a submenu (and for a separator made by NewLine)
  bool Disabled = false;
  Word KeyCode = 0;
  Word HelpCtx = 0;
  std::string Param;        // command items: the text shown right of the name
  TMenu *SubMenu = nullptr; // submenus: the owned sub-tree

  TMenuItem() = default;
  TMenuItem(const TMenuItem &) = delete;
  TMenuItem &operator=(const TMenuItem &) = delete;
  ~TMenuItem();

  // A separator line: no name and no submenu, or the designer's line of
  // eight box characters with command 65535.
  bool IsSeparator() const;
  bool IsSubMenu() const { return Command == 0 && SubMenu != nullptr; }
};

struct TMenu {
  TMenuItem *Items = nullptr;
  TMenuItem *Default = nullptr;

  TMenu() = default;
  TMenu(const TMenu &) = delete;
  TMenu &operator=(const TMenu &) = delete;
  ~TMenu(); // deletes the whole chain of items with their submenus
};

// A command item: Param is the text drawn right-aligned (usually the key).
TMenuItem *NewItem(const std::string &name, const std::string &param, Word keyCode, Word command,
                   Word helpCtx, TMenuItem *next = nullptr);
// A submenu item: Command 0, the given menu becomes its SubMenu.
TMenuItem *NewSubMenu(const std::string &name, Word helpCtx, TMenu *subMenu, TMenuItem *next = nullptr);
// A separator line: no name, Command 0.
TMenuItem *NewLine(TMenuItem *next = nullptr);
// A menu on a chain of items; the first item is the default.
TMenu *NewMenu(TMenuItem *items);

// Disposal, nil-safe: a menu with its whole tree, or a chain of items
// (every item from `item` on, following Next).
void DisposeMenu(TMenu *menu);
void DisposeMenuItems(TMenuItem *item);

// A deep copy of a tree (names, params, keys, commands, help contexts,
// submenus); the copy's Default points at the matching item.
TMenu *CopyMenu(const TMenu *menu);

// The number of items in a chain, and the item at an index (nullptr past
// the end); used by the menu views and the editors.
int MenuItemCount(const TMenuItem *item);
TMenuItem *MenuItemAt(TMenuItem *item, int index);

// A name without its "~" marks, and its hot letter upper-cased (0 if none).
std::string MenuNameText(const std::string &name);
char MenuHotKey(const std::string &name);
