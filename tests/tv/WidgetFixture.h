/*
 * The fixture builds a TWidgetApp whose menus and status line send a few private commands. The app
 * records each command that the base handler leaves standing, so a test reads App->Commands to see
 * what a menu, a status key or a button produced. SetUp disables cmOff before the application is
 * built and draws it once, so the first screen is already on the driver. RunApp queues Alt+X last
 * and then runs the main loop, so any script queued earlier is replayed first.
 */
#pragma once
// An application with a small menu bar and a status line on the memory
// driver; it records every command that reaches it, so tests can check
// what a menu, a status key or a button sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/Keys.h"
#include "tv/Menus.h"
#include "tv/Program.h"
#include "tv/Screen.h"
#include "tv/StatusLine.h"
#include "tv/terminal/MemoryDriver.h"

// cmOff is the one command SetUp disables, so it is the case for disabled menu items and status
// keys.
constexpr Word cmOne = 100, cmTwo = 101, cmThree = 102, cmOff = 103, cmDeep = 104, cmBig = 300;
constexpr Word hcOne = 1001, hcTwo = 1002;

class THintStatusLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  // Returns an empty hint for every help context except the two defined here.
  std::string Hint(Word helpCtx) override {
    return helpCtx == hcOne ? "first hint" : helpCtx == hcTwo ? "second hint" : "";
  }
};

class TWidgetApp : public TApplication {
public:
  std::vector<Word> Commands;
  bool Recording = true;

  void InitMenuBar() override {
    TRect r = GetExtent();
    // The menu bar takes the top row of the application's extent.
    r.B.Y = Integer(r.A.Y + 1);
    MenuBar = new TMenuBar(
        r,
        NewMenu(NewSubMenu(
            "~F~ile", 0,
            NewMenu(NewItem(
                "~O~ne", "F2", kbF2, cmOne, hcOne,
                NewItem("~T~wo", "", 0, cmTwo, hcTwo,
                        NewLine(NewItem("O~f~f", "", 0, cmOff, 0,
                                        NewSubMenu("~M~ore", 0,
                                                   NewMenu(NewItem("~D~eep", "Ctrl+F9", kbCtrlF9, cmDeep, 0)),
                                                   nullptr)))))),
            NewSubMenu("~E~dit", 0, NewMenu(NewItem("~T~hree", "", 0, cmThree, 0)),
                       NewItem("~B~ig", "", 0, cmBig, 0)))));
  }

  void InitStatusLine() override {
    TRect r = GetExtent();
    // The status line takes the bottom row.
    r.A.Y = Integer(r.B.Y - 1);
    StatusLine = new THintStatusLine(
        r, NewStatusDef(0, 1999,
                        NewStatusKey("~F3~ Three", kbF3, cmThree,
                                     NewStatusKey("~F4~ Off", kbF4, cmOff,
                                                  NewStatusKey("", kbF9, cmTwo, StdStatusKeys(nullptr)))),
                        NewStatusDef(2000, 2999, NewStatusKey("~F7~ Other", kbF7, cmOne, nullptr), nullptr)));
  }

  void HandleEvent(TEvent &event) override {
    TApplication::HandleEvent(event);
    // Menus and the status line have already turned keys into commands in the base handler.
    // Clearing a recorded command stops it from being acted on further, and with Recording off the
    // command passes through untouched.
    if (event.What == evCommand && Recording) {
      Commands.push_back(event.Command);
      ClearEvent(event);
    }
  }
};

class WidgetTest : public ::testing::Test {
protected:
  explicit WidgetTest(int width = 80, int height = 25) : Driver(width, height) {}

  void SetUp() override {
    ActiveDriver = &Driver;
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    TCommandSet all = TCommandSet::All();
    all -= cmOff;
    TView::SetCommands(all);
    TView::CommandSetChanged = false;
    App = std::make_unique<TWidgetApp>();
    App->InitViews();
    App->DrawView();
  }

  void TearDown() override {
    App.reset();
    ActiveDriver = nullptr;
  }

  // Runs the program's loop over the queued script, which must end it
  // with Alt+X.
  void RunApp() {
    Driver.QueueKey(kbAltX);
    App->Execute();
  }

  std::string Row(int y, int x = 0, int width = -1) { return ScreenRowText(y, x, width); }

  TMemoryDriver Driver;
  std::unique_ptr<TWidgetApp> App;
};
