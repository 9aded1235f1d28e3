/*
 * Builds the root view that owns the terminal, turns driver input into events and runs the main
 * loop; TApplication adds window arrangement and a shell escape. Several programs may exist at
 * once and share one driver and one ScreenBuffer: OpenScreen and CloseScreen count them, so only
 * the first opens the terminal and only the last closes it. The constructor takes the screen,
 * InitViews (through Run) makes the desktop, status line and menu bar and stores them in the
 * globals, and the destructor clears those globals when they belong to this program. GetEvent
 * feeds the modal loop, idling and flushing the screen while no input waits.
 */
#include "tv/Program.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "tv/Keys.h"
#include "tv/Screen.h"
#include "tv/terminal/MemoryDriver.h"
#include "tv/terminal/ScreenDriver.h"

// The menu bar and the status line come with their own headers; the
// program dispatches to them once they exist.
#if __has_include("tv/Menus.h")
#include "tv/Menus.h"
#define VX_HAVE_MENUBAR 1
#endif
#if __has_include("tv/StatusLine.h")
#include "tv/StatusLine.h"
#define VX_HAVE_STATUSLINE 1
#endif

TProgram *Application = nullptr;
TDesktop *Desktop = nullptr;
// MenuBar and StatusLine stay null when their headers are absent; AsView then gives null, so the
// code below passes over them.
TMenuBar *MenuBar = nullptr;
TStatusLine *StatusLine = nullptr;
std::function<void()> IdleHook;

namespace {
int ProgramCount = 0;
// Marks a driver made here, which CloseScreen alone may delete; a driver installed elsewhere is
// only closed.
bool DriverOwned = false;

// Takes the terminal for the first program and gives its size.
TRect OpenScreen() {
  if (ProgramCount++ == 0) {
    if (!ActiveDriver) {
      ActiveDriver = CreateTerminalDriver();
      DriverOwned = true;
    }
    // When the terminal cannot be opened, the program still runs, on an 80x25 memory driver whose
    // script has ended, so its event loops stop at once.
    if (!ActiveDriver->Open()) {
      const char *term = std::getenv("TERM");
      std::fprintf(stderr, "Cannot use the terminal (TERM=%s).\n", term ? term : "");
      if (DriverOwned) delete ActiveDriver;
      // An input source that has run out ends every loop at once.
      auto *dead = new TMemoryDriver(80, 25);
      dead->EndScript();
      ActiveDriver = dead;
      DriverOwned = true;
    }
  }
  TPoint size = ActiveDriver->GetSize();
  // A terminal that reports 0 columns still gives a 1-column screen, and an oversized one is cut
  // to MaxViewWidth.
  size.X = Integer(std::clamp<int>(size.X, 1, MaxViewWidth));
  size.Y = Integer(std::clamp<int>(size.Y, 1, MaxViewWidth));
  // Resize resets every cell, so it runs only on a real size change and a second program does not
  // wipe the cells the first one drew.
  if (ScreenBuffer.Width() != size.X || ScreenBuffer.Height() != size.Y) ScreenBuffer.Resize(size.X, size.Y);
  ScreenWidth = size.X;
  ScreenHeight = size.Y;
  return TRect(0, 0, size.X, size.Y);
}

void CloseScreen() {
  // Only the last program closes the driver; one made elsewhere is closed but not deleted.
  if (--ProgramCount > 0 || !ActiveDriver) return;
  ActiveDriver->Close();
  if (DriverOwned) {
    delete ActiveDriver;
    ActiveDriver = nullptr;
    DriverOwned = false;
  }
}

TView *AsView(TMenuBar *m) {
#ifdef VX_HAVE_MENUBAR
  return m;
#else
  (void)m;
  return nullptr;
#endif
}

TView *AsView(TStatusLine *s) {
#ifdef VX_HAVE_STATUSLINE
  return s;
#else
  (void)s;
  return nullptr;
#endif
}

// Without a status line the program still answers the standard keys.
Word FallbackCommand(Word keyCode) {
  switch (keyCode) {
  case kbAltX:
    return cmQuit;
  case kbF10:
    return cmMenu;
  case kbAltF3:
    return cmClose;
  case kbF5:
    return cmZoom;
  case kbCtrlF5:
    return cmResize;
  case kbF6:
    return cmNext;
  case kbShiftF6:
    return cmPrev;
  default:
    return 0;
  }
}
} // namespace

// OpenScreen runs before TGroup is built, so the group's bounds are the terminal size.
TProgram::TProgram() : TGroup(OpenScreen()) {
  Application = this;
  InitScreen();
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  ScreenBuffer.MarkAllDirty();
}

TProgram::~TProgram() {
  SetState(sfExposed, false);
  auto owned = [&](TView *v) { return v && v->Owner == this; };
  // These globals are cleared before the subviews are deleted, so they cannot point at destroyed
  // views, while views owned by another program stay named.
  if (owned(Desktop)) Desktop = nullptr;
  if (owned(AsView(MenuBar))) MenuBar = nullptr;
  if (owned(AsView(StatusLine))) StatusLine = nullptr;
  // The loop ends only when deleting a view takes it out of this group's list.
  while (Last)
    delete Last;
  if (Application == this) Application = nullptr;
  if (TheTopView == this) TheTopView = nullptr;
  CloseScreen();
}

void TProgram::InitViews() {
  // The guard lets both a derived constructor and Run call InitViews, with only the first call
  // making views.
  if (ViewsDone) return;
  ViewsDone = true;
  InitDesktop();
  InitStatusLine();
  InitMenuBar();
  if (Desktop) Insert(Desktop);
  if (TView *s = AsView(StatusLine)) Insert(s);
  if (TView *m = AsView(MenuBar)) Insert(m);
  InitOtherViews();
}

void TProgram::InitDesktop() {
  TRect r = GetExtent();
  // On an 80x25 screen the desktop covers rows 1 to 23, leaving row 0 to the menu bar and row 24
  // to the status line.
  ++r.A.Y;
  --r.B.Y;
  Desktop = new TDesktop(r);
}

// The standard views: an empty menu bar on the top row and a status line
// with "~Alt+X~ Exit" and the hidden window keys on the bottom row.
void TProgram::InitMenuBar() {
#ifdef VX_HAVE_MENUBAR
  TRect r = GetExtent();
  r.B.Y = Integer(r.A.Y + 1);
  MenuBar = new TMenuBar(r, nullptr);
#else
  MenuBar = nullptr;
#endif
}

void TProgram::InitStatusLine() {
#ifdef VX_HAVE_STATUSLINE
  TRect r = GetExtent();
  r.A.Y = Integer(r.B.Y - 1);
  StatusLine = new TStatusLine(
      r,
      NewStatusDef(0, 0xFFFF, NewStatusKey("~Alt+X~ Exit", kbAltX, cmQuit, StdStatusKeys(nullptr)), nullptr));
#else
  StatusLine = nullptr;
#endif
}

void TProgram::InitScreen() {
  if ((ScreenMode & 0xFF) != smMono) {
    // Colour and black-and-white modes get a 2x1 shadow, or 1x1 with the 8x8 font; monochrome gets
    // none.
    ShadowSize = TPoint((ScreenMode & smFont8x8) ? 1 : 2, 1);
    AppPalette = (ScreenMode & 0xFF) == smBW80 ? apBlackWhite : apColor;
  } else {
    ShadowSize = TPoint(0, 0);
    AppPalette = apMonochrome;
  }
  if (ActiveDriver) {
    ActiveDriver->SetColorMode(AppPalette == apMonochrome   ? TColorMode::Monochrome
                               : AppPalette == apBlackWhite ? TColorMode::BlackWhite
                                                            : TColorMode::Color);
  }
}

void TProgram::Draw() {
  // The rows no subview covers (no menu bar or status line yet).
  TDrawBuffer b;
  // Only the rows no subview covers keep these blanks, because Redraw paints the subviews over
  // them.
  b.MoveChar(0, ' ', 0x07, Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
  Redraw();
}

const TPalette *TProgram::GetPalette() const { return &CurrentAppPalette(); }

void TProgram::PutEvent(TEvent &event) { Pending.push_back(event); }

void TProgram::GetEvent(TEvent &event) {
  TScreenDriver *d = ActiveDriver;
  // Events put back by PutEvent come before any driver input, in the order they were put.
  if (!Pending.empty()) {
    event = Pending.front();
    Pending.pop_front();
  } else {
    event = TEvent();
    TPoint size;
    // A resize reported by this driver wins; otherwise the shared buffer's size shows whether
    // another program already followed a resize.
    if (d && d->TakeResize(size))
      SetScreenSize(size.X, size.Y);
    else if (Size.X != ScreenBuffer.Width() || Size.Y != ScreenBuffer.Height())
      // Another program sharing the screen saw the terminal change size.
      SetScreenSize(ScreenBuffer.Width(), ScreenBuffer.Height());
    if (!d || !d->GetEvent(event)) {
      event = TEvent();
      // An idle request gets Idle alone, without waiting; an exhausted driver gets neither, so the
      // event stays evNothing.
      if (d && d->TakeIdleRequest()) {
        Idle();
      } else if (d && !d->Exhausted()) {
        // The screen is flushed before the wait so the user sees the latest drawing while no input
        // arrives.
        Idle();
        FlushScreen();
        d->Wait(100);
        if (d->TakeResize(size)) SetScreenSize(size.X, size.Y);
        if (!d->GetEvent(event)) event = TEvent();
      }
    }
  }
  if (event.What == evNothing) return;
  TView *status = AsView(StatusLine);
  if (status) {
    // The status line sees every key and each mouse press landing on it, before the views get the
    // event, so its hot keys become commands first.
    if ((event.What & evKeyDown) || ((event.What & evMouseDown) && FirstThat([&](TView *p) {
                                                                     return (p->State & sfVisible) &&
                                                                            p->MouseInView(event.Where);
                                                                   }) == status))
      status->HandleEvent(event);
  } else if (event.What == evKeyDown) {
    Word command = FallbackCommand(event.KeyCode);
    // A disabled command leaves the key untouched, as a key event.
    if (command != 0 && CommandEnabled(command)) {
      event.What = evCommand;
      event.Command = command;
      event.InfoPtr = nullptr;
    }
  }
}

void TProgram::HandleEvent(TEvent &event) {
  if (event.What == evKeyDown) {
    char c = GetAltChar(event.KeyCode);
    // Alt+1 to Alt+9 ask the desktop for the window of that number; the key is cleared only when
    // some view answers the broadcast.
    if (c >= '1' && c <= '9' && Desktop) {
      if (Message(Desktop, evBroadcast, cmSelectWindowNum, LongInt(c - '0'))) ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  // cmQuit is checked after the subviews, so a view that clears it keeps the program running.
  if (event.What == evCommand && event.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Idle() {
#ifdef VX_HAVE_STATUSLINE
  if (StatusLine) StatusLine->Update();
#endif
  // The broadcast goes out once per change of the command set, then the flag is reset.
  if (CommandSetChanged) {
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    CommandSetChanged = false;
  }
  if (IdleHook) IdleHook();
}

void TProgram::Run() {
  InitViews();
  Execute();
  FlushScreen();
}

TView *TProgram::ValidView(TView *p) {
  if (!p) {
    OutOfMemory();
    return nullptr;
  }
  // A view that fails its validity check is destroyed here, so callers must not use the pointer
  // they passed in.
  if (!p->Valid(cmValid)) {
    delete p;
    return nullptr;
  }
  return p;
}

bool TProgram::CanMoveFocus() { return !Desktop || Desktop->Valid(cmReleasedFocus); }

TView *TProgram::InsertWindow(TView *p) {
  if (!ValidView(p)) return nullptr;
  // A window is refused and destroyed when the desktop will not let the focus move.
  if (Desktop && CanMoveFocus()) {
    Desktop->Insert(p);
    return p;
  }
  delete p;
  return nullptr;
}

Word TProgram::ExecuteDialog(TView *p, void *data) {
  p = ValidView(p);
  if (!p) return cmCancel;
  if (data) p->SetData(data);
  TGroup *owner = Desktop ? static_cast<TGroup *>(Desktop) : this;
  Word c = owner->ExecView(p);
  // Data is read back only when the dialog did not end with cmCancel; the dialog is destroyed in
  // either case.
  if (c != cmCancel && data) p->GetData(data);
  delete p;
  return c;
}

void TProgram::SetScreenMode(Word mode) {
  ScreenMode = mode;
  InitScreen();
  RedrawAll();
}

void TProgram::SetScreenSize(int width, int height) {
  // Sizes below 1 are ignored, leaving the screen as it was.
  if (width < 1 || height < 1) return;
  // Lines longer than a draw buffer are cut.
  width = std::min(width, MaxViewWidth);
  height = std::min(height, MaxViewWidth);
  ScreenBuffer.Resize(width, height);
  ScreenWidth = Integer(width);
  ScreenHeight = Integer(height);
  ChangeBounds(TRect(0, 0, width, height));
  RedrawAll();
}

void TProgram::RedrawAll() {
  ScreenBuffer.MarkAllDirty();
  DrawView();
}

void TProgram::UpdateCursor() {
  if (!ActiveDriver) return;
  TView *v = this;
  // The cursor follows the chain of current views down to the deepest one.
  while (auto *g = dynamic_cast<TGroup *>(v)) {
    if (!g->Current) break;
    v = g->Current;
  }
  // The cursor shows only when that view is both focused and cursor-visible, and its cursor cell
  // lies inside the view and is not covered.
  bool show = v != this && (v->State & (sfCursorVis | sfFocused)) == (sfCursorVis | sfFocused) &&
              v->GetExtent().Contains(v->Cursor) && v->IsCellVisible(v->Cursor);
  ActiveDriver->SetCursor(v->MakeGlobal(v->Cursor), show, (v->State & sfCursorIns) != 0);
}

void TProgram::FlushScreen() {
  if (!ActiveDriver) return;
  UpdateCursor();
  ActiveDriver->Flush(ScreenBuffer);
}

void TProgram::SetTitle(const std::string &title) {
  if (ActiveDriver) ActiveDriver->SetTitle(title);
}

std::string TProgram::GetTitle() { return ActiveDriver ? ActiveDriver->GetTitle() : std::string(); }

void TApplication::HandleEvent(TEvent &event) {
  TProgram::HandleEvent(event);
  // The desktop and menus get the event first; only a command they left uncleared reaches the
  // cases below.
  if (event.What != evCommand) return;
  switch (event.Command) {
  case cmTile:
    Tile();
    ClearEvent(event);
    break;
  case cmCascade:
    Cascade();
    ClearEvent(event);
    break;
  case cmDosShell:
    DosShell();
    ClearEvent(event);
    break;
  default:
    break;
  }
}

TRect TApplication::GetTileRect() { return Desktop ? Desktop->GetExtent() : GetExtent(); }

void TApplication::Cascade() {
  if (Desktop) Desktop->Cascade(GetTileRect());
}

void TApplication::Tile() {
  if (Desktop) Desktop->Tile(GetTileRect());
}

void TApplication::Suspend() {
  if (ActiveDriver) ActiveDriver->Suspend();
}

void TApplication::Resume() {
  if (ActiveDriver) ActiveDriver->Resume();
  TPoint size;
  // A resize made while the terminal was away is followed; otherwise everything is redrawn, since
  // the shell may have overwritten the screen.
  if (ActiveDriver && ActiveDriver->TakeResize(size))
    SetScreenSize(size.X, size.Y);
  else
    RedrawAll();
}

void TApplication::WriteShellMsg() { std::printf("Type EXIT to return...\n"); }

void TApplication::DosShell() {
  Suspend();
  WriteShellMsg();
  std::fflush(stdout);
  const char *shell = std::getenv("SHELL");
  if (!shell || !*shell) shell = "/bin/sh";
  pid_t pid = fork();
  // The child replaces itself with the shell; if exec fails it leaves with status 127 without
  // running the parent's exit handlers.
  if (pid == 0) {
    execl(shell, shell, static_cast<char *>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    // The wait is retried when a signal interrupts it; a failed fork skips the wait and resumes at
    // once.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  Resume();
}
