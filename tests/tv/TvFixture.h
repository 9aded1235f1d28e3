/*
 * Tests built on TvTest get a TApplication drawing into a TMemoryDriver of the requested size.
 * SetUp points the global ActiveDriver at that driver and sets the global command set before it
 * builds the application, and TearDown undoes both in reverse order. TProbeView is a small view
 * for group and dialog tests: it logs keys and its own focus changes, can swallow one key, holds
 * one Word of data and can veto cmOK.
 */
#pragma once
// A headless application on the memory driver. A script that runs dry
// fails the test and ends every modal loop with cmCancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/Keys.h"
#include "tv/Program.h"
#include "tv/Screen.h"
#include "tv/Window.h"
#include "tv/terminal/MemoryDriver.h"

class TvTest : public ::testing::Test {
protected:
  explicit TvTest(int width = 80, int height = 25) : Driver(width, height) {}

  void SetUp() override {
    ActiveDriver = &Driver;
    Driver.OnExhausted = [] { ADD_FAILURE() << "the event script ran out"; };
    TCommandSet all = TCommandSet::All();
    // Every command starts enabled except these five window commands. CommandSetChanged is cleared
    // so a test sees only the changes it causes itself.
    all -= TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev};
    TView::SetCommands(all);
    TView::CommandSetChanged = false;
    App = std::make_unique<TApplication>();
    App->InitViews();
  }

  void TearDown() override {
    // The application is destroyed first, while ActiveDriver still points at the driver.
    App.reset();
    ActiveDriver = nullptr;
  }

  // A row of the screen as text.
  std::string Row(int y, int x = 0, int width = -1) { return ScreenRowText(y, x, width); }

  TMemoryDriver Driver;
  std::unique_ptr<TApplication> App;
};

// A selectable view that records what reaches it and carries two bytes of
// data.
class TProbeView : public TView {
public:
  TProbeView(const TRect &r, std::string name, std::vector<std::string> *log = nullptr)
      : TView(r), Name(std::move(name)), Log(log) {
    Options |= ofSelectable;
    EventMask |= evBroadcast;
  }
  std::string Name;
  std::vector<std::string> *Log;
  Word Value = 0;
  bool Refuse = false;

  // The base handler runs first, so a key it has already cleared arrives as evNothing and is not
  // logged. Focus broadcasts reach every probe because of evBroadcast in EventMask, and each probe
  // logs only those whose InfoPtr names itself.
  void HandleEvent(TEvent &event) override {
    TView::HandleEvent(event);
    if (Log && event.What == evKeyDown) Log->push_back(Name + ":key");
    if (Log && event.What == evBroadcast &&
        (event.Command == cmReceivedFocus || event.Command == cmReleasedFocus) && event.InfoPtr == this)
      Log->push_back(Name + (event.Command == cmReceivedFocus ? ":got" : ":lost"));
    // Only a probe named "eater" clears an x key, so a test can tell whether a key went past it.
    if (event.What == evKeyDown && event.KeyCode == 'x' + 0 && Name == "eater") ClearEvent(event);
  }
  Word DataSize() override { return sizeof(Word); }
  void GetData(void *rec) override { std::memcpy(rec, &Value, sizeof Value); }
  void SetData(void *rec) override { std::memcpy(&Value, rec, sizeof Value); }
  // Refuse blocks only cmOK; every other command, cmCancel included, is still valid.
  bool Valid(Word command) override { return !(Refuse && command == cmOK); }
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, ' ', GetColor(1), Size.X);
    b.MoveStr(0, Name, GetColor(1));
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
};
