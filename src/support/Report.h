#pragma once
// Error reporting and the log.
//
// The replaceable report routines: everything in Vexlo (and in the support
// library that generated programs share) reports through these pointers.
// They start as console routines; the dialog layer swaps in message boxes
// with InstallDialogHooks() and falls back to the console routines (kept
// callable in namespace console) while no application object exists.
//
// The log: InitKXError opens it for appending; WriteLogLine adds dated lines
// that reach the file at once; an error report leaves a stack dump of its
// callers; the program's end leaves either the normal closing lines or, on a
// crash, the fatal-end lines with the error address and a stack dump.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tv/Types.h"

constexpr Word cmCancelAnswer = 11; // cmCancel
constexpr Word cmYesAnswer = 12;    // cmYes
constexpr Word cmNoAnswer = 13;     // cmNo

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
void ShowError(const std::string &text, Word helpCtx);   // bell, text, "Error: " log line, stack dump
void ShowWarning(const std::string &text, Word helpCtx); // bell, text, "Warning: " log line
void ShowMessage(const std::string &text, Word helpCtx); // text
// Text, then lines from standard input until one starts with Y or N (either
// case): cmYes or cmNo. End of input answers cmCancel, so that a question
// nobody can answer never counts as consent to lose work.
Word AskYesNo(const std::string &text, Word helpCtx);
void FatalMessage(const std::string &text, Word helpCtx); // ShowError, then exit code 1
void ProgressStart(const std::string &title, LongInt total);
void ProgressStep(LongInt count);
void ProgressDone();
void DelayProc(Word milliseconds); // waits, calling IdleProc meanwhile
void IdleProc();
// Where console AskYesNo reads its answers (standard input unless a test
// points it elsewhere; nullptr restores standard input).
void SetAnswerInput(std::FILE *in);
} // namespace console

// Puts every routine back to its console implementation (tests use this).
void ResetReportRoutines();

// When on (the default), error and warning reports ring the bell first.
extern bool BeepOnError;

// --- I/O results -------------------------------------------------------
// File code records the outcome of an operation as a pending I/O result in
// the DOS numbering (2 file not found, 5 access denied, 101 disk full, ...);
// CheckIOError right after the operation takes it and reports it.
void SetIOResult(Word code);
// Records the DOS code for a POSIX errno value (writing: an EIO happened
// while writing, which is a write error rather than a read error).
// The code of an errno value comes from DosErrorCode (tv/DosErrors.h).
void SetIOResultFromErrno(int errnum, bool writing = false);
Word IOResult(); // takes the pending result and clears it
// The last I/O result CheckIOError looked at (0 = none).
extern Word LastIOError;
// Takes the pending I/O result into LastIOError; 0 gives false, anything
// else is reported through ShowError with helpCtx and gives true.
bool CheckIOError(const std::string &fileName, Word helpCtx);
// The message CheckIOError shows for a code.
std::string IOErrorText(Word code, const std::string &fileName);

// Numbered texts. While a string list is loaded this points at its lookup
// (number -> text, "" when missing); the string-list loader sets it and
// clears it again. nullptr means the built-in English texts are used.
using TNumberedTextProc = std::string (*)(Word number);
extern TNumberedTextProc NumberedText;

// --- The log -----------------------------------------------------------
// Opens the log for appending (creating it), writes an empty line and the
// start line, and installs the end-of-program handlers: the normal end
// lines at exit, the fatal-end lines on a crash signal. A log that cannot be
// opened is not reported; logging then does nothing.
void InitKXError(const std::string &logFileName);
// Writes the normal end lines and closes the log. The exit handler calls it
// too, so calling it explicitly at the end of main is optional.
void DoneKXError();
bool LogIsOpen();
// One dated line "YYYY-MM-DD HH:MM:SS  text", on disk at once.
void WriteLogLine(const std::string &text);
// One line without date (the program's identification line at start-up).
void WriteLogText(const std::string &text);

// Start-up debug switches (/D<n> on the command line). Bit 0: the source
// reader writes trace lines to the log.
extern Word DebugFlags;
constexpr Word DebugReaderTrace = 0x0001;

// Set by InitKXError; nullptr before. The report routines test them.
// LogStackDump writes the dated header and one line per caller of the
// routine that calls it (that routine's own frame is skipped); errorAddr,
// when not null, is written first.
using TLogStackDumpProc = void (*)(const void *errorAddr);
extern TLogStackDumpProc LogStackDump;
// Writes the fatal-end lines (error code, error address, memory, stack dump).
using TLogFatalErrorProc = void (*)(int exitCode, const void *errorAddr);
extern TLogFatalErrorProc LogFatalError;

// Called on a crash before the fatal message is printed; the terminal driver
// points it at a routine that puts the terminal back into its normal mode.
extern void (*FatalCleanupProc)();

// "SSSS:OOOO" for a code address, as the stack dump writes it.
std::string CodeAddressText(const void *addr);

// Available memory in bytes, the "MemAvail" of the log lines.
int64_t MemAvail();
