#pragma once
// The kind registry: maps each object kind to the function that creates an
// empty object of that kind, so the collection can create kinds that are
// implemented elsewhere (dialogs, menus, tools).
#include <memory>
#include <vector>

#include "design/DesignObject.h"
#include "tv/Types.h"

// Returns a new, empty, initialised object, or null when it cannot be made.
using TObjectCreator = std::unique_ptr<TDesignObject> (*)();

struct THookRec {
  Byte Kind;
  TObjectCreator Create;
};

// Kept sorted by kind; at most one hook per kind.
class TObjectHooks {
public:
  explicit TObjectHooks(Integer aLimit = 20, Integer aDelta = 10);

  // Stores the hook in kind order. A kind that already has a hook keeps
  // its first one; the attempt is reported and false returned.
  bool Insert(Byte kind, TObjectCreator create);
  // The creation function of a kind, or null.
  TObjectCreator Lookup(Byte kind) const;

  Integer Count() const { return static_cast<Integer>(Items.size()); }
  const THookRec &At(Integer index) const { return Items[static_cast<std::size_t>(index)]; }
  void Clear() { Items.clear(); }

  const Integer Limit;
  const Integer Delta;

private:
  std::vector<THookRec> Items;
};

// The registry of the program. Every kind is registered here at start-up
// (from main, not from static initialisers, whose order is not fixed).
extern TObjectHooks ObjectHooks;
