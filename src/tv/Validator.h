#pragma once
// TValidator: the hook through which an input line checks what is typed
// and what it holds when its dialog closes. This base accepts everything;
// the filter, range and lookup validators below and the picture validator
// (tv/PictureValidator.h) derive from it.
#include <bitset>
#include <string>
#include <vector>

#include "tv/FormatStr.h"
#include "tv/Types.h"

constexpr Word vsOk = 0, vsSyntax = 1;
constexpr Word voFill = 0x0001, voTransfer = 0x0002, voOnAppend = 0x0004, voReserved = 0x00F8;

enum TVTransfer { vtDataSize, vtSetData, vtGetData };

// Where a validator's numbered message text comes from (the support
// library installs its numbered-text lookup). Null, or an empty answer,
// keeps the validator's own English text.
extern std::string (*ValidatorTextHook)(Word id);

class TValidator {
public:
  TValidator() = default;
  virtual ~TValidator() = default;
  TValidator(const TValidator &) = delete;
  TValidator &operator=(const TValidator &) = delete;

  Word Status = vsOk;
  Word Options = 0;
  // The number of the text Error shows instead of its own; 0 for none.
  Word ResStrID = 0;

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

protected:
  // Shows an error box with text (or the numbered text of ResStrID when
  // there is one), formatted with args.
  void ReportError(const std::string &text, const TFormatArgs &args);
};

// Accepts only the characters of a set, typed and whole.
class TFilterValidator : public TValidator {
public:
  using TCharSet = std::bitset<256>;
  explicit TFilterValidator(const TCharSet &validChars);
  // The set from a list of characters.
  explicit TFilterValidator(const std::string &validChars);
  TCharSet ValidChars;

  void Error() override;
  bool IsValidInput(std::string &s, bool suppressFill) override;
  bool IsValid(const std::string &s) override;
};

// A whole number from Min to Max. With voTransfer the line's data is the
// number as a 32-bit longint.
class TRangeValidator : public TFilterValidator {
public:
  TRangeValidator(LongInt min, LongInt max);
  LongInt Min, Max;

  void Error() override;
  bool IsValid(const std::string &s) override;
  Word Transfer(std::string &s, void *buffer, TVTransfer flag) override;
};

// Valid when Lookup finds the text; this base finds nothing.
class TLookupValidator : public TValidator {
public:
  bool IsValid(const std::string &s) override { return Lookup(s); }
  virtual bool Lookup(const std::string &s) { return false; }
};

// Valid when the text is one of a list of strings (exact spelling).
class TStringLookupValidator : public TLookupValidator {
public:
  explicit TStringLookupValidator(std::vector<std::string> strings);
  std::vector<std::string> Strings;

  void Error() override;
  bool Lookup(const std::string &s) override;
  void NewStringList(std::vector<std::string> strings) { Strings = std::move(strings); }
};
