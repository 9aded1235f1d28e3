/*
 * Translates between key codes and the characters they stand for. The low byte of a key code is
 * its character and the high byte its scan code, so Alt keys carry only a scan code and Ctrl
 * letters only a character. GetAltChar and GetAltCode share the letter table, so for letters each
 * undoes the other.
 */
#include "tv/Keys.h"

#include <cctype>

namespace {
// Scan codes of the letter keys in alphabetical order.
constexpr Byte LetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
} // namespace

char GetAltChar(Word keyCode) {
  // An Alt key has no character byte, so any key with one is rejected at once.
  if ((keyCode & 0xFF) != 0) return 0;
  Byte scan = Byte(keyCode >> 8);
  if (scan == 0x02) return ' ';
  for (int i = 0; i < 26; ++i)
    if (LetterScan[i] == scan) return char('A' + i);
  // The digit row runs on from one scan code to the next: 0x78 gives '1' and 0x80 gives '9', and
  // 0x81 follows as '0'.
  if (scan >= 0x78 && scan <= 0x80) return char('1' + scan - 0x78);
  if (scan == 0x81) return '0';
  if (scan == 0x82) return '-';
  if (scan == 0x83) return '=';
  return 0;
}

Word GetAltCode(char c) {
  unsigned char u = (unsigned char)std::toupper((unsigned char)c);
  if (u >= 'A' && u <= 'Z') return Word(LetterScan[u - 'A'] << 8);
  if (u >= '1' && u <= '9') return Word((0x78 + u - '1') << 8);
  if (u == '0') return kbAlt0;
  if (u == '-') return kbAltMinus;
  if (u == '=') return kbAltEqual;
  if (u == ' ') return kbAltSpace;
  return 0;
}

char GetCtrlChar(Word keyCode) {
  Byte c = Byte(keyCode & 0xFF);
  // Only a key with no scan code and a character from 1 to 26 counts, so 1 gives 'A' and 26 gives
  // 'Z'.
  if ((keyCode >> 8) == 0 && c >= 1 && c <= 26) return char('A' + c - 1);
  return 0;
}

Word GetCtrlCode(char c) {
  unsigned char u = (unsigned char)std::toupper((unsigned char)c);
  if (u >= 'A' && u <= 'Z') return Word(u - 'A' + 1);
  return 0;
}

// Turns the control characters listed in Map into the matching cursor and editing keys and returns
// any other key unchanged.
Word CtrlToArrow(Word keyCode) {
  static constexpr struct {
    Byte Ctrl;
    Word Arrow;
  } Map[] = {{0x13, kbLeft}, {0x04, kbRight}, {0x05, kbUp},   {0x18, kbDown}, {0x01, kbHome}, {0x06, kbEnd},
             {0x07, kbDel},  {0x16, kbIns},   {0x12, kbPgUp}, {0x03, kbPgDn}, {0x08, kbBack}};
  // A key with a scan code is returned as it is; kbBack alone goes on to the lookup by its low
  // byte.
  if ((keyCode >> 8) != 0 && keyCode != kbBack) return keyCode;
  Byte c = Byte(keyCode & 0xFF);
  for (const auto &m : Map)
    if (m.Ctrl == c) return m.Arrow;
  return keyCode;
}
