#include "tv/FormatStr.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  const char *format;
  TFormatArgs args;
  const char *expected;
};

TEST(FormatStr, Specifiers) {
  const FormatCase cases[] = {
      {"plain text", {}, "plain text"},
      {"File %s not found.", {"A.PAS"}, "File A.PAS not found."},
      {"%d items", {42}, "42 items"},
      {"%d", {-7}, "-7"},
      {"%x", {255}, "FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%04x", {0x2D00 >> 8}, "002D"},
      {"%c%c", {'O', 'K'}, "OK"},
      {"[%5s]", {"ab"}, "[   ab]"},
      {"[%-5s]", {"ab"}, "[ab   ]"},
      {"[%2s]", {"abcdef"}, "[abcdef]"}, // the width is a minimum
      {"[%5d]", {12}, "[   12]"},
      {"[%-5d]", {12}, "[12   ]"},
      {"[%05d]", {-12}, "[-0012]"},
      {"100%%", {}, "100%"},
      {"%s and %s", {"one"}, "one and "}, // a missing argument is empty
      {"%s", {12}, "12"},                 // a number as text
      {"%d", {"text"}, "text"},           // a text as number stays text
      {"%1#%s %0#%s", {"a", "b"}, "b a"}, // "#" picks the argument
      {"50%", {}, "50%"},                 // dangling "%"
      {"%q", {"x"}, "%q"},                // unknown letter stays
      {"\xB0%s\xB1", {"\xC4"}, "\xB0\xC4\xB1"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatStr(c.format, c.args), c.expected) << c.format;
}

TEST(FormatStr, PascalFormReplacesResult) {
  std::string result = "old";
  FormatStr(result, "%s-%d", {"x", 3});
  EXPECT_EQ(result, "x-3");
}

TEST(FormatStr, HugeWidthIsBounded) {
  // A width typed by a user into a numbered text must not allocate wildly.
  EXPECT_LE(FormatStr("%99999999s", {"a"}).size(), 255u);
}

} // namespace
