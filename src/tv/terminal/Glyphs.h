#pragma once
// How a screen cell's byte shows on the terminal.
#include "tv/Types.h"

// The code page 437 glyph of the byte; byte 0 is a blank, and with
// rounded set the single-line frame corners are the rounded ones.
char32_t ScreenGlyph(Byte c, bool rounded);
