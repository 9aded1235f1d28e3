/*
 * Keeps unit names with use counts in a vector, in the order they were first added. AddUnit and
 * LooseUnit work in pairs, so a name leaves the collection when its count falls to 0. UnitsText
 * joins the names for a uses clause, and OrderAs re-sorts them to match a saved clause.
 */
#include "design/UnitCol.h"

#include <algorithm>

#include "source/CodeWriter.h"
#include "support/Report.h"
#include "support/StrUtil.h"

TUnitCol::TUnitCol(Integer aLimit, Integer aDelta) : Limit(aLimit), Delta(aDelta) {
  // Limit only reserves capacity, with a negative limit treated as 0.
  Items.reserve(static_cast<std::size_t>(std::max<Integer>(aLimit, 0)));
}

void TUnitCol::AddUnit(const std::string &name) {
  for (auto &e : Items)
    if (e.Name == name) {
      // The count saturates at 0xFFFF instead of wrapping to 0.
      if (e.Count < 0xFFFF) ++e.Count;
      return;
    }
  Items.push_back(TUnitEntry{name, 1});
}

bool TUnitCol::LooseUnit(const std::string &name) {
  for (auto it = Items.begin(); it != Items.end(); ++it)
    if (it->Name == name) {
      // The function returns right after erase, so the invalidated iterator is never advanced.
      if (--it->Count == 0) Items.erase(it);
      return true;
    }
  ShowError("Internal error: Unit " + name + " does not exist -- TUnitCol.LooseUnit --", 0);
  return false;
}

Word TUnitCol::UnitCount(const std::string &name) const {
  for (const auto &e : Items)
    if (e.Name == name) return e.Count;
  return 0;
}

void TUnitCol::WriteUnits(TCodeWriter &out) const { out.Write(UnitsText()); }

std::string TUnitCol::UnitsText() const {
  std::string text;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    // Items StdDlg and Calc give "StdDlg, Calc"; an empty collection gives "".
    if (i > 0) text += ", ";
    text += Items[i].Name;
  }
  return text;
}

void TUnitCol::OrderAs(const std::vector<std::string> &order) {
  // A name's rank is its case-insensitive position in order. Unlisted names get order.size(),
  // which sorts them after every listed one, and stable_sort keeps their own order. For example,
  // [Calc, StdDlg, Dos] ordered by ["stddlg"] becomes [StdDlg, Calc, Dos].
  auto rank = [&order](const std::string &name) {
    for (size_t i = 0; i < order.size(); ++i)
      if (UpStr(order[i]) == UpStr(name)) return i;
    return order.size();
  };
  std::stable_sort(Items.begin(), Items.end(),
                   [&rank](const TUnitEntry &a, const TUnitEntry &b) { return rank(a.Name) < rank(b.Name); });
}
