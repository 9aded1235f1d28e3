/*
 * Stores command links in one vector sorted by owner, then by command. Add, Remove and Find
 * binary-search that order, Of returns one owner's run as a span, and RemoveTo and ReplaceCommand
 * scan every record.
 */
#include "design/CommandLinks.h"

#include <algorithm>

namespace {
bool keyLess(const TCommandLink &a, const TCommandLink &b) {
  return a.Owner != b.Owner ? a.Owner < b.Owner : a.Command < b.Command;
}
} // namespace

bool TLinkCollection::Add(Word owner, Word command, Word target) {
  TCommandLink rec{owner, command, target};
  auto it = std::lower_bound(Items.begin(), Items.end(), rec, keyLess);
  // Example: with (5, 130) stored, Add(5, 130, 9) finds it here and returns false, leaving its
  // target as it was.
  if (it != Items.end() && it->Owner == owner && it->Command == command) return false;
  Items.insert(it, rec);
  return true;
}

bool TLinkCollection::Remove(Word owner, Word command) {
  TCommandLink key{owner, command, 0};
  auto it = std::lower_bound(Items.begin(), Items.end(), key, keyLess);
  if (it == Items.end() || it->Owner != owner || it->Command != command) return false;
  Items.erase(it);
  return true;
}

Integer TLinkCollection::RemoveTo(Word target) {
  auto it =
      std::remove_if(Items.begin(), Items.end(), [&](const TCommandLink &l) { return l.Target == target; });
  // remove_if keeps the order of the records it keeps, so the vector stays sorted after the erase.
  auto removed = static_cast<Integer>(Items.end() - it);
  Items.erase(it, Items.end());
  return removed;
}

bool TLinkCollection::Find(Word owner, Word command, Word &target) const {
  TCommandLink key{owner, command, 0};
  auto it = std::lower_bound(Items.begin(), Items.end(), key, keyLess);
  if (it == Items.end() || it->Owner != owner || it->Command != command) return false;
  target = it->Target;
  return true;
}

// The span points into Items, so any Add, Remove or Clear can leave it invalid; read it before
// changing the collection.
std::span<const TCommandLink> TLinkCollection::Of(Word owner) const {
  auto first = std::lower_bound(Items.begin(), Items.end(), owner,
                                [](const TCommandLink &l, Word o) { return l.Owner < o; });
  auto last =
      std::upper_bound(first, Items.end(), owner, [](Word o, const TCommandLink &l) { return o < l.Owner; });
  return {Items.data() + (first - Items.begin()), static_cast<std::size_t>(last - first)};
}

void TLinkCollection::ReplaceCommand(Word oldCommand, Word newCommand) {
  if (oldCommand == newCommand) return;
  // kept is filled in the vector's order, so it is still sorted when swapped in, and Add can
  // binary-search it.
  std::vector<TCommandLink> moved, kept;
  kept.reserve(Items.size());
  for (const auto &l : Items)
    (l.Command == oldCommand ? moved : kept).push_back(l);
  if (moved.empty()) return;
  Items.swap(kept);
  // The new value moves a record within its owner's links. Should the owner
  // already have a link for the new value, that one stays and the renumbered
  // one goes, so a case label is never written twice.
  for (const auto &l : moved)
    Add(l.Owner, newCommand, l.Target);
}
