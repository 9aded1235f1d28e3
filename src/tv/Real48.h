#pragma once
// Turbo Pascal's 6-byte real, as data records and streams hold it.
// The 6-byte real: exponent byte (bias 129, 0 for zero), 39 bits of
// mantissa below an implied leading 1, sign in the top bit of the last
// byte. Values beyond its range are clamped to the largest real; values
// too small for it become 0.
void DoubleToReal48(double value, unsigned char out[6]);
double Real48ToDouble(const unsigned char in[6]);
