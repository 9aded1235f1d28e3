/*
 * Checks the startup helpers. TakeStartOptions copies a TStartOptions into the globals
 * GraphicMouse, DebugFlags and StartFile. LocateStartFile resolves a source path in any letter
 * case and reports failures through ShowError, which one test points at captureError.
 * TakeFirstRunMarker deletes the VEXLO.1ST marker, and FindChangesDoc searches for CHANGES.DOC.
 * ProgramDirectory returns this program's directory with a trailing slash.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TestFiles.h"
#include "shell/Startup.h"
#include "support/Report.h"

namespace {
// Holds the text of the latest ShowError call while captureError is installed; tests clear it
// before any call whose message they check.
std::string lastError;
void captureError(const std::string &text, Word) { lastError = text; }
} // namespace

TEST(Startup, OptionsBecomeSettings) {
  TStartOptions o;
  o.graphicMouse = true;
  o.debugFlags = 1;
  o.startFile = "X.PAS";
  TakeStartOptions(o);
  EXPECT_TRUE(GraphicMouse);
  EXPECT_EQ(DebugFlags, 1);
  EXPECT_EQ(StartFile, "X.PAS");
  // A default TStartOptions puts every checked setting back, so TakeStartOptions overwrites rather
  // than merges, and later tests start from the defaults.
  TakeStartOptions(TStartOptions());
  EXPECT_FALSE(GraphicMouse);
  EXPECT_EQ(DebugFlags, 0);
  EXPECT_EQ(StartFile, "");
}

TEST(Startup, StartFileIsFoundInAnyCase) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  writeFile(dir / "Design.pas", "unit Design;");
  ShowError = captureError;
  lastError.clear();
  // The name asked for is DESIGN.PAS, and the result is the spelling on disk, Design.pas, with no
  // error reported.
  EXPECT_EQ(LocateStartFile(dir / "DESIGN.PAS"), dir / "Design.pas");
  EXPECT_EQ(lastError, "");
  EXPECT_EQ(LocateStartFile(dir / "OTHER.PAS"), "");
  EXPECT_EQ(lastError, "Specified file could not be found.");
  lastError.clear();
  EXPECT_EQ(LocateStartFile(dir.path()), ""); // a directory is not a source file
  EXPECT_EQ(lastError, "Specified file could not be found.");
  // Runs after the captured messages are checked, so the report routines are reset before
  // lastError goes out of use.
  ResetReportRoutines();
}

TEST(Startup, FirstRunMarkerIsTakenOnce) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  // The directory is passed with its trailing slash, the same form ProgramDirectory returns in the
  // last test.
  std::string programDir = dir.path() + "/";
  writeFile(dir / "VEXLO.1ST", "");
  // A start file leaves the marker for a later run.
  EXPECT_FALSE(TakeFirstRunMarker(programDir, "X.PAS"));
  EXPECT_TRUE(std::filesystem::exists(dir / "VEXLO.1ST"));
  // Without a start file the marker is taken: the call returns true and the file is gone, so the
  // next call returns false.
  EXPECT_TRUE(TakeFirstRunMarker(programDir, ""));
  EXPECT_FALSE(std::filesystem::exists(dir / "VEXLO.1ST"));
  EXPECT_FALSE(TakeFirstRunMarker(programDir, ""));
  // Found in any letter case.
  writeFile(dir / "vexlo.1st", "");
  EXPECT_TRUE(TakeFirstRunMarker(programDir, ""));
}

TEST(Startup, ChangesDocSearchOrder) {
  ScratchDir prog, a, b;
  ASSERT_TRUE(prog.ok() && a.ok() && b.ok());
  const std::string vxlInput = a.path() + ";" + b.path();
  // Search order: the program directory first, then each ';'-separated entry in turn, in any
  // letter case. With only b holding the file, b wins; adding a makes a win; adding prog makes
  // prog win. Empty arguments give "".
  EXPECT_EQ(FindChangesDoc(prog.path() + "/", vxlInput), "");
  writeFile(b / "changes.doc", "b");
  EXPECT_EQ(FindChangesDoc(prog.path() + "/", vxlInput), b / "changes.doc");
  writeFile(a / "CHANGES.DOC", "a");
  EXPECT_EQ(FindChangesDoc(prog.path() + "/", vxlInput), a / "CHANGES.DOC");
  writeFile(prog / "CHANGES.DOC", "p");
  EXPECT_EQ(FindChangesDoc(prog.path() + "/", vxlInput), prog / "CHANGES.DOC");
  EXPECT_EQ(FindChangesDoc("", ""), "");
}

TEST(Startup, ProgramDirectoryHoldsThisProgram) {
  std::string dir = ProgramDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // The test executable is named shell_tests, so its own file must be in the returned directory.
  EXPECT_TRUE(std::filesystem::exists(dir + "shell_tests"));
}
