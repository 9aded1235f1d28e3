/*
 * Thin wrappers through which the designer reaches the file box, the change-directory dialog, help
 * and the text viewer. AskFileName works on a copy, so the caller's name changes only when a
 * non-empty name is accepted.
 */
#include "shell/Seams.h"

#include "kit/bxFileDialog.h"
#include "support/DialogRoutines.h"
#include "support/TextViewer.h"
#include "tv/ChDirDialog.h"

bool AskFileName(const std::string &title, const std::string &wildcard, const std::string &label,
                 Byte history, std::string &name) {
  std::string chosen = name;
  if (RunFileDialog(wildcard, title, label, fdOKButton | fdHelpButton, history, chosen) == cmCancel)
    return false;
  if (chosen.empty()) return false;
  name = chosen;
  return true;
}

void ChangeDirectory() {
  // Without an application object no dialog is run.
  if (!Application) return;
  auto *d = new TChDirDialog(cdNormal | cdHelpButton, 0);
  d->HelpCtx = 0xFF06;
  ExecDialog(d, nullptr);
}

void ShowHelpFile(const std::string &fileName, Word helpCtx) { ShowHelp(fileName, helpCtx); }

void ShowTextFileWindow(const std::string &fileName) { ShowTextFile(fileName); }
