#pragma once
// The menu records and the menu views together.
#include "tv/MenuItems.h"
#include "tv/MenuView.h"
