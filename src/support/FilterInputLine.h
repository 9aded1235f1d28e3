#pragma once
// TFilterInputLine: an input line that takes only the characters of an
// allowed set (an upper-case form is tried before a key is refused), moves
// by words with Ctrl+Left/Right and exchanges text with the editor
// clipboard (Shift+Ins/cmPaste, Ctrl+Ins/cmCopy).
#include <string>

#include "tv/InputLine.h"

class TFilterInputLine : public TInputLine {
public:
  TFilterInputLine(const TRect &bounds, Integer maxLen, const std::string &allowed);

  std::string Allowed; // empty: every character

  void HandleEvent(TEvent &event) override;
  static bool IsSeparator(char c);
  void WordLeft();
  void WordRight();
};
