#pragma once
// Writing a design: the marked source unit with its frame (header, uses
// lists, stage markers, procedure Register) around the code that the
// application object and every design object write stage by stage, the
// DEFINES.DEF beside it, and the save that runs these and the companion
// files as one sequence of steps.
#include <functional>
#include <string>

#include "help/HelpContexts.h"
#include "tv/Types.h"

class TCodeWriter;
class TDesignObject;

// The version written into the header.
extern const char *const VexloFileVersion; // "1.31a"

// Where the writers put the texts of the generated string resource while a
// save runs (the string resource step sets it; unset, texts are dropped).
extern TStringPut GeneratedStringPut;

// The marked unit, line by line, into w. date is "YYYY-MM-DD". Returns
// false when the header could not be written as asked (an unknown
// language is reported and written as "Default").
void WriteVexloCodeFile(TCodeWriter &w, const std::string &date);

// DEFINES.DEF for the current settings.
void WriteDefinesDef(TCodeWriter &w);

// A dialog saved on its own: "{@#Vexlo#@}", "type", then the object's
// stage 1 and stage 3 code.
void WriteSingleDialogFile(TCodeWriter &w, TDesignObject &dialog);

// The save of a design as a sequence of steps ordered by number. The unit,
// DEFINES.DEF and the bookkeeping are built in; the companion files, the
// string resource and the help source register their own steps with
// AddSaveStep and run in number order. A step returns false to stop the
// save (the design then stays modified).
struct TSaveContext {
  std::string FileName;  // the unit being written
  std::string Directory; // its directory, "" or ending in "/"
  bool UnitWritten = false;
};
using TSaveStepProc = std::function<bool(TSaveContext &)>;

enum : int {
  svBackup = 20,         // keep the old unit as ".BAK"
  svStringMaker = 40,    // the string maker the unit's writers put their texts into
  svUnit = 50,           // the marked unit, written atomically
  svHelpSource = 55,     // the help source file, when Help is set
  svDefines = 58,        // DEFINES.DEF
  svStringResource = 70, // STRINGS.TVR
  svStringsInc = 80,     // STRINGS.INC
  svStrResFiles = 90,    // STRRESFS.TVR when the list changed
  svDisposeStringMaker = 100,
  svMarkSaved = 110,  // the design is marked not modified
  svResInclude = 120, // VXLRES.INC
};
// Registers (or replaces) the step with this number.
void AddSaveStep(int number, const std::string &name, TSaveStepProc proc);
void RemoveSaveStep(int number);

// Saves the current design under fileName; true when the unit was written.
bool SaveDesign(const std::string &fileName);
