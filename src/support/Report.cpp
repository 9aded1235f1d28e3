#include "support/Report.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace console {
void ShowError(const std::string &text, Word) { std::printf("\a%s\n", text.c_str()); std::fflush(stdout); }
void ShowWarning(const std::string &text, Word) { std::printf("\a%s\n", text.c_str()); std::fflush(stdout); }
void ShowMessage(const std::string &text, Word) { std::printf("%s\n", text.c_str()); std::fflush(stdout); }
Word AskYesNo(const std::string &text, Word) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && (line[0] == 'Y' || line[0] == 'y')) return cmYesAnswer;
    if (!line.empty() && (line[0] == 'N' || line[0] == 'n')) return cmNoAnswer;
  }
  return cmNoAnswer;
}
void FatalMessage(const std::string &text, Word helpCtx) {
  ::ShowError(text, helpCtx);
  std::exit(1);
}
void ProgressStart(const std::string &, LongInt) {}
void ProgressStep(LongInt) {}
void ProgressDone() {}
void DelayProc(Word) {}
void IdleProc() {}
} // namespace console

TReportProc ShowError = console::ShowError;
TReportProc ShowWarning = console::ShowWarning;
TReportProc ShowMessage = console::ShowMessage;
TAskProc AskYesNo = console::AskYesNo;
TReportProc FatalMessage = console::FatalMessage;
TProgressStartProc ProgressStart = console::ProgressStart;
TProgressStepProc ProgressStep = console::ProgressStep;
TProgressDoneProc ProgressDone = console::ProgressDone;
TDelayProc DelayProc = console::DelayProc;
TIdleProc IdleProc = console::IdleProc;

void ResetReportRoutines() {
  ShowError = console::ShowError;
  ShowWarning = console::ShowWarning;
  ShowMessage = console::ShowMessage;
  AskYesNo = console::AskYesNo;
  FatalMessage = console::FatalMessage;
  ProgressStart = console::ProgressStart;
  ProgressStep = console::ProgressStep;
  ProgressDone = console::ProgressDone;
  DelayProc = console::DelayProc;
  IdleProc = console::IdleProc;
}
