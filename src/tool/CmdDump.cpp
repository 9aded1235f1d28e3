// vexlo-tool dump FILE: reads a unit and prints the design as text.
#include <cstdio>

#include "application/Design.h"
#include "application/DesignDump.h"
#include "source/SourceReader.h"
#include "support/FileUtil.h"
#include "tool/ToolCommand.h"
#include "tool/ToolReport.h"
#include "tv/Cp437.h"

static const char *const DumpUsage = "usage: vexlo-tool dump FILE\n  prints the design of a unit as text\n";

static int runDump(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fputs(DumpUsage, stderr);
    return 2;
  }
  InstallToolReports();
  InstallDesignHooks();
  if (!ReadVxlCodeFile(DefaultExt(args[0], ".PAS"))) return 1;
  // Line by line: the dump's own line ends stay line ends.
  const std::string dump = DumpDesign();
  std::string text;
  size_t pos = 0;
  while (pos < dump.size()) {
    size_t nl = dump.find('\n', pos);
    if (nl == std::string::npos) nl = dump.size();
    text += Cp437ToUtf8(dump.substr(pos, nl - pos)) + "\n";
    pos = nl + 1;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return ToolExitCode();
}

static ToolCommandRegistrar reg({"dump", "print the design of a unit as text: dump FILE", runDump,
                                 DumpUsage});
