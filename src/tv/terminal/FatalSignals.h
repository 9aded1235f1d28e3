#pragma once
// The one place that catches the signals that end a program (a crash, an
// abort, a kill, the terminal hanging up). Several parts want a word before
// the end — the terminal driver gives the terminal back, the error log
// writes its crash report — so each adds a handler here. On a fatal signal
// the handlers run newest first, each once: a second signal during them
// (a fault inside a handler) skips the rest. Then the actions installed
// before the first handler was added are back in place and the signal goes
// on to them, so the program ends as the system (or a sanitizer) expects.
#include <csignal>

using TFatalSignalHandler = void (*)(int sig, siginfo_t *info, void *context);

// The signals handled: SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM,
// SIGHUP, SIGQUIT.
bool IsFatalSignal(int sig);

// Adds a handler (once; adding it again changes nothing). The first one
// installs the catching handler, on an alternate stack so that a stack
// overflow is still caught.
void AddFatalSignalHandler(TFatalSignalHandler handler);
// Removes a handler; when none is left, the actions installed before are
// restored.
void RemoveFatalSignalHandler(TFatalSignalHandler handler);
