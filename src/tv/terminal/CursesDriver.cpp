/*
 * Drives a terminal through ncurses. Open checks that both input and output are terminals, picks
 * wide or ASCII-only output from the locale's codeset, starts curses, sets up colour pairs and
 * signal handlers, and turns mouse reports on; Close undoes these steps. Flush copies the dirty
 * cells of a screen buffer to curses, skips cells that have not changed since they were last
 * shown, and then places the cursor. Input is read raw from the terminal descriptor, fed to a key
 * decoder and taken out as events. Signal handlers only set flags and write to a wake pipe;
 * CheckSignals acts on those flags from normal code.
 */
#include "tv/terminal/CursesDriver.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <ncursesw/curses.h>

#include "tv/Cp437.h"
#include "tv/CtrlBreak.h"
#include "tv/Keys.h"
#include "tv/terminal/FatalSignals.h"
#include "tv/terminal/Glyphs.h"
#include "tv/terminal/KeyDecoder.h"

namespace {
// The driver that holds the terminal now, or null; EmergencyRestore does nothing while it is null
// and clears it, so a second call does nothing either.
TCursesDriver *OpenDriver = nullptr;
// Signal handlers write a byte to the write end so that a poll waiting on the read end in
// ReadInput returns at once.
int WakePipe[2] = {-1, -1};
// Written by signal handlers and consumed by CheckSignals and GetEvent, hence sig_atomic_t.
volatile sig_atomic_t ResizeFlag = 0;
volatile sig_atomic_t ContinueFlag = 0;
volatile sig_atomic_t CtrlCFlag = 0;
struct termios SavedTermios;
bool HaveSavedTermios = false;

// Mouse reports and bracketed paste go on and off together.
const char MouseOnSeq[] = "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
// Turns the modes off in the reverse of the order MouseOnSeq turns them on.
const char MouseOffSeq[] = "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";

void Wake() {
  if (WakePipe[1] >= 0) {
    char c = 0;
    // Open makes the write end non-blocking, so a full pipe drops the byte instead of stopping the
    // handler; a byte already waiting still wakes the poll.
    ssize_t r = write(WakePipe[1], &c, 1);
    (void)r;
  }
}

// The terminal back as it was, from any exit path (signal safe as far as
// ncurses allows).
void EmergencyRestore() {
  if (!OpenDriver) return;
  ssize_t r = write(STDOUT_FILENO, MouseOffSeq, sizeof MouseOffSeq - 1);
  (void)r;
  endwin();
  // The modes saved in Open before curses changed them.
  if (HaveSavedTermios) tcsetattr(STDIN_FILENO, TCSANOW, &SavedTermios);
  OpenDriver = nullptr;
}

// A fatal signal gives the terminal back in its normal mode first; the
// signal then goes on to whoever handled it before (the error log's crash
// report, the default action).
void OnFatalSignal(int, siginfo_t *, void *) { EmergencyRestore(); }

void OnResize(int) {
  ResizeFlag = 1;
  Wake();
}

void OnInterrupt(int) {
  CtrlBreakHit = true;
  CtrlCFlag = 1;
  Wake();
}

// Gives the terminal back, then raises SIGTSTP again with the default action so that the process
// stops; OnContinue installs this handler again.
void OnSuspend(int) {
  if (OpenDriver) {
    ssize_t r = write(STDOUT_FILENO, MouseOffSeq, sizeof MouseOffSeq - 1);
    (void)r;
    endwin();
  }
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
}

void OnContinue(int) {
  // Only sets a flag; the screen is set up again by CheckSignals in normal code.
  signal(SIGTSTP, OnSuspend);
  ContinueFlag = 1;
  Wake();
}

void AtExitRestore() { EmergencyRestore(); }

// The signals the open terminal handles, with the actions they had before,
// which Close puts back.
constexpr int TerminalSignals[] = {SIGWINCH, SIGINT, SIGTSTP, SIGCONT};
// Indexed like TerminalSignals; the flags mark which slots hold an action for RestoreSignals to
// put back.
struct sigaction PreviousTerminal[sizeof TerminalSignals / sizeof TerminalSignals[0]];
bool TerminalSignalsSaved[sizeof TerminalSignals / sizeof TerminalSignals[0]] = {};

void SetSignal(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  // System calls interrupted by these signals are restarted instead of failing with EINTR.
  sa.sa_flags = SA_RESTART;
  sigemptyset(&sa.sa_mask);
  // Only the four terminal signals are handled; for any other signal the loop finds no slot and
  // nothing is installed.
  for (size_t i = 0; i < sizeof TerminalSignals / sizeof TerminalSignals[0]; ++i)
    if (TerminalSignals[i] == sig) {
      // Opened again without a close: the action saved first stays.
      if (TerminalSignalsSaved[i])
        sigaction(sig, &sa, nullptr);
      else
        TerminalSignalsSaved[i] = sigaction(sig, &sa, &PreviousTerminal[i]) == 0;
      return;
    }
}

void RestoreSignals() {
  for (size_t i = 0; i < sizeof TerminalSignals / sizeof TerminalSignals[0]; ++i)
    if (TerminalSignalsSaved[i]) {
      sigaction(TerminalSignals[i], &PreviousTerminal[i], nullptr);
      // Cleared so that a later Open saves the actions in force at that time.
      TerminalSignalsSaved[i] = false;
    }
}

// PC colour number -> curses colour number.
constexpr short PcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A byte for a terminal whose locale has only ASCII.
chtype NarrowGlyph(Byte c) {
  // Printable ASCII passes through. The listed bytes map to curses line and symbol characters,
  // several bytes to each. 0x00 and 0xFF show as a blank, and every other byte as '?'.
  if (c >= 0x20 && c < 0x7F) return c;
  switch (c) {
  case 0xDA:
  case 0xC9:
  case 0xD5:
  case 0xD6:
    return ACS_ULCORNER;
  case 0xBF:
  case 0xBB:
  case 0xB8:
  case 0xB7:
    return ACS_URCORNER;
  case 0xC0:
  case 0xC8:
  case 0xD4:
  case 0xD3:
    return ACS_LLCORNER;
  case 0xD9:
  case 0xBC:
  case 0xBE:
  case 0xBD:
    return ACS_LRCORNER;
  case 0xC4:
  case 0xCD:
    return ACS_HLINE;
  case 0xB3:
  case 0xBA:
    return ACS_VLINE;
  case 0xC3:
  case 0xCC:
  case 0xC6:
  case 0xC7:
    return ACS_LTEE;
  case 0xB4:
  case 0xB9:
  case 0xB5:
  case 0xB6:
    return ACS_RTEE;
  case 0xC2:
  case 0xCB:
  case 0xD1:
  case 0xD2:
    return ACS_TTEE;
  case 0xC1:
  case 0xCA:
  case 0xCF:
  case 0xD0:
    return ACS_BTEE;
  case 0xC5:
  case 0xCE:
  case 0xD7:
  case 0xD8:
    return ACS_PLUS;
  case 0xB0:
  case 0xB1:
  case 0xB2:
    return ACS_CKBOARD;
  case 0xDB:
  case 0xDC:
  case 0xDD:
  case 0xDE:
  case 0xDF:
    return ACS_BLOCK;
  case 0x18:
  case 0x1E:
    return ACS_UARROW;
  case 0x19:
  case 0x1F:
    return ACS_DARROW;
  case 0x1A:
  case 0x10:
    return ACS_RARROW;
  case 0x1B:
  case 0x11:
    return ACS_LARROW;
  case 0x12:
  case 0x17:
  case 0x1D:
    return '|';
  case 0x07:
  case 0xF9:
  case 0xFA:
  case 0xFE:
    return ACS_BULLET;
  case 0xF8:
    return ACS_DEGREE;
  case 0xF1:
    return ACS_PLMINUS;
  case 0xF2:
    return ACS_GEQUAL;
  case 0xF3:
    return ACS_LEQUAL;
  case 0xE3:
    return ACS_PI;
  case 0x00:
  case 0xFF:
    return ' ';
  default:
    return '?';
  }
}
} // namespace

// The terminal backend the rest of the program gets; the caller owns the new object.
TScreenDriver *CreateTerminalDriver() { return new TCursesDriver(); }

TCursesDriver::TCursesDriver() = default;

// The destructor closes the driver, so a driver destroyed while open still gives the terminal
// back.
TCursesDriver::~TCursesDriver() { Close(); }

void TCursesDriver::WriteRaw(const std::string &s) {
  // Curses output sits in the stdio buffer; flushing it first keeps these raw bytes after what
  // curses already wrote.
  fflush(static_cast<FILE *>(OutFile));
  size_t done = 0;
  while (done < s.size()) {
    // write may take only part of the data, so it is called in a loop; an error or a zero return
    // ends the loop.
    ssize_t n = write(OutFd, s.data() + done, s.size() - done);
    if (n <= 0) break;
    done += size_t(n);
  }
}

void TCursesDriver::MouseOn() { WriteRaw(MouseOnSeq); }

void TCursesDriver::MouseOff() { WriteRaw(MouseOffSeq); }

bool TCursesDriver::Open() {
  if (IsOpen) return true;
  // Without a terminal on both ends the driver refuses, and nothing has been changed yet.
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  std::setlocale(LC_ALL, "");
  const char *codeset = nl_langinfo(CODESET);
  // A codeset other than "UTF-8" or "utf8", or none at all, selects ASCII plus curses line
  // characters.
  NarrowLocale = !codeset || (std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "utf8") != 0);
  InFd = STDIN_FILENO;
  OutFd = STDOUT_FILENO;
  // Saved before newterm changes the modes, so that Close and EmergencyRestore can put them back.
  if (tcgetattr(InFd, &SavedTermios) == 0) HaveSavedTermios = true;
  SCREEN *scr = newterm(nullptr, stdout, stdin);
  if (!scr) return false;
  Term = scr;
  OutFile = stdout;
  InFile = stdin;
  // The pipe is made once and kept when the driver is opened again; if pipe fails, ReadInput polls
  // the terminal alone.
  if (WakePipe[0] < 0 && pipe(WakePipe) == 0) {
    fcntl(WakePipe[0], F_SETFL, O_NONBLOCK);
    fcntl(WakePipe[1], F_SETFL, O_NONBLOCK);
  }
  Setup();
  InitColors();
  OpenDriver = this;
  IsOpen = true;
  // The atexit hook and ignoring SIGPIPE happen once per process. Ignoring SIGPIPE makes a write
  // to a vanished terminal fail instead of ending the process. The handlers below are installed at
  // every Open.
  static bool handlersSet = false;
  if (!handlersSet) {
    handlersSet = true;
    std::atexit(AtExitRestore);
    signal(SIGPIPE, SIG_IGN);
  }
  AddFatalSignalHandler(OnFatalSignal);
  SetSignal(SIGWINCH, OnResize);
  SetSignal(SIGINT, OnInterrupt);
  SetSignal(SIGTSTP, OnSuspend);
  SetSignal(SIGCONT, OnContinue);
  // Keep the user's title to give it back at the end.
  WriteRaw("\x1b[22;0t");
  MouseOn();
  return true;
}

void TCursesDriver::Setup() {
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // With keypad off, curses decodes no key sequences; ReadInput passes the raw bytes to the key
  // decoder.
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  // Ctrl+S/Ctrl+Q are editing keys, Ctrl+\ is nothing; Ctrl+C and Ctrl+Z
  // stay signals (break flag and suspension).
  struct termios t;
  if (tcgetattr(InFd, &t) == 0) {
    // Clearing IXON and IXOFF frees Ctrl+S and Ctrl+Q; clearing ICRNL and INLCR keeps CR and LF
    // apart on input.
    t.c_iflag &= ~(IXON | IXOFF | ICRNL | INLCR);
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
#ifdef VLNEXT
    t.c_cc[VLNEXT] = _POSIX_VDISABLE;
#endif
#ifdef VDSUSP
    t.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
    tcsetattr(InFd, TCSANOW, &t);
  }
  // A false ShownValid makes the next Flush rewrite every visible cell.
  Size = TPoint(COLS, LINES);
  ShownValid = false;
}

void TCursesDriver::InitColors() {
  Colors = 0;
  ManyPairs = false;
  if (!has_colors()) return;
  start_color();
  Colors = COLORS;
  // With 16 colours and at least 256 pairs, each attribute byte gets its own pair (16 × 16); e.g.
  // with 257 or more pairs, white (15) on blue (1) is pair 1 + 1*16 + 15 = 32.
  if (Colors >= 16 && COLOR_PAIRS >= 256) {
    // One pair per attribute; with exactly 256 pairs black on black, which
    // would need pair 0, is left out.
    ManyPairs = true;
    PairBase = COLOR_PAIRS >= 257 ? 1 : 0;
    for (int bg = 0; bg < 16; ++bg)
      for (int fg = 0; fg < 16; ++fg) {
        int n = PairBase + bg * 16 + fg;
        // Curses does not let pair 0 be redefined. With PairBase 0 it would be black on black,
        // which AttrOf draws invisible instead.
        if (n > 0)
          init_pair(short(n), short(PcToCurses[fg & 7] + (fg & 8)), short(PcToCurses[bg & 7] + (bg & 8)));
      }
  } else if (Colors >= 8) {
    // Eight colours: pair bg*8 + fg, set up only for pairs the terminal has.
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg) {
        int n = bg * 8 + fg;
        if (n > 0 && n < COLOR_PAIRS) init_pair(short(n), PcToCurses[fg], PcToCurses[bg]);
      }
  }
}

void TCursesDriver::SetColorMode(TColorMode mode) {
  // Every attribute may look different in the new mode, so the next Flush redraws all cells.
  Mode = mode;
  ShownValid = false;
}

// Returns curses attribute bits and sets pair. There are three paths: video attributes only, one
// exact pair per attribute, or eight colours with bright text shown as bold.
int TCursesDriver::AttrOf(Byte attr, short &pair) const {
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
  pair = 0;
  if (Mode == TColorMode::Monochrome || Colors < 8) {
    // Inverse for light backgrounds, bold for bright text, underline for
    // the MDA's underline colour, nothing shown for black on black.
    int a = A_NORMAL;
    // e.g. 0x70 (fg 0, bg 7) gives reverse; 0x1F gives bold only; 0x01 gives underline.
    if (bg >= 7 || (bg != 0 && fg == 0)) a |= A_REVERSE;
    if (fg & 8) a |= A_BOLD;
    if ((fg & 7) == 1 && bg == 0) a |= A_UNDERLINE;
    if (fg == 0 && bg == 0) a |= A_INVIS;
    return a;
  }
  if (ManyPairs) {
    int n = PairBase + bg * 16 + fg;
    // Pair 0 occurs only for black on black with PairBase 0, and is drawn invisible instead of in
    // the terminal's default colours.
    if (n == 0) return A_INVIS;
    pair = short(n);
    return A_NORMAL;
  }
  // Eight colours: bright text in bold; a bright background cannot be
  // shown and falls back to its dark form.
  int a = (fg & 8) ? A_BOLD : A_NORMAL;
  // e.g. 0x9E: fg 14 gives bold, and bg 9 folds to 1, so the pair is 1*8 + 6 = 14.
  int n = (bg & 7) * 8 + (fg & 7);
  if (n == 0)
    a |= A_INVIS;
  else
    pair = short(n);
  return a;
}

TPoint TCursesDriver::GetSize() { return Size; }

void TCursesDriver::Flush(TScreenBuffer &buffer) {
  // Nothing is drawn while the driver is closed or suspended; the dirty marks stay in the buffer
  // for a later Flush.
  if (!IsOpen || Suspended) return;
  // A pending resize updates Size and invalidates Shown before drawing.
  CheckSignals();
  // Only the area inside both the buffer and the terminal is drawn.
  int w = std::min<int>(buffer.Width(), Size.X), h = std::min<int>(buffer.Height(), Size.Y);
  size_t n = size_t(buffer.Width()) * size_t(buffer.Height());
  // After a redraw request or a change in buffer size, Shown is rebuilt and every row is marked
  // dirty, so the whole visible area is rewritten.
  if (!ShownValid || Shown.size() != n) {
    Shown.assign(n, 0xFFFF);
    ShownValid = true;
    buffer.MarkAllDirty();
  }
  for (int y = 0; y < h; ++y) {
    if (!buffer.RowDirty(y)) continue;
    int x2 = std::min(buffer.DirtyTo(y), w);
    for (int x = std::max(0, buffer.DirtyFrom(y)); x < x2; ++x) {
      Word cell = buffer.At(x, y);
      Word &shown = Shown[size_t(y) * size_t(buffer.Width()) + size_t(x)];
      // Cells that curses already has are skipped, which keeps output small when a view redraws
      // unchanged text.
      if (shown == cell) continue;
      shown = cell;
      short pair;
      int a = AttrOf(Byte(cell >> 8), pair);
      // In an ASCII-only locale the attribute and pair are combined into a chtype; otherwise a
      // wide character comes from ScreenGlyph.
      if (NarrowLocale) {
        mvwaddch(stdscr, y, x, NarrowGlyph(Byte(cell & 0xFF)) | chtype(a) | COLOR_PAIR(pair));
        continue;
      }
      wchar_t wc[2] = {wchar_t(ScreenGlyph(Byte(cell & 0xFF), RoundedCorners)), 0};
      cchar_t cc;
      setcchar(&cc, wc, attr_t(a), pair, nullptr);
      mvwadd_wch(stdscr, y, x, &cc);
    }
  }
  buffer.ClearDirty();
  // The cursor is shown only when it is on and inside the terminal; curs_set 2 asks for a block
  // cursor and 1 for a normal one.
  if (CursorOn && CursorAt.X >= 0 && CursorAt.X < Size.X && CursorAt.Y >= 0 && CursorAt.Y < Size.Y) {
    wmove(stdscr, CursorAt.Y, CursorAt.X);
    curs_set(CursorBlock ? 2 : 1);
  } else {
    curs_set(0);
  }
  // The changes are sent to the terminal in a single update.
  wnoutrefresh(stdscr);
  doupdate();
}

void TCursesDriver::SetCursor(TPoint where, bool visible, bool block) {
  CursorAt = where;
  CursorOn = visible;
  CursorBlock = block;
}

// After SIGCONT, modes, mouse reports and a full redraw are set up again and a size check is
// forced, because the size may have changed while the process was stopped.
void TCursesDriver::CheckSignals() {
  if (ContinueFlag) {
    ContinueFlag = 0;
    if (IsOpen && !Suspended) {
      Setup();
      clearok(curscr, TRUE);
      MouseOn();
      ShownValid = false;
      ResizeFlag = 1;
    }
  }
  if (ResizeFlag && IsOpen && !Suspended) {
    ResizeFlag = 0;
    struct winsize ws;
    // Asks the kernel for the real size and passes it to curses; a failed or zero answer keeps the
    // size curses has.
    if (ioctl(OutFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
      resizeterm(ws.ws_row, ws.ws_col);
    }
    Size = TPoint(COLS, LINES);
    clearok(curscr, TRUE);
    ShownValid = false;
    // Stays set until TakeResize reports it, once.
    ResizeSeen = true;
  }
}

bool TCursesDriver::TakeResize(TPoint &size) {
  CheckSignals();
  if (!ResizeSeen) return false;
  ResizeSeen = false;
  size = Size;
  return true;
}

void TCursesDriver::ReadInput(int timeoutMs) {
  // Waits on the terminal and the wake pipe; a timeout of 0 only checks for input that is already
  // there.
  struct pollfd fds[2] = {{InFd, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
  int nfds = WakePipe[0] >= 0 ? 2 : 1;
  int r = poll(fds, nfds, timeoutMs);
  if (r <= 0) return;
  // Drains the pipe so that the next poll can block again; the work the signal asked for is done
  // by CheckSignals.
  if (nfds == 2 && (fds[1].revents & POLLIN)) {
    char buf[64];
    while (read(WakePipe[0], buf, sizeof buf) > 0) {
    }
  }
  if (fds[0].revents & (POLLIN | POLLHUP)) {
    char buf[4096];
    ssize_t n = read(InFd, buf, sizeof buf);
    if (n > 0) {
      // Bytes are passed to the decoder together with the time they arrived.
      In.Feed(std::string_view(buf, size_t(n)), Now());
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      // The terminal is gone (its window closed, the session killed): poll
      // would report it again at once, so end as on a hang-up instead of
      // spinning.
      raise(SIGHUP);
    }
  }
}

long long TCursesDriver::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

bool TCursesDriver::GetEvent(TEvent &event) {
  if (!IsOpen || Suspended) return false;
  CheckSignals();
  // Ctrl+C arrives as SIGINT rather than as a byte, so it becomes a key event here, ahead of any
  // input that is waiting.
  if (CtrlCFlag) {
    CtrlCFlag = 0;
    event = TEvent();
    event.What = evKeyDown;
    event.KeyCode = kbCtrlC;
    event.ShiftState = kbCtrlShift;
    return true;
  }
  // A timeout of 0 takes whatever has already arrived without waiting.
  ReadInput(0);
  return In.Next(event, Now());
}

bool TCursesDriver::InputWaiting() {
  if (!IsOpen || Suspended) return false;
  ReadInput(0);
  return In.HasBytes() || CtrlCFlag;
}

void TCursesDriver::Wait(int milliseconds) {
  if (!IsOpen || Suspended) return;
  int timeout = milliseconds;
  // The wait is cut short when the decoder is due to act sooner; a negative answer means nothing
  // is due.
  int due = In.Due(Now());
  if (due >= 0) timeout = std::min(timeout, due);
  ReadInput(timeout);
}

void TCursesDriver::SetTitle(const std::string &title) {
  Title = title;
  if (!IsOpen) return;
  std::string s = "\x1b]0;";
  // The title is code page 437 text. Control bytes are dropped from its UTF-8 form so that none
  // can end the sequence early; bytes with the high bit set are kept.
  for (char c : Cp437ToUtf8(title))
    if ((unsigned char)c >= 0x20 || (c & 0x80)) s.push_back(c);
  s += "\x07";
  WriteRaw(s);
}

// Base64 of the UTF-8 text, three bytes to four digits with '=' padding; e.g. "AB" (41 42) gives v
// = 0x414200 and "QUI=".
std::string ClipboardSequence(const std::string &text) {
  static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string utf8 = Cp437ToUtf8(text);
  std::string s = "\x1b]52;c;";
  for (size_t i = 0; i < utf8.size(); i += 3) {
    unsigned v = unsigned(static_cast<unsigned char>(utf8[i])) << 16;
    if (i + 1 < utf8.size()) v |= unsigned(static_cast<unsigned char>(utf8[i + 1])) << 8;
    if (i + 2 < utf8.size()) v |= unsigned(static_cast<unsigned char>(utf8[i + 2]));
    s += Digits[(v >> 18) & 63];
    s += Digits[(v >> 12) & 63];
    s += i + 1 < utf8.size() ? Digits[(v >> 6) & 63] : '=';
    s += i + 2 < utf8.size() ? Digits[v & 63] : '=';
  }
  s += "\x07";
  return s;
}

// OSC 52: terminals that take it put the text on the system clipboard;
// the others ignore the sequence. Very large texts are not sent.
void TCursesDriver::SetSystemClipboard(const std::string &text) {
  SystemClipboard = text;
  // SystemClipboard keeps the text even when it is too large to send or the driver is closed.
  if (IsOpen && text.size() < 100000) WriteRaw(ClipboardSequence(text));
}

void TCursesDriver::Suspend() {
  if (!IsOpen || Suspended) return;
  MouseOff();
  // Saves curses' program mode so that Resume can restore it with reset_prog_mode.
  def_prog_mode();
  endwin();
  Suspended = true;
}

void TCursesDriver::Resume() {
  if (!IsOpen || !Suspended) return;
  Suspended = false;
  reset_prog_mode();
  Setup();
  clearok(curscr, TRUE);
  MouseOn();
  ShownValid = false;
  // Forces CheckSignals to read the size, which may have changed while the driver was suspended.
  ResizeFlag = 1;
  CheckSignals();
}

void TCursesDriver::Close() {
  if (!IsOpen) return;
  MouseOff();
  // Restores the title saved at Open.
  WriteRaw("\x1b[23;0t");
  endwin();
  // Frees the screen that newterm created.
  if (Term) delscreen(static_cast<SCREEN *>(Term));
  Term = nullptr;
  if (HaveSavedTermios) tcsetattr(InFd, TCSANOW, &SavedTermios);
  RestoreSignals();
  RemoveFatalSignalHandler(OnFatalSignal);
  IsOpen = false;
  // Another driver closing leaves the emergency path pointing at the one still open.
  if (OpenDriver == this) OpenDriver = nullptr;
}
