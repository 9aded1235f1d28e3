#pragma once
// The bell of the layout modes (a click on nothing, link mode starting).
#include "tv/Types.h"

// Rings when the bell is on; counts every ring (tests read the count).
void DesignerBell();
extern LongInt DesignerBellCount;
