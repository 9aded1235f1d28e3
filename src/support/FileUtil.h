#pragma once
// File utilities on POSIX paths: name handling, existence tests, and
// whole-file operations over wildcard patterns (delete, copy, move, backup),
// plus the two helpers every reader and writer uses: finding an existing
// file whatever the letter case of its name, and rewriting a file safely.
//
// Names and patterns match existing files regardless of letter case (a-z
// against A-Z), so a design saved as PROG.PAS is found as prog.pas. Patterns
// use the wildcards "*" and "?" in the name part only; names that begin
// with "." are hidden and match only a pattern that begins with "." too.
// Errors are reported through CheckIOError / ShowError (support/Report.h).
#include <functional>
#include <string>

#include "tv/Types.h"

// File attribute bits for ForEachFile, in the DOS numbering.
constexpr Word faReadOnly = 0x01;
constexpr Word faHidden = 0x02;
constexpr Word faSysFile = 0x04;
constexpr Word faDirectory = 0x10;
constexpr Word faArchive = 0x20; // a normal file
constexpr Word faAnyFile = 0x3F;

// The last error of the directory search and copy routines (0 = none,
// 3 directory not found, 8 not enough memory, 18 no file matched).
extern Word DosError;

// --- Names ---------------------------------------------------------------
// A path splits into directory (up to and including the last "/"), name and
// extension (from the last "." of the name part, dot included; a leading
// dot belongs to the name).
void SplitPath(const std::string &path, std::string &dir, std::string &name, std::string &ext);
// Adds ext (given with its dot) when the name has no extension.
std::string DefaultExt(const std::string &name, const std::string &ext);
// Directory + name + ext, replacing any extension.
std::string ForceExt(const std::string &name, const std::string &ext);
// The directory ("/" added when it is not empty and lacks one) + the name
// and extension of name.
std::string PutInDir(const std::string &name, const std::string &dir);
// How a copy or move names its target: the target pattern's directory with
// its name and extension, where "*" takes the rest of the source's name or
// extension and "?" the source's character at that place.
std::string TargetName(const std::string &sourceFile, const std::string &targetPattern);
// True when the name matches the DOS-style pattern, ignoring letter case.
bool MatchesPattern(const std::string &name, const std::string &pattern);

// --- Existence -------------------------------------------------------------
// The path of an existing file or directory whose name matches path
// regardless of letter case (each directory part too, where needed); the
// exact spelling wins when it exists. "" when there is none.
std::string FindFileNoCase(const std::string &path);
bool FileExists(const std::string &name);      // an existing entry, any letter case
bool IsDirectory(const std::string &path);     // an existing directory, any letter case
bool IsDirectoryPath(const std::string &path); // ends in "/" or names an existing directory
// The first directory of the list (entries separated by separator; empty
// entries skipped) that holds a file of that name in any letter case: its
// path, or "". Only the listed directories are searched.
std::string FSearch(const std::string &name, const std::string &dirList, char separator = ';');

// --- Whole-file operations ---------------------------------------------------
// Calls fn with the pattern's directory + name of every entry that pattern
// and attributes find, in name order. Normal files are always found;
// directories with faDirectory, hidden ("." names) with faHidden, other
// kinds (devices, pipes, sockets) with faSysFile.
void ForEachFile(const std::string &pattern, Word attributes,
                 const std::function<void(const std::string &)> &fn);
// Deletes every normal file matching the pattern; each failure is reported
// (help context 0). False when any failed.
bool DeleteFiles(const std::string &pattern);
// Copies every normal file matching the source pattern to TargetName(file,
// target), replacing existing files and keeping modification time and
// permissions. A target that is an existing directory takes the files under
// their own names. False when any file failed (each failure is reported).
bool CopyFiles(const std::string &sourcePattern, const std::string &target, Word helpCtx);
// Renames every normal file matching the source pattern to TargetName(file,
// target), deleting a file of the target name first. Where a rename cannot
// cross file systems the file is copied and the source deleted only when
// its copy succeeded. False when any file failed.
bool MoveFiles(const std::string &sourcePattern, const std::string &target, Word helpCtx);
// NAME.EXT becomes NAME.BAK (an older NAME.BAK goes first); nothing happens
// when the file does not exist.
bool MakeBackup(const std::string &name, Word helpCtx);

// Writes data to a temporary file in the same directory, flushes it to
// disk and renames it over path. An existing file whose name matches path
// regardless of letter case is the one replaced (a symbolic link is
// followed), and it keeps its permissions. On any failure the temporary
// file is removed, the old file is left untouched, the error is reported
// (CheckIOError with helpCtx) and the result is false. Call MakeBackup
// first when the old file must be kept as .BAK.
bool WriteFileAtomically(const std::string &path, const std::string &data, Word helpCtx);
