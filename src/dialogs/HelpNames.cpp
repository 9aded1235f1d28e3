// The design's help contexts seen from the dialogs. Kept apart from the
// view code because the help model and the platform both name hcNoContext.
#include "dialogs/PropertyDialogs.h"
#include "help/HelpContexts.h"

std::string HelpCtxName(Word helpCtx) {
  return HelpCtxs ? HelpCtxs->WritehcConstant(helpCtx) : std::to_string(helpCtx);
}

std::string HelpCtxName(Word helpCtx);
void THelpFields::Load(Word helpCtx) {
  if (!HelpCtxs || helpCtx == 0) return;
  std::string text, name;
  HelpCtxs->GetHelpNames(helpCtx, text, name);
  hcConstant = name;
  HelpText = text;
  HelpCtxs->FindHelpWin(helpCtx, HelpWin);
}

Word THelpFields::Store(Word helpCtx) const {
  if (!HelpCtxs) return helpCtx;
  THelpFields before;
  before.Load(helpCtx);
  if (before.hcConstant == hcConstant && before.HelpText == HelpText && before.HelpWin == HelpWin)
    return helpCtx;
  return HelpCtxs->ReplaceHelpText(helpCtx, hcConstant, HelpText, HelpWin);
}
