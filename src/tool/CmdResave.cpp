// vexlo-tool resave FILE: reads a unit as the designer's Open does and saves
// it again as the designer's Save does.
#include <cstdio>

#include "application/Design.h"
#include "application/Project.h"
#include "source/CompanionFiles.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"

static const char *const ResaveUsage =
    "usage: vexlo-tool resave FILE\n  reads a unit as the designer's Open does and saves it again\n";

static int runResave(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fputs(ResaveUsage, stderr);
    return 2;
  }
  InstallToolReports();
  InstallDesignHooks();
  InstallCompanionFiles();
  if (!ReadVxlCodeFile(DefaultExt(args[0], ".PAS"))) return 1;
  if (!SaveDesign(Project.FileName)) return 1;
  return ToolExitCode();
}

static ToolCommandRegistrar reg({"resave", "read a unit and save it again: resave FILE", runResave,
                                 ResaveUsage});
