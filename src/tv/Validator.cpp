/*
 * Implements ReportError, which all the validators share, and the checks of the filter, range and
 * string-lookup validators. ReportError prefers a numbered text from ValidatorTextHook when
 * ResStrID is set. The range validator first filters characters through its base, then parses with
 * ParseLong and compares with Min and Max. With voTransfer it moves the number as a 32-bit value
 * between the text and the caller's buffer.
 */
#include "tv/Validator.h"

#include <algorithm>
#include <cstring>

#include "tv/MsgBox.h"

std::string (*ValidatorTextHook)(Word id) = nullptr;

void TValidator::ReportError(const std::string &text, const TFormatArgs &args) {
  std::string msg = text;
  // The hook's answer replaces text only when it is non-empty; args then format whichever text is
  // shown.
  if (ResStrID != 0 && ValidatorTextHook) {
    std::string numbered = ValidatorTextHook(ResStrID);
    if (!numbered.empty()) msg = numbered;
  }
  MessageBox(msg, &args, mfError | mfOKButton);
}

// --- TFilterValidator ----------------------------------------------------------

TFilterValidator::TFilterValidator(const TCharSet &validChars) : ValidChars(validChars) {}

TFilterValidator::TFilterValidator(const std::string &validChars) {
  for (char c : validChars)
    ValidChars.set(static_cast<unsigned char>(c));
}

void TFilterValidator::Error() { ReportError("Invalid character in input", {}); }

// Every character must be in ValidChars, so an empty text passes; a filter never completes text,
// so suppressFill has no effect.
bool TFilterValidator::IsValidInput(std::string &s, bool) {
  return std::all_of(s.begin(), s.end(),
                     [&](char c) { return ValidChars.test(static_cast<unsigned char>(c)); });
}

bool TFilterValidator::IsValid(const std::string &s) {
  // IsValidInput takes a non-const string, so the check runs on a copy; the qualified call skips
  // any derived override.
  std::string copy = s;
  return TFilterValidator::IsValidInput(copy, false);
}

// --- TRangeValidator -----------------------------------------------------------

namespace {
TFilterValidator::TCharSet RangeChars(LongInt min) {
  TFilterValidator::TCharSet set;
  // The minus sign is allowed while typing only when the range reaches below zero; with min 1, '-'
  // is rejected.
  for (char c : std::string(min < 0 ? "0123456789+-" : "0123456789+"))
    set.set(static_cast<unsigned char>(c));
  return set;
}

// A whole decimal number with an optional sign; false when s is not one
// or does not fit 32 bits.
bool ParseLong(const std::string &s, LongInt &value) {
  // Leading spaces are skipped, but any other non-digit, including a trailing space, fails the
  // parse.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // Stops once the magnitude passes 2^32, long before int64 overflows; the exact 32-bit range is
    // checked after the sign, so -2147483648 parses.
    if (v > int64_t(1) << 32) return false;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = LongInt(v);
  return true;
}
} // namespace

TRangeValidator::TRangeValidator(LongInt min, LongInt max)
    : TFilterValidator(RangeChars(min)), Min(min), Max(max) {}

void TRangeValidator::Error() { ReportError("Value not in the range %d to %d", {Min, Max}); }

bool TRangeValidator::IsValid(const std::string &s) {
  if (!TFilterValidator::IsValid(s)) return false;
  LongInt v;
  return ParseLong(s, v) && v >= Min && v <= Max;
}

Word TRangeValidator::Transfer(std::string &s, void *buffer, TVTransfer flag) {
  if (!(Options & voTransfer)) return 0;
  if (flag == vtGetData) {
    LongInt v = 0;
    // A text that does not parse is passed out as 0.
    if (!ParseLong(s, v)) v = 0;
    std::memcpy(buffer, &v, sizeof v);
  } else if (flag == vtSetData) {
    LongInt v;
    std::memcpy(&v, buffer, sizeof v);
    s = std::to_string(v);
  }
  return sizeof(LongInt);
}

// --- TStringLookupValidator ----------------------------------------------------

TStringLookupValidator::TStringLookupValidator(std::vector<std::string> strings)
    : Strings(std::move(strings)) {}

void TStringLookupValidator::Error() { ReportError("Input not in valid-list", {}); }

bool TStringLookupValidator::Lookup(const std::string &s) {
  return std::find(Strings.begin(), Strings.end(), s) != Strings.end();
}
