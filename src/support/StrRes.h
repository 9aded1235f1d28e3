#pragma once
// Numbered texts: the program's user-interface texts come from the string
// list "Strings" in STRINGS.TVR beside the executable. Texts the support
// library needs have built-in English fallbacks while nothing is loaded
// (support/Report.h's NumberedText points here once a list is loaded).
#include <memory>
#include <string>

#include "tv/FormatStr.h"
#include "tv/ResourceFile.h"
#include "tv/StringList.h"

// The loaded list; nullptr while nothing is loaded. Callers that can run
// without it test it first.
extern TStringList *Strings;

// Loads STRINGS.TVR from the executable's directory (its name in any letter
// case). Every failure is reported through ShowError and ends the program
// with exit code 1.
void LoadStrings();
// The same from a given directory (with or without a final "/"), reporting
// a failure and returning false instead of ending the program.
bool LoadStringsFrom(const std::string &dir);
// Disposes the list and closes its resource file.
void DoneStrings();

// The text numbered n; empty when it is not in the list or none is loaded.
std::string GetStr(Word n);
// The text formatted with one or two arguments (FormatStr conventions).
std::string GetStrFmt(Word n, const TFormatArg &arg);
std::string GetStrFmt2(Word n, const TFormatArg &arg1, const TFormatArg &arg2);

// String resources in general: a resource file holding a string list under
// the key "Strings" (the designed program's STRINGS.TVR, the language
// resources, the user's string resources).
//
// Reads the list from fileName (found in any letter case). nullptr when the
// file is missing, holds no string list under "Strings" or cannot be read;
// *status then tells a stream error (stInitError for a file that does not
// open) from a file that merely lacks the list (stOk).
std::unique_ptr<TStringList> ReadStringResource(const std::string &fileName, Integer *status = nullptr);
// Writes a new resource file holding the maker under "Strings" so that it
// loads as an ordinary string list. The file is built in memory and put in
// place in one step, so a failure leaves the old file as it was; failures
// are reported (help context helpCtx) and give false.
bool WriteStringResource(const std::string &fileName, const TStrListMaker &maker, Word helpCtx);

// The directory of the running executable, with a final "/" ("" when it
// cannot be found out).
std::string ExecutableDir();
