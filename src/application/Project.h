#pragma once
// The project record: the settings one design carries (application name,
// language, options, help file) and the names of its files. It lives in
// the design model so that the source reader can fill it; the shell's
// configuration dialog edits it.
#include <string>
#include <vector>

#include "tv/Types.h"

enum : Byte { langDefault = 0, langEnglish = 1, langDutch = 2 };

// The fixed maxima of the record's texts.
constexpr size_t MaxFileName = 79;
constexpr size_t MaxDirectory = 67;
constexpr size_t MaxShortName = 30; // application, unit and help file names
constexpr size_t MaxFileVersion = 5;

struct TProject {
  std::string FileName;    // the source file; empty until saved or read
  std::string UnitName;    // from the file name
  std::string Directory;   // the source file's directory, with its trailing "/"
  std::string FileVersion; // as read from the header
  std::string AppName;     // the application object type is "T" + AppName
  Byte Language = langDefault;
  bool Help = false;
  std::string HelpFile;
  bool Editor = false;
  Word BufferSize = 0;
  bool Printer = false;
  bool TVTool = false;
  bool HeapViewer = false;
  bool Clock = false;
  bool TVToys = false;
  // Set when the string-resource file list was edited; the save then
  // writes it again.
  bool StringResFilesChanged = false;

  void Clear() { *this = TProject(); }
};

// The current design's record.
extern TProject Project;

// "Default", "English", "Dutch"; "" for an unknown number.
std::string LanguageWord(Byte language);
// The language resource of a language: "DEFAULT.TVR", "ENGLISH.TVR",
// "DUTCH.TVR"; "" for an unknown number.
std::string LanguageResourceName(Byte language);

// Whether name can be the application's name: 1 to 30 letters, digits or
// "_", not starting with a digit, and none of the unit's own marker words
// (Application, Help, HSXXXX, IDXXXX, Stage in any letter case, or a word
// starting with "tv"), which the reader would take for those markers.
bool IsUsableAppName(const std::string &name);

// Splits a path into directory (with trailing "/", possibly empty), name
// and extension (with its "."), as the run time's FSplit does.
void FSplit(const std::string &path, std::string &dir, std::string &name, std::string &ext);

// Stores a file name in the record: FileName, Directory and UnitName (the
// unit name cut to its maximum).
void SetProjectFileName(TProject &project, const std::string &fileName);
