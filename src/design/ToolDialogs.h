#pragma once
// The small dialogs of the tool objects' Edit, apart from the objects so
// that the platform's views stay out of the design model's headers.
#include <string>

// "Selection": the file box's wildcard (12 characters of the set a DOS
// wildcard holds); false on Cancel.
bool AskWildcard(std::string &wildcard);
// "Which help window?": the help file (79) and the identifier (30), a
// number or a help context constant; both taken on OK, false on Cancel.
bool AskHelpWindow(std::string &file, std::string &context);
// Enables or disables cmDeleteItem (241) and cmInsertItem (242), which the
// user-code editor must not send to the designer's lists.
void SetListCommands(bool enable);
