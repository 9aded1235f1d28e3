#pragma once
// The current design as a stable, readable text: the settings, the command
// lists, the help contexts with their texts, the constants, the unit lists,
// every object with its kind, name and menu tree, the status line and the
// links. vexlo-tool dump prints it; tests compare designs with it. Texts
// stay code page 437; characters below 32 are shown as "#" + their number.
#include <string>

std::string DumpDesign();
