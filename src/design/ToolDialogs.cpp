#include "design/ToolDialogs.h"

#include "support/DialogRoutines.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Commands.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"

namespace {
// "Which help window?": the help file and the context. The texts are taken
// when OK is accepted, before ExecDialog disposes the dialog.
class THelpWindowDialog : public TDialog {
public:
  THelpWindowDialog(std::string &file, std::string &context)
      : TDialog(TRect(0, 0, 50, 11), "Which help window?"), File(file), Context(context) {
    Options |= ofCentered;
    HelpCtx = 2256;
    FileLine = new TInputLine(TRect(15, 2, 47, 3), 79);
    FileLine->HelpCtx = 2257;
    FileLine->Data = file;
    Insert(FileLine);
    Insert(new TLabel(TRect(2, 2, 14, 3), "Help~f~ile", FileLine));
    IdLine = new TInputLine(TRect(15, 4, 47, 5), 30);
    IdLine->HelpCtx = 2258;
    IdLine->Data = context;
    Insert(IdLine);
    Insert(new TLabel(TRect(2, 4, 14, 5), "~I~dentifier", IdLine));
    Insert(new TButton(TRect(8, 7, 18, 9), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(20, 7, 30, 9), "Cancel", cmCancel, bfNormal));
    Insert(new TButton(TRect(32, 7, 42, 9), "Help", cmHelp, bfNormal));
    SelectNext(false);
  }
  bool Valid(Word command) override {
    if (!TDialog::Valid(command)) return false;
    if (command == cmOK) File = Trim(FileLine->Data), Context = Trim(IdLine->Data);
    return true;
  }

private:
  std::string &File;
  std::string &Context;
  TInputLine *FileLine, *IdLine;
};
} // namespace

bool AskWildcard(std::string &wildcard) {
  return InputBox("Selection", wildcard, 12, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*_$.-!", 0) == cmOK;
}

bool AskHelpWindow(std::string &file, std::string &context) {
  return ExecDialog(new THelpWindowDialog(file, context), nullptr) == cmOK;
}

void SetListCommands(bool enable) {
  TCommandSet commands{241, 242};
  if (enable)
    TView::EnableCommands(commands);
  else
    TView::DisableCommands(commands);
}
