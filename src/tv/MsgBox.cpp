/*
 * Builds and runs modal message boxes: MakeMessageBox lays out the dialog, MessageBoxRect supplies
 * the English titles and formatted text and runs it on the desktop, and MessageBox centres a 40x9
 * box before calling MessageBoxRect.
 */
#include "tv/MsgBox.h"

#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

const char *const MsgBoxTitles[4] = {"Warning", "Error", "Information", "Confirm"};
const char *const MsgBoxButtonTitles[5] = {"~Y~es", "~N~o", "O~K~", "Cancel", "Help"};
const Word MsgBoxCommands[5] = {cmYes, cmNo, cmOK, cmCancel, cmHelp};

TDialog *MakeMessageBox(const TRect &bounds, const std::string &title, const std::string &text, Word options,
                        const std::string buttonTitles[5]) {
  auto *dialog = new TDialog(bounds, title);
  int w = dialog->Size.X, h = dialog->Size.Y;
  dialog->Insert(new TStaticText(TRect(3, 2, w - 2, h - 3), text));
  TButton *buttons[5];
  int count = 0, total = 0;
  for (int i = 0; i < 5; ++i) {
    // Bit 8+i of options enables button i, in the same order as the title and command tables.
    if (!(options & (0x0100 << i))) continue;
    Byte flags = (i == 0 || i == 2) ? bfDefault : bfNormal;
    buttons[count++] = new TButton(TRect(0, 0, 10, 2), buttonTitles[i], MsgBoxCommands[i], flags);
    total += 10;
  }
  // Centres the row of 10-wide buttons with two-column gaps: OK and Cancel need 22 columns, so in
  // a 40-wide box x is 9 and the buttons start at 9 and 21.
  int x = (w - (total + 2 * count - 2)) / 2;
  for (int i = 0; i < count; ++i) {
    buttons[i]->MoveTo(x, h - 3);
    x += buttons[i]->Size.X + 2;
    dialog->Insert(buttons[i]);
  }
  if (count > 0) buttons[0]->Select();
  return dialog;
}

Word MessageBoxRect(const TRect &bounds, const std::string &msg, const TFormatArgs *params, Word options) {
  if (!Desktop) return cmCancel;
  std::string titles[5];
  for (int i = 0; i < 5; ++i)
    titles[i] = MsgBoxButtonTitles[i];
  TDialog *dialog = MakeMessageBox(bounds, MsgBoxTitles[options & 3], params ? FormatStr(msg, *params) : msg,
                                   options, titles);
  Word result = Desktop->ExecView(dialog);
  // ExecView returns only after the box closes, so the dialog can be deleted here and only its
  // command is kept.
  delete dialog;
  return result;
}

Word MessageBox(const std::string &msg, const TFormatArgs *params, Word options) {
  if (!Desktop) return cmCancel;
  TRect r(0, 0, 40, 9);
  r.Move((Desktop->Size.X - r.B.X) / 2, (Desktop->Size.Y - r.B.Y) / 2);
  return MessageBoxRect(r, msg, params, options);
}
