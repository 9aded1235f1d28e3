#pragma once
// Reading a marked source unit back into a new design: the header into the
// project record, then a walk over the unit with the Pascal scanner that
// hands every marker to its reader (design objects through the object
// collection, the application object, the help contexts and the constant
// collections). Every message names its line; none stops the reading.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tv/Types.h"

// Reads a whole source file into a new design; false when the file could not
// be opened or is no source file of a supported version.
bool ReadVxlCodeFile(const std::string &fileName);

// The size in bytes of the unit read last (0 before any): writing it again
// sizes its buffer from it.
extern size_t LastUnitSize;

// Reads the header (line 1, and line 2 when Help is set) into the project
// record; nextLine gives the file's next line (the help file line). False
// when the version is refused.
bool ReadConfiguration(const std::string &headerLine, const std::function<std::string()> &nextLine);

// The single-dialog file: the first token must be "{@#"; the dialog's own
// marker follows, and the object is read for the stages 1 and 3. Returns
// the dialog's identifier, 0 on failure. When acceptKind is given, a marker
// of a kind it refuses (a menu bar, say) is "Not a Vexlo file." and
// nothing is read.
Word ReadSingleDialogFile(const std::string &fileName, const std::function<bool(Byte kind)> &acceptKind = {});

// --- readers of the directive and the shared fragments -------------------------
enum TDirectiveCode : Byte {
  drError,       // reported already; the caller resets the scanner
  drNoWord,      // the marker is not followed by a word
  drNoNumber,    // a kind word without its number on the marker's line
                 // (reported; what follows is left for the caller)
  drObject,      // kind and id are set
  drApplication, // the marker holds the application name
  drAPPLICATION, // the words of the frame, in any letter case
  drHELP,
  drHSXXXX,
  drIDXXXX,
  drSTAGE,
};
// Called right after a "{@#" token.
TDirectiveCode ReadDirective(Byte &kind, Word &id);

// "R.Assign(ax, ay, bx, by);": the four numbers.
struct TBounds {
  Integer AX = 0, AY = 0, BX = 0, BY = 0;
};
void ReadBounds(TBounds &bounds);
// An "Options := Options or (...)" or "... and not (...)" statement, or
// several in a row.
void ReadOptions(Word &options);
// "HelpCtx := <number or constant>;"
Word ReadHelpCtx2();
// The raw argument texts of the next parenthesised call on the current line.
void ReadArgumentList(std::vector<std::string> &list);
// The HandleEvent method of an owner's command links.
void ReadHandleEvent(Word owner);

// Searches the program directory, then VXLINPUT, then PATH (";"-separated
// lists) for name; the full name, or "" when there is none.
std::string SearchFile(const std::string &name);

// Steps of the read that other parts of the designer add: before the walk
// (the string-resource file list, the design's string resource) and after
// it (the help source file).
extern std::vector<std::function<void()>> BeforeWalkSteps;
extern std::vector<std::function<void()>> AfterWalkSteps;
