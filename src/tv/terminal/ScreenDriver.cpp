#include "tv/terminal/ScreenDriver.h"

TScreenDriver *ActiveDriver = nullptr;

Byte GetShiftState() { return ActiveDriver ? ActiveDriver->GetShiftState() : 0; }
