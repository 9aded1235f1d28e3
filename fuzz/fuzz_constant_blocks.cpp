// Feeds any text to the readers of the constant stage's blocks (user
// commands, the help section, the hsXXXX/idXXXX constants) the way the
// source reader dispatches them: at every marker word. No input may make
// them crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "commands/Commands.h"
#include "commands/Constants.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/TextSource.h"
#include "support/Report.h"
#include "support/StrUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  ShowError = [](const std::string &, Word) {};
  ShowWarning = [](const std::string &, Word) {};
  FatalMessage = [](const std::string &, Word) {};
  ResetCommands();
  ResetConstants();
  ThcCollection helpCtxs;

  AssignScannerInput(
      std::make_unique<TStringTextSource>(std::string(reinterpret_cast<const char *>(data), size)));
  ScanLineNo = 0;
  for (Integer token = NextToken(); token != tkEndOfInput; token = NextToken()) {
    if (token != tkDirectiveOpen || NextToken() != tkIdentifier) continue;
    if (yytext == "HELP") {
      helpCtxs.ReadHelpSection();
    } else if (TConstantCollection *constants = ConstantCollectionOf(yytext)) {
      constants->ReadConstants();
    } else if (yytext == "DEMO") {
      ReadAppConst();
    }
  }
  CloseScanner();

  // What was read writes again.
  TCodeWriter out;
  WriteCommandBlock(out, "Demo");
  helpCtxs.WriteHelpSection(out, [](Word, const std::string &) {});
  WriteConstantBlocks(out);
  ResetReportRoutines();
  return 0;
}
