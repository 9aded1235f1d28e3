#pragma once
// The "Units" dialog: the user's own units of the implementation uses
// clause, edited in a list with New, Edit and Del (the designer opens it
// from the prototype desktop's local menu).
#include "design/UnitCol.h"
#include "tv/Types.h"

class TDialog;

// The dialog over a list of unit names (the caller owns and runs it).
TDialog *NewUnitsDialog(TUnitNames &units);
// Runs the dialog over a copy of units; on OK the edited names, blank
// entries left out, replace units. The commands 240 to 245 are enabled
// while it runs and put back as they were. Returns the closing command.
Word EditUserUnits(TUnitNames &units);
