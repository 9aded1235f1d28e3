#pragma once
// bxFileDialog: the kit's file dialog, used for every open and save of the
// designer. Files and directories stand in two separate lists; the name
// line (with history) takes a name, a wildcard or a directory. Its answers
// are cmFileOpen, cmFileReplace, cmFileClear or cmCancel.
//
// The dialog's data is a file name of at most 79 characters; a longer
// whole POSIX path travels beside it: GetFileName (or RunFileDialog) gives
// the whole path of the chosen file.
#include <string>

#include "tv/FileDialog.h"

class bxFileDialog : public TFileDialog {
public:
  // options: fdOKButton, fdOpenButton, fdReplaceButton, fdClearButton,
  // fdHelpButton, fdNoLoadDir; histId 0 gives no history.
  bxFileDialog(const std::string &wildCard, const std::string &title, const std::string &inputName,
               Word options, Byte histId);
};

// Runs a bxFileDialog on the desktop. fileName goes in as the name offered
// (any length, relative to the working directory, may be empty) and comes
// back as the whole path of the chosen file (cmFileOpen, cmFileReplace),
// empty (cmFileClear) or unchanged (cmCancel). Gives the answer (cmCancel when there is no desktop).
Word RunFileDialog(const std::string &wildCard, const std::string &title, const std::string &inputName,
                   Word options, Byte histId, std::string &fileName);
