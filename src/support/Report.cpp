#include "support/Report.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <ucontext.h>
#include <unistd.h>

#include "support/StrUtil.h"
#include "tv/DosErrors.h"
#include "tv/FormatStr.h"
#include "tv/terminal/FatalSignals.h"

// ---------------------------------------------------------------------------
// Console output

namespace {
std::FILE *answerInput = nullptr;

// Console text goes to standard output. A failed write is not allowed to
// end the program: the console routines also run inside the designer, and
// stopping there would lose the user's unsaved design.
void consoleWrite(const std::string &text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    std::clearerr(stdout);
}

void bell() {
  if (BeepOnError) consoleWrite("\a");
}

struct ConsoleProgress {
  std::string title; // empty: no progress running
  LongInt total = 1;
  LongInt lastCount = 0;
} progress;
} // namespace

bool BeepOnError = true;

namespace console {
void SetAnswerInput(std::FILE *in) { answerInput = in; }

void ShowError(const std::string &text, Word) {
  bell();
  consoleWrite(text + "\n");
  WriteLogLine("Error: " + text);
  if (LogStackDump) LogStackDump(nullptr);
  // Keeps this frame on the stack during the dump (no tail call), so the
  // dump can skip it and start at the caller.
  asm volatile("" ::: "memory");
}

void ShowWarning(const std::string &text, Word) {
  bell();
  consoleWrite(text + "\n");
  WriteLogLine("Warning: " + text);
}

void ShowMessage(const std::string &text, Word) { consoleWrite(text + "\n"); }

Word AskYesNo(const std::string &text, Word) {
  consoleWrite(text + "\n");
  std::FILE *in = answerInput ? answerInput : stdin;
  std::string line;
  for (int c;;) {
    c = std::fgetc(in);
    if (c == EOF) return cmCancelAnswer;
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    char first = line.empty() ? ' ' : UpCase(line[0]);
    if (first == 'Y') return cmYesAnswer;
    if (first == 'N') return cmNoAnswer;
    line.clear();
  }
}

void FatalMessage(const std::string &text, Word helpCtx) {
  ::ShowError(text, helpCtx);
  std::exit(1);
}

void ProgressStart(const std::string &title, LongInt total) {
  progress.title = title;
  progress.total = total < 1 ? 1 : total;
  progress.lastCount = 0;
  consoleWrite(title + " 0%\n");
}

void ProgressStep(LongInt count) {
  if (progress.title.empty()) return;
  if (count >= progress.total) {
    consoleWrite("\r" + progress.title + " 100%\n");
    return;
  }
  LongInt step = static_cast<LongInt>(progress.total * 0.025 + 0.5);
  if (count - progress.lastCount < step) return;
  consoleWrite("\r" + progress.title + " " + IntToStr(static_cast<int64_t>(count) * 100 / progress.total) +
               "%\n");
  progress.lastCount = count;
}

void ProgressDone() { progress.title.clear(); }

void DelayProc(Word milliseconds) {
  timespec start{}, now{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  const timespec slice{0, 1000000};
  for (;;) {
    ::IdleProc();
    clock_gettime(CLOCK_MONOTONIC, &now);
    int64_t elapsed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (elapsed >= milliseconds) return;
    nanosleep(&slice, nullptr);
  }
}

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

// ---------------------------------------------------------------------------
// I/O results

namespace {
Word pendingIOResult = 0;
}

Word LastIOError = 0;
TNumberedTextProc NumberedText = nullptr;

void SetIOResult(Word code) { pendingIOResult = code; }
void SetIOResultFromErrno(int errnum, bool writing) { pendingIOResult = DosErrorCode(errnum, writing); }

Word IOResult() {
  Word r = pendingIOResult;
  pendingIOResult = 0;
  return r;
}

std::string IOErrorText(Word code, const std::string &name) {
  const TFormatArg c(code), n(name);
  auto text = [&](Word number, const std::string &builtIn, const TFormatArgs &args) {
    if (NumberedText) {
      std::string s = NumberedText(number);
      if (!s.empty()) return FormatStr(s, args);
    }
    return builtIn;
  };
  switch (code) {
  case 2:
  case 3:
    return text(1902, "File " + name + " not found.", {c, n});
  case 4:
    return text(1903, "Too many open files.", {});
  case 5:
    return text(1904, "File " + name + " is read-only.", {c, n});
  case 100:
    return text(1905, "Disk read error.", {});
  case 101:
    return text(1906, "Disk write error or disk full.", {});
  case 103:
    return text(1913, "File " + name + " not open or disk not formatted.", {n});
  case 150:
    return text(1908, "Disk is write-protected.", {});
  case 152:
    return text(1909, "Drive not ready.", {});
  case 159:
    return text(1910, "Printer out of paper", {});
  case 162:
    return text(1911, "Hardware failure.", {});
  default:
    return text(1912, "Internal error. " + name, {c});
  }
}

bool CheckIOError(const std::string &fileName, Word helpCtx) {
  LastIOError = IOResult();
  if (LastIOError == 0) return false;
  ShowError(IOErrorText(LastIOError, fileName), helpCtx);
  return true;
}

// ---------------------------------------------------------------------------
// The log
//
// The log is a plain file descriptor opened for appending: each line goes to
// the kernel with one write(), so it survives a crash of the program, and
// the crash handler can write without the C library's buffers or locks.

namespace {
int logFd = -1;
bool handlersInstalled = false;

void logWrite(const char *data, size_t size) {
  while (logFd >= 0 && size > 0) {
    ssize_t n = ::write(logFd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// Date and time into a caller's buffer, without allocating (also used while
// handling a crash).
void formatNow(char *date, size_t dateSize, char *time, size_t timeSize) {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::snprintf(date, dateSize, "%d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  std::snprintf(time, timeSize, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void logDatedLine(const char *text) {
  char date[32], time[32], line[600];
  formatNow(date, sizeof date, time, sizeof time);
  int n = std::snprintf(line, sizeof line, "%s %s  %s\r\n", date, time, text);
  if (n > 0) logWrite(line, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1);
}

// --- Code addresses as segment:offset ---------------------------------------
//
// The stack dump writes each address as two groups of four hexadecimal
// digits, SSSS:OOOO. The pair stands for an address relative to the module
// (the program or a shared library) that holds the code:
//   SSSS = module index * 0x1000 + (relative address >> 16)
//   OOOO = relative address & 0xFFFF
// Module index 0 is the program itself; the others follow the dynamic
// linker's load order (the order of dl_iterate_phdr, as `ldd` lists them).
// To map a line back, take relative = ((SSSS & 0x0FFF) << 16) | OOOO and ask
//   addr2line -f -C -e build/bin/vexlo 0x<relative>
// (for index 0; for a library, the library's file). Caller lines hold return
// addresses, which point just after the call: subtract 1 to land on the
// calling line. An address in no known module is written with segment FFFF.

struct Module {
  uintptr_t start, end, base;
};
Module modules[64];
int moduleCount = 0;

int collectModule(dl_phdr_info *info, size_t, void *) {
  if (moduleCount >= 64) return 1;
  uintptr_t lo = UINTPTR_MAX, hi = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) &ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    lo = ph.p_vaddr < lo ? ph.p_vaddr : lo;
    hi = ph.p_vaddr + ph.p_memsz > hi ? ph.p_vaddr + ph.p_memsz : hi;
  }
  if (lo < hi)
    modules[moduleCount++] = {info->dlpi_addr + lo, info->dlpi_addr + hi, info->dlpi_addr};
  else
    modules[moduleCount++] = {0, 0, 0}; // keeps the indexes in load order
  return 0;
}

void snapshotModules() {
  moduleCount = 0;
  dl_iterate_phdr(collectModule, nullptr);
}

void codeAddress(const void *addr, unsigned &segment, unsigned &offset) {
  uintptr_t a = reinterpret_cast<uintptr_t>(addr);
  for (int i = 0; i < moduleCount; ++i) {
    if (a >= modules[i].start && a < modules[i].end) {
      uintptr_t rel = a - modules[i].base;
      segment = static_cast<unsigned>(i) * 0x1000u + static_cast<unsigned>((rel >> 16) & 0x0FFF);
      offset = static_cast<unsigned>(rel & 0xFFFF);
      return;
    }
  }
  segment = 0xFFFF;
  offset = static_cast<unsigned>(a & 0xFFFF);
}

void formatCodeAddress(const void *addr, char *buf, size_t size) {
  unsigned segment, offset;
  codeAddress(addr, segment, offset);
  std::snprintf(buf, size, "%04X:%04X", segment & 0xFFFF, offset);
}

void dumpFrames(void *const *frames, int count) {
  logDatedLine("**Stack dump. Callers shown only**");
  for (int i = 0; i < count; ++i) {
    if (!frames[i]) break;
    char addr[16], line[32];
    formatCodeAddress(frames[i], addr, sizeof addr);
    int n = std::snprintf(line, sizeof line, "  %s\r\n", addr);
    logWrite(line, static_cast<size_t>(n));
  }
}

// The callers of the routine that called LogStackDump: frame 0 is this
// function, frame 1 the reporting routine, frame 2 onwards its callers.
__attribute__((noinline)) void logStackDumpImpl(const void *errorAddr) {
  if (logFd < 0) return;
  void *frames[66];
  int count = backtrace(frames, 66);
  snapshotModules(); // a library may have been loaded since the last dump
  int first = 2;
  if (errorAddr) {
    // The error address stands first, then the callers.
    frames[first - 1] = const_cast<void *>(errorAddr);
    --first;
  }
  if (count > first)
    dumpFrames(frames + first, count - first);
  else
    dumpFrames(frames, 0);
  asm volatile("" ::: "memory");
}

int64_t memAvailRaw() {
  // MemAvailable of /proc/meminfo, read without the C library's streams.
  int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buf[2048];
    ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n > 0) {
      buf[n] = 0;
      if (const char *p = std::strstr(buf, "MemAvailable:")) {
        p += std::strlen("MemAvailable:");
        while (*p == ' ')
          ++p;
        int64_t kb = 0;
        while (*p >= '0' && *p <= '9')
          kb = kb * 10 + (*p++ - '0');
        return kb * 1024;
      }
    }
  }
  long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<int64_t>(pages) * size : 0;
}

void logFatalErrorImpl(int exitCode, const void *errorAddr) {
  if (logFd < 0) return;
  char date[32], time[32], addr[16], line[160];
  formatNow(date, sizeof date, time, sizeof time);
  formatCodeAddress(errorAddr, addr, sizeof addr);
  int n = std::snprintf(line, sizeof line, "%s  %s  Errorcode = %d  Erroraddr = %s\r\n", date, time, exitCode,
                        addr);
  logWrite(line, static_cast<size_t>(n));
  long long mem = static_cast<long long>(memAvailRaw());
  // There is no single largest free block to report: both lines give the
  // memory the system can still hand out.
  n = std::snprintf(line, sizeof line, "MaxAvail = %lld\r\nMemAvail = %lld\r\n", mem, mem);
  logWrite(line, static_cast<size_t>(n));

  // The stack from the error address outwards. Inside a signal handler the
  // trace starts with the handler's own frames; the interrupted code's
  // frame carries the error address itself.
  void *frames[72];
  int count = backtrace(frames, 72);
  int first = -1;
  for (int i = 0; i < count; ++i)
    if (frames[i] == errorAddr) {
      first = i;
      break;
    }
  if (first >= 0) {
    dumpFrames(frames + first, count - first);
  } else {
    // Not found (no unwind information for the signal frame): the error
    // address, then everything below this routine.
    frames[0] = const_cast<void *>(errorAddr);
    dumpFrames(frames, count);
  }
  fsync(logFd); // everything on disk before anything else can go wrong
}

// --- End of program ----------------------------------------------------------

const void *interruptedAddress(siginfo_t *info, void *context) {
  auto *uc = static_cast<ucontext_t *>(context);
#if defined(__x86_64__)
  return reinterpret_cast<const void *>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
  return reinterpret_cast<const void *>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
  return reinterpret_cast<const void *>(uc->uc_mcontext.pc);
#else
  (void)uc;
  return info->si_addr;
#endif
}

// A crash: the fatal-end lines and the fatal message; the signal then goes
// on to whoever handled it before (the default action, or a sanitizer's
// report), so the program still ends as the system expects. A signal sent
// to end the program (TERM, HUP, QUIT) is no crash and writes nothing.
void fatalSignalHandler(int sig, siginfo_t *info, void *context) {
  if (sig != SIGSEGV && sig != SIGBUS && sig != SIGFPE && sig != SIGILL && sig != SIGABRT) return;
  int exitCode = 128 + sig; // the shell's exit status for a signal
  if (LogFatalError) LogFatalError(exitCode, interruptedAddress(info, context));
  if (FatalCleanupProc) FatalCleanupProc();
  char msg[64];
  int n = std::snprintf(msg, sizeof msg, "Fatal error. Errorcode: %d\n", exitCode);
  if (::write(STDOUT_FILENO, msg, static_cast<size_t>(n)) < 0) {
  }
  if (logFd >= 0) ::close(logFd);
  logFd = -1;
}

void exitHandler() {
  pendingIOResult = 0;
  DoneKXError();
}

void installHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  std::atexit(exitHandler);
  AddFatalSignalHandler(fatalSignalHandler);
  // The first backtrace() loads the unwinder; do it now rather than in a crash.
  void *frames[2];
  backtrace(frames, 2);
}
} // namespace

Word DebugFlags = 0;
TLogStackDumpProc LogStackDump = nullptr;
TLogFatalErrorProc LogFatalError = nullptr;
void (*FatalCleanupProc)() = nullptr;

void InitKXError(const std::string &logFileName) {
  if (logFd >= 0) DoneKXError();
  logFd = ::open(logFileName.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  LogStackDump = logStackDumpImpl;
  LogFatalError = logFatalErrorImpl;
  snapshotModules();
  installHandlers();
  if (logFd < 0) return;
  char date[32], time[32], line[80];
  formatNow(date, sizeof date, time, sizeof time);
  int n = std::snprintf(line, sizeof line, "\r\n** Program started on %s at %s **\r\n", date, time);
  logWrite(line, static_cast<size_t>(n));
}

void DoneKXError() {
  if (logFd < 0) return;
  WriteLogLine("MemAvail when program ended: " + IntToStr(MemAvail()));
  char date[32], time[32];
  formatNow(date, sizeof date, time, sizeof time);
  WriteLogText(std::string("Program ended on ") + date + " at " + time);
  ::close(logFd);
  logFd = -1;
}

bool LogIsOpen() { return logFd >= 0; }

void WriteLogLine(const std::string &text) {
  if (logFd < 0) return;
  pendingIOResult = 0;
  char date[32], time[32];
  formatNow(date, sizeof date, time, sizeof time);
  std::string line = std::string(date) + " " + time + "  " + text + "\r\n";
  logWrite(line.data(), line.size());
}

void WriteLogText(const std::string &text) {
  if (logFd < 0) return;
  std::string line = text + "\r\n";
  logWrite(line.data(), line.size());
}

std::string CodeAddressText(const void *addr) {
  if (moduleCount == 0) snapshotModules();
  char buf[16];
  formatCodeAddress(addr, buf, sizeof buf);
  return buf;
}

int64_t MemAvail() { return memAvailRaw(); }
