/*
 * Converts between double and the 6-byte real in both directions. A stored exponent byte E means a
 * value of 1.f times 2 to the power E-129, so 1.0, which frexp splits into 0.5 and e = 1, is
 * stored as 129 with a zero fraction and is decoded as 2^0.
 */
#include "tv/Real48.h"

#include <cmath>
#include <cstdint>

void DoubleToReal48(double value, unsigned char out[6]) {
  for (int i = 0; i < 6; ++i)
    out[i] = 0;
  // Zero and NaN give six zero bytes; infinity goes on and is clamped to the largest real.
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
    // Doubling m gives 1.f, and the 39 bits of f are rounded, not cut.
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
  // The fraction fills 39 bits, so the 40th bit, the top of the last byte, is free for the sign.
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
