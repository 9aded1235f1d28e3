/*
 * Holds the active driver, asks it for the shift keys (0 without one), and counts nested mouse
 * hides, never below zero.
 */
#include "tv/terminal/ScreenDriver.h"

TScreenDriver *ActiveDriver = nullptr;

Byte GetShiftState() { return ActiveDriver ? ActiveDriver->GetShiftState() : 0; }

namespace {
int MouseHideCount = 0;
} // namespace

void ShowMouse() {
  if (MouseHideCount > 0) --MouseHideCount;
}

void HideMouse() { ++MouseHideCount; }

bool MouseShown() { return MouseHideCount == 0; }
