/*
 * Drives the view event loop with the scripted test driver and probe views. Tests cover tab order
 * and focus broadcasts, data transfer and Valid checks around modal runs, nested ExecView calls
 * and the pre-process, focused, post-process order. They also cover a script that runs dry,
 * command set changes broadcast from idle, and a second program that borrows the screen and the
 * globals before handing them back.
 */
#include <cstring>

#include "TvFixture.h"

namespace {

using EventLoopTest = TvTest;

// A dialog with three probes in insertion order a, b, c.
struct ThreeProbes {
  TDialog *Dialog;
  TProbeView *A, *B, *C;
  explicit ThreeProbes(std::vector<std::string> *log = nullptr) {
    Dialog = new TDialog(TRect(0, 0, 30, 10), "Probe");
    Dialog->Options |= ofCentered;
    A = new TProbeView(TRect(2, 2, 12, 3), "a", log);
    B = new TProbeView(TRect(2, 4, 12, 5), "b", log);
    C = new TProbeView(TRect(2, 6, 12, 7), "c", log);
    Dialog->Insert(A);
    Dialog->Insert(B);
    Dialog->Insert(C);
    // Selects the first selectable view, so A starts out current.
    Dialog->SelectNext(false);
  }
};

TEST_F(EventLoopTest, TabOrderIsInsertionOrderAndWraps) {
  ThreeProbes d;
  EXPECT_EQ(d.Dialog->Current, d.A);
  std::vector<TView *> seen;
  auto note = [&] { seen.push_back(d.Dialog->Current); };
  Driver.QueueKey(kbTab);
  Driver.QueueCall(note);
  // The third Tab wraps from C back to A, and Shift+Tab then wraps from A to C.
  Driver.QueueKey(kbTab);
  Driver.QueueCall(note);
  Driver.QueueKey(kbTab);
  Driver.QueueCall(note);
  Driver.QueueKey(kbShiftTab);
  Driver.QueueCall(note);
  Driver.QueueKey(kbEsc);
  EXPECT_EQ(Desktop->ExecView(d.Dialog), cmCancel);
  EXPECT_EQ(seen, (std::vector<TView *>{d.B, d.C, d.A, d.C}));
  delete d.Dialog;
}

TEST_F(EventLoopTest, FocusBroadcastsReachTheOwner) {
  std::vector<std::string> log;
  ThreeProbes d(&log);
  Desktop->Insert(d.Dialog);
  // The log is cleared so the focus changes made while inserting do not count.
  log.clear();
  d.C->Select();
  EXPECT_EQ(log, (std::vector<std::string>{"a:lost", "c:got"}));
  delete d.Dialog;
}

TEST_F(EventLoopTest, ExecuteDialogTransfersDataOnlyWhenNotCancelled) {
  for (Word ending : {cmOK, cmCancel}) {
    ThreeProbes d;
    // One Word per probe in insertion order. SetData fills them before the run, and GetData reads
    // them back only when the run ends with cmOK.
    Word data[3] = {1, 2, 3};
    Driver.QueueCall([&] {
      // SetData happened before the run, in insertion order.
      EXPECT_EQ(d.A->Value, 1);
      EXPECT_EQ(d.C->Value, 3);
      d.B->Value = 42;
    });
    Driver.QueueCommand(ending);
    EXPECT_EQ(App->ExecuteDialog(d.Dialog, data), ending);
    EXPECT_EQ(data[1], ending == cmOK ? 42 : 2);
  }
}

TEST_F(EventLoopTest, InvalidDialogStaysOpenUntilValid) {
  ThreeProbes d;
  // The first cmOK meets B's refusal and the dialog stays open. The call then lifts the refusal,
  // so the second cmOK ends the run before the failing call can run. EndScript drops that leftover
  // call.
  d.B->Refuse = true;
  Driver.QueueCommand(cmOK);
  Driver.QueueCall([&] { d.B->Refuse = false; });
  Driver.QueueCommand(cmOK);
  Driver.QueueCall([] { ADD_FAILURE() << "the dialog should have ended"; });
  EXPECT_EQ(Desktop->ExecView(d.Dialog), cmOK);
  Driver.EndScript();
  delete d.Dialog;
}

TEST_F(EventLoopTest, NestedModalRunsEndInnermostFirst) {
  ThreeProbes outer, inner;
  Word innerResult = 0;
  // The inner run starts from a call handled by the outer run, so the Tab and cmYes queued next
  // are taken by the inner run, and cmNo only by the outer run.
  Driver.QueueCall([&] {
    innerResult = Desktop->ExecView(inner.Dialog);
    EXPECT_EQ(inner.Dialog->Current, inner.B);
  });
  Driver.QueueKey(kbTab); // taken by the inner run
  Driver.QueueCommand(cmYes);
  Driver.QueueCommand(cmNo); // taken by the outer run
  EXPECT_EQ(Desktop->ExecView(outer.Dialog), cmNo);
  EXPECT_EQ(innerResult, cmYes);
  EXPECT_EQ(outer.Dialog->Current, outer.A);
  // With both runs over, no modal view is left on top.
  EXPECT_EQ(TView::TheTopView, nullptr);
  delete outer.Dialog;
  delete inner.Dialog;
}

TEST_F(EventLoopTest, PhasesRunPreProcessFocusedPostProcess) {
  std::vector<std::string> log;
  auto *w = new TWindow(TRect(0, 0, 40, 12), "w", 1);
  auto *pre = new TProbeView(TRect(1, 1, 5, 2), "pre", &log);
  auto *focused = new TProbeView(TRect(1, 2, 5, 3), "focused", &log);
  auto *post = new TProbeView(TRect(1, 3, 5, 4), "post", &log);
  auto *other = new TProbeView(TRect(1, 4, 5, 5), "other", &log);
  pre->Options |= ofPreProcess;
  post->Options |= ofPostProcess;
  // Insertion order differs from the roles on purpose: the key must reach the pre-process view,
  // then the focused view, then the post-process view. The view without either option never sees
  // it.
  w->Insert(post);
  w->Insert(pre);
  w->Insert(other);
  w->Insert(focused);
  focused->Select();
  Desktop->Insert(w);
  log.clear();
  Driver.QueueKey('k');
  // Alt+X ends App->Run after the key.
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(log, (std::vector<std::string>{"pre:key", "focused:key", "post:key"}));
  delete w;
}

TEST_F(EventLoopTest, ScriptRunningDryEndsTheRunAndReportsOnce) {
  int reports = 0;
  Driver.OnExhausted = [&] { ++reports; };
  ThreeProbes d;
  Driver.QueueKey(kbTab);
  // With only a Tab queued, the exhausted script ends the modal run with cmCancel, and the later
  // Run ends too, yet OnExhausted fires just once.
  EXPECT_EQ(Desktop->ExecView(d.Dialog), cmCancel);
  App->Run();
  EXPECT_EQ(reports, 1);
  delete d.Dialog;
}

TEST_F(EventLoopTest, CommandSetChangesAreBroadcastFromIdle) {
  std::vector<std::string> log;
  struct Listener : TView {
    int Seen = 0;
    Listener() : TView(TRect(0, 0, 1, 1)) { EventMask |= evBroadcast; }
    void HandleEvent(TEvent &e) override {
      if (e.What == evBroadcast && e.Command == cmCommandSetChanged) ++Seen;
    }
  };
  auto *l = new Listener;
  Desktop->Insert(l);
  EXPECT_TRUE(TView::CommandEnabled(cmSave));
  // Commands up to 255 can be disabled; a higher number reads as enabled whatever is done to it.
  TView::DisableCommands({cmSave, cmSaveAs});
  EXPECT_FALSE(TView::CommandEnabled(cmSave));
  EXPECT_TRUE(TView::CommandEnabled(1000)); // above 255: always enabled
  TView::DisableCommand(1000);
  EXPECT_TRUE(TView::CommandEnabled(1000));
  Driver.QueueIdle();
  // Two idle events but one change, so one cmCommandSetChanged broadcast.
  Driver.QueueIdle();
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(l->Seen, 1);
  // Only the listed command comes back; cmSaveAs stays disabled.
  TView::EnableCommands({cmSave});
  EXPECT_TRUE(TView::CommandEnabled(cmSave));
  EXPECT_FALSE(TView::CommandEnabled(cmSaveAs));
}

TEST_F(EventLoopTest, ExecViewRestoresCommandSet) {
  ThreeProbes d;
  // A command disabled inside the modal run is enabled again when ExecView returns.
  Driver.QueueCall([] { TView::DisableCommand(cmCopy); });
  Driver.QueueCommand(cmOK);
  Desktop->ExecView(d.Dialog);
  EXPECT_TRUE(TView::CommandEnabled(cmCopy));
  delete d.Dialog;
}
} // namespace

namespace {
using TwoProgramsTest = TvTest;

// The designer runs the designed program inside itself: a second program
// on the same screen, with the globals switched to it and back.
TEST_F(TwoProgramsTest, SecondProgramSharesTheScreenAndHandsItBack) {
  // The outer program's globals are saved first, because constructing the inner program points
  // Application at it and InitViews gives it its own Desktop.
  TDesktop *ownDesktop = Desktop;
  TProgram *own = App.get();
  {
    auto inner = std::make_unique<TApplication>();
    EXPECT_EQ(Application, inner.get());
    inner->InitViews();
    EXPECT_NE(Desktop, ownDesktop);
    auto *w = new TWindow(TRect(0, 0, 20, 6), "inner", 1);
    inner->InsertWindow(w);
    // The 20-wide window's title " inner " starts 6 columns into the row.
    EXPECT_EQ(Row(1, 0, 20).substr(6, 7), " inner ");
    Driver.QueueResize(90, 30); // seen by the inner program's loop
    Driver.QueueKey(kbAltX);
    inner->Run();
    EXPECT_EQ(inner->Size, TPoint(90, 30));
    // Back to the own program, which follows the new size on its next event.
    Application = own;
    Desktop = ownDesktop;
    inner->SetState(sfExposed, false);
  }
  // The driver still exists after the inner program is gone.
  EXPECT_NE(ActiveDriver, nullptr);
  App->RedrawAll();
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(App->Size, TPoint(90, 30));
  // The outer program takes the size changed during the inner run on its next event; its desktop
  // is two rows shorter than the screen.
  EXPECT_EQ(Desktop->Size, TPoint(90, 28));
  EXPECT_EQ(ScreenChar(5, 2), 0xB0);
}
} // namespace
