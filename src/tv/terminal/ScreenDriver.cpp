#include "tv/terminal/ScreenDriver.h"

TScreenDriver *ActiveDriver = nullptr;
volatile bool BreakFlag = false;
