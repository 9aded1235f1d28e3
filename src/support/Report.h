#pragma once
// The replaceable report routines. Everything in the designer reports
// through these pointers; they start as console routines and the dialog
// layer swaps in message boxes with InstallDialogHooks().
#include <string>

#include "tv/Types.h"

constexpr Word cmYesAnswer = 12; // cmYes
constexpr Word cmNoAnswer = 13;  // cmNo

using TReportProc = void (*)(const std::string &text, Word helpCtx);
using TAskProc = Word (*)(const std::string &text, Word helpCtx);
using TProgressStartProc = void (*)(const std::string &title, LongInt total);
using TProgressStepProc = void (*)(LongInt count);
using TProgressDoneProc = void (*)();
using TDelayProc = void (*)(Word milliseconds);
using TIdleProc = void (*)();

extern TReportProc ShowError;
extern TReportProc ShowWarning;
extern TReportProc ShowMessage;
extern TAskProc AskYesNo;
extern TReportProc FatalMessage;
extern TProgressStartProc ProgressStart;
extern TProgressStepProc ProgressStep;
extern TProgressDoneProc ProgressDone;
extern TDelayProc DelayProc;
extern TIdleProc IdleProc;

// Console implementations, kept callable so the dialog routines can fall
// back to them while no application object exists.
namespace console {
void ShowError(const std::string &text, Word helpCtx);
void ShowWarning(const std::string &text, Word helpCtx);
void ShowMessage(const std::string &text, Word helpCtx);
Word AskYesNo(const std::string &text, Word helpCtx);
void FatalMessage(const std::string &text, Word helpCtx);
void ProgressStart(const std::string &title, LongInt total);
void ProgressStep(LongInt count);
void ProgressDone();
void DelayProc(Word milliseconds);
void IdleProc();
} // namespace console

// Puts every routine back to its console implementation (tests use this).
void ResetReportRoutines();
