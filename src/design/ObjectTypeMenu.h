#pragma once
// The texts of the interactive parts of the object collection, kept with
// the model so that the views which show them use exactly these.
#include <string>

#include "tv/MenuItems.h"
#include "tv/Types.h"

// The object-type menu of InteractiveCreate: "~P~redefined" and "~D~efine"
// with the kinds as commands (KindOfObjectTypeCommand maps them back). The
// caller owns the tree.
TMenu *NewObjectTypeMenu();
// Items of that menu which show but cannot be chosen: kinds without an
// implementation. They are disabled while the menu runs.
constexpr Word cmObjectTypeFirstDisabled = 141;
constexpr Word cmObjectTypeLastDisabled = 145;

// The text of the "Remove link?" box: two lines, each starting with a
// square bullet.
std::string RemoveLinkText();
