#pragma once
// TBaseApp: the application base of programs built on the support library.
// It insists on loaded numbered texts, shows a clock and the available
// memory, sets up the editors (clipboard window, EditorDialog), answers
// cmHelp by opening the program's help file at the current help context,
// and offers editor windows, text windows and the help window.
#include <string>

#include "tv/Editors.h"
#include "tv/Program.h"

// The time as hh:mm:ss on the top line.
class TClockView : public TView {
public:
  explicit TClockView(const TRect &bounds);
  void Draw() override;
  const TPalette *GetPalette() const override;
  // Redraws when the shown text changes.
  void Update();
  std::string Shown;
};

// The memory the system still has available, in kilobytes ("K"); the
// terminal form of the free heap.
class THeapView : public TView {
public:
  explicit THeapView(const TRect &bounds);
  void Draw() override;
  const TPalette *GetPalette() const override;
  void Update();
  std::string Shown;
};

class TBaseApp : public TApplication {
public:
  // Ends the program (exit code 1, message on standard output) when no
  // numbered texts are loaded.
  TBaseApp();
  ~TBaseApp() override;

  // The program's help file (at most 79 characters), searched for by F1.
  std::string HelpFileName;
  TEditWindow *ClipWindow = nullptr;
  TClockView *Clock = nullptr;
  THeapView *Heap = nullptr;
  // Set while the help window is open: a second cmHelp opens nothing.
  bool InHelp = false;

  void GetEvent(TEvent &event) override;
  void Idle() override;
  // Makes the clock, the memory view and the clipboard window; a derived
  // application that overrides it calls this one first.
  void InitOtherViews() override;
  // The help file: the current directory, the executable's directory,
  // then the directories of PATH; "" when it is in none of them.
  std::string FindHelpFile() const;
};

// An editor window over the whole desktop on fileName (the whole path, not
// cut to 79 characters; "" for an untitled one), help context 2700, hidden
// unless visible; null when the window was refused.
TEditWindow *OpenEditor(const std::string &fileName, bool visible);

// Opens fileName as a help file and runs a help window on context modally;
// a file that cannot be read is reported with the numbered text of its
// stream status (as a 16-bit number).
void ShowHelp(const std::string &fileName, Word context);
