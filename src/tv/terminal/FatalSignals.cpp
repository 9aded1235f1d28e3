/*
 * Keeps up to eight handlers in a fixed table and runs them when one of eight fatal signals
 * arrives. Adding the first handler saves each signal's previous action and installs one
 * SA_SIGINFO action on an alternate stack; removing the last one puts the saved actions back. On a
 * signal, the handlers run newest first behind a guard flag, the saved actions are restored, and
 * the signal is then passed on to them. Handlers that do not fit in the table are dropped without
 * notice.
 */
#include "tv/terminal/FatalSignals.h"

#include <cstddef>

namespace {
constexpr int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP, SIGQUIT};
constexpr size_t SignalCount = sizeof Signals / sizeof Signals[0];
constexpr size_t MaxHandlers = 8;

// Saved actions, indexed like Signals; RestorePrevious writes these back.
struct sigaction Previous[SignalCount];
TFatalSignalHandler Handlers[MaxHandlers];
// sig_atomic_t and volatile because the signal handler reads it while the main code may be
// changing it.
volatile sig_atomic_t HandlerCount = 0;
// Set on the first entry and never cleared, so a signal that arrives during or after the handlers
// skips straight to passing the signal on.
volatile sig_atomic_t Handling = 0;
bool Installed = false;
alignas(16) char AlternateStack[64 * 1024];

void RestorePrevious() {
  for (size_t i = 0; i < SignalCount; ++i)
    sigaction(Signals[i], &Previous[i], nullptr);
  Installed = false;
}

void OnFatalSignal(int sig, siginfo_t *info, void *context) {
  if (!Handling) {
    Handling = 1;
    // Walks from the top of the table down, so the handler added last runs first.
    for (sig_atomic_t i = HandlerCount; i > 0; --i)
      Handlers[i - 1](sig, info, context);
  }
  RestorePrevious();
  // A fault of the processor repeats when this returns and reaches the
  // previous action with its real address; any other signal (sent by a
  // process, an abort, the kernel's hang-up) is raised again.
  bool processorFault =
      (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) && info && info->si_code > 0;
  // The action just restored takes the raised signal; while this handler runs, the signal itself
  // is blocked, so it is delivered when the handler returns.
  if (!processorFault) raise(sig);
}

void Install() {
  stack_t current{};
  // Installs the private stack only when no alternate stack is set up, so an existing one stays in
  // use.
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t ss{};
    ss.ss_sp = AlternateStack;
    ss.ss_size = sizeof AlternateStack;
    sigaltstack(&ss, nullptr);
  }
  struct sigaction sa {};
  sa.sa_sigaction = OnFatalSignal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  for (size_t i = 0; i < SignalCount; ++i)
    sigaction(Signals[i], &sa, &Previous[i]);
  Installed = true;
}
} // namespace

bool IsFatalSignal(int sig) {
  for (int s : Signals)
    if (s == sig) return true;
  return false;
}

void AddFatalSignalHandler(TFatalSignalHandler handler) {
  for (sig_atomic_t i = 0; i < HandlerCount; ++i)
    if (Handlers[i] == handler) return;
  // With the table full, the new handler is ignored.
  if (HandlerCount == sig_atomic_t(MaxHandlers)) return;
  Handlers[HandlerCount] = handler;
  HandlerCount = HandlerCount + 1;
  if (!Installed) Install();
}

void RemoveFatalSignalHandler(TFatalSignalHandler handler) {
  sig_atomic_t count = HandlerCount;
  for (sig_atomic_t i = 0; i < count; ++i)
    if (Handlers[i] == handler) {
      // Shifts the later entries down one slot so that the order in which handlers were added is
      // kept.
      for (sig_atomic_t j = i; j + 1 < count; ++j)
        Handlers[j] = Handlers[j + 1];
      HandlerCount = count - 1;
      break;
    }
  if (HandlerCount == 0 && Installed) RestorePrevious();
}
