#pragma once
// Small helpers the readers of the constant blocks share.
#include <string>

#include "tv/Types.h"

// The value of a run of decimal digits (a tkInteger's text) when it fits a
// 16-bit word.
bool WordOfDigits(const std::string &digits, Word &value);
// Tokens that end a constant block: another marker, a section keyword or
// the end of the input. A reader that meets one in the middle of a broken
// line stops there instead of swallowing it.
bool IsSectionEnd(Integer token);
