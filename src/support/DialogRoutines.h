#pragma once
// Running dialogs with a data record, and the one-line input box.
#include <string>

#include "tv/Types.h"

class TDialog;

// Checks the dialog with the application (a refused one gives cmCancel),
// sets its data from rec (when not null), runs it modally on the desktop,
// reads the data back unless it was cancelled, destroys the dialog, and
// gives the closing command.
Word ExecDialog(TDialog *dialog, void *rec);
// As ExecDialog; a record whose size differs from the dialog's data size
// is a programming error: "Internal error. DataSize mismatch --
// CheckExecDialog --" and the program ends with exit code 1.
Word CheckExecDialog(TDialog *dialog, void *rec, Word size);
// A 40x7 box with an input line for at most maxLen characters from the
// allowed set (empty: any) and OK, Cancel and Help. text goes in and, on
// cmOK, comes back edited.
Word InputBox(const std::string &title, std::string &text, Byte maxLen, const std::string &allowed,
              Word helpCtx);
