#pragma once
// Code page 437 <-> Unicode, for the places where text meets a person: the
// terminal and vexlo-tool's text input and output. Inside the program every
// text stays code page 437 bytes.
//
// Every byte has a character of its own, so text survives a round trip:
// the bytes 1 to 31 and 127 are their display glyphs (☺ ☻ ♥ ... ⌂), byte 0
// is "␀" and byte 255 the no-break space.
#include <string>

#include "tv/Types.h"

char32_t Cp437ToUnicode(Byte b);
// The byte for a Unicode character. Besides the table's own characters,
// the C0 controls and DEL map to their bytes and a few look-alikes to the
// byte that shows them (β -> ß, μ -> µ, ∑ -> Σ). False when there is none.
bool UnicodeToCp437(char32_t c, Byte &b);

std::string Cp437ToUtf8(const std::string &text);
// Characters without a code page 437 byte and malformed UTF-8 become "?";
// their number is added to *unmapped when given.
std::string Utf8ToCp437(const std::string &text, std::size_t *unmapped = nullptr);
