#pragma once
// TValidator: the hook through which an input line checks what is typed
// and what it holds when its dialog closes. This base accepts everything;
// the filter, range, lookup and picture validators derive from it.
#include <string>

#include "tv/Types.h"

constexpr Word vsOk = 0, vsSyntax = 1;
constexpr Word voFill = 0x0001, voTransfer = 0x0002, voOnAppend = 0x0004, voReserved = 0x00F8;

enum TVTransfer { vtDataSize, vtSetData, vtGetData };

class TValidator {
public:
  TValidator() = default;
  virtual ~TValidator() = default;
  TValidator(const TValidator &) = delete;
  TValidator &operator=(const TValidator &) = delete;

  Word Status = vsOk;
  Word Options = 0;

  // Tells the user why the text is not valid.
  virtual void Error() {}
  // Checks a text while it is typed; may complete it when suppressFill is
  // false and voFill is set.
  virtual bool IsValidInput(std::string &s, bool suppressFill) { return true; }
  // Checks the whole text.
  virtual bool IsValid(const std::string &s) { return true; }
  // With voTransfer the validator moves the line's data itself: it gives
  // the size of its data (vtDataSize), or copies between the text and the
  // record, returning the size; 0 means the line's own transfer applies.
  virtual Word Transfer(std::string &s, void *buffer, TVTransfer flag) { return 0; }
  // IsValid, with Error on failure.
  bool Validate(const std::string &s) {
    if (IsValid(s)) return true;
    Error();
    return false;
  }
};
