#pragma once
// The units a design view needs in the generated unit: added when the view
// is made, released when it goes, and only to the list they were added to
// (after the design was replaced that list is gone).
#include <string>
#include <utility>
#include <vector>

#include "design/ObjCollection.h"
#include "design/UnitCol.h"

class TUnitUse {
public:
  TUnitUse() = default;
  TUnitUse(const TUnitUse &) = delete;
  TUnitUse &operator=(const TUnitUse &) = delete;
  ~TUnitUse() { ReleaseAll(); }

  void Use(bool implementation, const std::string &name) {
    TUnitCol *list = implementation ? ImplementationUnits : InterfaceUnits;
    if (!list) return;
    list->AddUnit(name);
    Used.emplace_back(list, name);
  }
  void Release(const std::string &name) {
    for (auto it = Used.begin(); it != Used.end(); ++it)
      if (it->second == name) {
        if (Current(it->first)) it->first->LooseUnit(name);
        Used.erase(it);
        return;
      }
  }
  void ReleaseAll() {
    for (auto &u : Used)
      if (Current(u.first)) u.first->LooseUnit(u.second);
    Used.clear();
  }

private:
  static bool Current(TUnitCol *list) { return list == ImplementationUnits || list == InterfaceUnits; }
  std::vector<std::pair<TUnitCol *, std::string>> Used;
};
