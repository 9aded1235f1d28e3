#pragma once
// Named numeric constants that the generated unit declares for view
// properties: the history identifiers of history views ("hsXXXX") and the
// identifiers of the kit's edit lines ("idXXXX"). The user types a name or
// a number; new names get numbers from NextValue (2000 up).
#include <string>

#include "commands/ValueNameList.h"
#include "tv/Types.h"

class TCodeWriter;

class TConstantCollection : public TValueNameList {
public:
  // name: the collection's marker word, also used in its messages.
  explicit TConstantCollection(std::string name) : Name(std::move(name)) {}

  const std::string Name;
  Word NextValue = 2000;

  // Empty text: 0; a whole number: that number; a known name: its value;
  // a new name: a new constant numbered NextValue.
  Word ValueOf(const std::string &text);
  // 0 and a message for an empty name.
  Word AddConstant(Word value, const std::string &name);
  // Refuses, with a message, a value that is present already.
  bool InsertConstant(Word value, const std::string &name);
  // The name of the value, or the value in decimal.
  std::string NameOf(Word value) const;
  // Empties the collection and sets NextValue back to 2000 (a new design).
  void Reset();

  // "{@#" + Name + "#@}", "const", one line per constant and an empty
  // line; nothing at all when the collection is empty.
  void WriteConstants(TCodeWriter &out) const;
  // Reads the block; the scanner stands just behind the marker word.
  void ReadConstants();
};

// The design's two collections ("hsXXXX", "idXXXX").
extern TConstantCollection HistoryIDs;
extern TConstantCollection EditLineIDs;

// Both empty with NextValue 2000 (a new design, and before a read).
void ResetConstants();
// The collection whose marker word this is, in any letter case ("HSXXXX"
// as the scanner gives it); null for any other word.
TConstantCollection *ConstantCollectionOf(const std::string &markerWord);
// Both blocks in their order, as the constant stage writes them.
void WriteConstantBlocks(TCodeWriter &out);
