/*
 * Runs the start-up and shutdown steps that main() calls without a screen: the console texts,
 * copying the parsed options into the globals, and finding the start file, the first-run marker
 * and CHANGES.DOC. Most console text goes through stdio and is flushed at once. The banner is
 * written with write() after stdout has been flushed, so text buffered earlier still comes out
 * first.
 */
#include "shell/Startup.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "shell/Version.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"

bool GraphicMouse = false;
std::string StartFile;

namespace {
// Flushed after each text so the line is out before the program goes on or returns from main.
void writeStdout(const std::string &text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
} // namespace

void WriteBanner() {
  std::fflush(stdout);
  std::string line = std::string("\r") + VexloTitle + " - prototype generator for Turbo Vision 2.0\n";
  if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) {
    // Nothing to do: the banner is a courtesy.
  }
}

void WriteHelpScreen() {
  std::string text;
  for (const std::string &line : HelpScreenLines())
    text += line + "\n";
  writeStdout(text);
}

void WriteRejection(const std::string &word) { writeStdout(RejectionLine(word) + "\n"); }

void WriteFarewell() { writeStdout("Thank you for using Vexlo.\n"); }

void TakeStartOptions(const TStartOptions &options) {
  GraphicMouse = options.graphicMouse;
  // DebugFlags is set here with the other two, before the source reader can read it.
  DebugFlags = options.debugFlags;
  StartFile = options.startFile;
}

std::string ProgramDirectory() { return ExecutableDir(); }

std::string LocateStartFile(const std::string &startFile) {
  std::string path = FindFileNoCase(startFile);
  // A directory of that name counts as not found; the "" result tells main() there is nothing to
  // open.
  if (path.empty() || IsDirectory(path)) {
    ShowError("Specified file could not be found.", 0);
    return std::string();
  }
  return path;
}

bool TakeFirstRunMarker(const std::string &programDir, const std::string &startFile) {
  // A start file leaves the marker untouched, so the welcome box waits for a run without one.
  if (!startFile.empty()) return false;
  // programDir ends in "/" or is "", in which case the marker is looked up in the current
  // directory.
  std::string marker = FindFileNoCase(programDir + "VEXLO.1ST");
  if (marker.empty()) return false;
  // Deleted before the welcome box shows, so it shows only once.
  if (::unlink(marker.c_str()) != 0) {
    // A failed delete is reported through CheckIOError, but the result stays true, so the welcome
    // box still shows.
    SetIOResultFromErrno(errno);
    CheckIOError(marker, 0);
  }
  return true;
}

std::string FindChangesDoc(const std::string &programDir, const std::string &vxlInput) {
  // One ";"-separated search list with the program directory first, so its copy wins over any in
  // VXLINPUT.
  return FSearch("CHANGES.DOC", programDir + ";" + vxlInput);
}
