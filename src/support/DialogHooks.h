#pragma once
// The library's message box and the dialog forms of the report routines.
#include <string>

#include "tv/FormatStr.h"
#include "tv/MsgBox.h"
#include "tv/Types.h"

// A 40x9 box centred in the desktop with the text (formatted with params
// unless params is null), titled by its kind and with the buttons of the
// option bits; numbered texts 1925.. and 1920.. when a string list is
// loaded. Gives the command that closed it (cmCancel without a desktop).
Word ShowMessageBox(const std::string &text, const TFormatArgs *params, Word options, Word helpCtx);
// The same box at bounds (desktop coordinates).
Word ShowMessageBoxRect(const TRect &bounds, const std::string &text, const TFormatArgs *params, Word options,
                        Word helpCtx);

// Points ShowError, ShowMessage, AskYesNo and the progress routines at the
// dialog forms below. Each of them uses the console routine while no
// application object exists.
void InstallDialogHooks();

namespace dialogs {
void ShowError(const std::string &text, Word helpCtx);
// Not installed: callers that want a warning box call it directly.
void ShowWarning(const std::string &text, Word helpCtx);
void ShowMessage(const std::string &text, Word helpCtx);
Word AskYesNo(const std::string &text, Word helpCtx);
} // namespace dialogs
