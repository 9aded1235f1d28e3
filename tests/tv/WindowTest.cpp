#include "TvFixture.h"

namespace {

using WindowTest = TvTest;

TWindow *AddWindow(const TRect &r, const std::string &title, Integer number) {
  auto *w = new TWindow(r, title, number);
  w->Options |= ofTileable;
  Application->InsertWindow(w);
  return w;
}

int WindowCount() {
  int n = 0;
  Desktop->ForEach([&](TView *v) {
    if (dynamic_cast<TWindow *>(v)) ++n;
  });
  return n;
}

TEST_F(WindowTest, KeyboardMovesAndResizesWithinLimits) {
  TWindow *w = AddWindow(TRect(10, 2, 40, 12), "w", 1);
  Driver.QueueKey(kbCtrlF5);
  for (int i = 0; i < 3; ++i)
    Driver.QueueKey(kbRight);
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbRight, kbLeftShift); // Shift: grow
  Driver.QueueKey(kbRight, kbLeftShift);
  Driver.QueueKey(kbUp, kbLeftShift);
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), TRect(13, 3, 45, 12)); });
  // Esc puts the window back where the drag began.
  Driver.QueueKey(kbCtrlF5);
  Driver.QueueKey(kbLeft);
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), TRect(13, 3, 45, 12)); });
  // The top edge stays inside the desktop; the size stays above the minimum.
  Driver.QueueKey(kbCtrlF5);
  for (int i = 0; i < 10; ++i)
    Driver.QueueKey(kbUp);
  for (int i = 0; i < 30; ++i)
    Driver.QueueKey(kbLeft, kbLeftShift);
  Driver.QueueKey(kbHome);
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, MinWinSize.X, 9));
}

TEST_F(WindowTest, MouseDragsTheTitleAndTheCorner) {
  TWindow *w = AddWindow(TRect(10, 2, 40, 12), "w", 1);
  // Title row is screen row 3 (the desktop starts at row 1).
  Driver.QueueDrag(20, 3, 25, 6);
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), TRect(15, 5, 45, 15)); });
  // Bottom right corner: screen (44, 15).
  Driver.QueueDrag(44, 15, 50, 18);
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), TRect(15, 5, 51, 18)); });
  // Dragging far off: the window keeps a part on the desktop.
  Driver.QueueDrag(20, 6, 0, 0);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(w->Origin.Y, 0);
  EXPECT_GT(w->Origin.X + w->Size.X, 0);
}

TEST_F(WindowTest, ZoomAndCloseByKeysAndIcons) {
  TWindow *w = AddWindow(TRect(10, 2, 40, 12), "w", 1);
  Driver.QueueKey(kbF5);
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), Desktop->GetExtent()); });
  Driver.QueueClick(Desktop->Size.X - 4, 1); // the zoom icon of the zoomed window
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), TRect(10, 2, 40, 12)); });
  Driver.QueueDoubleClick(20, 3); // double click on the title zooms too
  Driver.QueueCall([&] { EXPECT_EQ(w->GetBounds(), Desktop->GetExtent()); });
  Driver.QueueClick(3, 1); // the close icon
  Driver.QueueCall([&] { EXPECT_EQ(WindowCount(), 0); });
  Driver.QueueCall([&] { AddWindow(TRect(0, 0, 20, 8), "x", 2); });
  Driver.QueueKey(kbAltF3);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(WindowTest, AltNumberAndF6SelectWindows) {
  TWindow *w1 = AddWindow(TRect(0, 0, 20, 8), "one", 1);
  TWindow *w2 = AddWindow(TRect(5, 2, 25, 10), "two", 2);
  TWindow *w3 = AddWindow(TRect(10, 4, 30, 12), "three", 3);
  std::vector<TView *> seen;
  auto note = [&] { seen.push_back(Desktop->Current); };
  Driver.QueueKey(kbAlt1);
  Driver.QueueCall(note);
  Driver.QueueKey(kbAlt3);
  Driver.QueueCall(note);
  Driver.QueueKey(kbF6);
  Driver.QueueCall(note);
  Driver.QueueKey(kbF6);
  Driver.QueueCall(note);
  Driver.QueueKey(kbShiftF6);
  Driver.QueueCall(note);
  Driver.QueueKey(kbAltX);
  App->Run();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], w1);
  EXPECT_EQ(seen[1], w3);
  // F6 goes through all windows, Shift+F6 back.
  EXPECT_NE(seen[2], w3);
  EXPECT_NE(seen[3], seen[2]);
  EXPECT_NE(seen[3], w3);
  EXPECT_EQ(seen[4], seen[2]);
  EXPECT_EQ(Desktop->First(), Desktop->Current); // the selected window is in front
  (void)w2;
}

TEST_F(WindowTest, TileAndCascade) {
  std::vector<TWindow *> ws;
  for (int i = 0; i < 4; ++i)
    ws.push_back(AddWindow(TRect(i, i, 20 + i, 8 + i), "w", Integer(i + 1)));
  App->Tile();
  // Four windows: two columns of two, covering the desktop (80 x 23).
  std::vector<TRect> rects;
  for (TWindow *w : ws)
    rects.push_back(w->GetBounds());
  std::sort(rects.begin(), rects.end(),
            [](const TRect &a, const TRect &b) { return a.A.X != b.A.X ? a.A.X < b.A.X : a.A.Y < b.A.Y; });
  EXPECT_EQ(rects[0], TRect(0, 0, 40, 11));
  EXPECT_EQ(rects[1], TRect(0, 11, 40, 23));
  EXPECT_EQ(rects[2], TRect(40, 0, 80, 11));
  EXPECT_EQ(rects[3], TRect(40, 11, 80, 23));
  App->Cascade();
  // The window in front ends lowest and rightmost, each one step apart.
  EXPECT_EQ(ws[3]->GetBounds(), TRect(3, 3, 80, 23));
  EXPECT_EQ(ws[0]->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(ws[1]->GetBounds(), TRect(1, 1, 80, 23));
}

TEST_F(WindowTest, ModalWindowCloseCancels) {
  auto *d = new TDialog(TRect(0, 0, 30, 8), "d");
  Driver.QueueKey(kbAltF3);
  EXPECT_EQ(Desktop->ExecView(d), cmCancel);
  delete d;
}

TEST_F(WindowTest, TerminalResizeResizesAndRedraws) {
  TWindow *w = AddWindow(TRect(0, 0, 40, 23), "w", 1);
  Driver.QueueResize(100, 30);
  Driver.QueueCall([&] {
    EXPECT_EQ(App->Size, TPoint(100, 30));
    EXPECT_EQ(Desktop->Size, TPoint(100, 28));
    EXPECT_EQ(ScreenBuffer.Width(), 100);
    // The window keeps its share of the desktop.
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 50, 28));
    EXPECT_EQ(ScreenChar(99, 1), 0xB0);
    EXPECT_EQ(ScreenChar(99, 28), 0xB0);
  });
  Driver.QueueKey(kbAltX);
  App->Run();
}

TEST_F(WindowTest, OnlyChangedCellsReachTheTerminal) {
  AddWindow(TRect(10, 2, 40, 12), "w", 1);
  auto *p = new TProbeView(TRect(5, 5, 15, 6), "abc");
  Desktop->Insert(p);
  App->FlushScreen();
  App->DrawView(); // a full redraw changes nothing
  App->FlushScreen();
  EXPECT_EQ(Driver.LastFlushCells, 0);
  p->Name = "abd";
  p->DrawView();
  App->FlushScreen();
  EXPECT_EQ(Driver.LastFlushCells, 1);
  // Locked, nothing is drawn until the end; then once.
  Desktop->Lock();
  p->Name = "xyz";
  p->DrawView();
  EXPECT_EQ(Row(6, 5, 3), "abd");
  Desktop->Unlock();
  EXPECT_EQ(Row(6, 5, 3), "xyz");
}

TEST_F(WindowTest, CoveredViewsDoNotDrawOverThoseInFront) {
  auto *back = new TProbeView(TRect(0, 0, 20, 1), "backbackbackbackback");
  Desktop->Insert(back);
  TWindow *front = AddWindow(TRect(5, 0, 15, 6), "", 1);
  back->DrawView();
  EXPECT_EQ(Row(1, 0, 5), "backb");
  EXPECT_EQ(ScreenChar(5, 1), 0xC9); // the window's corner stays
  EXPECT_EQ(Row(1, 15, 5), "kback");
  // Hiding the window uncovers the text, shadow included.
  front->Hide();
  EXPECT_EQ(Row(1, 0, 20), "backbackbackbackback");
  EXPECT_EQ(ScreenAttr(16, 2), Byte(cpAppColor[0]));
}
} // namespace

namespace {
using FrameTest = TvTest;

TEST_F(FrameTest, FrameShowsStateAndReleasingOffTheIconDoesNotClose) {
  auto *w1 = new TWindow(TRect(0, 0, 20, 6), "first", 1);
  App->InsertWindow(w1);
  auto *w2 = new TWindow(TRect(30, 0, 50, 6), "second", 12); // numbers from 10 on are not shown
  App->InsertWindow(w2);
  // The passive window: single line, no icons, no resize corner.
  EXPECT_EQ(Row(1, 0, 20), "\xDA\xC4\xC4\xC4\xC4\xC4 first 1\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(Row(6, 0, 20), "\xC0" + std::string(18, '\xC4') + "\xD9");
  EXPECT_EQ(ScreenAttr(0, 1), Byte(cpAppColor[7]));
  EXPECT_EQ(Row(1, 30, 20), "\xC9\xCD[\xFE]\xCD second \xCD[\x18]\xCD\xBB");
  // Press on the close icon, release elsewhere: nothing happens.
  Driver.QueueMouse(evMouseDown, 33, 1);
  Driver.QueueMouse(evMouseMove, 40, 1);
  Driver.QueueMouse(evMouseUp, 40, 1, 0);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(Desktop->Current, w2);
  App->SetTitle("Gr\x81\xE1"); // the terminal's title, passed on as code page 437
  EXPECT_EQ(Driver.GetTitle(), "Gr\x81\xE1");
}

TEST_F(FrameTest, CentredInsertAndSizeLimits) {
  auto *d = new TDialog(TRect(0, 0, 40, 11), "c");
  d->Options |= ofCentered;
  Desktop->Insert(d);
  EXPECT_EQ(d->Origin, TPoint(20, 6));
  d->Locate(TRect(0, 0, 3, 2)); // below the minimum window size
  EXPECT_EQ(d->Size, MinWinSize);
  d->GrowTo(500, 500); // above the desktop's size
  EXPECT_EQ(d->Size, Desktop->Size);
  d->MoveTo(5, 4);
  EXPECT_EQ(d->Origin, TPoint(5, 4));
}
} // namespace

namespace {
using TinyScreenTest = TvTest;

// Extreme terminal sizes neither crash nor read past a draw buffer.
TEST_F(TinyScreenTest, ExtremeTerminalSizes) {
  auto *w = new TWindow(TRect(0, 0, 30, 10), "w", 1);
  App->InsertWindow(w);
  Driver.QueueResize(1, 1);
  Driver.QueueCall([&] { EXPECT_EQ(App->Size, TPoint(1, 1)); });
  Driver.QueueResize(3000, 5);
  Driver.QueueCall([&] {
    EXPECT_EQ(App->Size, TPoint(MaxViewWidth, 5));
    EXPECT_EQ(ScreenBuffer.Width(), MaxViewWidth);
  });
  Driver.QueueResize(80, 25);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(App->Size, TPoint(80, 25));
}
} // namespace
