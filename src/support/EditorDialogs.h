#pragma once
// The application's answer to the editors' questions: every message and
// dialog of the editor family, with the texts taken from the numbered
// strings 3000 to 3017.
#include <string>

#include "tv/Types.h"

class TDialog;
struct TPoint;
struct TRect;

// The routine TBaseApp installs as EditorDialog (numbers edOutOfMemory ..
// edReplacePrompt of tv/Editors.h).
Word AppEditorDialog(Integer dialog, void *info);

// The Find dialog (38 x 12) and the Replace dialog (40 x 16), centred;
// their data are TFindDialogRec and TReplaceDialogRec.
TDialog *CreateFindDialog();
TDialog *CreateReplaceDialog();

// Where the replace prompt goes, in desktop coordinates: 40 x 7 from desktop
// line 1, centred, moved to the bottom of the desktop when the occurrence
// (cursor, screen coordinates) lies at or above the line below the box.
TRect ReplacePromptBounds(const TPoint &cursor);

// Runs the save-as file dialog of dialog 6 with the file name as data.
// Starts as a one-line input box; the file dialog replaces it where the
// program has one.
extern Word (*SaveAsDialog)(std::string &fileName);
