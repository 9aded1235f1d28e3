#pragma once
// The gallery's "Kit" menu: the file dialogs, the change-directory
// dialog, the calculator, a dialog with every validator and a 3D dialog
// with every control of the kit.
#include <string>

#include "tv/MenuItems.h"

class TMenuView;

// The "~K~it" submenu, followed by next.
TMenuItem *KitGalleryMenu(TMenuItem *next);
// Puts that submenu into a menu bar, before its "~O~ptions" menu (or at
// the end).
void AddKitGalleryMenu(TMenuView *menuBar);
// Runs a command of that menu; false for other commands.
bool KitGalleryCommand(Word command);
// The status-line hint of its help contexts ("" for others).
std::string KitGalleryHint(Word helpCtx);
