/*
 * Holds the current project record and the helpers that turn language numbers into words and
 * resource names, split a path, store a file name in the record and check a proposed application
 * name.
 */
#include "application/Project.h"

TProject Project;

std::string LanguageWord(Byte language) {
  switch (language) {
  case langDefault:
    return "Default";
  case langEnglish:
    return "English";
  case langDutch:
    return "Dutch";
  }
  return "";
}

std::string LanguageResourceName(Byte language) {
  switch (language) {
  case langDefault:
    return "DEFAULT.TVR";
  case langEnglish:
    return "ENGLISH.TVR";
  case langDutch:
    return "DUTCH.TVR";
  }
  return "";
}

void FSplit(const std::string &path, std::string &dir, std::string &name, std::string &ext) {
  size_t slash = path.find_last_of('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  dir = path.substr(0, start);
  std::string rest = path.substr(start);
  size_t dot = rest.find_last_of('.');
  // A leading dot counts as part of the name, so ".cfg" gives name ".cfg" and no extension;
  // "a/b.c.d" gives dir "a/", name "b.c" and ext ".d".
  if (dot == std::string::npos || dot == 0) {
    name = rest;
    ext.clear();
  } else {
    name = rest.substr(0, dot);
    ext = rest.substr(dot);
  }
}

void SetProjectFileName(TProject &project, const std::string &fileName) {
  // Paths keep their full length: a POSIX directory is often longer than
  // the 67 characters a DOS path could hold, and cutting it would send the
  // companion files elsewhere.
  project.FileName = fileName;
  std::string dir, name, ext;
  FSplit(fileName, dir, name, ext);
  project.Directory = dir;
  // Only the unit name is cut, to MaxShortName (30) characters.
  project.UnitName = name.substr(0, MaxShortName);
}

bool IsUsableAppName(const std::string &name) {
  if (name.empty() || name.size() > MaxShortName) return false;
  if (name[0] >= '0' && name[0] <= '9') return false;
  std::string upper;
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
    // The upper-case copy is used only to compare against the marker words whatever their letter
    // case.
    upper += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
  }
  // The "tv" prefix is compared against the name as written.
  if (name.compare(0, 2, "tv") == 0) return false;
  for (const char *word : {"APPLICATION", "HELP", "HSXXXX", "IDXXXX", "STAGE"})
    if (upper == word) return false;
  return true;
}
