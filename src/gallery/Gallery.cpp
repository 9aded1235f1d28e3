// tvgallery: a small program that shows every piece of the text-mode
// platform — menus, status line, windows, dialogs with all controls,
// message boxes, the input box and the progress display — so a person can
// try them in a real terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "gallery/KitGallery.h"
#include "support/DialogHooks.h"
#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/Progress.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/History.h"
#include "tv/InputLine.h"
#include "tv/Keys.h"
#include "tv/Label.h"
#include "tv/ListViewer.h"
#include "tv/Menus.h"
#include "tv/MsgBox.h"
#include "tv/Program.h"
#include "tv/Screen.h"
#include "tv/ScrollBar.h"
#include "tv/StaticText.h"
#include "tv/StatusLine.h"
#include "tv/Window.h"

namespace {

// Gallery commands; 100..255 can be disabled, the disabled item shows it.
constexpr Word cmNewWindow = 200, cmControls = 201, cmErrorBox = 202, cmWarningBox = 203, cmInfoBox = 204,
               cmConfirmBox = 205, cmInputBox = 206, cmProgress = 207, cmListEditor = 208,
               cmNeverEnabled = 209, cmColorMode = 210, cmBWMode = 211, cmMonoMode = 212, cmAbout = 213;
// The commands of lists that edit their items.
constexpr Word cmEditItem = 240, cmDeleteItem = 241, cmInsertItem = 242;

// Help contexts, so the status line can show a hint per item.
constexpr Word hcFile = 1001, hcNewWindow = 1002, hcExit = 1003, hcDialogs = 1010, hcControls = 1011,
               hcBoxes = 1012, hcInput = 1013, hcProgress = 1014, hcListEditor = 1015, hcDisabled = 1016,
               hcWindow = 1020, hcOptions = 1030, hcHelp = 1040, hcGalleryDialog = 1100;

// A status line whose hint follows the help context of the focused item. Contexts of the gallery
// are answered here, and any other context goes to KitGalleryHint.
class TGalleryStatusLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  std::string Hint(Word helpCtx) override {
    switch (helpCtx) {
    case hcFile:
      return "Windows and leaving the gallery";
    case hcNewWindow:
      return "Open another window on the desktop";
    case hcExit:
      return "Leave the gallery";
    case hcDialogs:
      return "Dialogs, message boxes and the input box";
    case hcControls:
      return "A dialog with every control";
    case hcBoxes:
      return "The four kinds of message box";
    case hcInput:
      return "Ask for one line of text";
    case hcProgress:
      return "A progress display in a dialog";
    case hcListEditor:
      return "A list edited with Ins, Del and its buttons";
    case hcDisabled:
      return "This command is disabled";
    case hcWindow:
      return "Arrange, move, resize and close windows";
    case hcOptions:
      return "Colours";
    case hcHelp:
      return "About the gallery";
    case hcGalleryDialog:
      return "Tab moves between controls, Enter presses the default button";
    default:
      return KitGalleryHint(helpCtx);
    }
  }
};

// The data of the controls dialog, in the order the controls are inserted.
#pragma pack(push, 1)
struct TControlsData {
  // A 40-character string that is transferred to and from the name input line.
  TShortStr<40> Name;
  TShortStr<20> Number;
  // One bit per check box in item order: 1 Bold, 2 Italic, 4 Underline. For example, 0x0005 means
  // Bold and Underline.
  Word Options;
  // The index of the chosen radio button, from 0 (Small) to 3 (Huge).
  Word Size;
  // The list box's item list and its selection index.
  TListBoxRec List;
};
#pragma pack(pop)

// Ins and Del reach a list that edits its items; the list enables the
// commands only while it has the focus, so elsewhere the keys stay keys.
TStatusItem *ListKeys() {
  // Ins and Del are put ahead of the standard keys. Their commands start disabled (see the
  // constructor) until a focused list enables them.
  return NewStatusKey("", kbIns, cmInsertItem, NewStatusKey("", kbDel, cmDeleteItem, StdStatusKeys(nullptr)));
}

class TGalleryApp : public TApplication {
public:
  // Numbers and places each new window. It only ever grows, even when windows close.
  int WindowCount = 0;
  std::vector<std::string> Fruits = {
      "Apple", "Apricot", "Banana", "Blackberry", "Cherry", "Date", "Fig",  "Grape",     "Kiwi",      "Lemon",
      "Lime",  "Mango",   "Melon",  "Orange",     "Peach",  "Pear", "Plum", "Raspberry", "Strawberry"};
  std::vector<std::string> Parameters = {"-q", "--width=80", "input.pas"};
  TControlsData Controls{};

  TGalleryApp() {
    Controls.Name.Set("Ada Lovelace");
    Controls.Number.Set("1815");
    // 0x0005 checks Bold and Underline, and Size 1 chooses Medium.
    Controls.Options = 0x0005;
    Controls.Size = 1;
    // This points the list at Fruits with index 2, "Banana", selected.
    Controls.List = {&Fruits, 2};
    // cmNeverEnabled is never enabled anywhere here, so its menu item always shows as disabled.
    DisableCommands(TCommandSet{cmNeverEnabled, cmEditItem, cmDeleteItem, cmInsertItem});
  }

  void InitMenuBar() override {
    TRect r = GetExtent();
    // The menu bar takes the top row of the application.
    r.B.Y = Integer(r.A.Y + 1);
    MenuBar = new TMenuBar(
        r,
        NewMenu(NewSubMenu(
            "~F~ile", hcFile,
            NewMenu(NewItem("~N~ew window", "F4", kbF4, cmNewWindow, hcNewWindow,
                            NewLine(NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcExit)))),
            NewSubMenu(
                "~D~ialogs", hcDialogs,
                NewMenu(NewItem(
                    "~C~ontrols...", "F2", kbF2, cmControls, hcControls,
                    NewSubMenu("~M~essage boxes", hcBoxes,
                               NewMenu(NewItem("~E~rror", "", 0, cmErrorBox, hcBoxes,
                                               NewItem("~W~arning", "", 0, cmWarningBox, hcBoxes,
                                                       NewItem("~I~nformation", "", 0, cmInfoBox, hcBoxes,
                                                               NewItem("~C~onfirmation", "", 0, cmConfirmBox,
                                                                       hcBoxes))))),
                               NewItem("~I~nput box...", "F3", kbF3, cmInputBox, hcInput,
                                       NewItem("~P~rogress...", "", 0, cmProgress, hcProgress,
                                               NewItem("~L~ist editor...", "", 0, cmListEditor, hcListEditor,
                                                       NewLine(NewItem("~D~isabled item", "", 0,
                                                                       cmNeverEnabled, hcDisabled)))))))),
                NewSubMenu(
                    "~W~indow", hcWindow,
                    NewMenu(NewItem(
                        "~T~ile", "", 0, cmTile, hcWindow,
                        NewItem("C~a~scade", "", 0, cmCascade, hcWindow,
                                NewItem("Cl~o~se all", "", 0, cmCloseAll, hcWindow,
                                        NewLine(NewItem(
                                            "~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcWindow,
                                            NewItem("~Z~oom", "F5", kbF5, cmZoom, hcWindow,
                                                    NewItem("~N~ext", "F6", kbF6, cmNext, hcWindow,
                                                            NewItem("~P~revious", "Shift+F6", kbShiftF6,
                                                                    cmPrev, hcWindow,
                                                                    NewItem("~C~lose", "Alt+F3", kbAltF3,
                                                                            cmClose, hcWindow)))))))))),
                    NewSubMenu("~O~ptions", hcOptions,
                               NewMenu(NewSubMenu(
                                   "~C~olours", hcOptions,
                                   NewMenu(NewItem("~C~olour", "", 0, cmColorMode, hcOptions,
                                                   NewItem("~B~lack and white", "", 0, cmBWMode, hcOptions,
                                                           NewItem("~M~onochrome", "", 0, cmMonoMode,
                                                                   hcOptions)))))),
                               NewSubMenu("~H~elp", hcHelp,
                                          NewMenu(NewItem("~A~bout...", "", 0, cmAbout, hcHelp)))))))));
    // The Kit submenu is spliced in ahead of Options.
    AddKitGalleryMenu(MenuBar);
  }

  void InitStatusLine() override {
    TRect r = GetExtent();
    // The status line takes the bottom row.
    r.A.Y = Integer(r.B.Y - 1);
    StatusLine = new TGalleryStatusLine(
        r,
        NewStatusDef(0, 0xFFFF,
                     NewStatusKey("~F1~ Help", kbF1, cmAbout,
                                  NewStatusKey("~F2~ Controls", kbF2, cmControls,
                                               NewStatusKey("~F4~ New", kbF4, cmNewWindow,
                                                            NewStatusKey("~F10~ Menu", kbF10, cmMenu,
                                                                         NewStatusKey("~Alt+X~ Exit", kbAltX,
                                                                                      cmQuit, ListKeys()))))),
                     nullptr));
  }

  void NewWindow() {
    ++WindowCount;
    TRect r(0, 0, 34, 10);
    // Each new window lands 3 columns right of and 1 row below the one before, wrapping with a
    // modulo so it stays on the desktop. std::max(1, ...) keeps the divisor from being zero on a
    // desktop no wider than 34 or no taller than 10. For example, on an 80 by 23 desktop, window 5
    // goes to column 15 % 46 = 15 and row 5 % 13 = 5.
    r.Move((WindowCount * 3) % std::max(1, Desktop->Size.X - 34),
           WindowCount % std::max(1, Desktop->Size.Y - 10));
    auto *w =
        new TWindow(r, "Window " + std::to_string(WindowCount), Integer(WindowCount <= 9 ? WindowCount : 0));
    // Tile and Cascade arrange only tileable windows.
    w->Options |= ofTileable;
    TRect inner = w->GetExtent();
    // Shrinking by one keeps the text inside the window frame.
    inner.Grow(-1, -1);
    auto *text = new TStaticText(inner, "\x03"
                                        "Drag the title bar to move me,\r"
                                        "the lower right corner to resize.\r\r"
                                        "F5 zooms, Ctrl+F5 moves and resizes with the keys, "
                                        "Alt+F3 closes.");
    // The text grows with the window's right and bottom edges when it is resized.
    text->GrowMode = gfGrowHiX | gfGrowHiY;
    w->Insert(text);
    InsertWindow(w);
  }

  void ControlsDialog() {
    auto *d = new TDialog(TRect(0, 0, 62, 20), "Controls");
    d->Options |= ofCentered;
    d->HelpCtx = hcGalleryDialog;
    d->Insert(new TStaticText(TRect(2, 2, 60, 4), "\x03"
                                                  "Every control of the platform in one dialog.\r"
                                                  "Alt+letter jumps to a control."));
    auto *name = new TInputLine(TRect(14, 5, 43, 6), 40);
    d->Insert(name);
    // The name line keeps a history under list id 1.
    d->Insert(new THistory(TRect(43, 5, 46, 6), name, 1));
    d->Insert(new TLabel(TRect(2, 5, 13, 6), "~N~ame", name));
    auto *number = new TInputLine(TRect(14, 7, 26, 8), 20);
    d->Insert(number);
    d->Insert(new TLabel(TRect(2, 7, 13, 8), "N~u~mber", number));
    auto *options = new TCheckBoxes(
        TRect(3, 10, 24, 13), NewSItem("~B~old", NewSItem("~I~talic", NewSItem("Unde~r~line", nullptr))));
    d->Insert(options);
    d->Insert(new TLabel(TRect(2, 9, 12, 10), "~S~tyle", options));
    auto *size = new TRadioButtons(
        TRect(26, 10, 44, 14),
        NewSItem("~S~mall", NewSItem("~M~edium", NewSItem("~L~arge", NewSItem("~H~uge", nullptr)))));
    size->SetButtonState(0x8, false); // "Huge" cannot be chosen
    d->Insert(size);
    d->Insert(new TLabel(TRect(25, 9, 34, 10), "Si~z~e", size));
    // The scroll bar is made first so that the list box can be built with it.
    auto *bar = new TScrollBar(TRect(59, 6, 60, 14));
    d->Insert(bar);
    auto *list = new TListBox(TRect(46, 6, 59, 14), 1, bar);
    d->Insert(list);
    d->Insert(new TLabel(TRect(46, 5, 54, 6), "~F~ruit", list));
    d->Insert(new TButton(TRect(14, 16, 26, 18), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(28, 16, 40, 18), "Cancel", cmCancel, bfNormal));
    d->Insert(new TButton(TRect(42, 16, 54, 18), "~A~bout", cmAbout, bfNormal));
    // This moves the focus on from the last control inserted, so the dialog opens on its first
    // selectable control.
    d->SelectNext(false);
    // The dialog gets Controls and its size. Because Controls is a member, the next opening starts
    // from the values last confirmed.
    Word result = CheckExecDialog(d, &Controls, sizeof Controls);
    if (result == cmOK) {
      static const char *const sizes[] = {"small", "medium", "large", "huge"};
      // A selection index past the end of the list gives an empty fruit name.
      std::string fruit = Controls.List.Selection < Fruits.size() ? Fruits[Controls.List.Selection] : "";
      TFormatArgs args{Controls.Name.Get(), Controls.Number.Get(), LongInt(Controls.Options),
                       sizes[Controls.Size & 3], fruit};
      // %x shows the check-box bits in hex, for example 5 for Bold and Underline.
      ShowMessageBox("\x03Name: %s\rNumber: %s\rStyle bits: %x, size %s\rFruit: %s", &args,
                     mfInformation | mfOKButton, 0);
    }
  }

  void ListEditor() {
    auto *d = new TDialog(TRect(0, 0, 44, 16), "Parameters");
    d->Options |= ofCentered;
    auto *bar = new TScrollBar(TRect(30, 2, 31, 13));
    d->Insert(bar);
    // The list edits Parameters itself, so changes outlast the dialog.
    auto *list = new TParameterList(TRect(2, 2, 30, 13), 1, bar, &Parameters);
    d->Insert(list);
    d->Insert(new TButton(TRect(32, 2, 42, 4), "~N~ew", 245, bfNormal));
    d->Insert(new TButton(TRect(32, 4, 42, 6), "~E~dit", 243, bfNormal));
    d->Insert(new TButton(TRect(32, 6, 42, 8), "~D~el", 244, bfNormal));
    d->Insert(new TButton(TRect(32, 11, 42, 13), "O~K~", cmOK, bfDefault));
    d->Insert(new TStaticText(TRect(2, 14, 42, 15), "Ins, Del on the list; right click edits"));
    // The list takes the focus so that Ins and Del reach it from the start.
    list->Select();
    // No record is passed, because the list works on Parameters directly.
    ExecDialog(d, nullptr);
  }

  void Progress() {
    ProgressStart("Counting sheep", 2000);
    // Counting in steps of 10 from 0 to 2000 inclusive gives 201 steps, each followed by a delay
    // of 5.
    for (LongInt i = 0; i <= 2000; i += 10) {
      ProgressStep(i);
      DelayProc(5);
    }
    ProgressDone();
  }

  void HandleEvent(TEvent &event) override {
    // The base class handles the event first, for example menus, window commands and quit. Any
    // event it clears is no longer evCommand and returns here.
    TApplication::HandleEvent(event);
    if (event.What != evCommand) return;
    switch (event.Command) {
    case cmNewWindow:
      NewWindow();
      break;
    case cmControls:
      ControlsDialog();
      break;
    case cmErrorBox:
      ShowError("Something went wrong: the file could not be written.", 0);
      break;
    case cmWarningBox:
      dialogs::ShowWarning("This is a warning.", 0);
      break;
    case cmInfoBox:
      ShowMessage("\x03This is a message box.\r\rIts text is centred.", 0);
      break;
    case cmConfirmBox: {
      Word answer = AskYesNo("Do you like this gallery?", 0);
      // Any answer other than Yes or No is reported as "Cancel".
      TFormatArgs args{answer == cmYes ? "Yes" : answer == cmNo ? "No" : "Cancel"};
      ShowMessageBox("You answered %s.", &args, mfInformation | mfOKButton, 0);
      break;
    }
    case cmInputBox: {
      std::string text = "CAFE";
      // The line holds at most 8 characters, taken only from the listed upper-case hex digits, and
      // starts with "CAFE".
      if (InputBox("Hexadecimal number", text, 8, "0123456789ABCDEF", 0) == cmOK) {
        TFormatArgs args{text};
        ShowMessageBox("You typed %s.", &args, mfInformation | mfOKButton, 0);
      }
      break;
    }
    case cmProgress:
      Progress();
      break;
    case cmListEditor:
      ListEditor();
      break;
    case cmCloseAll:
      // This closes the front view again and again until the background is reached. If a window is
      // still first after its cmClose, it refused, and the loop stops rather than spinning.
      while (Desktop->First() && Desktop->First() != Desktop->Background) {
        TView *p = Desktop->First();
        if (p == Desktop->Background) break;
        Message(p, evCommand, cmClose, nullptr);
        if (Desktop->First() == p) break; // refused
      }
      break;
    case cmColorMode:
    case cmBWMode:
    case cmMonoMode:
      // The three colour commands map to colour, black-and-white or monochrome screen mode.
      SetScreenMode(event.Command == cmColorMode ? smCO80 : event.Command == cmBWMode ? smBW80 : smMono);
      break;
    case cmAbout:
      ShowMessageBox("\x03Vexlo gallery\r\r\x03The text-mode platform, its menus, dialogs and controls.",
                     nullptr, mfInformation | mfOKButton, 0);
      break;
    default:
      // A command the gallery does not know goes to the kit menu. If the kit does not handle it
      // either, the event is left uncleared for others.
      if (!KitGalleryCommand(event.Command)) return;
    }
    // The event is cleared only when one of the cases above handled it.
    ClearEvent(event);
  }
};

} // namespace

int main() {
  // The dialog hooks are installed before the application is built.
  InstallDialogHooks();
  {
    TGalleryApp app;
    app.InitViews();
    // Three windows are opened before Run, so the desktop starts with something to arrange.
    for (int i = 0; i < 3; ++i)
      app.NewWindow();
    app.Run();
  }
  return 0;
}
