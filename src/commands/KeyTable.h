#pragma once
// The key names that menu items and status keys use (kbF1, kbAltX, ...):
// users type and see names, the design stores key codes, generated source
// names the keys. 110 rows in a fixed order; the first row of a name or
// code wins.
#include <cstddef>
#include <string>

#include "tv/Types.h"

struct TKeyRow {
  const char *Name;
  Word Code;
};

constexpr Word kbUnknownKey = 0xFFFF; // KeyCodeOf's answer for a name not in the table

extern const TKeyRow KeyTable[];
extern const size_t KeyTableSize;

// Case-insensitive; 0xFFFF when no row has the name.
Word KeyCodeOf(const std::string &name);
// Empty when no row has the code; an item without a key (code 0) is kbNoKey.
std::string KeyNameOf(Word code);
