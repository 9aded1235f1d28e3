/*
 * Checks the conversion pair between CP437 bytes and UTF-8. All 256 bytes go to UTF-8 and back
 * unchanged, and known characters map both ways. Input with no code-page byte, or that is not
 * valid UTF-8, becomes one question mark per bad sequence, and the optional out-parameter counts
 * those sequences.
 */
#include <gtest/gtest.h>

#include "tv/Cp437.h"

TEST(Cp437, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(char(b));
  std::string utf8 = Cp437ToUtf8(all);
  // Bytes 0x0A and 0x09 must map to other characters rather than to themselves.
  EXPECT_EQ(utf8.find('\n'), std::string::npos); // a text stays on one line
  EXPECT_EQ(utf8.find('\t'), std::string::npos);
  std::size_t unmapped = 0;
  // The count starts at zero and must stay there, since every character produced above has a byte.
  EXPECT_EQ(Utf8ToCp437(utf8, &unmapped), all);
  EXPECT_EQ(unmapped, 0u);
}

// U+00DF and U+03B2 both give 0xE1, so the reverse map is many-to-one. A UTF-8 tab passes through
// as a tab, while byte 0 is reached from U+2400.
TEST(Cp437, KnownCharacters) {
  struct {
    std::string utf8;
    std::string cp437;
  } cases[] = {
      {"Hello", "Hello"},
      {"\u263A", "\x01"},
      {"\u2302", "\x7F"},
      {"\u00C7", "\x80"},
      {"\u00E9t\u00E9", "\x82t\x82"},
      {"\u2500\u2502", "\xC4\xB3"},
      {"\u00DF", "\xE1"},
      {"\u03B2", "\xE1"},
      {"\u00A0", "\xFF"},
      {"\u25A0", "\xFE"},
      {"a\tb", "a\tb"},
      {"\u2400", std::string(1, '\0')},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
  EXPECT_EQ(Cp437ToUtf8("\x82t\x82"), "\u00E9t\u00E9");
}

// Each bad sequence counts once: the overlong pair and the two stray bytes each give two, and the
// cut-short three-byte form gives one.
TEST(Cp437, UnmappableAndMalformedInputBecomesQuestionMarks) {
  struct {
    std::string utf8;
    std::string cp437;
    std::size_t bad;
  } cases[] = {
      {"\u20AC", "?", 1},       // euro sign: not in the code page
      {"\U0001F600x", "?x", 1}, // outside the basic plane
      {"\xC3", "?", 1},         // cut short
      {"\xC3x", "?x", 1},       // continuation missing
      {"\xC0\x80", "??", 2},    // overlong
      {"\xED\xA0\x80", "?", 1}, // surrogate
      {"\xFF\xFE", "??", 2},    // not UTF-8 at all
      {"\xE2\x94", "?", 1},     // three-byte form cut short
  };
  for (const auto &c : cases) {
    // Reset on each case, because the call is expected to add to the count rather than overwrite
    // it.
    std::size_t bad = 0;
    EXPECT_EQ(Utf8ToCp437(c.utf8, &bad), c.cp437) << c.utf8;
    EXPECT_EQ(bad, c.bad) << c.utf8;
  }
}
