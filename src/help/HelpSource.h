#pragma once
// The help source file of a design: the help window texts of its help
// contexts, one ".topic Name = Number" block each, written when the design
// is saved, read back when it is opened, and compiled by the help compiler
// into a help file and a unit of help-context constants.
#include <string>

#include "help/HelpCompiler.h"

class ThcCollection;

// Writes every entry that has a help window text, in ascending number
// order. An existing file becomes its ".BAK" first; the file is replaced in
// one step, so a failed write leaves the old one. False on failure
// (reported).
bool WriteHelpSource(const std::string &fileName, const ThcCollection &helpCtxs);

// Reads the help window texts back into helpCtxs, inserting an entry
// ("hc" + topic name) for a number the collection lacks. A missing file
// gives "Helpfile NAME not found.". False when the file could not be read.
bool ReadHelpSource(const std::string &fileName, ThcCollection &helpCtxs);

// The design's "Compile": writes the help source sourceName from the help
// contexts, then compiles it into the unit and the help file beside it.
THelpCompileResult CompileHelp(const std::string &sourceName, const ThcCollection &helpCtxs);

// The topic name of a help context constant: without a leading "hc", or
// "H" + number for an unnamed entry.
std::string HelpTopicName(const std::string &hcConstant, Word helpCtx);
