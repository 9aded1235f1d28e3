/*
 * Small string and number helpers. parseNumber does the parsing shared by StrToInt and StrToUInt:
 * it skips blanks, reads an optional sign and "$", checks for overflow after each digit and leaves
 * the error position in the global NumErrorPos, which stays valid until the next parse. Case
 * changes only map ASCII letters; DateStr and TimeStr format a std::tm or the current local time.
 */
#include "support/StrUtil.h"

#include <charconv>
#include <cstdio>

Integer NumErrorPos = 0;

std::string IntToStr(int64_t n) {
  // 24 bytes hold the 20 characters of the longest 64-bit value, so to_chars cannot run out of
  // room.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, end);
}

std::string UIntToStr(uint64_t n) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, end);
}

std::string HexWord(Word n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s(4, '0');
  // Takes the low nibble on each step from the right: 0x00FF gives "00FF"; bits above the low 16
  // are never reached.
  for (int i = 3; i >= 0; --i, n >>= 4)
    s[i] = digits[n & 15];
  return s;
}

std::string TwoDigits(Word n) {
  std::string s = UIntToStr(n);
  return n < 10 ? "0" + s : s;
}

namespace {
// Parses s; returns false with NumErrorPos set on failure. The magnitude
// limit is the largest value the caller accepts (hexadecimal numbers may use
// all 32 bits either way, as the run time's Val does).
bool parseNumber(const std::string &s, bool allowSign, uint64_t decimalLimit, bool &negative,
                 uint64_t &value) {
  size_t i = 0;
  // Only character 32 is skipped; a tab counts as a spoiling character.
  while (i < s.size() && s[i] == ' ')
    ++i;
  negative = false;
  value = 0;
  // Without allowSign a '+' is still skipped, but a '-' stops the digit scan at once: "-5" gives
  // NumErrorPos 1.
  if (allowSign && i < s.size() && (s[i] == '-' || s[i] == '+'))
    negative = s[i++] == '-';
  else if (!allowSign && i < s.size() && s[i] == '+')
    ++i;
  bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  size_t first = i;
  for (; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      break;
    value = value * (hex ? 16 : 10) + digit;
    // Checked after every digit, so NumErrorPos names the digit that overflowed: "2147483649"
    // passes 2147483648 at its tenth digit, giving 10.
    if (value > (hex ? 0xFFFFFFFFull : decimalLimit)) {
      NumErrorPos = static_cast<Integer>(i + 1);
      return false;
    }
  }
  // No digits, or text after them: "12x" gives 3, "" gives 1, and "$" gives 2, one past its end.
  if (i == first || i < s.size()) {
    NumErrorPos = static_cast<Integer>(i + 1);
    return false;
  }
  // A negative hex number wraps within 32 bits: "-$1" becomes 0xFFFFFFFF, with the sign cleared,
  // which StrToInt then turns into -1.
  if (hex && negative) value = static_cast<uint32_t>(0u - static_cast<uint32_t>(value)), negative = false;
  NumErrorPos = 0;
  return true;
}
} // namespace

LongInt StrToInt(const std::string &s) {
  bool negative;
  uint64_t value;
  if (!parseNumber(s, true, 0x80000000ull, negative, value)) return 0;
  if (!negative && value == 0x80000000ull) {
    // Only -2147483648 may use the last step; the digit that overflowed is the last one.
    NumErrorPos = static_cast<Integer>(s.size());
    return 0;
  }
  if (value > 0xFFFFFFFFull) return 0;
  uint32_t bits = static_cast<uint32_t>(value);
  // The negation is done in unsigned arithmetic, so 2147483648 becomes 0x80000000, which converts
  // to the smallest LongInt without signed overflow.
  if (negative) bits = 0u - bits;
  return static_cast<LongInt>(bits);
}

uint32_t StrToUInt(const std::string &s) {
  bool negative;
  uint64_t value;
  if (!parseNumber(s, false, 0xFFFFFFFFull, negative, value)) return 0;
  return static_cast<uint32_t>(value);
}

char UpCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LoCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpStr(const std::string &s) {
  std::string r = s;
  for (char &c : r)
    c = UpCase(c);
  return r;
}

std::string LoStr(const std::string &s) {
  std::string r = s;
  for (char &c : r)
    c = LoCase(c);
  return r;
}

std::string Capitalize(const std::string &s) {
  std::string r = s;
  bool start = true;
  for (char &c : r) {
    if (start) c = UpCase(c);
    // The flag is set from the character just handled: "jean-luc x" gives "Jean-Luc X", and a run
    // of blanks keeps it set.
    start = c == ' ' || c == '-';
  }
  return r;
}

std::string TrimLeft(const std::string &s) {
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

std::string TrimRight(const std::string &s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string Trim(const std::string &s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  // Once a non-blank character exists, find_last_not_of cannot give npos, so the length stays
  // positive.
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool IsBlank(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string PadLeft(const std::string &s, size_t width, char fill) {
  return s.size() >= width ? s : std::string(width - s.size(), fill) + s;
}

std::string PadRight(const std::string &s, size_t width, char fill) {
  return s.size() >= width ? s : s + std::string(width - s.size(), fill);
}

std::string CharStr(char c, size_t n) { return std::string(n, c); }

std::string DateStr(const std::tm &t) {
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  return IntToStr(t.tm_year + 1900) + "-" + TwoDigits(static_cast<Word>(t.tm_mon + 1)) + "-" +
         TwoDigits(static_cast<Word>(t.tm_mday));
}

std::string TimeStr(const std::tm &t) {
  return TwoDigits(static_cast<Word>(t.tm_hour)) + ":" + TwoDigits(static_cast<Word>(t.tm_min)) + ":" +
         TwoDigits(static_cast<Word>(t.tm_sec));
}

namespace {
std::tm now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}
} // namespace

std::string DateStr() { return DateStr(now()); }
std::string TimeStr() { return TimeStr(now()); }
