#pragma once
// The language resource of a design: the string list of "DEFAULT.TVR",
// "ENGLISH.TVR" or "DUTCH.TVR", from which the generated string resource
// takes the run-time texts of the designed application, and which the
// designed application's views use while they are current.
#include <string>

#include "application/StringResFiles.h" // LanguageStrings
#include "tv/Types.h"

// Searches the resource in the program directory, VXLINPUT and PATH and
// loads its "Strings" list. A missing file gives "Resource file " + name +
// " could not be found." and leaves no strings loaded.
bool LoadLanguageResource(const std::string &name);
// The resource of the language number (0 Default, 1 English, 2 Dutch); any
// other number is reported as an internal error and nothing is loaded.
bool LoadLanguageResourceFor(Byte language);
