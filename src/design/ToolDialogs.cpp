/*
 * Runs the small modal dialogs that the tool objects' Edit needs: a one-line input box for the
 * file box's wildcard, and a two-field dialog for the help window. It also switches two list
 * commands on or off together. The help dialog copies the caller's strings into a packed record,
 * lets CheckExecDialog move them through the input lines, and copies them back only on OK.
 */
#include "design/ToolDialogs.h"

#include "support/DialogRoutines.h"
#include "tv/Button.h"
#include "tv/Commands.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"

bool AskWildcard(std::string &wildcard) {
  // The field is 12 characters long and takes only the listed capitals, digits and wildcard signs.
  // On Cancel the caller's wildcard is left as it was.
  return InputBox("Selection", wildcard, 12, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*_$.-!", 0) == cmOK;
}

namespace {
// The input line is inserted before its label, because the label is bound to that line and selects
// it by its shortcut.
TInputLine *AddInput(TDialog *d, const TRect &r, Integer maxLen, const TRect &labelBounds, const char *label,
                     Word helpCtx) {
  auto *line = new TInputLine(r, maxLen);
  line->HelpCtx = helpCtx;
  d->Insert(line);
  d->Insert(new TLabel(labelBounds, label, line));
  return line;
}

void AddButton(TDialog *d, const TRect &r, const char *title, Word command, Byte flags, Word helpCtx) {
  auto *b = new TButton(r, title, command, flags);
  b->HelpCtx = helpCtx;
  d->Insert(b);
}
} // namespace

bool AskHelpWindow(std::string &file, std::string &context) {
  auto *d = new TDialog(TRect(0, 0, 49, 9), "Which help window?");
  d->Options |= ofCentered;
  d->HelpCtx = 2256;
  AddInput(d, TRect(13, 2, 47, 3), 79, TRect(1, 2, 11, 3), "Help~f~ile", 2257);
  AddInput(d, TRect(13, 3, 45, 4), 30, TRect(1, 3, 12, 4), "~I~dentifier", 2258);
  AddButton(d, TRect(5, 6, 15, 8), "O~K~", cmOK, bfDefault, 1991);
  AddButton(d, TRect(18, 6, 28, 8), "Cancel", cmCancel, bfNormal, 1992);
  AddButton(d, TRect(31, 6, 41, 8), "Help", cmHelp, bfNormal, 0);
  d->SelectNext(false);
#pragma pack(push, 1)
  // The record is packed so that its two fields line up with the two input lines in the order they
  // were inserted: 79 characters of file, then 30 of identifier. These match the maxLen given to
  // each line. sizeof rec lets the whole record move through the dialog.
  struct {
    TShortStr<79> File;
    TShortStr<30> Id;
  } rec;
#pragma pack(pop)
  rec.File.Set(file);
  rec.Id.Set(context);
  // On Cancel or any other closing command, file and context keep their old values.
  if (CheckExecDialog(d, &rec, sizeof rec) != cmOK) return false;
  file = rec.File.Get();
  context = rec.Id.Get();
  return true;
}

void SetListCommands(bool enable) {
  // 241 and 242 are always switched together, as one set.
  TCommandSet commands{241, 242};
  if (enable)
    TView::EnableCommands(commands);
  else
    TView::DisableCommands(commands);
}
