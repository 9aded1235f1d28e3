/*
 * TRealValidator filters keys to number characters and accepts a line only when ParseReal reads it
 * and the value lies from Min to Max. Its transfer stores the value as a 6-byte real. RealToStr
 * gives the shown form, used both for loaded data and in the range message.
 */
#include "support/RealValidator.h"

#include "tv/Real48.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

TRealValidator::TRealValidator(double min, double max)
    : TFilterValidator(std::string("0123456789+-.eE ")), Min(min), Max(max) {}

void TRealValidator::Error() {
  ReportError("Value not in the range %s to %s", {RealToStr(Min), RealToStr(Max)});
}

bool TRealValidator::IsValid(const std::string &s) {
  double v;
  return TFilterValidator::IsValid(s) && ParseReal(s, v) && v >= Min && v <= Max;
}

Word TRealValidator::Transfer(std::string &s, void *buffer, TVTransfer flag) {
  if (!(Options & voTransfer)) return 0;
  if (flag == vtGetData) {
    double v = 0;
    // Text that is not a number is stored as 0.
    if (!ParseReal(s, v)) v = 0;
    DoubleToReal48(v, static_cast<unsigned char *>(buffer));
  } else if (flag == vtSetData) {
    s = RealToStr(Real48ToDouble(static_cast<const unsigned char *>(buffer)));
  }
  // Six bytes, the size of the stored real.
  return 6;
}

bool ParseReal(const std::string &s, double &value) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  size_t b = s.find_last_not_of(' ');
  // Only blanks are trimmed: " 1.5 " becomes "1.5".
  std::string t = s.substr(a, b - a + 1);
  // Digits, one point, an exponent: what the run time's Val takes.
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char *end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod must use the whole text, so "1.2.3" fails; "1e999" overflows to infinity and fails too.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string RealToStr(double value) {
  char buf[40];
  // %G drops trailing zeros and switches to an exponent for large values: 0.1 gives "0.1", 1e20
  // gives "1E+20".
  std::snprintf(buf, sizeof buf, "%.11G", value);
  return buf;
}
