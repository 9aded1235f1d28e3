/*
 * Builds one application on the memory driver for the benchmarks to drive. TBenchScene points
 * ActiveDriver at its own driver before it creates the application, enables every command, and
 * then calls InitViews. Only after that does it insert the windows and the dialog into Desktop.
 * Teardown runs the other way: the application goes first, then the driver pointer is cleared.
 */
#pragma once
// The scene both benchmarks use: an application on the memory driver with
// a menu bar, a status line, ten windows and a dialog holding every kind
// of control.
#include <memory>
#include <string>
#include <vector>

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
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/StaticText.h"
#include "tv/StatusLine.h"
#include "tv/Window.h"
#include "tv/terminal/MemoryDriver.h"

class TBenchApp : public TApplication {
public:
  void InitMenuBar() override {
    TRect r = GetExtent();
    // The bar takes only the top row of the extent.
    r.B.Y = Integer(r.A.Y + 1);
    TMenuItem *items = nullptr;
    // Each new item takes the chain built so far as its last argument, so counting down from 19
    // leaves Item 0 at the head. Item 13, for example, shows "F3" and carries command 1013.
    for (int i = 19; i >= 0; --i)
      items =
          NewItem("~I~tem " + std::to_string(i), "F" + std::to_string(i % 10), 0, Word(1000 + i), 0, items);
    MenuBar =
        new TMenuBar(r, NewMenu(NewSubMenu("~F~ile", 0, NewMenu(items),
                                           NewSubMenu("~E~dit", 0, NewMenu(NewItem("~U~ndo", "", 0, 23, 0)),
                                                      NewItem("~H~elp", "", 0, 9, 0)))));
  }
  void InitStatusLine() override {
    TRect r = GetExtent();
    // The status line takes only the bottom row.
    r.A.Y = Integer(r.B.Y - 1);
    StatusLine =
        new TStatusLine(r, NewStatusDef(0, 0xFFFF,
                                        NewStatusKey("~F1~ Help", kbF1, cmHelp,
                                                     NewStatusKey("~F10~ Menu", kbF10, cmMenu,
                                                                  NewStatusKey("~Alt+X~ Exit", kbAltX, cmQuit,
                                                                               StdStatusKeys(nullptr)))),
                                        nullptr));
  }
};

inline std::vector<std::string> &BenchItems() {
  // The list is built once, on the first call, and lives until the program ends. The list box
  // keeps a pointer to it, so that pointer stays valid even after a dialog is deleted.
  static std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (int i = 0; i < 100; ++i)
      v.push_back("List entry number " + std::to_string(i));
    return v;
  }();
  return items;
}

// A dialog with every control, 60x20.
inline TDialog *NewControlsDialog() {
  auto *d = new TDialog(TRect(0, 0, 60, 20), "Every control");
  d->Options |= ofCentered;
  d->Insert(new TStaticText(TRect(2, 2, 58, 4), "\x03Static text, centred\rand broken into two lines."));
  auto *line = new TInputLine(TRect(12, 5, 40, 6), 60);
  d->Insert(line);
  d->Insert(new THistory(TRect(40, 5, 43, 6), line, 1));
  d->Insert(new TLabel(TRect(2, 5, 11, 6), "~N~ame", line));
  d->Insert(new TCheckBoxes(TRect(2, 8, 20, 11),
                            NewSItem("~B~old", NewSItem("~I~talic", NewSItem("~U~nder", nullptr)))));
  d->Insert(new TRadioButtons(TRect(22, 8, 40, 11),
                              NewSItem("~S~mall", NewSItem("~M~edium", NewSItem("~L~arge", nullptr)))));
  auto *bar = new TScrollBar(TRect(57, 7, 58, 15));
  d->Insert(bar);
  auto *list = new TListBox(TRect(42, 7, 57, 15), 1, bar);
  d->Insert(list);
  list->NewList(&BenchItems());
  d->Insert(new TButton(TRect(10, 16, 22, 18), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(24, 16, 36, 18), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  return d;
}

struct TBenchScene {
  TMemoryDriver Driver;
  std::unique_ptr<TBenchApp> App;
  TDialog *Dialog = nullptr;

  TBenchScene(int width, int height) : Driver(width, height) {
    // This must be set before the application is constructed.
    ActiveDriver = &Driver;
    TView::SetCommands(TCommandSet::All());
    App = std::make_unique<TBenchApp>();
    App->InitViews();
    for (int i = 0; i < 10; ++i) {
      // Each window is offset three columns and one row from the one before, at half the screen
      // size. On 80x25, window 9 spans columns 27 to 67 and rows 9 to 21.
      TRect r(i * 3, i, i * 3 + width / 2, i + height / 2);
      // Windows one to nine get numbers 1 to 9; the tenth gets 0.
      auto *w = new TWindow(r, "Window " + std::to_string(i + 1), Integer(i < 9 ? i + 1 : 0));
      TRect inner = w->GetExtent();
      // The text is kept one cell in from each edge of the window.
      inner.Grow(-1, -1);
      w->Insert(new TStaticText(inner,
                                "Some text inside a window, long enough to wrap over a few lines of the "
                                "window's interior so that drawing it takes real work."));
      Desktop->Insert(w);
    }
    Dialog = NewControlsDialog();
    Desktop->Insert(Dialog);
  }
  ~TBenchScene() {
    // The application is released while ActiveDriver still points at Driver. Driver was declared
    // first, so it is destroyed last.
    App.reset();
    ActiveDriver = nullptr;
  }
};
