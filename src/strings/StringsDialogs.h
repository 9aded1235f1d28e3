#pragma once
// The dialogs that edit the strings of one string resource pair: "Strings"
// (the entries in a list with New, Edit, Del and Load) and "Resource
// string" (one entry's constant, value and text).
//
// New in the file list and Load in "Strings" choose a pair with the kit's
// file dialog: "Select string resource file" (*.TVR), then "Select
// identifier file" (*.INC) in that file's directory, offering its name with
// ".INC". SelectStringPairProc, when set, replaces the two boxes (tests).
#include <functional>
#include <string>

#include "strings/ResourceStrings.h"
#include "tv/Types.h"

class TDialog;

constexpr Word cmLoadStrings = 2013;

// Asks for a pair of files instead of the file dialogs; false when the
// user cancelled.
extern std::function<bool(TStrResFilePair &pair)> SelectStringPairProc;

// "Resource string" for the entry at index (-1: a new entry, the value
// field preset to entries.SuggestedValue(lastValue)). On OK the entry is
// inserted or replaced and lastValue becomes its value; the dialog refuses
// an empty string, a constant that is no identifier and a value another
// entry holds. True on OK.
bool EditResourceString(TResourceStrings &entries, Integer index, Word &lastValue);

// The "Strings" dialog over entries; changed is set by every New, Edit,
// Del and Load. Returns the closing command.
Word RunStringsDialog(TResourceStrings &entries, bool &changed);

// The "String resource files" dialog over the design's list: New asks for
// a pair through SelectStringPairProc, Edit runs EditStringPair, Del asks
// first. OK takes the edited list into StringResFiles (and marks it
// changed when it is); Cancel leaves the list as it was. Returns the
// closing command.
Word EditStringResourceFiles();

// Edit of a pair: its files read, the "Strings" dialog, and on OK with
// changes both files written. True when they were written.
bool EditStringPair(const TStrResFilePair &pair);
