#pragma once
// The conventions of a designed menu tree, on top of the platform's menu
// records: every item list ends with an end mark (a place to insert at the
// end), a separator is a line of box characters with command 65535, and a
// submenu is an item with command 0. Also the item list's Pascal source,
// written and read back one element per line.
#include <string>

#include "tv/MenuItems.h"
#include "tv/Types.h"

class TCodeWriter;

constexpr Word cmEndMark = 1999;
constexpr Word cmSeparatorLine = 65535;
extern const std::string EndMarkName;   // the single character 12
extern const std::string SeparatorName; // eight characters 196

// The end mark, and a menu holding nothing else (a new menu).
TMenuItem *NewEndMark();
TMenu *NewDesignMenu();
// A separator as the designer makes it.
TMenuItem *NewDesignSeparator(TMenuItem *next = nullptr);

bool IsEndMark(const TMenuItem *item);
// Separators as written: the designer's line, or an item without a name.
bool IsDesignSeparator(const TMenuItem *item);
// A submenu: command 0 and a name.
bool IsDesignSubMenu(const TMenuItem *item);

// Every item of the tree whose Command (HelpCtx) is old gets new.
void ReplaceMenuCommand(TMenu *menu, Word oldCommand, Word newCommand);
void ReplaceMenuHelpCtx(TMenu *menu, Word oldHelpCtx, Word newHelpCtx);

// A key as written in generated source: its name in the key table, or its
// code as a decimal number when the table has no name for it (Alt+Backspace
// of the standard Undo item). The readers take both forms.
std::string KeyArgument(Word keyCode);
// The key code of a key argument read: a number, or a key name.
Word KeyCodeOfToken(Integer token);

// A command as written in generated source: its name, or its value as a
// decimal number when no command list knows it (then reported by the
// lookup), so that the argument is never empty. The readers take both.
std::string CommandArgument(Word command);
Word CommandOfToken(Integer token);

// The item list at indentation k: one element per line, each element's
// line ending in ","; the final "nil" with one ")" per element follows,
// without a line end (the caller closes the line).
// An element whose arguments do not fit one line of the unit (the reader
// keeps 255 characters of a line) has each argument on a line of its own.
void WriteMenuItems(TCodeWriter &w, const TMenuItem *items, int k);
// The longest text a menu item, its parameter or a status key takes, and
// the same as a unit holds it (every quote doubled). The reader cuts longer
// ones (and says so), so that every element can be written within the line
// length the reader keeps.
constexpr size_t MaxMenuText = 80;
constexpr size_t MaxMenuTextInUnit = 2 * MaxMenuText;
// Reads an item list written by WriteMenuItems from the scanner; the result
// always ends with an end mark.
TMenuItem *ReadMenuItems();
