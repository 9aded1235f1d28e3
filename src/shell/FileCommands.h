#pragma once
// The designer's file commands: the save question, New, Open, Save, Save
// as, the main program and resource-maker files, the single-dialog mode and
// the change of directory.
#include <functional>
#include <string>

#include "tv/Types.h"

// "Application modified. Save?" when the design has changes: true when the
// command may go on (saved, or the changes dropped with No), false when it
// is dropped (Cancel).
bool SaveQuestion();

// F2: the save under the design's file name, or Save as without one. True
// when the unit was written.
bool SaveCommand();
bool SaveAsCommand();
void NewCommand();
void OpenCommand();
// Reads a design file (start-up and Open); the design is unmodified after
// the read.
bool OpenDesignFile(const std::string &fileName);
void MainFileCommand();
void ResourceFileCommand();
// Dialog New (open = false) and Dialog Open.
void SingleDialogCommand(bool open);
void ChangeDirCommand();

// True when the two names find the same file on disk.
bool SameFile(const std::string &a, const std::string &b);

// Replacements for the writers of the main program (into fileName) and of
// "MAKERES.PAS" (for the main program's name); unset, the companion-file
// writers run.
extern std::function<bool(const std::string &fileName)> WriteMainProgramHook;
extern std::function<bool(const std::string &programName)> WriteMakeResHook;
