/*
 * Sends the designer's error, warning and message reports to standard error as UTF-8 lines and
 * counts them. Questions are printed the same way and answered with cmNoAnswer. ToolExitCode turns
 * the count into the exit code.
 */
#include "tool/ToolReport.h"

#include <cstdio>

#include "support/Report.h"
#include "tv/Cp437.h"

namespace {
int reportCount = 0;

void Report(const std::string &text, Word) {
  ++reportCount;
  std::string line = Cp437ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

Word Ask(const std::string &text, Word helpCtx) {
  Report(text, helpCtx);
  return cmNoAnswer;
}
} // namespace

void InstallToolReports() {
  ShowError = Report;
  ShowWarning = Report;
  ShowMessage = Report;
  AskYesNo = Ask;
  reportCount = 0;
}

int ToolReportCount() { return reportCount; }
int ToolExitCode() { return reportCount == 0 ? 0 : 1; }
