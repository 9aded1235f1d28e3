// vexlo-tool helpc SOURCE: compiles a help source into the unit and the
// help file beside it, as the designer's "Compile" does.
#include <cstdio>

#include "help/HelpCompiler.h"
#include "support/Report.h"
#include "tool/ReadableText.h"
#include "tool/ToolCommand.h"

namespace {

// The compiler's messages end in CR LF; on a terminal they end in a line feed.
void PrintToStderr(const std::string &text, Word) {
  std::string line = text;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.pop_back();
  std::fprintf(stderr, "%s\n", ReadableUtf8(line).c_str());
}

const char *const HelpcUsage = "usage: vexlo-tool helpc SOURCE\n"
                               "  writes SOURCE's help file (.HLP) and constants unit (.PAS) beside it\n";

int RunHelpc(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fputs(HelpcUsage, stderr);
    return 1;
  }
  TReportProc savedError = ShowError, savedWarning = ShowWarning;
  ShowError = PrintToStderr;
  ShowWarning = PrintToStderr;
  THelpCompileResult result = CompileHelpFile(args[0]);
  ShowError = savedError;
  ShowWarning = savedWarning;
  return result.Errors == 0 ? 0 : 1;
}

ToolCommandRegistrar reg({"helpc", "compile a help source into a help file and a constants unit", RunHelpc,
                          HelpcUsage});

} // namespace
