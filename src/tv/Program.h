#pragma once
// TProgram and TApplication: the root of the view tree, the event source
// and the main loop.
//
// The views of a program are made in two steps, because a C++ constructor
// cannot call the overrides of a derived class: the constructor takes the
// screen, and InitViews (called by Run, or by a derived constructor that
// needs them earlier) calls the virtual InitDesktop, InitStatusLine and
// InitMenuBar and inserts what they made.
#include <deque>
#include <functional>
#include <string>

#include "tv/Desktop.h"
#include "tv/Group.h"

class TMenuBar;
class TStatusLine;
class TProgram;
class TScreenDriver;

// The current program and its views. The designer switches them between
// its own program and the program being designed.
extern TProgram *Application;
extern TDesktop *Desktop;
extern TMenuBar *MenuBar;
extern TStatusLine *StatusLine;

class TProgram : public TGroup {
public:
  TProgram();
  ~TProgram() override;

  // Creates desktop, status line and menu bar once.
  void InitViews();
  virtual void InitDesktop();
  virtual void InitMenuBar();
  virtual void InitStatusLine();
  virtual void InitScreen();
  // Called once at the end of InitViews, when the desktop, status line and
  // menu bar are in place: views that must lie in front of them or inside
  // the desktop are made here.
  virtual void InitOtherViews() {}

  void Draw() override;
  void EventError(TEvent &event) override {}
  void GetEvent(TEvent &event) override;
  void PutEvent(TEvent &event) override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  virtual void Idle();
  virtual void OutOfMemory() {}
  virtual void Run();
  // Checks a new view; gives it back, or destroys it and gives null.
  TView *ValidView(TView *p);
  // Inserts a valid window into the desktop; gives it or null.
  TView *InsertWindow(TView *p);
  // Runs a dialog modally on the desktop with data transfer, then
  // destroys it; gives the ending command (cmCancel when invalid).
  Word ExecuteDialog(TView *p, void *data);
  bool CanMoveFocus();
  void SetScreenMode(Word mode);
  // Follows a new terminal size.
  void SetScreenSize(int width, int height);
  // Shows what changed on the terminal and places the cursor.
  void FlushScreen();
  // Draws everything again (after the terminal was used by others).
  void RedrawAll();
  // The terminal window's title.
  void SetTitle(const std::string &title);
  std::string GetTitle();

  // The events put back by PutEvent, handed out first.
  std::deque<TEvent> Pending;

private:
  bool ViewsDone = false;
  bool OwnsDriver = false;
  void UpdateCursor();
};

class TApplication : public TProgram {
public:
  TApplication() = default;
  void HandleEvent(TEvent &event) override;
  void Cascade();
  void Tile();
  virtual TRect GetTileRect();
  // Runs the user's shell; the terminal is given back meanwhile.
  virtual void DosShell();
  virtual void WriteShellMsg();
  // Gives the terminal back (Ctrl+Z, running another program) and takes
  // it again.
  void Suspend();
  void Resume();
};

// Hooks run from TProgram::Idle (clock and the like).
extern std::function<void()> IdleHook;
