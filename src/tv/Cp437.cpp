/*
 * Converts between code page 437 bytes and Unicode or UTF-8. Byte to code point uses Low for bytes
 * below 32, High for bytes 128 and up, and the byte itself for the rest except 127. reverse
 * builds, once, a map from code point to byte by running every byte through Cp437ToUnicode, then
 * adds a few extra code points. Utf8ToCp437 decodes UTF-8 by hand and writes '?' for any malformed
 * sequence or unmapped character, counting each one.
 */
#include "tv/Cp437.h"

#include <array>
#include <unordered_map>

namespace {
// clang-format off
constexpr char16_t Low[32] = {
    0x2400, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char16_t High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// clang-format on

const std::unordered_map<char32_t, Byte> &reverse() {
  // Built on the first call and kept in a function-local static.
  static const std::unordered_map<char32_t, Byte> map = [] {
    std::unordered_map<char32_t, Byte> m;
    // emplace never replaces an existing key, so for a code point reached twice the lower byte
    // wins, and the extra entries below apply only where their code point is not already mapped.
    for (int b = 0; b < 256; ++b)
      m.emplace(Cp437ToUnicode(Byte(b)), Byte(b));
    m.emplace(0x03B2, 0xE1); // β
    m.emplace(0x03BC, 0xE6); // μ
    m.emplace(0x2211, 0xE4); // ∑
    m.emplace(0x2126, 0xEA); // Ω (ohm sign)
    return m;
  }();
  return map;
}

void appendUtf8(std::string &out, char32_t c) {
  // Up to three bytes are enough here, because every code point passed in comes from
  // Cp437ToUnicode and is below 0x10000.
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | c >> 6));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xE0 | c >> 12));
    out.push_back(char(0x80 | (c >> 6 & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}
} // namespace

char32_t Cp437ToUnicode(Byte b) {
  if (b < 32) return Low[b];
  if (b == 127) return 0x2302;
  if (b >= 128) return High[b - 128];
  return b;
}

bool UnicodeToCp437(char32_t c, Byte &b) {
  // Control code points and 127 map straight to the same byte without the map.
  if (c < 32 || c == 127) {
    b = Byte(c);
    return true;
  }
  const auto &map = reverse();
  auto it = map.find(c);
  if (it == map.end()) return false;
  b = it->second;
  return true;
}

std::string Cp437ToUtf8(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    Byte b = Byte(ch);
    // Only printable ASCII is copied as is; bytes below 32, 127 and bytes from 128 up go through
    // Cp437ToUnicode and are written as UTF-8.
    if (b >= 32 && b < 127)
      out.push_back(ch);
    else
      appendUtf8(out, Cp437ToUnicode(b));
  }
  return out;
}

std::string Utf8ToCp437(const std::string &text, std::size_t *unmapped) {
  std::string out;
  out.reserve(text.size());
  std::size_t bad = 0;
  for (std::size_t i = 0; i < text.size();) {
    Byte lead = Byte(text[i]);
    char32_t c;
    std::size_t len;
    if (lead < 0x80) {
      c = lead;
      len = 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      c = lead & 0x1F;
      len = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      c = lead & 0x0F;
      len = 3;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      c = lead & 0x07;
      len = 4;
    } else {
      c = 0xFFFD;
      len = 0;
    }
    std::size_t n = 1;
    // n counts the bytes taken and stops at the first byte that is not a continuation. Example:
    // 0xC3 0xA9 gives c = 3 << 6 | 0x29 = 0xE9 with n 2.
    for (; len > 1 && n < len; ++n) {
      if (i + n >= text.size() || (Byte(text[i + n]) & 0xC0) != 0x80) break;
      c = c << 6 | (Byte(text[i + n]) & 0x3F);
    }
    bool ok = len != 0 && n == len;
    // Overlong forms and surrogates are malformed, not characters.
    if (ok && ((len == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
               (len == 4 && (c < 0x10000 || c > 0x10FFFF))))
      ok = false;
    Byte b;
    if (ok && UnicodeToCp437(c, b)) {
      out.push_back(char(b));
    } else {
      out.push_back('?');
      ++bad;
    }
    // A malformed sequence skips only the bytes looked at. Example: 0xE2 0x82 'A' writes '?' and
    // moves on 2, so 'A' is read next. A bad lead byte moves on 1.
    i += ok ? len : n;
  }
  // The count is added to *unmapped rather than stored, so a caller can total several calls.
  if (unmapped) *unmapped += bad;
  return out;
}
