/*
 * Keeps the kind registry as a vector of records sorted by kind. Insert and Lookup both use the
 * same lower-bound search with kindLess, so the sorted order is what makes a lookup find its hook.
 */
#include "design/ObjectHooks.h"

#include <algorithm>

#include "support/Report.h"

TObjectHooks ObjectHooks;

TObjectHooks::TObjectHooks(Integer aLimit, Integer aDelta) : Limit(aLimit), Delta(aDelta) {
  Items.reserve(static_cast<std::size_t>(std::max<Integer>(aLimit, 0)));
}

namespace {
bool kindLess(const THookRec &rec, Byte kind) { return rec.Kind < kind; }
} // namespace

bool TObjectHooks::Insert(Byte kind, TObjectCreator create) {
  auto it = std::lower_bound(Items.begin(), Items.end(), kind, kindLess);
  // A duplicate kind is reported and refused, so the first hook registered for a kind is the one
  // that stays.
  if (it != Items.end() && it->Kind == kind) {
    ShowError("Attempt to override already existing hook -- TObjectHooks.Insert --", 0);
    return false;
  }
  Items.insert(it, THookRec{kind, create});
  return true;
}

TObjectCreator TObjectHooks::Lookup(Byte kind) const {
  auto it = std::lower_bound(Items.begin(), Items.end(), kind, kindLess);
  // The lower bound is the first record whose kind is not smaller; it is the kind's record only if
  // the kinds are equal.
  if (it == Items.end() || it->Kind != kind) return nullptr;
  return it->Create;
}
