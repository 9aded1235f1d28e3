/*
 * Maps a cell byte to the character drawn for it, with rounded arcs replacing the four single-line
 * corners on request.
 */
#include "tv/terminal/Glyphs.h"

#include "tv/Cp437.h"

char32_t ScreenGlyph(Byte c, bool rounded) {
  if (c == 0) return U' ';
  if (rounded) {
    switch (c) {
    case 0xDA:
      return U'\u256D';
    case 0xBF:
      return U'\u256E';
    case 0xC0:
      return U'\u2570';
    case 0xD9:
      return U'\u256F';
    default:
      break;
    }
  }
  return Cp437ToUnicode(c);
}
