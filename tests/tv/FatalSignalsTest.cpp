#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "tv/terminal/FatalSignals.h"

namespace {
// What the handlers did, in order, written with write() from the handler.
int Pipe[2];
void Note(char c) {
  ssize_t r = write(Pipe[1], &c, 1);
  (void)r;
}
void First(int, siginfo_t *, void *) { Note('1'); }
void Second(int, siginfo_t *, void *) { Note('2'); }
// A fault inside a handler: the rest is skipped, the program still ends.
void Faulting(int, siginfo_t *, void *) {
  Note('F');
  raise(SIGSEGV);
}
void Previous(int) { Note('P'); }

struct TChildRun {
  int Status;
  std::string Notes;
};
// Runs body in a child process and collects its notes and exit status.
template <class Body> TChildRun InChild(Body body) {
  EXPECT_EQ(pipe(Pipe), 0);
  pid_t pid = fork();
  if (pid == 0) {
    close(Pipe[0]);
    body();
    _exit(0);
  }
  close(Pipe[1]);
  TChildRun run{0, ""};
  char c;
  while (read(Pipe[0], &c, 1) == 1)
    run.Notes += c;
  close(Pipe[0]);
  waitpid(pid, &run.Status, 0);
  return run;
}

bool HandlerIs(int sig, void (*handler)(int)) {
  struct sigaction now {};
  sigaction(sig, nullptr, &now);
  return !(now.sa_flags & SA_SIGINFO) && now.sa_handler == handler;
}

// The action in effect for sig (the default, or a sanitizer's own).
struct sigaction ActionOf(int sig) {
  struct sigaction now {};
  sigaction(sig, nullptr, &now);
  return now;
}

bool SameAction(const struct sigaction &a, const struct sigaction &b) {
  return (a.sa_flags & SA_SIGINFO) == (b.sa_flags & SA_SIGINFO) &&
         ((a.sa_flags & SA_SIGINFO) ? a.sa_sigaction == b.sa_sigaction : a.sa_handler == b.sa_handler);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizerOwnsFaults = true; // AddressSanitizer reports a fault itself
#else
constexpr bool SanitizerOwnsFaults = false;
#endif
} // namespace

TEST(FatalSignals, HandlersRunNewestFirstThenThePreviousAction) {
  TChildRun run = InChild([] {
    signal(SIGTERM, Previous);
    AddFatalSignalHandler(First);
    AddFatalSignalHandler(Second);
    AddFatalSignalHandler(Second); // once only
    raise(SIGTERM);
    Note('E'); // the previous action returned: the program goes on
  });
  EXPECT_EQ(run.Notes, "21PE");
  EXPECT_TRUE(WIFEXITED(run.Status));
}

TEST(FatalSignals, SignalEndsTheProgramAsBefore) {
  TChildRun run = InChild([] {
    AddFatalSignalHandler(First);
    raise(SIGTERM);
    Note('E');
  });
  EXPECT_EQ(run.Notes, "1");
  ASSERT_TRUE(WIFSIGNALED(run.Status));
  EXPECT_EQ(WTERMSIG(run.Status), SIGTERM);
}

TEST(FatalSignals, AFaultInsideAHandlerIsNotHandledAgain) {
  if (SanitizerOwnsFaults) GTEST_SKIP() << "the address sanitizer ends the program at the fault itself";
  TChildRun run = InChild([] {
    AddFatalSignalHandler(First);
    AddFatalSignalHandler(Faulting);
    raise(SIGTERM);
  });
  // The fault came while handling: no handler ran twice, the first one was
  // skipped, and the program ended by a signal.
  EXPECT_EQ(run.Notes, "F");
  EXPECT_TRUE(WIFSIGNALED(run.Status));
}

TEST(FatalSignals, RemovingTheLastHandlerRestoresThePreviousActions) {
  TChildRun run = InChild([] {
    signal(SIGHUP, Previous);
    const struct sigaction faultBefore = ActionOf(SIGSEGV);
    AddFatalSignalHandler(First);
    AddFatalSignalHandler(Second);
    RemoveFatalSignalHandler(First);
    Note(HandlerIs(SIGHUP, Previous) ? 'p' : 'o'); // still ours
    RemoveFatalSignalHandler(Second);
    Note(HandlerIs(SIGHUP, Previous) ? 'p' : 'o');
    Note(SameAction(ActionOf(SIGSEGV), faultBefore) ? 'd' : 'x');
  });
  EXPECT_EQ(run.Notes, "opd");
}
