/*
 * Maps key names to key codes and back through one fixed table. The first lookup builds two hash
 * maps from it, and after that KeyCodeOf and KeyNameOf are plain map searches. Names are matched
 * in upper case, so a name finds its row whatever its letter case, and a code goes back to the
 * table's own spelling.
 */
#include "commands/KeyTable.h"

#include <unordered_map>

#include "support/StrUtil.h"

const TKeyRow KeyTable[] = {
    {"kbEsc", 0x011B},       {"kbAltSpace", 0x0200}, {"kbCtrlIns", 0x0400},   {"kbShiftIns", 0x0500},
    {"kbCtrlDel", 0x0600},   {"kbShiftDel", 0x0700}, {"kbBack", 0x0E08},      {"kbCtrlBack", 0x0E7F},
    {"kbShiftTab", 0x0F00},  {"kbTab", 0x0F09},      {"kbAltQ", 0x1000},      {"kbAltW", 0x1100},
    {"kbAltE", 0x1200},      {"kbAltR", 0x1300},     {"kbAltT", 0x1400},      {"kbAltY", 0x1500},
    {"kbAltU", 0x1600},      {"kbAltI", 0x1700},     {"kbAltO", 0x1800},      {"kbAltP", 0x1900},
    {"kbCtrlEnter", 0x1C0A}, {"kbEnter", 0x1C0D},    {"kbAltA", 0x1E00},      {"kbAltS", 0x1F00},
    {"kbAltD", 0x2000},      {"kbAltF", 0x2100},     {"kbAltG", 0x2200},      {"kbAltH", 0x2300},
    {"kbAltJ", 0x2400},      {"kbAltK", 0x2500},     {"kbAltL", 0x2600},      {"kbAltZ", 0x2C00},
    {"kbAltX", 0x2D00},      {"kbAltC", 0x2E00},     {"kbAltV", 0x2F00},      {"kbAltB", 0x3000},
    {"kbAltN", 0x3100},      {"kbAltM", 0x3200},     {"kbF1", 0x3B00},        {"kbF2", 0x3C00},
    {"kbF3", 0x3D00},        {"kbF4", 0x3E00},       {"kbF5", 0x3F00},        {"kbF6", 0x4000},
    {"kbF7", 0x4100},        {"kbF8", 0x4200},       {"kbF9", 0x4300},        {"kbF10", 0x4400},
    {"kbHome", 0x4700},      {"kbUp", 0x4800},       {"kbPgUp", 0x4900},      {"kbGrayMinus", 0x4A2D},
    {"kbLeft", 0x4B00},      {"kbRight", 0x4D00},    {"kbGrayPlus", 0x4E2B},  {"kbEnd", 0x4F00},
    {"kbDown", 0x5000},      {"kbPgDn", 0x5100},     {"kbIns", 0x5200},       {"kbDel", 0x5300},
    {"kbShiftF1", 0x5400},   {"kbShiftF2", 0x5500},  {"kbShiftF3", 0x5600},   {"kbShiftF4", 0x5700},
    {"kbShiftF5", 0x5800},   {"kbShiftF6", 0x5900},  {"kbShiftF7", 0x5A00},   {"kbShiftF8", 0x5B00},
    {"kbShiftF9", 0x5C00},   {"kbShiftF10", 0x5D00}, {"kbCtrlF1", 0x5E00},    {"kbCtrlF2", 0x5F00},
    {"kbCtrlF3", 0x6000},    {"kbCtrlF4", 0x6100},   {"kbCtrlF5", 0x6200},    {"kbCtrlF6", 0x6300},
    {"kbCtrlF7", 0x6400},    {"kbCtrlF8", 0x6500},   {"kbCtrlF9", 0x6600},    {"kbCtrlF10", 0x6700},
    {"kbAltF1", 0x6800},     {"kbAltF2", 0x6900},    {"kbAltF3", 0x6A00},     {"kbAltF4", 0x6B00},
    {"kbAltF5", 0x6C00},     {"kbAltF6", 0x6D00},    {"kbAltF7", 0x6E00},     {"kbAltF8", 0x6F00},
    {"kbAltF9", 0x7000},     {"kbAltF10", 0x7100},   {"kbCtrlPrtSc", 0x7200}, {"kbCtrlLeft", 0x7300},
    {"kbCtrlRight", 0x7400}, {"kbCtrlEnd", 0x7500},  {"kbCtrlPgDn", 0x7600},  {"kbCtrlHome", 0x7700},
    {"kbAlt1", 0x7800},      {"kbAlt2", 0x7900},     {"kbAlt3", 0x7A00},      {"kbAlt4", 0x7B00},
    {"kbAlt5", 0x7C00},      {"kbAlt6", 0x7D00},     {"kbAlt7", 0x7E00},      {"kbAlt8", 0x7F00},
    {"kbAlt9", 0x8000},      {"kbAlt0", 0x8100},     {"kbAltMinus", 0x8200},  {"kbAltEqual", 0x8300},
    {"kbCtrlPgUp", 0x8400},  {"kbNoKey", 0x0000},
};
// Counted from the array itself, so the loops in KeyMaps follow the table; the static_assert below
// stops a build whose row count is not 110.
const size_t KeyTableSize = sizeof(KeyTable) / sizeof(KeyTable[0]);
static_assert(sizeof(KeyTable) / sizeof(KeyTable[0]) == 110);

namespace {

// Both directions keep the first row of a name or code.
struct KeyMaps {
  // Keyed by the upper-cased name; emplace leaves an existing key untouched, so a later row with
  // the same name never replaces an earlier one.
  std::unordered_map<std::string, Word> byName;
  // Points at the names in KeyTable, which has static storage, so the pointers stay valid for the
  // whole run.
  std::unordered_map<Word, const char *> byCode;
  KeyMaps() {
    for (size_t i = 0; i < KeyTableSize; ++i) {
      byName.emplace(UpStr(KeyTable[i].Name), KeyTable[i].Code);
      byCode.emplace(KeyTable[i].Code, KeyTable[i].Name);
    }
  }
};

const KeyMaps &Maps() {
  // Built once, on the first call of either lookup; C++ makes this initialisation happen a single
  // time even when several threads call at once.
  static const KeyMaps maps;
  return maps;
}

} // namespace

Word KeyCodeOf(const std::string &name) {
  // Example: "KBALTX" and "kbaltx" both upper-case to the key of the kbAltX row.
  auto it = Maps().byName.find(UpStr(name));
  return it == Maps().byName.end() ? kbUnknownKey : it->second;
}

std::string KeyNameOf(Word code) {
  auto it = Maps().byCode.find(code);
  // A code of 0 finds the kbNoKey row; any code missing from the table gives an empty string.
  return it == Maps().byCode.end() ? std::string() : std::string(it->second);
}
