#pragma once
// The gallery's Editor menu: editor windows on files, the clipboard, find
// and replace, the text viewer and the help window on VXLHELP.HLP.
#include "tv/Types.h"

struct TMenu;

// Inserts the "~E~ditor" submenu into the menu bar's menu after the item
// named after.
void AddEditorsMenu(TMenu *menuBar, const char *after);
// Sets up what the editors need once the application's views exist: the
// numbered texts beside the program, the editor dialogs and the hidden
// clipboard window.
void InitEditorsGallery();
// Carries out one of the menu's own commands; false for other commands.
bool EditorsGalleryCommand(Word command);
