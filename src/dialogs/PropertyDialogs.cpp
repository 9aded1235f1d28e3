/*
 * Builds and runs the modal property dialogs. Each Run function makes a TPropertyDialog and adds
 * input lines with labels, optional help lines and the OK, Cancel and Help row. It fills the
 * fields from the caller's data, runs the dialog on the desktop, copies the fields back when
 * accepted, then deletes the dialog. A dialog can set CheckOK so OK is refused, and the dialog
 * stays open, until its data passes.
 */
#include "dialogs/PropertyDialogs.h"

#include <functional>

#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

Integer DesignerDialogLevel = 0;
int *DesignerDialogsHook = nullptr;
Word *DesignerHelpCtxHook = nullptr;

namespace {
// A property dialog that checks its data before OK closes it.
class TPropertyDialog : public TDialog {
public:
  TPropertyDialog(const TRect &r, const std::string &title, Word helpCtx) : TDialog(r, title) {
    HelpCtx = helpCtx;
  }
  std::function<bool()> CheckOK;
  bool Valid(Word command) override {
    // Only cmOK is checked; a failed check keeps the dialog open, and other commands go straight
    // to TDialog.
    if (command == cmOK && CheckOK && !CheckOK()) return false;
    return TDialog::Valid(command);
  }
};

TInputLine *AddLine(TDialog *d, const TRect &r, Integer maxLen, const std::string &label, Word helpCtx,
                    const std::string &allowed = "") {
  // A non-empty allowed set makes a filtering input line. The label fills the same row from column
  // 2 up to one column before the line.
  TInputLine *line = allowed.empty() ? new TInputLine(r, maxLen) : new TFilterInputLine(r, maxLen, allowed);
  line->HelpCtx = helpCtx;
  d->Insert(line);
  if (!label.empty()) d->Insert(new TLabel(TRect(2, r.A.Y, r.A.X - 1, r.A.Y + 1), label, line));
  return line;
}

void AddButtons(TDialog *d, Integer row) {
  // Three buttons, each 10 wide and 2 high, in one row with 3 columns between them; OK is the
  // default button.
  auto *ok = new TButton(TRect(5, row, 15, row + 2), "O~K~", cmOK, bfDefault);
  ok->HelpCtx = 1991;
  d->Insert(ok);
  auto *cancel = new TButton(TRect(18, row, 28, row + 2), "Cancel", cmCancel, bfNormal);
  cancel->HelpCtx = 1992;
  d->Insert(cancel);
  d->Insert(new TButton(TRect(31, row, 41, row + 2), "Help", cmHelp, bfGrabFocus));
}

struct THelpLines {
  TInputLine *Constant, *Text, *Win;
};

THelpLines AddHelpLines(TDialog *d, Integer row, const THelpFields &help) {
  THelpLines lines;
  // Three lines, two rows apart, starting at row.
  lines.Constant = AddLine(d, TRect(19, row, 49, row + 1), 30, "hcConst~a~nt", 2089);
  lines.Text = AddLine(d, TRect(19, row + 2, 49, row + 3), 70, "~H~elptext", 2072);
  // The help window text is one long line here; its line breaks stay.
  lines.Win = AddLine(d, TRect(19, row + 4, 49, row + 5), 3000, "Help~W~indowtext", 2073);
  lines.Constant->Data = help.hcConstant;
  lines.Text->Data = help.HelpText;
  lines.Win->Data = help.HelpWin;
  return lines;
}

void TakeHelpLines(const THelpLines &lines, THelpFields &help) {
  help.hcConstant = lines.Constant->Data;
  help.HelpText = lines.Text->Data;
  help.HelpWin = lines.Win->Data;
}

// Runs the dialog on the desktop and disposes it; cmCancel without one.
Word Run(TDialog *d) {
  if (!Desktop) {
    delete d;
    return cmCancel;
  }
  // SelectNext(false) moves focus before running. The scope object lasts until ExecView returns.
  d->SelectNext(false);
  TDesignerDialogScope scope;
  return Desktop->ExecView(d);
}
} // namespace

bool RunDefineDialog(TDefineDialogData &data) {
  auto *d = new TPropertyDialog(TRect(12, 1, 63, 23), "Define dialog", 2066);
  TInputLine *name = AddLine(d, TRect(19, 2, 49, 3), 30, "~N~ame", 2131,
                             "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_");
  TInputLine *title = AddLine(d, TRect(19, 4, 49, 5), 30, "~T~itle", 2132);
  // Box i is value bit i: CenterX 1, CenterY 2, Record 4, 3D 8.
  auto *options = new TCheckBoxes(
      TRect(19, 6, 49, 10),
      NewSItem("Center~X~", NewSItem("Center~Y~", NewSItem("~R~ecord", NewSItem("~3~D", nullptr)))));
  options->HelpCtx = 2178;
  d->Insert(options);
  d->Insert(new TLabel(TRect(2, 6, 18, 7), "~O~ptions", options));
  THelpLines help = AddHelpLines(d, 11, data.Help);
  AddButtons(d, 18);
  name->Data = data.Name;
  title->Data = data.Title;
  options->Value = data.Options;
  // An empty name shows an error and keeps the dialog open.
  d->CheckOK = [name]() {
    if (!name->Data.empty()) return true;
    ShowError("This dialog should have a name.", 0);
    return false;
  };
  Word result = Run(d);
  // Anything but cmCancel counts as accepted here; the other dialogs accept only cmOK.
  if (result != cmCancel) {
    data.Name = name->Data;
    data.Title = title->Data;
    data.Options = options->Value;
    TakeHelpLines(help, data.Help);
  }
  delete d;
  return result != cmCancel;
}

bool RunButtonDialog(TButtonData &data) {
  auto *d = new TPropertyDialog(TRect(0, 0, 51, 22), "Button", 2067);
  d->Options |= ofCentered;
  TInputLine *title = AddLine(d, TRect(19, 2, 41, 3), 20, "~T~itle", 2096);
  // The command field also allows '&'.
  TInputLine *command = AddLine(d, TRect(19, 4, 49, 5), 30, "~C~ommand", 2097,
                                "&0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_");
  auto *flags = new TCheckBoxes(
      TRect(19, 6, 49, 10),
      NewSItem("~D~efault",
               NewSItem("~L~eftjustify", NewSItem("~B~roadcast", NewSItem("Grab~F~ocus", nullptr)))));
  flags->HelpCtx = 2114;
  d->Insert(flags);
  d->Insert(new TLabel(TRect(2, 6, 18, 7), "~F~lags", flags));
  THelpLines help = AddHelpLines(d, 11, data.Help);
  AddButtons(d, 18);
  title->Data = data.Title;
  command->Data = data.Command;
  // Flag bits 1, 2, 4, 8 are the boxes 0 to 3.
  flags->Value = data.Flags & 0x0F;
  d->CheckOK = [command]() {
    if (!command->Data.empty()) return true;
    ShowError("Command must have a value!", 0);
    return false;
  };
  Word result = Run(d);
  const bool ok = result == cmOK;
  if (ok) {
    data.Title = title->Data;
    data.Command = command->Data;
    // On OK the flags are replaced by the box value, so bits above 0x0F are dropped.
    data.Flags = flags->Value;
    TakeHelpLines(help, data.Help);
  }
  delete d;
  return ok;
}

bool RunStaticTextDialog(std::string &text) {
  auto *d = new TPropertyDialog(TRect(0, 0, 48, 9), "Static text", 0);
  d->Options |= ofCentered;
  d->Insert(new TStaticText(TRect(2, 2, 46, 3), "Text to display"));
  // The line has no label; the static text above it names it.
  TInputLine *line = AddLine(d, TRect(2, 3, 46, 4), 255, "", 2094);
  AddButtons(d, 6);
  line->Data = text;
  Word result = Run(d);
  const bool ok = result == cmOK;
  if (ok) text = line->Data;
  delete d;
  return ok;
}

bool RunLabelDialog(std::string &text) {
  auto *d = new TPropertyDialog(TRect(0, 0, 51, 8), "Label text", 0);
  d->Options |= ofCentered;
  TInputLine *line = AddLine(d, TRect(11, 2, 49, 3), 255, "~L~abel", 2095);
  AddButtons(d, 5);
  // An empty text is accepted here; RunLabelDialog's caller turns it down.
  line->Data = text;
  Word result = Run(d);
  const bool ok = result == cmOK;
  if (ok) text = line->Data;
  delete d;
  return ok;
}
