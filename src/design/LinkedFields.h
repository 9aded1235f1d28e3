#pragma once
// Fields of the property dialogs (menu item, status key, button, dialog
// definition) that follow one another: a help-context name field follows
// its command field, and the help-text fields follow the help-context name.
#include <functional>
#include <string>
#include <vector>

#include "tv/InputLine.h"

class TMemo;

// The help-context name derived from a command name: a leading "&" goes, a
// first "cm" (in any case) becomes "hc", otherwise "hc" is put in front.
std::string HelpCtxNameOf(const std::string &commandName);

// An input line that remembers its text when it gets the focus and tells
// its followers when it loses the focus with another text.
class TLinkedInputLine : public TInputLine {
public:
  using TInputLine::TInputLine;
  using TFollower = std::function<void(const std::string &oldText, const std::string &newText)>;

  std::string TextAtFocus;
  std::vector<TFollower> Followers;

  void SetState(Word aState, bool enable) override;
  // Sets the text and tells the followers as a user's change would.
  void ChangeText(const std::string &text);
};

// When the command changes and the help-context field is empty or still
// holds the name derived from the old command, it takes the name derived
// from the new one.
void LinkHelpCtxToCommand(TLinkedInputLine &command, TLinkedInputLine &helpCtx);
// When the help-context name changes to one the design's help contexts
// know, the field takes that entry's one-line text (or help window text).
void LinkHelpTextToHelpCtx(TLinkedInputLine &helpCtx, TInputLine &helpText);
void LinkHelpWinToHelpCtx(TLinkedInputLine &helpCtx, TMemo &helpWin);
