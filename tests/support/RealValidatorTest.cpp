/*
 * Checks that TRealValidator accepts real-number text only when it parses and falls inside its
 * min/max range, both as finished text and while it is typed. It also checks the conversion
 * between double and a six-byte real layout in both directions. Finally it checks the validator's
 * Transfer protocol, which reports a record size and copies one six-byte real into or out of a
 * record. Each test builds its own validator, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/RealValidator.h"
#include "tv/Real48.h"

namespace {

TEST(RealValidator, RangeAndForms) {
  struct Case {
    double min, max;
    const char *text;
    bool valid;
  } cases[] = {
      {-1.0e38, 1.0e38, "1.5E+01", true},
      {-1.0e38, 1.0e38, " -3.25 ", true},
      {0, 10, "10", true},
      {0, 10, "10.0001", false},
      {0, 10, "-0.5", false},
      {0, 10, "", false},
      {0, 10, "1.2.3", false},
      {0, 10, "e", false},
      {0, 10, "1e400", false},
  };
  // Each case gets a fresh validator, so one case's range never applies to the next.
  for (const auto &c : cases) {
    TRealValidator v(c.min, c.max);
    EXPECT_EQ(v.IsValid(c.text), c.valid) << c.text;
  }
  // A stray letter is refused at the typing stage, not only by the final IsValid check.
  TRealValidator v(0, 1);
  std::string typed = "1.5x";
  EXPECT_FALSE(v.IsValidInput(typed, false));
}

TEST(RealValidator, SixByteRealsKeepTheirValue) {
  // The bytes Turbo Pascal stores for these reals.
  struct Case {
    double value;
    unsigned char bytes[6];
  } cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0x00}},  {-1.0, {0x81, 0, 0, 0, 0, 0x80}}, {0.5, {0x80, 0, 0, 0, 0, 0x00}},
      {10.0, {0x84, 0, 0, 0, 0, 0x20}}, {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto &c : cases) {
    unsigned char out[6];
    DoubleToReal48(c.value, out);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(out[i], c.bytes[i]) << c.value << " byte " << i;
    // The table's values must come back exactly, so they are ones the six-byte layout holds
    // without loss.
    EXPECT_EQ(Real48ToDouble(c.bytes), c.value);
  }
  // These values may round only within a relative tolerance: for 3.14159265358 the allowed error
  // is about 3.1e-11.
  for (double v : {1.0e38, -1.0e38, 3.14159265358, 1e-30, -123456.789}) {
    unsigned char out[6];
    DoubleToReal48(v, out);
    EXPECT_NEAR(Real48ToDouble(out), v, std::fabs(v) * 1e-11) << v;
  }
  unsigned char huge[6];
  DoubleToReal48(1e300, huge);
  EXPECT_GT(Real48ToDouble(huge), 1.0e38) << "too large is clamped, not wrapped";
}

TEST(RealValidator, TransferMovesASixByteReal) {
  TRealValidator v(-1.0e38, 1.0e38);
  std::string s = "2.5";
  // Without voTransfer in Options the validator takes no record space, so vtDataSize answers 0.
  // Once the flag is set it answers 6, the size of one six-byte real.
  EXPECT_EQ(v.Transfer(s, nullptr, vtDataSize), 0);
  v.Options |= voTransfer;
  EXPECT_EQ(v.Transfer(s, nullptr, vtDataSize), 6);
  unsigned char rec[6];
  v.Transfer(s, rec, vtGetData);
  EXPECT_EQ(Real48ToDouble(rec), 2.5);
  DoubleToReal48(-0.125, rec);
  // vtSetData turns the record back into text, and -0.125 comes out plainly, without an exponent.
  v.Transfer(s, rec, vtSetData);
  EXPECT_EQ(s, "-0.125");
}

} // namespace
