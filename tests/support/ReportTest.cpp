/*
 * Exercises the reporting layer. ShowError and ShowWarning are replaceable routines. A dated log
 * file is opened by InitKXError and closed by DoneKXError. Errors add stack dumps with
 * module-relative code addresses. End lines are written on fatal messages, crashes and normal
 * exit. The file also covers I/O error messages with optional numbered texts, the errno-to-DOS
 * code mapping, and the console forms of AskYesNo, progress and delay. The ReportTest fixture
 * gives each test a scratch log path and afterwards restores all the global state the routines
 * share.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <regex>
#include <sys/wait.h>
#include <vector>

#include "TestFiles.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/DosErrors.h"

namespace {
// Holds the text last passed to a replaced ShowError; it is global because the routine it replaces
// is a plain function with no state of its own.
std::string lastText;
void capture(const std::string &text, Word) { lastText = text; }

// Splits the log at CR LF, the line end the log writer must use. A final piece without CR LF is
// kept with a "<no CR LF>" marker, so a missing line end makes the equality and regex checks fail
// instead of passing silently.
std::vector<std::string> logLines(const std::string &path) {
  std::string all = readFile(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(all.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Dates are YYYY-MM-DD and times HH:MM:SS, the same forms DateStr and TimeStr produce in
// StrUtilTest.
const std::string dateRe = R"(\d{4}-\d{2}-\d{2})";
const std::string timeRe = R"(\d{2}:\d{2}:\d{2})";
// The header InitKXError writes as a log's second line, after an empty one.
const std::regex startLine("\\*\\* Program started on " + dateRe + " at " + timeRe + " \\*\\*");
// Dated log lines put two blanks between the time and the text.
const std::regex memEndLine(dateRe + " " + timeRe + "  MemAvail when program ended: \\d+");
const std::regex endLine("Program ended on " + dateRe + " at " + timeRe);
const std::regex dumpHeader(dateRe + " " + timeRe + "  \\*\\*Stack dump\\. Callers shown only\\*\\*");
// One caller in a stack dump: two leading blanks, then a segment:offset pair of four upper-case
// hex digits each.
const std::regex dumpLine("  [0-9A-F]{4}:[0-9A-F]{4}");

// regex_match needs the whole line to match, so extra text before or after makes the check fail.
bool matches(const std::string &s, const std::regex &re) { return std::regex_match(s, re); }

// Child processes that end by a signal, or (under a sanitizer, which reports
// the signal itself) with a non-zero exit code.
bool endedAbnormally(int status) {
  return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
}

class ReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.ok());
    log = dir / "TEST.LOG";
    // Beeping is on by default here, so the tests can see the bell character written before each
    // error and warning.
    BeepOnError = true;
  }
  // Closes the log, restores the default report routines, drops numbered texts and returns to the
  // normal answer input. Reading IOResult clears any pending I/O code. After this the next test
  // starts from the defaults.
  void TearDown() override {
    DoneKXError();
    ResetReportRoutines();
    NumberedText = nullptr;
    console::SetAnswerInput(nullptr);
    IOResult();
  }
  ScratchDir dir;
  std::string log;
};
} // namespace

// ShowError is a routine pointer, and ResetReportRoutines must put back exactly
// console::ShowError, which is compared by address.
TEST(Report, RoutinesAreReplaceable) {
  ShowError = capture;
  ShowError("boom", 0);
  EXPECT_EQ(lastText, "boom");
  ResetReportRoutines();
  EXPECT_EQ(ShowError, &console::ShowError);
}

TEST_F(ReportTest, LogOpensAppendsAndEndsWithTwoLines) {
  EXPECT_FALSE(LogIsOpen());
  WriteLogLine("not logged"); // before the log is open: nothing
  InitKXError(log);
  EXPECT_TRUE(LogIsOpen());
  WriteLogText("This is the protected mode Vexlo 1.31 / release a");
  WriteLogLine("first run");
  // Each dated line is in the file at once.
  std::vector<std::string> lines = logLines(log);
  // Four lines: the empty separator, the start header, the undated WriteLogText line and the dated
  // WriteLogLine line.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_TRUE(matches(lines[1], startLine)) << lines[1];
  EXPECT_EQ(lines[2], "This is the protected mode Vexlo 1.31 / release a");
  EXPECT_TRUE(matches(lines[3], std::regex(dateRe + " " + timeRe + "  first run"))) << lines[3];
  DoneKXError();
  EXPECT_FALSE(LogIsOpen());

  // The second run starts below the first run's end lines.
  InitKXError(log);
  DoneKXError();
  DoneKXError(); // closing twice writes nothing more
  lines = logLines(log);
  // Ten lines: the first run's four, its MemAvail and end lines from DoneKXError, then the second
  // run's empty line and header, and its own two end lines.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(matches(lines[4], memEndLine)) << lines[4];
  EXPECT_TRUE(matches(lines[5], endLine)) << lines[5];
  EXPECT_EQ(lines[6], "");
  EXPECT_TRUE(matches(lines[7], startLine)) << lines[7];
  EXPECT_TRUE(matches(lines[8], memEndLine)) << lines[8];
  EXPECT_TRUE(matches(lines[9], endLine)) << lines[9];
}

// With a log that cannot be opened, log writes are dropped, while warnings still reach stdout with
// the bell set in SetUp.
TEST_F(ReportTest, LogThatCannotOpenIsSilent) {
  testing::internal::CaptureStdout();
  InitKXError(dir / "missing/dir/X.LOG");
  EXPECT_FALSE(LogIsOpen());
  WriteLogLine("nowhere");
  ShowWarning("careful", 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\acareful\n");
}

TEST_F(ReportTest, ErrorLeavesLineAndStackDumpOfCallers) {
  InitKXError(log);
  testing::internal::CaptureStdout();
  ShowError("Something failed.", 5);
  ShowWarning("Look out.", 0);
  BeepOnError = false;
  ShowError("Quiet.", 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\aSomething failed.\n\aLook out.\nQuiet.\n");
  std::vector<std::string> lines = logLines(log);
  ASSERT_GE(lines.size(), 5u);
  // Index 2 is the first line after the empty line and the start header.
  EXPECT_TRUE(matches(lines[2], std::regex(dateRe + " " + timeRe + "  Error: Something failed\\.")))
      << lines[2];
  EXPECT_TRUE(matches(lines[3], dumpHeader)) << lines[3];
  // Skips the caller lines; the first line that is not a caller must be the warning.
  size_t i = 4;
  while (i < lines.size() && matches(lines[i], dumpLine))
    ++i;
  // i above 5 means at least two caller lines, at indices 4 and 5.
  EXPECT_GT(i, 5u) << "expected several caller lines";
  // The first caller is this test, in the program itself: module index 0.
  EXPECT_EQ(lines[4][2], '0') << lines[4];
  ASSERT_LT(i, lines.size());
  EXPECT_TRUE(matches(lines[i], std::regex(dateRe + " " + timeRe + "  Warning: Look out\\."))) << lines[i];
  // A warning has no stack dump.
  ASSERT_LT(i + 1, lines.size());
  // With BeepOnError off the message is still logged as an error; only the bell disappears from
  // stdout.
  EXPECT_TRUE(matches(lines[i + 1], std::regex(dateRe + " " + timeRe + "  Error: Quiet\\."))) << lines[i + 1];
}

// The first hex digit of the segment gives the module, and the remaining digits with the offset
// give the place inside it.
TEST_F(ReportTest, CodeAddressesAreModuleRelative) {
  // Two addresses in one function lie in the same module, close together.
  std::string a = CodeAddressText(reinterpret_cast<const void *>(&CodeAddressText));
  std::string b =
      CodeAddressText(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(&CodeAddressText) + 1));
  ASSERT_TRUE(std::regex_match(a, std::regex("[0-9A-F]{4}:[0-9A-F]{4}"))) << a;
  EXPECT_EQ(a[0], '0'); // the program itself
  unsigned segA, offA, segB, offB;
  std::sscanf(a.c_str(), "%X:%X", &segA, &offA);
  std::sscanf(b.c_str(), "%X:%X", &segB, &offB);
  // Masking the segment with 0xFFF drops the module digit, leaving one number for the place in the
  // module. For example, 0012:FFFF and 0013:0000 become 0x12FFFF and 0x130000, which differ by 1
  // across the segment boundary.
  EXPECT_EQ(((segB & 0xFFF) << 16 | offB) - ((segA & 0xFFF) << 16 | offA), 1u);
  // A function of the C library is in another module.
  EXPECT_NE(CodeAddressText(reinterpret_cast<const void *>(&std::fopen))[0], '0');
}

// FatalMessage runs in a death-test child, which must exit with code 1. The log it leaves has the
// error line, and its last two lines are the MemAvail and end lines.
TEST_F(ReportTest, FatalMessageEndsNormallyWithExitCodeOne) {
  EXPECT_EXIT(
      {
        InitKXError(log);
        FatalMessage("Cannot go on.", 0);
      },
      testing::ExitedWithCode(1), "");
  std::vector<std::string> lines = logLines(log);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_TRUE(matches(lines[2], std::regex(dateRe + " " + timeRe + "  Error: Cannot go on\\."))) << lines[2];
  EXPECT_TRUE(matches(lines[lines.size() - 2], memEndLine)) << lines[lines.size() - 2];
  EXPECT_TRUE(matches(lines.back(), endLine)) << lines.back();
}

TEST_F(ReportTest, CrashWritesFatalEndLines) {
  // The crash runs in a child judged by endedAbnormally, so a sanitizer's non-zero exit also
  // passes.
  EXPECT_EXIT(
      {
        InitKXError(log);
        WriteLogLine("before the crash");
        std::raise(SIGSEGV);
        std::exit(0); // not reached
      },
      endedAbnormally, "");
  std::vector<std::string> lines = logLines(log);
  // At least eight lines: empty, header, the logged line, the error line, MaxAvail, MemAvail, the
  // dump header and one caller.
  ASSERT_GE(lines.size(), 8u);
  // Unlike other dated lines, this one has two blanks between the date and the time.
  EXPECT_TRUE(matches(lines[3], std::regex(dateRe + "  " + timeRe +
                                           "  Errorcode = 139  Erroraddr = [0-9A-F]{4}:[0-9A-F]{4}")))
      << lines[3];
  EXPECT_TRUE(matches(lines[4], std::regex("MaxAvail = \\d+"))) << lines[4];
  EXPECT_TRUE(matches(lines[5], std::regex("MemAvail = \\d+"))) << lines[5];
  EXPECT_TRUE(matches(lines[6], dumpHeader)) << lines[6];
  // The dump starts at the error address.
  EXPECT_EQ(lines[7], "  " + lines[3].substr(lines[3].size() - 9)) << lines[7];
  for (size_t i = 7; i < lines.size(); ++i)
    EXPECT_TRUE(matches(lines[i], dumpLine)) << lines[i];
}

TEST_F(ReportTest, NormalExitWritesEndLines) {
  // Only std::exit is called, with no DoneKXError, yet the log still gets its two end lines at
  // process exit.
  EXPECT_EXIT(
      {
        InitKXError(log);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  std::vector<std::string> lines = logLines(log);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(matches(lines[2], memEndLine));
  EXPECT_TRUE(matches(lines[3], endLine));
}

TEST_F(ReportTest, CheckIOErrorMessages) {
  struct Case {
    Word code;
    const char *builtIn;
    const char *numbered;
  };
  // Codes 2 and 3 give one built-in text, and the unknown codes 17 and 1028 both give the
  // internal-error text. The numbered texts show which arguments each message takes.
  const Case cases[] = {
      {2, "File A.PAS not found.", "1902 2 A.PAS"},
      {3, "File A.PAS not found.", "1902 3 A.PAS"},
      {4, "Too many open files.", "1903"},
      {5, "File A.PAS is read-only.", "1904 5 A.PAS"},
      {100, "Disk read error.", "1905"},
      {101, "Disk write error or disk full.", "1906"},
      {103, "File A.PAS not open or disk not formatted.", "1913 A.PAS"},
      {150, "Disk is write-protected.", "1908"},
      {152, "Drive not ready.", "1909"},
      {159, "Printer out of paper", "1910"},
      {162, "Hardware failure.", "1911"},
      {17, "Internal error. A.PAS", "1912 17"},
      {1028, "Internal error. A.PAS", "1912 1028"},
  };
  ShowError = capture;
  for (const Case &c : cases) {
    lastText.clear();
    SetIOResult(c.code);
    // CheckIOError takes the pending result and stores it in LastIOError. It shows the message and
    // returns true when an error was pending.
    EXPECT_TRUE(CheckIOError("A.PAS", 0));
    EXPECT_EQ(LastIOError, c.code);
    EXPECT_EQ(lastText, c.builtIn);
  }
  // With numbered texts loaded, their texts are formatted with the arguments.
  NumberedText = [](Word n) -> std::string {
    switch (n) {
    case 1902:
    case 1904:
      return IntToStr(n) + " %d %s";
    case 1912:
      return "1912 %d";
    case 1913:
      return "1913 %s";
    default:
      return IntToStr(n);
    }
  };
  for (const Case &c : cases) {
    SetIOResult(c.code);
    EXPECT_TRUE(CheckIOError("A.PAS", 0));
    EXPECT_EQ(lastText, c.numbered);
  }
  // A number missing from the loaded list falls back to the English text.
  NumberedText = [](Word) { return std::string(); };
  SetIOResult(4);
  CheckIOError("A.PAS", 0);
  EXPECT_EQ(lastText, "Too many open files.");

  // No pending result: false, nothing shown, LastIOError 0; reading clears.
  lastText.clear();
  EXPECT_FALSE(CheckIOError("A.PAS", 0));
  EXPECT_EQ(LastIOError, 0);
  EXPECT_EQ(lastText, "");
  SetIOResult(2);
  EXPECT_EQ(IOResult(), 2);
  EXPECT_EQ(IOResult(), 0);
}

TEST(ReportErrno, MapsToDosCodes) {
  struct Case {
    int errnum;
    bool writing;
    Word code;
  };
  // Whether the access is a write changes some answers: EIO gives 100 for reading and 101 for
  // writing. An errno with no listed counterpart becomes 1000 plus the errno, as the EINVAL row
  // shows.
  const Case cases[] = {
      {0, false, 0},       {ENOENT, false, 2},  {ENOTDIR, false, 3}, {ENAMETOOLONG, false, 3},
      {EMFILE, false, 4},  {ENFILE, false, 4},  {EACCES, false, 5},  {EROFS, true, 5},
      {EPERM, false, 5},   {EISDIR, false, 5},  {ENOMEM, false, 8},  {EIO, false, 100},
      {EIO, true, 101},    {ENOSPC, true, 101}, {EFBIG, true, 101},  {EDQUOT, true, 101},
      {EBADF, false, 103}, {ENXIO, false, 152}, {EXDEV, false, 17},  {EINVAL, false, 1000 + EINVAL},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DosErrorCode(c.errnum, c.writing), c.code) << c.errnum;
}

TEST_F(ReportTest, ConsoleAskYesNoWaitsForYOrN) {
  struct Case {
    const char *input;
    Word answer;
  };
  // Only a line whose first character is y or n, in either case, answers. Other lines are skipped,
  // including ones starting with a blank or a word like "maybe", and reaching end of input gives
  // cmCancelAnswer.
  const Case cases[] = {
      {"y\n", cmYesAnswer},       {"Yes please\n", cmYesAnswer},
      {"n\n", cmNoAnswer},        {"\n\nmaybe\nNo\n", cmNoAnswer},
      {"  y\nN\n", cmNoAnswer},   {"", cmCancelAnswer},
      {"what\n", cmCancelAnswer},
  };
  for (const Case &c : cases) {
    // The answers come from a temporary file, rewound so AskYesNo reads from its start.
    std::FILE *in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs(c.input, in);
    std::rewind(in);
    console::SetAnswerInput(in);
    testing::internal::CaptureStdout();
    EXPECT_EQ(AskYesNo("Save changes?", 0), c.answer) << '"' << c.input << '"';
    // The question is printed once, whatever the number of lines read.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save changes?\n");
    std::fclose(in);
  }
}

TEST_F(ReportTest, ConsoleProgress) {
  testing::internal::CaptureStdout();
  ProgressStep(5); // nothing running: nothing shown
  ProgressStart("Writing", 1000);
  for (LongInt i = 1; i <= 60; ++i)
    ProgressStep(i);
  ProgressStep(1000);
  ProgressDone();
  ProgressStep(10);
  ProgressStart("Empty", 0); // a total of 0 counts as 1
  ProgressStep(1);
  ProgressDone();
  // The first line shows 0%, and later updates start with a carriage return. Not every step
  // prints: of steps 1 to 60 only 2% and 5% appear. ProgressDone ends the line, and a step after
  // it prints nothing.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Writing 0%\n\rWriting 2%\n\rWriting 5%\n\rWriting 100%\nEmpty 0%\n\rEmpty 100%\n");
}

TEST_F(ReportTest, DelayCallsIdle) {
  static int idleCalls;
  idleCalls = 0;
  IdleProc = [] { ++idleCalls; };
  // DelayProc calls IdleProc while it waits, so a 5 ms delay must call it at least once.
  DelayProc(5);
  EXPECT_GT(idleCalls, 0);
}
