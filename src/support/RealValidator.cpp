#include "support/RealValidator.h"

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
    if (!ParseReal(s, v)) v = 0;
    DoubleToReal48(v, static_cast<unsigned char *>(buffer));
  } else if (flag == vtSetData) {
    s = RealToStr(Real48ToDouble(static_cast<const unsigned char *>(buffer)));
  }
  return 6;
}

bool ParseReal(const std::string &s, double &value) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  size_t b = s.find_last_not_of(' ');
  std::string t = s.substr(a, b - a + 1);
  // Digits, one point, an exponent: what the run time's Val takes.
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char *end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string RealToStr(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.11G", value);
  return buf;
}

void DoubleToReal48(double value, unsigned char out[6]) {
  for (int i = 0; i < 6; ++i)
    out[i] = 0;
  if (value == 0 || !std::isfinite(value)) {
    if (!std::isinf(value)) return;
  }
  bool negative = std::signbit(value);
  double mag = std::fabs(value);
  int e;
  double m = std::frexp(mag, &e); // mag = m * 2^e, m in [0.5, 1)
  int exponent = e + 128;
  uint64_t fraction = 0;
  if (std::isinf(mag) || exponent > 255) {
    exponent = 255;
    fraction = (uint64_t(1) << 39) - 1;
  } else {
    fraction = uint64_t(std::llround((2 * m - 1) * double(uint64_t(1) << 39)));
    if (fraction >> 39) { // rounded up to the next power of two
      fraction = 0;
      ++exponent;
      if (exponent > 255) {
        exponent = 255;
        fraction = (uint64_t(1) << 39) - 1;
      }
    }
    if (exponent <= 0) return; // too small: zero
  }
  out[0] = static_cast<unsigned char>(exponent);
  for (int i = 1; i <= 5; ++i)
    out[i] = static_cast<unsigned char>(fraction >> (8 * (i - 1)));
  out[5] = static_cast<unsigned char>((out[5] & 0x7F) | (negative ? 0x80 : 0));
}

double Real48ToDouble(const unsigned char in[6]) {
  if (in[0] == 0) return 0;
  uint64_t fraction = 0;
  for (int i = 1; i <= 5; ++i)
    fraction |= uint64_t(in[i]) << (8 * (i - 1));
  fraction &= (uint64_t(1) << 39) - 1;
  double m = 1 + double(fraction) / double(uint64_t(1) << 39);
  double v = std::ldexp(m, int(in[0]) - 129);
  return (in[5] & 0x80) ? -v : v;
}
