// vexlo-tool main UNIT PROGRAM: the main program of a design, as the
// designer's "Main file" command writes it.
// vexlo-tool makeres UNIT NAME: MAKERES.PAS beside the unit for program
// NAME, as the "Resource file" command writes it.
// Both read UNIT as Open does; messages go to standard error.
#include <cstdio>

#include "application/Design.h"
#include "application/Project.h"
#include "source/CompanionFiles.h"
#include "source/SourceReader.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"
#include "tv/Cp437.h"

static bool readUnit(const std::string &unit) {
  InstallToolReports();
  InstallDesignHooks();
  InstallCompanionFiles();
  return ReadVxlCodeFile(DefaultExt(Utf8ToCp437(unit), ".PAS"));
}

static int runMain(const std::vector<std::string> &args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: vexlo-tool main UNIT PROGRAM\n");
    return 2;
  }
  if (!readUnit(args[0])) return 1;
  if (!WriteMainProgram(Utf8ToCp437(args[1]))) return 1;
  return ToolExitCode();
}

static int runMakeRes(const std::vector<std::string> &args) {
  if (args.size() != 2 || !IsValidMakeResName(args[1])) {
    if (args.size() == 2)
      std::fprintf(stderr, "vexlo-tool makeres: the program name needs letters, digits or \"_\"\n");
    std::fprintf(stderr, "usage: vexlo-tool makeres UNIT NAME\n");
    return 2;
  }
  if (!readUnit(args[0])) return 1;
  if (!WriteMakeRes(args[1])) return 1;
  return ToolExitCode();
}

static ToolCommandRegistrar regMain({"main", "write a design's main program: main UNIT PROGRAM", runMain});
static ToolCommandRegistrar regMakeRes({"makeres", "write MAKERES.PAS beside a unit: makeres UNIT NAME",
                                        runMakeRes});
