/*
 * Holds the hook table and shell switches, all empty until installed.
 */
#include "source/DesignHooks.h"

TDesignHooks DesignHooks;
void (*ToDesignProc)() = nullptr;
void (*ToDesignerProc)() = nullptr;
void (*SetApplicationCommandsProc)(bool enable) = nullptr;
