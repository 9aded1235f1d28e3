/*
 * Supplies the dialogs that tool objects show through ToolUIHooks; InstallToolPreviews assigns all
 * seven of these hooks and must run before any of them is called. The file-dialog and calculator
 * previews run modally and discard their results. SelectTextFile and EditUserCodeDialog hand the
 * user's choice back through their reference arguments. The user-code editor trades data with its
 * memo through one flat record: two length bytes, then up to MaxUserCode characters.
 */
#include "shell/ToolPreviews.h"

#include <cstring>
#include <vector>

#include "design/ToolObjects.h"
#include "kit/bxFileDialog.h"
#include "shell/Seams.h"
#include "support/DialogRoutines.h"
#include "tv/Button.h"
#include "tv/Calculator.h"
#include "tv/Dialog.h"
#include "tv/Editors.h"
#include "tv/FileDialog.h"
#include "tv/ScrollBar.h"

namespace {
void FileDialogPreview(Byte flavour, const std::string &wildcard) {
  // Flavour 0 shows a TFileDialog directly; any other value goes through RunFileDialog. The chosen
  // name is dropped either way.
  if (flavour == 0) {
    ExecDialog(new TFileDialog(wildcard, "Open file", "~N~ame", fdOpenButton, 100), nullptr);
  } else {
    std::string name;
    RunFileDialog(wildcard, "Open file", "~N~ame", fdOpenButton, 100, name);
  }
}

bool SelectTextFile(std::string &fileName) {
  // fileName goes in as the offered name; any result but cmCancel counts as a choice.
  return RunFileDialog("*.*", "Select text file", "~N~ame", fdOKButton, 100, fileName) != cmCancel;
}

// Run modally: the preview often opens from a modal dialog (the object
// list), over which a window of its own could not take the focus.
void CalculatorPreview() { ExecDialog(new TCalculator, nullptr); }
} // namespace

bool EditUserCodeDialog(std::string &code) {
  // Without a desktop there is nothing to centre on, so the edit counts as cancelled.
  if (!Desktop) return false;
  TRect r(0, 0, 78, 22);
  // Centred on the desktop: an 80 x 25 desktop gives an offset of (1, 1).
  r.Move((Desktop->Size.X - 78) / 2, (Desktop->Size.Y - 22) / 2);
  auto *d = new TDialog(r, "User code");
  d->HelpCtx = 2269;
  auto *h = new TScrollBar(TRect(2, 18, 75, 19));
  auto *v = new TScrollBar(TRect(75, 2, 76, 18));
  d->Insert(h);
  d->Insert(v);
  auto *memo = new TMemo(TRect(2, 2, 75, 18), h, v, nullptr, long(MaxUserCode));
  memo->HelpCtx = 2270;
  d->Insert(memo);
  auto *ok = new TButton(TRect(25, 19, 35, 21), "O~K~", cmOK, bfDefault);
  ok->HelpCtx = 1991;
  auto *cancel = new TButton(TRect(37, 19, 47, 21), "Cancel", cmCancel, bfNormal);
  cancel->HelpCtx = 1992;
  d->Insert(ok);
  d->Insert(cancel);
  d->SelectNext(false);
  // The record has the memo's full size whatever the text's length, so the memo can write back up
  // to MaxUserCode characters.
  std::vector<char> rec(2 + MaxUserCode, 0);
  // Longer code is cut: with MaxUserCode at 4096, a 5000-character text goes in as 4096.
  Word n = Word(std::min(code.size(), MaxUserCode));
  std::memcpy(rec.data(), &n, 2);
  std::memcpy(rec.data() + 2, code.data(), n);
  if (ExecDialog(d, rec.data()) != cmOK) return false;
  std::memcpy(&n, rec.data(), 2);
  // The count read back is clamped to MaxUserCode, so it never reaches past the record.
  code.assign(rec.data() + 2, std::min<size_t>(n, MaxUserCode));
  return true;
}

void InstallToolPreviews() {
  ToolUIHooks.FileDialogPreview = FileDialogPreview;
  ToolUIHooks.SelectTextFile = SelectTextFile;
  ToolUIHooks.ShowTextFile = ShowTextFileWindow;
  ToolUIHooks.ChDirPreview = ChangeDirectory;
  ToolUIHooks.ShowHelpWindow = ShowHelpFile;
  ToolUIHooks.CalculatorPreview = CalculatorPreview;
  ToolUIHooks.EditUserCode = EditUserCodeDialog;
}
