#pragma once
// Message boxes: a 40x9 dialog centred on the desktop with a formatted
// text and a row of buttons, run modally.
#include <string>

#include "tv/FormatStr.h"
#include "tv/Objects.h"
#include "tv/Types.h"

class TDialog;

// The low two bits are the kind of box, the high byte the buttons.
constexpr Word mfWarning = 0x0000, mfError = 0x0001, mfInformation = 0x0002, mfConfirmation = 0x0003;
constexpr Word mfYesButton = 0x0100, mfNoButton = 0x0200, mfOKButton = 0x0400, mfCancelButton = 0x0800,
               mfHelpButton = 0x1000;
constexpr Word mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr Word mfOKCancel = mfOKButton | mfCancelButton;

// Builds the box in bounds: the text from column 3, line 2 to two columns
// before the right edge and three lines above the bottom, and one button
// (10x2) per button bit, two columns apart in a centred row on line
// height - 3. Yes and OK are default buttons; the first button has the
// focus. buttonTitles and the title are given by the caller.
TDialog *MakeMessageBox(const TRect &bounds, const std::string &title, const std::string &text, Word options,
                        const std::string buttonTitles[5]);

// The English titles: "Warning", "Error", "Information", "Confirm", and
// "~Y~es", "~N~o", "O~K~", "Cancel", "Help".
extern const char *const MsgBoxTitles[4];
extern const char *const MsgBoxButtonTitles[5];
extern const Word MsgBoxCommands[5];

// Runs a box on the desktop (the text formatted with params unless params
// is null) and gives the command that closed it; cmCancel when there is no
// desktop.
Word MessageBox(const std::string &msg, const TFormatArgs *params, Word options);
Word MessageBoxRect(const TRect &bounds, const std::string &msg, const TFormatArgs *params, Word options);
