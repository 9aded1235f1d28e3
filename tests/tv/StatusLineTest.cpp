/*
 * Drives the status line through the shared widget fixture. Each test queues keys, clicks, idle
 * ticks and checks on the fake driver, runs the app until the queue is used up, and then compares
 * App->Commands or screen rows. In these tests F3 and F4 are shown, F9 is bound but hidden, and F7
 * is in another definition that the help context selects.
 */
#include "WidgetFixture.h"

#include "tv/Window.h"

namespace {

using StatusLineTest = WidgetTest;
using Cmds = std::vector<Word>;

TEST_F(StatusLineTest, DrawsVisibleKeysOnly) { EXPECT_EQ(Row(24, 0, 20), " F3 Three  F4 Off   "); }

TEST_F(StatusLineTest, KeysBecomeCommandsWhenEnabled) {
  struct Case {
    Word key;
    Cmds expected;
  } cases[] = {
      {kbF3, {cmThree}}, // shown key
      {kbF9, {cmTwo}},   // hidden key
      {kbF4, {}},        // its command is disabled
      {kbF7, {}},        // belongs to another definition
  };
  for (const auto &c : cases) {
    App->Commands.clear();
    Driver.QueueKey(c.key);
    RunApp();
    EXPECT_EQ(App->Commands, c.expected) << std::hex << c.key;
  }
}

TEST_F(StatusLineTest, MouseClicksAKey) {
  // Only the first click yields a command. The disabled key gives none, and so does a press
  // released away from its key.
  Driver.QueueClick(3, 24);        // "F3 Three"
  Driver.QueueClick(12, 24);       // "F4 Off": disabled
  Driver.QueueDrag(3, 24, 40, 24); // pressed on a key, released elsewhere
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmThree}));
}

TEST_F(StatusLineTest, HelpContextPicksDefinitionAndHint) {
  auto *w = new TWindow(TRect(0, 0, 20, 6), "W", wnNoNumber);
  w->HelpCtx = 2000;
  Desktop->Insert(w);
  Driver.QueueIdle();
  Driver.QueueCall([&] { EXPECT_EQ(Row(24, 0, 12), " F7 Other   "); });
  Driver.QueueKey(kbF7);
  Driver.QueueKey(kbF3); // not bound while this definition is in use
  Driver.QueueCall([&] { w->HelpCtx = hcOne; });
  Driver.QueueIdle();
  Driver.QueueCall([&] { EXPECT_EQ(Row(24, 0, 31), " F3 Three  F4 Off \xB3 first hint "); });
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmOne}));
}

TEST_F(StatusLineTest, RedrawsWhenTheCommandSetChanges) {
  const TPalette &pal = CurrentAppPalette();
  EXPECT_EQ(ScreenAttr(15, 24), Byte(pal[2])); // "Off" disabled
  TView::EnableCommand(cmOff);
  Driver.QueueIdle();
  // After EnableCommand, an idle tick must redraw "Off" with the normal attribute instead of the
  // disabled one.
  Driver.QueueCall([&] { EXPECT_EQ(ScreenAttr(15, 24), Byte(pal[1])); });
  Driver.QueueKey(kbF4);
  RunApp();
  EXPECT_EQ(App->Commands, (Cmds{cmOff}));
}

TEST_F(StatusLineTest, DefaultProgramHasExitKey) {
  // App is reset so that the plain application owns the screen, and its default status line is the
  // one drawn.
  App.reset();
  TApplication plain;
  plain.InitViews();
  plain.DrawView();
  EXPECT_EQ(Row(24, 0, 13), " Alt+X Exit  ");
  Driver.QueueKey(kbAltX);
  plain.Execute(); // ends through the status key
}

} // namespace
