#pragma once
// The names of a list to the values that carry them, in a hash table: the
// lookups by name of the command lists, the constant collections and the
// help contexts. A name is almost always carried by one value, which is
// kept in the entry itself; more go to a sorted vector.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "tv/Types.h"

class TNameIndex {
public:
  void Add(const std::string &name, Word value) {
    auto [it, added] = map_.try_emplace(name, TValues{value, {}});
    if (added) return;
    TValues &v = it->second;
    if (value == v.First) return;
    if (value < v.First) std::swap(value, v.First);
    auto at = std::lower_bound(v.More.begin(), v.More.end(), value);
    if (at == v.More.end() || *at != value) v.More.insert(at, value);
  }

  void Remove(const std::string &name, Word value) {
    auto it = map_.find(name);
    if (it == map_.end()) return;
    TValues &v = it->second;
    if (value == v.First) {
      if (v.More.empty()) {
        map_.erase(it);
        return;
      }
      v.First = v.More.front();
      v.More.erase(v.More.begin());
      return;
    }
    auto at = std::lower_bound(v.More.begin(), v.More.end(), value);
    if (at != v.More.end() && *at == value) v.More.erase(at);
  }

  // The smallest value carrying name, or null.
  const Word *First(const std::string &name) const {
    auto it = map_.find(name);
    return it == map_.end() ? nullptr : &it->second.First;
  }

  void Clear() { map_.clear(); }

private:
  struct TValues {
    Word First;             // the smallest
    std::vector<Word> More; // ascending, all above First
  };
  std::unordered_map<std::string, TValues> map_;
};
