#pragma once
// The designed application running live inside the designer: a program of
// its own on the same screen, whose menu bar is the design's main menu bar
// and whose status line is the design's status line. A command the design
// links to an object opens that object; F1 opens the design's help file,
// Ctrl+F1 the designer's; Alt+F10 or a click on the desktop background
// opens the local menu with the object list and the help texts.
#include <string>

#include "tv/Menus.h"
#include "tv/Program.h"
#include "tv/StatusLine.h"
#include "tv/Types.h"

class TClockView;
class THeapView;

// Raised while one of the designer's own dialogs or local menus is open
// over the prototype: F1 and the status line hints are then the designer's.
extern int DesignerDialogs;
// Set only while the designer sends one of its own commands (240) to the
// status line.
extern bool DesignerMessage;
// The designer's help context for Ctrl+F1 (the edit mode's by default).
extern Word DesignerHelpCtx;

// Commands of the prototype.
constexpr Word cmLocalMenu = 105;    // Alt+F10
constexpr Word cmDesignerHelp = 109; // Ctrl+F1
constexpr Word cmLocalStatusLine = 2039, cmLocalObjects = 2040, cmLocalHelptext = 2041, cmLocalUnits = 2043;
constexpr Word cmStatusLineEditor = 240; // sent to the status line by "~S~tatusline..."
constexpr Word hcSelectObject = 4000;
constexpr Word hcEditMode = 4003;
// The prototype's application palettes have this many entries.
constexpr size_t PrototypePaletteSize = 171;

// What the prototype asks of the designer around it.
struct TPrototypeHooks {
  // Opens a help file at a context.
  void (*ShowHelp)(const std::string &fileName, Word helpCtx) = nullptr;
  // The designer's hint for one of its own help contexts.
  std::string (*DesignerHint)(Word helpCtx) = nullptr;
  // The units dialog of the local menu (unset: the user units dialog).
  void (*UnitsDialog)() = nullptr;
};
extern TPrototypeHooks PrototypeHooks;

// The status line of the prototype: the design's definitions (owned by the
// designed application, not by this view) and hints from the design's
// help texts.
class TPrototypeStatusLine : public TStatusLine {
public:
  explicit TPrototypeStatusLine(const TRect &bounds);
  ~TPrototypeStatusLine() override;
  std::string Hint(Word helpCtx) override;
  // A right click, or command 240 sent by the designer, opens the status
  // line editor.
  void HandleEvent(TEvent &event) override;
};

class TPrototypeApp : public TApplication {
public:
  // Builds the views; the caller puts the program globals back to its own
  // program afterwards (a new program makes itself current).
  TPrototypeApp();
  ~TPrototypeApp() override;

  TDesktop *OwnDesktop = nullptr;
  TMenuBar *OwnMenuBar = nullptr;
  TStatusLine *OwnStatusLine = nullptr;
  TClockView *ClockView = nullptr; // while option Clock is set
  THeapView *HeapView = nullptr;   // while option HeapViewer is set

  void InitMenuBar() override;
  void InitStatusLine() override;
  void GetEvent(TEvent &event) override;
  void HandleEvent(TEvent &event) override;
  void Idle() override;
  void OutOfMemory() override;
  // The platform's application palette of the current kind, extended to
  // 171 entries for the views of designed dialogs.
  const TPalette *GetPalette() const override;
  // Brings the clock and heap views in line with the options, then runs
  // the loop until the user leaves the prototype.
  void Run() override;

  // Shows the current design's menu bar and status line.
  void SyncWithDesign();
  // Keeps the views on the design's menu and status definitions, which the
  // model may replace (a read, a new design) or the status line view may
  // replace (its SetDefs): whichever side changed, the other follows.
  // Runs before every event and idle call, so no view keeps a disposed
  // menu or definition list.
  void FollowDesign();
  // Gives the status definitions back to the designed application.
  void ReturnToDesign() { FollowDesign(); }
  // The local menu inside the box (desktop coordinates of its top left
  // corner are moved so that it stays inside the desktop).
  void LocalMenu(TPoint at);
  // F1 (cmHelp) and Ctrl+F1 (cmDesignerHelp).
  void Help(Word command);
  // Clock and heap views as the options ask.
  void UpdateOptionViews();

private:
  TStatusDef *SyncedDefs = nullptr;
  bool HelpBusy = false;
  bool ClickArmed = false;
};

// The items of the local menu; the caller owns the tree.
TMenu *NewLocalMenu();
