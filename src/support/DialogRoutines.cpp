/*
 * ExecDialog runs a dialog modally against a caller's data record, copying the record in before
 * the run and back out unless it was cancelled, then deletes the dialog. InputBox builds a
 * one-line box on top of it. It lays out the input line and three buttons, packs the text into a
 * length-prefixed record, and unpacks the edited text only when the box was not cancelled.
 */
#include "support/DialogRoutines.h"

#include <vector>

#include "support/DialogHooks.h"
#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Program.h"

Word ExecDialog(TDialog *dialog, void *rec) {
  if (!dialog) return cmCancel;
  if (!Application || !Desktop || !Application->ValidView(dialog)) return cmCancel;
  if (rec) dialog->SetData(rec);
  Word result = Desktop->ExecView(dialog);
  if (result != cmCancel && rec) dialog->GetData(rec);
  delete dialog;
  return result;
}

Word CheckExecDialog(TDialog *dialog, void *rec, Word size) {
  if (dialog && rec && dialog->DataSize() != size)
    FatalMessage("Internal error. DataSize mismatch -- CheckExecDialog --", 0);
  return ExecDialog(dialog, rec);
}

Word InputBox(const std::string &title, std::string &text, Byte maxLen, const std::string &allowed,
              Word helpCtx) {
  if (!Desktop) return cmCancel;
  TRect r(0, 0, 40, 7);
  r.Move((Desktop->Size.X - 40) / 2, (Desktop->Size.Y - 7) / 2);
  auto *dialog = new TDialog(r, title);
  dialog->HelpCtx = helpCtx;
  // The input line's right edge is maxLen plus 4, capped at 38; maxLen 10 ends at column 14.
  int right = maxLen < 39 ? maxLen + 4 : 38;
  auto *line = new TFilterInputLine(TRect(2, 2, right, 3), maxLen, allowed);
  dialog->Insert(line);
  const Word buttons[3] = {mfOKButton, mfCancelButton, mfHelpButton};
  // Three 10-wide buttons with 2-column gaps span 34 columns, so the first starts at (40 - 34) / 2
  // = 3 and each next one starts 12 columns further on.
  int x = (40 - (30 + 2 * 3 - 2)) / 2;
  for (Word bit : buttons) {
    int i = bit == mfOKButton ? 2 : bit == mfCancelButton ? 3 : 4;
    std::string s = Strings ? GetStr(Word(1920 + i)) : std::string();
    if (s.empty()) s = MsgBoxButtonTitles[i];
    dialog->Insert(new TButton(TRect(x, 4, x + 10, 6), s, MsgBoxCommands[i], i == 2 ? bfDefault : bfNormal));
    x += 12;
  }
  line->Select();
  // The record is a length byte followed by maxLen character slots. Text longer than maxLen is
  // cut; "hello" with maxLen 3 goes in as length 3, "hel".
  std::vector<Byte> rec(size_t(maxLen) + 1, 0);
  size_t n = std::min(text.size(), size_t(maxLen));
  rec[0] = Byte(n);
  std::copy(text.begin(), text.begin() + long(n), rec.begin() + 1);
  Word result = ExecDialog(dialog, rec.data());
  if (result != cmCancel) text.assign(reinterpret_cast<const char *>(rec.data() + 1), rec[0]);
  return result;
}
