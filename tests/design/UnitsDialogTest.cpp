// The "Units" dialog run headless: the names with an empty line for new
// ones, New/Edit/Del through the buttons, OK keeping the edited names
// (blank ones left out), Cancel keeping the old ones, the item commands
// enabled only while it runs.
#include "design/UnitsDialog.h"
#include "../tv/WidgetFixture.h"
#include "support/DialogHooks.h"
#include "support/Report.h"

namespace {
class UnitsDialogTest : public WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    InstallDialogHooks();
  }
  void TearDown() override {
    ResetReportRoutines();
    WidgetTest::TearDown();
  }
  TDialog *Top() { return dynamic_cast<TDialog *>(Desktop->Current); }
  // The text of screen row y inside the dialog's list.
  std::string ListRow(int y) {
    TPoint origin = Top()->Origin;
    return Row(Desktop->Origin.Y + origin.Y + 2 + y, origin.X + 2, 24);
  }
};
} // namespace

TEST_F(UnitsDialogTest, EditsTheNamesAndKeepsThemOnlyOnOK) {
  TUnitNames units = {"MyUnit", "Tools"};
  TView::DisableCommands(TCommandSet{240, 241, 242});
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "Units");
    EXPECT_EQ(Top()->HelpCtx, 2111);
    EXPECT_EQ(ListRow(0).substr(0, 7), " MyUnit");
    EXPECT_EQ(ListRow(1).substr(0, 6), " Tools");
    EXPECT_EQ(ListRow(2), std::string(24, ' ')); // the line for new names
    EXPECT_TRUE(TView::CommandEnabled(240));
  });
  Driver.QueueKey(kbCtrlPgDn);
  Driver.QueueKey(kbAltN); // New on the empty line
  Driver.QueueText("Extra");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbCtrlPgUp);
  Driver.QueueKey(kbAltD); // Del "MyUnit"
  Driver.QueueKey(kbAltY);
  Driver.QueueKey(kbAltE); // Edit "Tools" into blanks: left out on OK
  Driver.QueueKey(kbCtrlY);
  Driver.QueueText("   ");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbAltK);
  EXPECT_EQ(EditUserUnits(units), cmOK);
  EXPECT_EQ(units, TUnitNames{"Extra"});
  EXPECT_FALSE(TView::CommandEnabled(240));

  Driver.QueueKey(kbAltD);
  Driver.QueueKey(kbAltY);
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(EditUserUnits(units), cmCancel);
  EXPECT_EQ(units, TUnitNames{"Extra"});
}
