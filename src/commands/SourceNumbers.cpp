/*
 * Turns digit runs into 16-bit values and names the tokens that end a constant block.
 */
#include "commands/SourceNumbers.h"

#include <cstdint>

#include "source/Scanner.h"

bool WordOfDigits(const std::string &digits, Word &value) {
  if (digits.empty()) return false;
  uint32_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint32_t>(c - '0');
    // Checked after each digit, so n stays well inside 32 bits: "65536" fails on its last digit.
    if (n > 0xFFFF) return false;
  }
  value = static_cast<Word>(n);
  return true;
}

bool IsSectionEnd(Integer token) {
  return token == tkEndOfInput || token == tkDirectiveOpen || token == tkConst || token == tkType ||
         token == tkVar || token == tkImplementation;
}
