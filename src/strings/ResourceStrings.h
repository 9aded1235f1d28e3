#pragma once
// The strings of one string resource pair while it is edited: every entry a
// constant name, a string number and its text, one entry per number. Read
// from the pair's resource file (texts, constants "s" + number) and its
// identifier file (the names), written back to both.
//
// The "Strings" and "Resource string" dialogs work on a TResourceStrings;
// ReadResourceStrings fills it, MergeResourceStrings is the dialog's Load,
// WriteResourceStrings its OK with changes.
#include <string>
#include <vector>

#include "application/StringResFiles.h"
#include "tv/Types.h"

// The text of a number that has a constant but no string yet.
extern const char *const EmptyResourceText; // "-- empty --"
constexpr size_t MaxResourceConstant = 40;

struct TResourceString {
  std::string Constant;
  Word Value = 0;
  std::string Text;
};

// Entries sorted by Value; no two share a Value.
class TResourceStrings {
public:
  Integer Count() const { return Integer(Items.size()); }
  const TResourceString &At(Integer index) const { return Items.at(size_t(index)); }
  const std::vector<TResourceString> &Entries() const { return Items; }
  // Position of the entry with that value, or -1.
  Integer IndexOf(Word value) const;
  // Inserts in value order; false (nothing changed) when the value is taken.
  bool Insert(const TResourceString &entry);
  void AtDelete(Integer index);
  void Clear() { Items.clear(); }

  // The number New suggests: 0 for an empty list; else the last value made
  // or changed plus one (minus one at 65535), and when that is taken the
  // largest value plus one, or, when the largest is 65535, the first free
  // number below the last value.
  Word SuggestedValue(Word lastValue) const;
  // The largest value present (0 when empty): the "last value" a list
  // starts with.
  Word LargestValue() const { return Items.empty() ? 0 : Items.back().Value; }

  // The list line of an entry: the constant cut or padded to 15, " │ ",
  // the value right-aligned in 5, " │ ", the text (code page 437).
  static std::string ListLine(const TResourceString &entry);

private:
  std::vector<TResourceString> Items;
};

// What the identifier file is: an include file or a unit with its name.
struct TIdentifierFile {
  bool IsUnit = false;
  std::string UnitName;
};

// A constant name the identifier file can declare: a letter or "_" first,
// then letters, digits and "_", at most 40 characters, no Pascal keyword.
bool IsResourceConstant(const std::string &name);

// Reads the pair into entries (cleared first): the resource file's strings
// under "s" + number, then the identifier file's first const block naming
// them ("Number expected after constant identifier." for a constant without
// an integer). Missing files are no error.
void ReadResourceStrings(const TStrResFilePair &pair, TResourceStrings &entries, TIdentifierFile &ident);
// Load: the entries of another pair merged in; a string for a value that is
// there replaces that entry's text, a constant renames it.
void MergeResourceStrings(const TStrResFilePair &pair, TResourceStrings &entries);
// Marks the string resource list changed, and the design with it, so that
// the next save writes STRRESFS.TVR and leaving asks the save question.
void MarkStringResourcesChanged();
// Writes both files of the pair: a new resource file with every entry's
// text (the old one kept as .TVB) and the identifier file (the old one kept
// as .BAK), and marks the string resources changed. False when a file
// could not be written (reported).
bool WriteResourceStrings(const TStrResFilePair &pair, const TResourceStrings &entries,
                          const TIdentifierFile &ident);
