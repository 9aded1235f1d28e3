#pragma once
// Code page 437 and Unicode. Inside the program every text is code page
// 437; the terminal driver shows each byte as its Unicode glyph (the
// control codes 1-31 and 127 as the PC's pictures) and turns typed
// characters back into bytes.
#include <string>
#include <string_view>

#include "tv/Types.h"

// The glyph of a byte; rounded turns the single-line corners round.
char32_t Cp437ToUnicode(Byte c, bool rounded = false);
// The byte of a character, or 0 when code page 437 has none. ASCII maps to
// itself; the picture glyphs map to the control codes they show.
Byte UnicodeToCp437(char32_t u);
// Whole texts, for what the program prints on the console or reads from a
// person.
std::string Cp437ToUtf8(std::string_view text);
// Characters without a code page 437 form become "?".
std::string Utf8ToCp437(std::string_view text);
// Appends the UTF-8 form of a character.
void AppendUtf8(std::string &out, char32_t u);
