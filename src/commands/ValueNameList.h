#pragma once
// A list of (value, name) pairs ordered by value, with at most one pair per
// value, as the command lists and the constant collections keep them.
// Lookup by value is a binary search; lookup by name gives the first pair
// in value order that carries the name, through an index so that large
// designs stay fast.
#include <string>
#include <vector>

#include "commands/NameIndex.h"
#include "tv/Types.h"

struct TValueName {
  Word Value = 0;
  std::string Name;
};

class TValueNameList {
public:
  size_t Count() const { return items.size(); }
  bool Empty() const { return items.empty(); }
  const TValueName &At(size_t index) const { return items[index]; }
  std::vector<TValueName>::const_iterator begin() const { return items.begin(); }
  std::vector<TValueName>::const_iterator end() const { return items.end(); }

  // False (and nothing stored) when the value is present already.
  bool Insert(Word value, const std::string &name);
  // False when the value is absent.
  bool Remove(Word value);
  void Clear();

  const TValueName *FindValue(Word value) const;
  const TValueName *FindName(const std::string &name) const;
  // Position of the value, or -1.
  long IndexOf(Word value) const;

private:
  std::vector<TValueName>::const_iterator Lower(Word value) const;

  std::vector<TValueName> items; // ascending by value
  TNameIndex nameIndex;          // name -> values carrying it
};
