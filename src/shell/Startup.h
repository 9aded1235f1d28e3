#pragma once
// The pieces of the designer's start-up and shutdown that need no screen:
// banner, help screen, the start-up settings, the start file, the first-run
// marker and the farewell. main() runs them in order.
#include <string>

#include "shell/Options.h"
#include "tv/Types.h"

// Start-up settings, fixed before the application object exists.
// (DebugFlags lives with the log, support/Report.h, because the source
// reader below the shell reads it.)
extern bool GraphicMouse;     // rounded frame corners (/GM)
extern std::string StartFile; // the source file named on the command line, or ""

// A carriage return, the banner line and a line end, straight to the console.
void WriteBanner();
// The help screen on standard output.
void WriteHelpScreen();
// The rejection line for an unknown option on standard output.
void WriteRejection(const std::string &word);
// "Thank you for using Vexlo." on standard output.
void WriteFarewell();

// Takes the options into GraphicMouse, DebugFlags and StartFile.
void TakeStartOptions(const TStartOptions &options);

// The directory of the running program, with a final "/" ("" when unknown).
std::string ProgramDirectory();

// The start file as it exists on disk (its name in any letter case), or ""
// after the error "Specified file could not be found." has been shown.
std::string LocateStartFile(const std::string &startFile);

// The first-run marker: with no start file and "VEXLO.1ST" in the program
// directory, the marker is deleted and the result is true (the welcome box
// is due). A start file leaves the marker for a later run.
bool TakeFirstRunMarker(const std::string &programDir, const std::string &startFile);

// "CHANGES.DOC" in the program directory, else in the directories of
// VXLINPUT (separated by ";"); "" when there is none.
std::string FindChangesDoc(const std::string &programDir, const std::string &vxlInput);
