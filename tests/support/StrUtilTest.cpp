/*
 * Pins the exact behaviour of the string helpers: number formatting, StrToInt and StrToUInt with
 * the error position they leave in NumErrorPos, case mapping of ASCII letters only, blank trimming
 * and padding, date and time formatting, and PStr on a null pointer.
 */
#include <gtest/gtest.h>

#include "support/StrUtil.h"

TEST(StrUtil, NumbersToText) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-32768), "-32768");
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(UIntToStr(65535), "65535");
  EXPECT_EQ(UIntToStr(4294967295u), "4294967295");
  EXPECT_EQ(HexWord(0), "0000");
  EXPECT_EQ(HexWord(0xABC), "0ABC");
  EXPECT_EQ(HexWord(0xFFFF), "FFFF");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(59), "59");
  EXPECT_EQ(TwoDigits(123), "123");
}

TEST(StrUtil, TextToNumberKeepsErrorPosition) {
  struct Case {
    const char *text;
    LongInt value;
    Integer errorPos;
  };
  // NumErrorPos is 0 on success. Otherwise it is the 1-based position of the first bad character,
  // or one past the end when the text stops too early: "-" fails at 2 and "   " at 4. An
  // overflowing decimal or hex text reports its 10th character. "$FFFFFFFF" reads as all 32 bits
  // and so comes out as -1.
  const Case cases[] = {
      {"0", 0, 0},
      {"123", 123, 0},
      {"  42", 42, 0},
      {"-17", -17, 0},
      {"+17", 17, 0},
      {"$FF", 255, 0},
      {"$ff", 255, 0},
      {"-$10", -16, 0},
      {"$FFFFFFFF", -1, 0},
      {"2147483647", 2147483647, 0},
      {"-2147483648", -2147483647 - 1, 0},
      {"", 0, 1},
      {"   ", 0, 4},
      {"-", 0, 2},
      {"$", 0, 2},
      {"12a", 0, 3},
      {"12 ", 0, 3},
      {"1.5", 0, 2},
      {"x", 0, 1},
      {"2147483648", 0, 10},
      {"99999999999", 0, 10},
      {"$1FFFFFFFF", 0, 10},
      {"$G", 0, 2},
  };
  for (const Case &c : cases) {
    // Preset to 99, so each case proves the call writes the position.
    NumErrorPos = 99;
    EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(NumErrorPos, c.errorPos) << '"' << c.text << '"';
  }
  EXPECT_EQ(StrToUInt("4294967295"), 4294967295u);
  EXPECT_EQ(NumErrorPos, 0);
  EXPECT_EQ(StrToUInt("4294967296"), 0u);
  EXPECT_EQ(NumErrorPos, 10);
  // A minus sign is refused by the unsigned parser at position 1.
  EXPECT_EQ(StrToUInt("-1"), 0u);
  EXPECT_EQ(NumErrorPos, 1);
}

TEST(StrUtil, CaseTouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpStr("abc xyz 09 \x84\x94 {}"), "ABC XYZ 09 \x84\x94 {}");
  EXPECT_EQ(LoStr("ABC XYZ \x8E\x99 @["), "abc xyz \x8E\x99 @[");
  EXPECT_EQ(UpCase('q'), 'Q');
  EXPECT_EQ(UpCase('\x81'), '\x81');
  EXPECT_EQ(LoCase('Q'), 'q');
  // Capitalize upper-cases a letter that starts the text or follows a non-letter, such as a blank
  // or a hyphen. It leaves every other letter as it was, so "mIxEd" becomes "MIxEd".
  EXPECT_EQ(Capitalize("hello world-wide web"), "Hello World-Wide Web");
  EXPECT_EQ(Capitalize(" two  blanks"), " Two  Blanks");
  EXPECT_EQ(Capitalize("mIxEd"), "MIxEd");
  EXPECT_EQ(Capitalize(""), "");
}

TEST(StrUtil, BlanksAndPadding) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  EXPECT_EQ(Trim("\tx\t"), "\tx\t"); // only blanks are trimmed
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("    "));
  EXPECT_FALSE(IsBlank("  x "));
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadRight("7", 3), "7  ");
  EXPECT_EQ(PadLeft("7", 3, '0'), "007");
  // Padding never cuts a text that is already longer than the width.
  EXPECT_EQ(PadLeft("1234", 3), "1234");
  EXPECT_EQ(PadRight("1234", 3), "1234");
  EXPECT_EQ(CharStr('\xC4', 3), "\xC4\xC4\xC4");
  EXPECT_EQ(CharStr('x', 0), "");
}

TEST(StrUtil, DateAndTime) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, as std::tm requires.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 3;
  t.tm_sec = 0;
  EXPECT_EQ(DateStr(t), "2026-01-05");
  EXPECT_EQ(TimeStr(t), "09:03:00");
  // Without an argument the current time is used, so only the lengths can be checked.
  EXPECT_EQ(DateStr().size(), 10u);
  EXPECT_EQ(TimeStr().size(), 8u);
}

TEST(StrUtil, MissingReferenceGivesEmptyText) {
  std::string s = "abc";
  EXPECT_EQ(PStr(&s), "abc");
  EXPECT_EQ(PStr(nullptr), "");
}
