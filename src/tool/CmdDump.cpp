// vexlo-tool dump FILE: reads a unit and prints the design as text.
#include <cstdio>

#include "application/DesignDump.h"
#include "source/SourceReader.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"

static int runDump(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: vexlo-tool dump FILE\n");
    return 2;
  }
  InstallToolReports();
  if (!ReadVxlCodeFile(DefaultExt(args[0], ".PAS"))) return 1;
  std::string text = Cp437ToUtf8(DumpDesign());
  std::fwrite(text.data(), 1, text.size(), stdout);
  return ToolExitCode();
}

static ToolCommandRegistrar reg({"dump", "print the design of a unit as text: dump FILE", runDump});
