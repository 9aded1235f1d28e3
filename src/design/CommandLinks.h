#pragma once
// Command links: "command C of object O opens object T". Menus, status
// lines, dialogs and the application object record which of their commands
// open another design object here instead of pointing at it.
#include <span>
#include <vector>

#include "tv/Types.h"

struct TCommandLink {
  Word Owner;   // ObjectID of the object holding the command
  Word Command; // the command value that opens the target
  Word Target;  // ObjectID of the object the command opens
};

// Sorted by (Owner, Command), both unsigned; at most one record per pair,
// so the links of one owner stand together in command order.
class TLinkCollection {
public:
  // Inserts a record; false (and nothing changed) when the owner already has
  // a link for this command.
  bool Add(Word owner, Word command, Word target);
  // Deletes the record of (owner, command); false when there is none.
  bool Remove(Word owner, Word command);
  // Deletes every record whose Target is target; returns how many.
  Integer RemoveTo(Word target);
  bool Find(Word owner, Word command, Word &target) const;
  // Number of records of an owner.
  Integer CountOf(Word owner) const { return static_cast<Integer>(Of(owner).size()); }
  // The records of an owner, in command order.
  std::span<const TCommandLink> Of(Word owner) const;
  // Every record whose Command is oldCommand gets newCommand.
  void ReplaceCommand(Word oldCommand, Word newCommand);

  Integer Count() const { return static_cast<Integer>(Items.size()); }
  const TCommandLink &At(Integer index) const { return Items[static_cast<std::size_t>(index)]; }
  std::vector<TCommandLink>::const_iterator begin() const { return Items.begin(); }
  std::vector<TCommandLink>::const_iterator end() const { return Items.end(); }
  void Clear() { Items.clear(); }

private:
  std::vector<TCommandLink> Items;
};
