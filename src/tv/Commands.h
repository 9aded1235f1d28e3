/*
 * Defines the standard command numbers and TCommandSet, a 256-bit set in which a set bit enables
 * that command. Numbers above 255 have no bit: Has reports them enabled, and EnableCmd and
 * DisableCmd ignore them. A default-constructed set is empty, so every command from 0 to 255
 * starts disabled until enabled.
 */
#pragma once
// Standard command values and the set of enabled commands. Commands 0 to
// 255 can be disabled; higher commands are always enabled.
#include <bitset>
#include <initializer_list>

#include "tv/Types.h"

constexpr Word cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5, cmResize = 6,
               cmNext = 7, cmPrev = 8, cmHelp = 9;
// Dialog answers.
constexpr Word cmOK = 10, cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14;
// Application commands.
constexpr Word cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24, cmTile = 25, cmCascade = 26;
constexpr Word cmNew = 30, cmOpen = 31, cmSave = 32, cmSaveAs = 33, cmSaveAll = 34, cmChangeDir = 35,
               cmDosShell = 36, cmCloseAll = 37;
// Broadcasts.
constexpr Word cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52, cmScrollBarChanged = 53,
               cmScrollBarClicked = 54, cmSelectWindowNum = 55, cmListItemSelected = 56;
constexpr Word cmRecordHistory = 60, cmGrabDefault = 61, cmReleaseDefault = 62;

class TCommandSet {
public:
  TCommandSet() = default;
  TCommandSet(std::initializer_list<Word> commands) {
    for (Word c : commands)
      EnableCmd(c);
  }

  // Example: Has(300) is always true, while Has(10) is true only when bit 10 is set.
  bool Has(Word cmd) const { return cmd > 255 || Bits.test(cmd); }
  void EnableCmd(Word cmd) {
    if (cmd <= 255) Bits.set(cmd);
  }
  void DisableCmd(Word cmd) {
    if (cmd <= 255) Bits.reset(cmd);
  }
  void EnableCmd(const TCommandSet &s) { Bits |= s.Bits; }
  // Clears every bit that is set in s and leaves the rest.
  void DisableCmd(const TCommandSet &s) { Bits &= ~s.Bits; }
  // Only the bits are looked at, so an empty set still reports commands above 255 as enabled.
  bool IsEmpty() const { return Bits.none(); }
  // Every disableable command enabled.
  static TCommandSet All() {
    TCommandSet s;
    // Sets all 256 bits.
    s.Bits.set();
    return s;
  }

  TCommandSet &operator+=(Word cmd) {
    EnableCmd(cmd);
    return *this;
  }
  TCommandSet &operator-=(Word cmd) {
    DisableCmd(cmd);
    return *this;
  }
  TCommandSet &operator+=(const TCommandSet &s) {
    EnableCmd(s);
    return *this;
  }
  TCommandSet &operator-=(const TCommandSet &s) {
    DisableCmd(s);
    return *this;
  }
  // Keeps only the commands enabled in both sets.
  friend TCommandSet operator&(TCommandSet a, const TCommandSet &b) {
    a.Bits &= b.Bits;
    return a;
  }
  // Compares the bits alone; commands above 255 never make two sets differ.
  friend bool operator==(const TCommandSet &a, const TCommandSet &b) { return a.Bits == b.Bits; }
  friend bool operator!=(const TCommandSet &a, const TCommandSet &b) { return !(a == b); }

private:
  std::bitset<256> Bits;
};
