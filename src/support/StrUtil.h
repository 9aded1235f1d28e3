#pragma once
// The small string and number helpers every part of Vexlo uses. Texts are
// code page 437 bytes; case changes touch only the letters a-z and A-Z, so
// the line-drawing and accented characters pass through unchanged.
#include <cstdint>
#include <ctime>
#include <string>

#include "tv/Types.h"

// Numbers to text.
std::string IntToStr(int64_t n);   // signed decimal: -12
std::string UIntToStr(uint64_t n); // unsigned decimal: 65535
std::string HexWord(Word n);       // four upper-case hex digits: 00FF
std::string TwoDigits(Word n);     // two digits with a leading zero: 07 (wider numbers stay whole)

// Text to number, in the run time's manner: leading blanks are skipped, a
// sign and "$" (hexadecimal) are accepted, nothing may follow the digits.
// On success NumErrorPos is 0; otherwise it is the 1-based position of the
// first character that spoils the number (1 for an empty text, the
// position just past the end when the text stops too early) and the result
// is 0. Callers test NumErrorPos right after the call.
extern Integer NumErrorPos;
LongInt StrToInt(const std::string &s);
// The same for callers that need the full unsigned 32-bit range.
uint32_t StrToUInt(const std::string &s);

// Letter case, a-z only.
char UpCase(char c);
char LoCase(char c);
std::string UpStr(const std::string &s);
std::string LoStr(const std::string &s);
// Upper-cases the first letter and every letter after a blank or "-";
// the other letters are left alone.
std::string Capitalize(const std::string &s);

// Blanks (character 32).
std::string TrimLeft(const std::string &s);
std::string TrimRight(const std::string &s);
std::string Trim(const std::string &s);
bool IsBlank(const std::string &s); // empty or only blanks

// Padding to a width; a longer text is returned unchanged.
std::string PadLeft(const std::string &s, size_t width, char fill = ' ');  // right-aligns
std::string PadRight(const std::string &s, size_t width, char fill = ' '); // left-aligns
std::string CharStr(char c, size_t n);                                     // n copies of c

// Date "YYYY-MM-DD" and time "HH:MM:SS"; without an argument, now (local time).
std::string DateStr(const std::tm &t);
std::string TimeStr(const std::tm &t);
std::string DateStr();
std::string TimeStr();

// A text held through a reference that may be missing: missing is "".
inline const std::string &PStr(const std::string *p) {
  static const std::string empty;
  return p ? *p : empty;
}
