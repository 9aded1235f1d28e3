/*
 * Reports go to modal message boxes here. ShowMessageBox centres a 40x9 box on the desktop, takes
 * its title and button captions from the numbered strings when a string list is loaded and from
 * the built-in tables otherwise, runs it and deletes it. Each routine in dialogs uses its console
 * counterpart while no application object exists. InstallDialogHooks points the global report
 * hooks at these routines, so calls made elsewhere reach the boxes.
 */
#include "support/DialogHooks.h"

#include <cstdio>
#include <unistd.h>

#include "support/Progress.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Dialog.h"
#include "tv/Program.h"
#include "tv/Validator.h"

namespace {
// The bell rings only when BeepOnError is set and standard output is a terminal, so redirected
// output gets no bell character. The flush makes it sound before the modal box blocks.
void Bell() {
  if (BeepOnError && isatty(STDOUT_FILENO)) {
    std::fputc('\a', stdout);
    std::fflush(stdout);
  }
}
} // namespace

Word ShowMessageBox(const std::string &text, const TFormatArgs *params, Word options, Word helpCtx) {
  if (!Desktop) return cmCancel;
  TRect r(0, 0, 40, 9);
  r.Move((Desktop->Size.X - 40) / 2, (Desktop->Size.Y - 9) / 2);
  // The low two option bits give the kind, which indexes both the title table and the numbered
  // titles from 1925; kind 1 takes text 1926.
  Word kind = options & 3;
  std::string title = Strings ? GetStr(Word(1925 + kind)) : std::string(MsgBoxTitles[kind]);
  std::string buttons[5];
  for (int i = 0; i < 5; ++i) {
    // An empty numbered text, or no string list, falls back to the built-in caption for that
    // button.
    std::string s = Strings ? GetStr(Word(1920 + i)) : std::string();
    buttons[i] = s.empty() ? std::string(MsgBoxButtonTitles[i]) : s;
  }
  TDialog *dialog = MakeMessageBox(r, title, params ? FormatStr(text, *params) : text, options, buttons);
  dialog->HelpCtx = helpCtx;
  Word result = Desktop->ExecView(dialog);
  delete dialog;
  return result;
}

namespace dialogs {
void ShowError(const std::string &text, Word helpCtx) {
  if (!Application) {
    console::ShowError(text, helpCtx);
    return;
  }
  Bell();
  WriteLogLine("Error: " + text);
  ShowMessageBox(text, nullptr, mfError | mfOKButton, helpCtx);
  if (LogStackDump) LogStackDump(nullptr);
  asm volatile("" ::: "memory"); // keeps this frame for the dump
}

void ShowWarning(const std::string &text, Word helpCtx) {
  if (!Application) {
    console::ShowWarning(text, helpCtx);
    return;
  }
  Bell();
  ShowMessageBox(text, nullptr, mfWarning | mfOKButton, helpCtx);
  WriteLogLine("Warning: " + text);
}

void ShowMessage(const std::string &text, Word helpCtx) {
  if (!Application) {
    console::ShowMessage(text, helpCtx);
    return;
  }
  ShowMessageBox(text, nullptr, mfInformation | mfOKButton, helpCtx);
}

Word AskYesNo(const std::string &text, Word helpCtx) {
  if (!Application) return console::AskYesNo(text, helpCtx);
  return ShowMessageBox(text, nullptr, mfConfirmation | mfYesButton | mfNoButton | mfCancelButton, helpCtx);
}
} // namespace dialogs

void InstallDialogHooks() {
  ::ShowError = dialogs::ShowError;
  ::ShowMessage = dialogs::ShowMessage;
  ::AskYesNo = dialogs::AskYesNo;
  ::ProgressStart = dialogs::ProgressStart;
  ::ProgressStep = dialogs::ProgressStep;
  ::ProgressDone = dialogs::ProgressDone;
  // A validator given a message number reports with that numbered text.
  ::ValidatorTextHook = [](Word id) { return GetStr(id); };
}
