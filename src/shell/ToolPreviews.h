#pragma once
// The platform pieces that the tool objects' editors show (file dialogs,
// text viewer, change-directory dialog, help window, calculator, the user
// code editor), installed into ToolUIHooks.
#include <string>

void InstallToolPreviews();

// The "User code" editor: a 78 x 22 dialog with a memo of 4096
// characters; false when cancelled.
bool EditUserCodeDialog(std::string &code);
