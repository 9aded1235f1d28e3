#pragma once
// The files that make a saved design a complete program, beside the unit:
// the generated string resource STRINGS.TVR (old copy STRINGS.TVB) with its
// constants STRINGS.INC, the string-resource file list STRRESFS.TVR and the
// resource include VXLRES.INC, written at every save; and, on the user's
// request, the main program and the resource maker MAKERES.PAS.
//
// Every writer builds its text in memory and replaces its file in one step;
// a failure is reported and that writer stops, the others go on.
//
// For the designer's commands ("Main file", "Resource file"):
//   WriteMainProgram(fileName)  after the "Save file as" box
//   WriteMakeRes(programName)   after the "Enter main program name" box
// Both report "You should save your application first." (and return false)
// while the design has no file; the box before them may test
// DesignHasFile() to skip the question altogether.
#include <string>

#include "tv/Types.h"

class TCodeWriter;
class TStrListMaker;

// --- the texts, without touching a file ---------------------------------------
// <Prog> of a main program file: the name without directory and extension,
// its first letter and every letter after a blank or "-" upper case, all
// others lower case ("ShopMain.pas" gives "Shopmain").
std::string MainProgramName(const std::string &fileName);
// The name in the program heading: <Prog> with every character that
// cannot stand in a Pascal identifier (the "-" and blanks a file name may
// hold) written as "_", and a "_" in front of a leading digit.
std::string MainProgramHeadingName(const std::string &prog);
// The main program for <Prog> with the copyright year.
void WriteMainProgramText(TCodeWriter &w, const std::string &prog, int year);
// A name the resource maker accepts: letters, digits and "_", not empty.
bool IsValidMakeResName(const std::string &name);
// MAKERES.PAS for the program name.
void WriteMakeResText(TCodeWriter &w, const std::string &programName);
// VXLRES.INC: PutVexloObjects with every object's resource code.
void WriteResIncludeText(TCodeWriter &w);
// STRINGS.INC: the constants of VEZAVU.INC and of every pair's identifier
// file, in list order (messages for a missing VEZAVU.INC and for values
// that are not integers).
void WriteStringsIncText(TCodeWriter &w);
// Puts the strings of every pair of the list, then those of the language
// resource (when both it and VEZAVU.INC are found), into the maker.
void CollectStringResources(TStrListMaker &maker);

// --- the files ----------------------------------------------------------------
bool DesignHasFile();
// The main program to fileName (".PAS" added when it has no extension), the
// old file kept as ".BAK". Refuses the unit's own file.
bool WriteMainProgram(const std::string &fileName);
// MAKERES.PAS in the unit's directory (old copy MAKERES.BAK); a name that
// IsValidMakeResName refuses is reported.
bool WriteMakeRes(const std::string &programName);
// VXLRES.INC in dir (old copy VXLRES.BAK).
bool WriteResInclude(const std::string &dir);
// STRINGS.TVR in dir from the maker (old copy STRINGS.TVB).
bool WriteStringResourceFile(const std::string &dir, const TStrListMaker &maker);
// STRINGS.INC in dir (no copy).
bool WriteStringsInc(const std::string &dir);
// STRRESFS.TVR in dir (no copy).
bool SaveStringResFiles(const std::string &dir);
// Reads STRRESFS.TVR from dir into the design's list when the file exists;
// false after reporting a file that could not be read.
bool LoadStringResFiles(const std::string &dir);
// Reads dir's STRINGS.TVR into LanguageStrings when the file exists.
bool LoadDesignStrings(const std::string &dir);

// The text of a stream status, for messages.
std::string StreamStatusText(Integer status);

// Adds the save steps (the string maker around the unit, STRINGS.TVR,
// STRINGS.INC, STRRESFS.TVR, VXLRES.INC) and the read steps (STRRESFS.TVR
// and STRINGS.TVR before the walk, the help texts after it). Start-up calls
// it once; a later call only switches them on again.
void InstallCompanionFiles();
// The steps do nothing until InstallCompanionFiles is called again (a save
// of the bare unit and DEFINES.DEF).
void SwitchOffCompanionFiles();
