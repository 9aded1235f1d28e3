#pragma once
// The editing operations on a designed menu tree, one operation on the
// model each (insert, change, delete, sort, standard items), apart from the
// views and dialogs that call them. Commands are defined and released in
// the design's command lists and help texts kept in its help contexts.
#include <string>

#include "tv/MenuItems.h"
#include "tv/StatusItems.h"
#include "tv/Types.h"

// The fields of the menu item dialog, as text.
struct TMenuItemFields {
  std::string Name, Command, KeyCode, Param, HelpConst, HelpText, HelpWin;
};

// The first failing check of the dialog's OK, or "" when all pass.
std::string CheckMenuItemFields(const TMenuItemFields &f, bool isSubMenu);

// The fields shown by Edit for an item.
TMenuItemFields FieldsOfMenuItem(const TMenuItem &item);

// A new item made of the fields, linked in front of before in menu.
TMenuItem *InsertMenuItem(TMenu &menu, TMenuItem *before, const TMenuItemFields &f);
// Edit's changes; old are the fields the dialog started with.
void ApplyMenuItemFields(TMenuItem &item, const TMenuItemFields &old, const TMenuItemFields &f);
// Unlinks and disposes the item with its Param or submenu; the item that
// followed it.
TMenuItem *DeleteMenuItem(TMenu &menu, TMenuItem *item);
// Exchange sort of the list by the names without "~"; separators split it
// into runs and the end mark stays last.
void SortMenuItems(TMenu &menu);

// The standard item groups of the local menu.
enum class TStandardItems { Edit, File, Window };
// Links the group in front of before; the number of items inserted.
int InsertStandardItems(TMenu &menu, TMenuItem *before, TStandardItems which);

// The item can be edited or linked: not the end mark, not a separator
// (link: neither a submenu).
bool MenuItemEditable(const TMenuItem *item);
bool MenuItemLinkable(const TMenuItem *item);

// Where the design's status definitions are, so that a command still used
// by a status key is not released; installed by the application.
extern TStatusDef *(*DesignStatusDefsProc)();
// Releases a user command when no menu item, status key or link of the
// design uses it any more.
void ReleaseCommandIfUnused(Word command);
