/*
 * Runs the design live. TPrototypeApp builds a menu bar and a TPrototypeStatusLine that show menus
 * and status definitions borrowed from DesignedApp, and FollowDesign brings the two sides back in
 * line before every event and idle call. Commands the prototype does not take itself go to
 * ObjCollection as links of ApplicationID. The local menu raises DesignerDialogs while it runs,
 * which switches hints and F1 help to the designer's. PrototypeHooks supplies help display,
 * designer hints and the units dialog.
 */
#include "application/Prototype.h"

#include <algorithm>
#include <utility>

#include "application/DesignedApp.h"
#include "application/Project.h"
#include "design/ObjCollection.h"
#include "design/ObjectDialogs.h"
#include "design/UnitsDialog.h"
#include "help/HelpContexts.h"
#include "help/HelpTextDialogs.h"
#include "menus/MenuEditor.h"
#include "menus/MenuObjects.h"
#include "menus/StatusLineEditor.h"
#include "source/SourceReader.h"
#include "support/BaseApp.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/Keys.h"
#include "tv/Palettes.h"

int DesignerDialogs = 0;
bool DesignerMessage = false;
Word DesignerHelpCtx = hcEditMode;
TPrototypeHooks PrototypeHooks;

namespace {
// These are disabled for as long as the local menu runs, so the Reporter submenu's items cannot be
// chosen from it.
constexpr Word cmReporterFirst = 137, cmReport = 138, cmReporterItems = 139;

// The standard palette, then entries that repeat the gray dialog's.
TPalette Extended(const TPalette &standard) {
  TPalette p = standard;
  // Entries 32 to 63 of the standard palette are repeated in turn until PrototypePaletteSize is
  // reached; a 64-entry palette gets 107 more, three full rounds plus 11. A palette shorter than
  // 64 entries is padded with 0x70 instead.
  for (size_t i = 0; p.size() < PrototypePaletteSize; ++i)
    p += standard.size() >= 64 ? standard[32 + i % 32] : char(0x70);
  return p;
}

void DropPendingCommand(TProgram &program, Word command) {
  auto &q = program.Pending;
  // Every queued command event with that number is removed, not just the first.
  q.erase(std::remove_if(q.begin(), q.end(),
                         [&](const TEvent &e) { return e.What == evCommand && e.Command == command; }),
          q.end());
}
} // namespace

TMenu *NewLocalMenu() {
  // Each NewItem takes the rest of the menu as its last argument. The result is Statusline,
  // Objects, Helptext and Units, then a separator, then the Reporter submenu.
  return NewMenu(NewItem(
      "~S~tatusline...", "", 0, cmLocalStatusLine, 0,
      NewItem("~O~bjects...", "", 0, cmLocalObjects, 2151,
              NewItem("~H~elptext...", "", 0, cmLocalHelptext, 2104,
                      NewItem("~U~nits...", "", 0, cmLocalUnits, 2111,
                              NewLine(NewSubMenu(
                                  "~R~eporter", 2162,
                                  NewMenu(NewItem("~R~eport", "", 0, cmReport, 2162,
                                                  NewItem("~I~tems", "", 0, cmReporterItems, 2162))))))))));
}

TPrototypeStatusLine::TPrototypeStatusLine(const TRect &bounds) : TStatusLine(bounds, nullptr) {}

TPrototypeStatusLine::~TPrototypeStatusLine() {
  // The definitions belong to the designed application.
  Defs = nullptr;
  // Items is the item list of one of those definitions, so it is cleared along with Defs.
  Items = nullptr;
}

std::string TPrototypeStatusLine::Hint(Word helpCtx) {
  // The object-selection hint comes first. While a designer dialog is open, hints come from the
  // designer's hook. Otherwise they come from the design's help texts; an unset hook or missing
  // HelpCtxs gives an empty hint.
  if (helpCtx == hcSelectObject) return "Select an object by pressing the mouse button or by pressing Enter";
  if (DesignerDialogs > 0) return PrototypeHooks.DesignerHint ? PrototypeHooks.DesignerHint(helpCtx) : "";
  return HelpCtxs ? HelpCtxs->GetHelpText(helpCtx) : std::string();
}

void TPrototypeStatusLine::HandleEvent(TEvent &event) {
  // Command 240 opens the editor only while DesignerMessage is set; at any other time it goes to
  // the base handler like any other command.
  if ((event.What == evMouseDown && (event.Buttons & mbRightButton) && MouseInView(event.Where)) ||
      (event.What == evCommand && event.Command == cmStatusLineEditor && DesignerMessage)) {
    ClearEvent(event);
    RunStatusLineEditor(*this);
    return;
  }
  TStatusLine::HandleEvent(event);
}

TPrototypeApp::TPrototypeApp() {
  // The menu and status line editors reach the prototype's state here.
  MenuEditHooks.DesignerDialogs = [](int delta) { DesignerDialogs += delta; };
  // The previous context is returned so that the editor can put it back.
  MenuEditHooks.SetDesignerHelpCtx = [](Word helpCtx) { return std::exchange(DesignerHelpCtx, helpCtx); };
  DesignStatusDefsProc = [] { return DesignedApp ? DesignedApp->StatusDefs : nullptr; };
  InitViews();
  // The prototype's own views are kept here because the caller points the program globals back at
  // its own program afterwards.
  OwnDesktop = Desktop;
  OwnMenuBar = MenuBar;
  OwnStatusLine = StatusLine;
  SetState(sfExposed, false);
}

TPrototypeApp::~TPrototypeApp() = default;

void TPrototypeApp::InitMenuBar() {
  TRect r = GetExtent();
  r.B.Y = Integer(r.A.Y + 1);
  // The bar starts with no menu; FollowDesign installs the design's menu.
  MenuBar = new TDesignMenuBar(r, nullptr);
}

void TPrototypeApp::InitStatusLine() {
  TRect r = GetExtent();
  r.A.Y = Integer(r.B.Y - 1);
  StatusLine = new TPrototypeStatusLine(r);
}

void TPrototypeApp::SyncWithDesign() {
  // SyncedDefs is set to the model first, so the FollowDesign call sees no change on either side
  // and writes nothing back.
  SyncedDefs = DesignedApp ? DesignedApp->StatusDefs : nullptr;
  OwnStatusLine->Defs = SyncedDefs;
  OwnStatusLine->FindItems();
  FollowDesign();
}

void TPrototypeApp::FollowDesign() {
  TMenuBarObject *main = DesignedApp ? DesignedApp->MainMenuBar() : nullptr;
  TMenu *menu = main ? main->Menu : nullptr;
  if (OwnMenuBar && OwnMenuBar->Menu != menu) {
    OwnMenuBar->Menu = menu;
    // Current is reset because it may point into the menu that was just replaced.
    OwnMenuBar->Current = nullptr;
    OwnMenuBar->UpdateDisabled();
    OwnMenuBar->DrawView();
  }
  if (!OwnStatusLine) return;
  TStatusDef *model = DesignedApp ? DesignedApp->StatusDefs : nullptr;
  // If the model's pointer moved since the last sync, the view follows it. If only the view's
  // pointer moved, the model takes the view's. For example, model A and synced A with the view set
  // to B gives StatusDefs = B. Either way SyncedDefs records the result.
  if (model != SyncedDefs) {
    OwnStatusLine->Defs = model;
    OwnStatusLine->FindItems();
    OwnStatusLine->DrawView();
  } else if (OwnStatusLine->Defs != SyncedDefs && DesignedApp) {
    DesignedApp->StatusDefs = OwnStatusLine->Defs;
  }
  SyncedDefs = OwnStatusLine->Defs;
}

void TPrototypeApp::UpdateOptionViews() {
  TRect r = GetExtent();
  if (Project.Clock && !ClockView) {
    // The clock takes the 9 rightmost columns of the top row, and the heap view takes 9 columns of
    // the bottom row, left of the last column.
    ClockView = new TClockView(TRect(r.B.X - 9, 0, r.B.X, 1));
    Insert(ClockView);
  } else if (!Project.Clock && ClockView) {
    delete ClockView;
    ClockView = nullptr;
  }
  if (Project.HeapViewer && !HeapView) {
    HeapView = new THeapView(TRect(r.B.X - 10, r.B.Y - 1, r.B.X - 1, r.B.Y));
    Insert(HeapView);
  } else if (!Project.HeapViewer && HeapView) {
    delete HeapView;
    HeapView = nullptr;
  }
}

void TPrototypeApp::Run() {
  UpdateOptionViews();
  // Idle syncs the views with the design before the loop draws anything.
  Idle();
  Execute();
  FlushScreen();
}

void TPrototypeApp::Idle() {
  FollowDesign();
  TApplication::Idle();
  if (ClockView) ClockView->Update();
  if (HeapView) HeapView->Update();
}

const TPalette *TPrototypeApp::GetPalette() const {
  // Built once, on the first call. Black-and-white and monochrome pick entries 1 and 2; any other
  // AppPalette value gets the color palette.
  static const TPalette palettes[3] = {Extended(cpAppColor), Extended(cpAppBlackWhite),
                                       Extended(cpAppMonochrome)};
  return &palettes[AppPalette == apBlackWhite ? 1 : AppPalette == apMonochrome ? 2 : 0];
}

void TPrototypeApp::OutOfMemory() { ShowError(GetStr(3008), 0); }

void TPrototypeApp::Help(Word command) {
  // While this is set, GetEvent clears help commands without opening a second help.
  HelpBusy = true;
  std::string file;
  // The designer's help file is used while a designer dialog is open, during object selection, or
  // for Ctrl+F1.
  if (DesignerDialogs > 0 || GetHelpCtx() == hcSelectObject || command == cmDesignerHelp) {
    file = SearchFile("VXLHELP.HLP");
    if (file.empty()) ShowError("Vexlo helpfile could not be found.", 0);
  } else {
    // The path is the project directory plus the help file with extension .HLP, found without
    // regard to letter case; for example, "/d/" and "APP" give "/d/APP.HLP".
    std::string name = ForceExt(Project.Directory + Project.HelpFile, ".HLP");
    file = FindFileNoCase(name);
    // A directory with that name counts as not found.
    if (file.empty() || IsDirectory(file)) {
      file.clear();
      ShowError("Helpfile " + name + " could not be found.", 0);
    }
  }
  if (!file.empty() && PrototypeHooks.ShowHelp)
    PrototypeHooks.ShowHelp(file, command == cmDesignerHelp ? DesignerHelpCtx : GetHelpCtx());
  HelpBusy = false;
}

void TPrototypeApp::GetEvent(TEvent &event) {
  FollowDesign();
  TApplication::GetEvent(event);
  // Help commands are taken before HandleEvent sees them and are always cleared.
  if (event.What == evCommand && (event.Command == cmHelp || event.Command == cmDesignerHelp)) {
    if (!HelpBusy) Help(event.Command);
    ClearEvent(event);
  } else if (ClickArmed && (event.What & (evMouseUp | evMouseAuto))) {
    ClickArmed = false;
    TPoint at = Desktop ? Desktop->MakeLocal(event.Where) : event.Where;
    ClearEvent(event);
    LocalMenu(TPoint(Integer(at.X - 6), Integer(at.Y - 1)));
  }
}

void TPrototypeApp::HandleEvent(TEvent &event) {
  // This is decided before the base handler runs, because the handler changes the event when a
  // window takes the click.
  bool onDesktop = event.What == evMouseDown && (event.Buttons & mbLeftButton) && Desktop &&
                   Desktop->MouseInView(event.Where);
  TApplication::HandleEvent(event);
  if (onDesktop && event.What == evMouseDown) {
    // The click reached no window: the desktop background.
    ClickArmed = true;
    ClearEvent(event);
    return;
  }
  // Every command that reaches this point is cleared, whether or not a link handled it.
  if (event.What != evCommand) return;
  if (event.Command == cmLocalMenu) {
    // Alt+F10 opens the menu at a fixed desktop point.
    LocalMenu(TPoint(10, 6));
  } else if (ObjCollection) {
    ObjCollection->OpenLink(ApplicationID, event.Command);
  }
  ClearEvent(event);
}

void TPrototypeApp::LocalMenu(TPoint at) {
  if (!Desktop) return;
  TMenu *menu = NewLocalMenu();
  TPoint size = TMenuBox::SizeFor(menu);
  // The box is clamped to the desktop: with a width of 80 and a menu 20 wide, X 70 becomes 60, and
  // a negative X becomes 0.
  at.X = Integer(std::max(0, std::min<int>(at.X, Desktop->Size.X - size.X)));
  at.Y = Integer(std::max(0, std::min<int>(at.Y, Desktop->Size.Y - size.Y)));
  TCommandSet saved;
  // The saved set is restored at the end, which also enables the reporter commands again.
  GetCommands(saved);
  DisableCommands({cmReporterFirst, cmReport, cmReporterItems});
  // The count stays raised through both the popup and the chosen action, so their hints and help
  // are the designer's.
  ++DesignerDialogs;
  auto *popup = new TMenuPopup(TRect(at.X, at.Y, at.X + size.X, at.Y + size.Y), menu);
  Word command = Desktop->ExecView(popup);
  delete popup;
  DisposeMenu(menu);
  // The popup also queued its command; the choice is acted on here only.
  DropPendingCommand(*this, command);
  switch (command) {
  case cmLocalStatusLine:
    // The flag is set only for the duration of the Message call, so the status line accepts
    // command 240 from here alone.
    DesignerMessage = true;
    if (StatusLine) Message(StatusLine, evCommand, cmStatusLineEditor, nullptr);
    DesignerMessage = false;
    break;
  case cmLocalObjects:
    RunObjectsDialog();
    break;
  case cmLocalHelptext:
    RunHelptextsDialog();
    break;
  case cmLocalUnits:
    // The hook takes precedence over the user units dialog; if neither is available, nothing
    // opens.
    if (PrototypeHooks.UnitsDialog)
      PrototypeHooks.UnitsDialog();
    else if (UserUnits)
      EditUserUnits(*UserUnits);
    break;
  default:
    break;
  }
  --DesignerDialogs;
  SetCommands(saved);
}
