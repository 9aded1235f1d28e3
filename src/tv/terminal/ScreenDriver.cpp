#include "tv/terminal/ScreenDriver.h"

TScreenDriver *ActiveDriver = nullptr;
