#pragma once
// The few places where the designer meets platform pieces that are still
// growing (the application base, the file box, the help window, the text
// viewer). Each is one function here, so that switching to the finished
// piece touches this file only.
#include <string>

#include "support/BaseApp.h"
#include "tv/Program.h"
#include "tv/Types.h"

// The application object the designer derives from.
using TDesignerBase = TBaseApp;

// Asks for a file name in a file box with the title, wildcard, input
// label and history list; name goes in as the offered name and comes back
// as the chosen one. False when the box was cancelled or left empty.
bool AskFileName(const std::string &title, const std::string &wildcard, const std::string &label,
                 Byte history, std::string &name);

// The change-directory dialog.
void ChangeDirectory();

// Shows a help file at a help context (modal).
void ShowHelpFile(const std::string &fileName, Word helpCtx);

// Opens a text file in a viewer window on the desktop.
void ShowTextFileWindow(const std::string &fileName);
