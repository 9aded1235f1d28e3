/*
 * Keeps the two named-constant collections and turns typed text into constant values. ValueOf
 * takes a number as it stands, reuses a known name, or adds the name under NextValue. Reset and
 * ResetConstants return both collections to empty, with NextValue 2000.
 */
#include "commands/Constants.h"

#include "support/Report.h"
#include "support/StrUtil.h"

TConstantCollection HistoryIDs("hsXXXX");
TConstantCollection EditLineIDs("idXXXX");

Word TConstantCollection::ValueOf(const std::string &text) {
  if (text.empty()) return 0;
  LongInt number = StrToInt(text);
  // A text that parses whole as a number is used as the value itself, so "2005" never becomes a
  // name.
  if (NumErrorPos == 0) return static_cast<Word>(number);
  if (const TValueName *item = FindName(text)) return item->Value;
  // After a read up to 65535 the counter wraps; it steps over taken
  // values (and 0, which means "none") rather than refusing the name.
  for (size_t tries = 0; (NextValue == 0 || FindValue(NextValue)) && tries <= Count(); ++tries)
    ++NextValue;
  // With NextValue 2000 and 2000 already taken, the loop stops at 2001, the name gets 2001 and
  // NextValue becomes 2002.
  return AddConstant(NextValue++, text);
}

Word TConstantCollection::AddConstant(Word value, const std::string &name) {
  if (name.empty()) {
    ShowError("Internal error: attempt to insert empty identifier in " + Name + " collection.", 0);
    return 0;
  }
  InsertConstant(value, name);
  return value;
}

bool TConstantCollection::InsertConstant(Word value, const std::string &name) {
  if (Insert(value, name)) return true;
  ShowError("Attempt to insert duplicate value in collection " + Name + ".", 0);
  return false;
}

std::string TConstantCollection::NameOf(Word value) const {
  const TValueName *item = FindValue(value);
  return item ? item->Name : UIntToStr(value);
}

void TConstantCollection::Reset() {
  Clear();
  NextValue = 2000;
}

void ResetConstants() {
  HistoryIDs.Reset();
  EditLineIDs.Reset();
}

TConstantCollection *ConstantCollectionOf(const std::string &markerWord) {
  std::string word = UpStr(markerWord);
  if (word == UpStr(HistoryIDs.Name)) return &HistoryIDs;
  if (word == UpStr(EditLineIDs.Name)) return &EditLineIDs;
  return nullptr;
}
