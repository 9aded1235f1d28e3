/*
 * Converts between code page 437 bytes and Unicode characters, one at a time and for whole texts.
 * Two tables hold the glyphs of the control range and the upper half. Bytes 0x20 to 0x7E map to
 * themselves, and 0x7F has a picture of its own. For the reverse direction, a sorted array of
 * (character, byte) pairs is built from the same tables on first use and searched with a binary
 * search. The UTF-8 helpers encode one character at a time and decode texts byte by byte, writing
 * '?' for anything that cannot be read or has no byte.
 */
#include "tv/terminal/CodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// Glyphs of 0x00-0x1F (0 shows as a blank).
constexpr char32_t Low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                              0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                              0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                              0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
// Glyphs of 0x80-0xFF.
constexpr char32_t High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

struct Reverse {
  // 31 control pictures, one entry for 0x7F and 128 upper bytes give 31 + 1 + 128 = 160 entries,
  // which fill the array exactly.
  std::array<std::pair<char32_t, Byte>, 160> Map{};
  Reverse() {
    size_t n = 0;
    // Index 0 is skipped: its glyph is the space, which UnicodeToCp437 already answers as 0x20
    // before searching.
    for (int i = 1; i < 32; ++i)
      Map[n++] = {Low[i], Byte(i)};
    Map[n++] = {0x2302, 0x7F};
    for (int i = 0; i < 128; ++i)
      Map[n++] = {High[i], Byte(0x80 + i)};
    while (n < Map.size())
      Map[n++] = {0x10FFFF + 1, 0};
    // Pairs compare by character first, so lower_bound can find a byte by its character.
    std::sort(Map.begin(), Map.end());
  }
};

const Reverse &ReverseMap() {
  // Built on the first call and kept for the rest of the run.
  static const Reverse r;
  return r;
}
} // namespace

char32_t Cp437ToUnicode(Byte c, bool rounded) {
  // rounded affects only these four corner bytes; every other byte follows the tables.
  if (rounded) {
    switch (c) {
    case 0xDA:
      return 0x256D;
    case 0xBF:
      return 0x256E;
    case 0xC0:
      return 0x2570;
    case 0xD9:
      return 0x256F;
    default:
      break;
    }
  }
  // e.g. 0x41 passes all three checks and returns 0x41; 0x85 returns High[5].
  if (c < 0x20) return Low[c];
  if (c == 0x7F) return 0x2302;
  if (c < 0x80) return c;
  return High[c - 0x80];
}

Byte UnicodeToCp437(char32_t u) {
  // Printable ASCII returns at once, so the table search runs only for other characters.
  if (u >= 0x20 && u < 0x7F) return Byte(u);
  // Rounded corners typed back are the plain ones.
  switch (u) {
  case 0x256D:
    return 0xDA;
  case 0x256E:
    return 0xBF;
  case 0x2570:
    return 0xC0;
  case 0x256F:
    return 0xD9;
  default:
    break;
  }
  const auto &m = ReverseMap().Map;
  // Searching with byte 0 lands on the first pair for u, because pairs with equal characters are
  // ordered by byte.
  auto it = std::lower_bound(m.begin(), m.end(), std::make_pair(u, Byte(0)));
  if (it != m.end() && it->first == u) return it->second;
  // 0 means no byte, so no character ever maps to the byte 0x00.
  return 0;
}

void AppendUtf8(std::string &out, char32_t u) {
  // Standard UTF-8 chosen by value range; e.g. 0xE9 is below 0x800 and gives the two bytes C3 A9.
  if (u < 0x80) {
    out.push_back(char(u));
  } else if (u < 0x800) {
    out.push_back(char(0xC0 | (u >> 6)));
    out.push_back(char(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(char(0xE0 | (u >> 12)));
    out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(char(0x80 | (u & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (u >> 18)));
    out.push_back(char(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(char(0x80 | (u & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    Byte b = Byte(c);
    // Line ends and tabs stay what they are in console text.
    if (b == '\n' || b == '\r' || b == '\t')
      out.push_back(c);
    else
      AppendUtf8(out, Cp437ToUnicode(b));
  }
  return out;
}

// Each lead byte sets the sequence length and keeps its payload bits. A stray continuation byte,
// or a lead byte of 0xF8 or higher, becomes '?' and moves on by one byte.
std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = (unsigned char)text[i];
    char32_t u;
    size_t len;
    if (c < 0x80) {
      u = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      u = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      u = c & 0x0F;
      len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      u = c & 0x07;
      len = 4;
    } else {
      out.push_back('?');
      ++i;
      continue;
    }
    // A sequence cut off at the end or broken by a bad continuation byte gives one '?'. Decoding
    // resumes at the next byte, so e.g. C3 41 gives "?A".
    bool ok = i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char cc = (unsigned char)text[i + k];
      if ((cc & 0xC0) != 0x80)
        ok = false;
      else
        u = (u << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    i += len;
    // Decoded ASCII, control codes included, is copied as is and is not mapped to picture bytes.
    if (u < 0x80) {
      out.push_back(char(u));
    } else {
      Byte b = UnicodeToCp437(u);
      // A character with no byte (0) becomes '?'.
      out.push_back(b ? char(b) : '?');
    }
  }
  return out;
}
