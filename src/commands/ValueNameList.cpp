/*
 * Keeps a vector sorted by value beside a name index. Insert and Remove change both, so FindName
 * takes the index's smallest value and checks it with FindValue's binary search.
 */
#include "commands/ValueNameList.h"

#include <algorithm>

std::vector<TValueName>::const_iterator TValueNameList::Lower(Word value) const {
  return std::lower_bound(items.begin(), items.end(), value,
                          [](const TValueName &item, Word v) { return item.Value < v; });
}

bool TValueNameList::Insert(Word value, const std::string &name) {
  auto it = Lower(value);
  // A taken value is refused before anything is stored, so the index never holds a name that the
  // vector lacks.
  if (it != items.end() && it->Value == value) return false;
  items.insert(it, TValueName{value, name});
  nameIndex.Add(name, value);
  return true;
}

bool TValueNameList::Remove(Word value) {
  auto it = Lower(value);
  if (it == items.end() || it->Value != value) return false;
  // The index is updated first because the name is read from the element that erase destroys.
  nameIndex.Remove(it->Name, value);
  items.erase(it);
  return true;
}

void TValueNameList::Clear() {
  items.clear();
  nameIndex.Clear();
}

const TValueName *TValueNameList::FindValue(Word value) const {
  auto it = Lower(value);
  return it != items.end() && it->Value == value ? &*it : nullptr;
}

const TValueName *TValueNameList::FindName(const std::string &name) const {
  const Word *value = nameIndex.First(name);
  return value ? FindValue(*value) : nullptr;
}

long TValueNameList::IndexOf(Word value) const {
  auto it = Lower(value);
  return it != items.end() && it->Value == value ? static_cast<long>(it - items.begin()) : -1;
}
