/*
 * Keeps property-dialog fields in step with each other. A TLinkedInputLine records its text when
 * it gains the focus, and it calls each follower with the old and new text when it loses the focus
 * with a changed text or when ChangeText is called. The Link functions add followers that rewrite
 * another field. Because ChangeText also notifies, one change can cascade from command to
 * help-context name to help text. Followers capture their target fields by reference, so those
 * fields must live as long as the source field can notify.
 */
#include "design/LinkedFields.h"

#include "help/HelpContexts.h"
#include "tv/Editors.h"

std::string HelpCtxNameOf(const std::string &commandName) {
  std::string name = commandName;
  // Examples: "&cmOpen" becomes "cmOpen" and then "hcOpen"; "Save" becomes "hcSave".
  if (!name.empty() && name[0] == '&') name.erase(0, 1);
  if (name.size() >= 2 && (name[0] == 'c' || name[0] == 'C') && (name[1] == 'm' || name[1] == 'M'))
    return "hc" + name.substr(2);
  return "hc" + name;
}

void TLinkedInputLine::SetState(Word aState, bool enable) {
  TInputLine::SetState(aState, enable);
  if (aState != sfFocused) return;
  if (enable) {
    TextAtFocus = Data;
  } else if (Data != TextAtFocus) {
    // The old text is copied before TextAtFocus is overwritten. Updating TextAtFocus first means a
    // second focus loss without an edit notifies nobody.
    std::string old = TextAtFocus;
    TextAtFocus = Data;
    for (auto &follower : Followers)
      follower(old, Data);
  }
}

void TLinkedInputLine::ChangeText(const std::string &text) {
  std::string old = Data;
  Data = text.substr(0, size_t(MaxLen));
  CurPos = SelStart = SelEnd = FirstPos = 0;
  // Resetting the snapshot here stops a later focus loss from reporting the same change a second
  // time.
  TextAtFocus = Data;
  DrawView();
  if (old != Data)
    for (auto &follower : Followers)
      follower(old, Data);
}

void LinkHelpCtxToCommand(TLinkedInputLine &command, TLinkedInputLine &helpCtx) {
  command.Followers.push_back([&helpCtx](const std::string &oldText, const std::string &newText) {
    // The help-context field is only overwritten while it is empty or still holds the derived
    // name; a name the user typed is kept.
    if (helpCtx.Data.empty() || helpCtx.Data == HelpCtxNameOf(oldText))
      helpCtx.ChangeText(HelpCtxNameOf(newText));
  });
}

void LinkHelpTextToHelpCtx(TLinkedInputLine &helpCtx, TInputLine &helpText) {
  helpCtx.Followers.push_back([&helpText](const std::string &, const std::string &newText) {
    Word number = HelpCtxs ? HelpCtxs->FindhcConstant(newText) : 0;
    // 0 means the design's help contexts do not know the name (or there are none), and the field
    // keeps its text.
    if (number == 0) return;
    helpText.Data = HelpCtxs->GetHelpText(number).substr(0, size_t(helpText.MaxLen));
    helpText.CurPos = helpText.SelStart = helpText.SelEnd = helpText.FirstPos = 0;
    helpText.DrawView();
  });
}

void LinkHelpWinToHelpCtx(TLinkedInputLine &helpCtx, TMemo &helpWin) {
  helpCtx.Followers.push_back([&helpWin](const std::string &, const std::string &newText) {
    Word number = HelpCtxs ? HelpCtxs->FindhcConstant(newText) : 0;
    if (number == 0) return;
    std::string text;
    HelpCtxs->FindHelpWin(number, text);
    helpWin.SetText(text);
  });
}
