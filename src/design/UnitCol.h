#pragma once
// The units the generated unit uses. Objects that need a unit add it when
// they are created and release it when they go, so a unit stays in the uses
// clause exactly as long as something needs it.
#include <string>
#include <vector>

#include "tv/Types.h"

class TCodeWriter;

struct TUnitEntry {
  std::string Name;
  Word Count;
};

// Reference-counted unit names in the order of their first addition.
class TUnitCol {
public:
  explicit TUnitCol(Integer aLimit = 20, Integer aDelta = 10);

  // Counts one more use; a new name is appended with count 1.
  void AddUnit(const std::string &name);
  // Counts one use less and drops the name at 0. Releasing a name that is
  // not there is reported; false is returned then.
  bool LooseUnit(const std::string &name);
  // The count of a name, 0 when absent. Names are compared exactly.
  Word UnitCount(const std::string &name) const;
  // The names in order, separated by ", ", without a line end.
  void WriteUnits(TCodeWriter &out) const;
  std::string UnitsText() const;

  // Puts the names that order lists first, in its order (compared in any
  // letter case, as Pascal does); the others follow in their own order.
  // The reader restores a saved uses clause's order with it.
  void OrderAs(const std::vector<std::string> &order);

  Integer Count() const { return static_cast<Integer>(Items.size()); }
  const TUnitEntry &At(Integer index) const { return Items[static_cast<std::size_t>(index)]; }
  void Clear() { Items.clear(); }

  const Integer Limit;
  const Integer Delta;

private:
  std::vector<TUnitEntry> Items;
};

// The user's own units for the implementation uses clause, in order of entry.
using TUnitNames = std::vector<std::string>;
