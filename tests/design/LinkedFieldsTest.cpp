/*
 * Tests the linking of input lines so that a help context name follows the command name, and help
 * text follows a known help context. The dialog test runs under the TvTest fixture: keys, text and
 * checks are queued on Driver, and then ExecView plays them in order. A local help context
 * collection is installed through the global HelpCtxs pointer, which is set back to null at the
 * end.
 */
#include <gtest/gtest.h>

#include "../tv/TvFixture.h"
#include "design/LinkedFields.h"
#include "help/HelpContexts.h"

namespace {

// A leading "&" and a "cm" prefix in any case are dropped before "hc" is put in front. A name
// without the prefix keeps all its characters, and an empty one gives just "hc".
TEST(LinkedFields, HelpCtxNameOfACommand) {
  struct {
    const char *Command, *HelpCtx;
  } cases[] = {{"cmOpenFile", "hcOpenFile"},
               {"MyCommand", "hcMyCommand"},
               {"&cmX", "hcX"},
               {"CMQuit", "hcQuit"},
               {"c", "hcc"},
               {"", "hc"}};
  for (auto &c : cases)
    EXPECT_EQ(HelpCtxNameOf(c.Command), c.HelpCtx) << c.Command;
}

using LinkedFieldsDialog = TvTest;

// Command, help context and help text in a dialog; Tab moves between them.
TEST_F(LinkedFieldsDialog, FieldsFollowWhenTheFocusLeaves) {
  ThcCollection helpCtxs;
  ThcItem item;
  item.HelpCtx = 2000;
  item.hcConstant = "hcSave";
  item.HelpText = "Save the file";
  // hcSave is the only known help context, so only it can fill the text line.
  helpCtxs.Insert(item);
  HelpCtxs = &helpCtxs;

  auto *d = new TDialog(TRect(0, 0, 50, 10), "Item");
  auto *command = new TLinkedInputLine(TRect(2, 2, 30, 3), 30);
  auto *helpCtx = new TLinkedInputLine(TRect(2, 3, 30, 4), 30);
  auto *text = new TInputLine(TRect(2, 4, 40, 5), 70);
  d->Insert(command);
  d->Insert(helpCtx);
  d->Insert(text);
  LinkHelpCtxToCommand(*command, *helpCtx);
  LinkHelpTextToHelpCtx(*helpCtx, *text);
  d->SelectNext(false);

  Driver.QueueText("cmOpen");
  Driver.QueueKey(kbTab);
  Driver.QueueCall([&] { EXPECT_EQ(helpCtx->Data, "hcOpen"); });
  // Still the derived name: it follows the command.
  Driver.QueueKey(kbShiftTab);
  Driver.QueueKey(kbEnd);
  // The four backspaces delete "Open" from "hcOpen", leaving "hc" in front of the "Save" typed
  // next.
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueText("Save");
  Driver.QueueKey(kbTab);
  Driver.QueueCall([&] {
    EXPECT_EQ(helpCtx->Data, "hcSave");
    EXPECT_EQ(text->Data, "Save the file"); // a known help context fills the text
  });
  // A name of the user's own stays.
  Driver.QueueText("hcMine");
  Driver.QueueKey(kbShiftTab);
  Driver.QueueText("&cmOther");
  Driver.QueueKey(kbTab);
  Driver.QueueCall([&] {
    EXPECT_EQ(helpCtx->Data, "hcMine");
    EXPECT_EQ(text->Data, "Save the file"); // hcMine is unknown
  });
  // Esc ends the modal run once the queued steps are done. The test still owns d and deletes it
  // after ExecView returns.
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
  HelpCtxs = nullptr;
}
} // namespace
