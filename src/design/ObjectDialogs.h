#pragma once
// The designer's boxes over the object collection: the object-type popup,
// the "Objects" choice box and the "Remove link?" box that the collection
// calls through ObjectUIHooks, and the "Objects" list dialog (the object
// manager of the desktop's local menu).
#include "tv/Types.h"

// Commands of the "Objects" list dialog besides the list commands.
constexpr Word cmCloneObject = 2064;

// Points ObjectUIHooks at the boxes below.
void InstallObjectDialogs();

// The object-type popup at (x, y) of the desktop; the chosen command or 0.
Word RunObjectTypeMenu(Integer x, Integer y);
// The "Remove link?" box: cmYes, cmNo or cmCancel.
Word RunRemoveLinkBox();
// The "Objects" list dialog over the current design's collection.
void RunObjectsDialog();
