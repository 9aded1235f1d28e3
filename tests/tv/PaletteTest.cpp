#include "TvFixture.h"

namespace {

using PaletteTest = TvTest;

// A view with a palette of its own.
struct Colored : TView {
  TPalette Pal;
  Colored(TPalette pal) : TView(TRect(0, 0, 1, 1)), Pal(std::move(pal)) {}
  const TPalette *GetPalette() const override { return &Pal; }
};

TEST_F(PaletteTest, IndicesMapUpToTheApplicationPalette) {
  auto *win = new TWindow(TRect(0, 0, 20, 8), "w", 0);
  auto *dlg = new TDialog(TRect(0, 0, 30, 10), "d");
  auto *inWin = new Colored(cpScroller);
  auto *inDlg = new Colored(cpButton);
  win->Insert(inWin);
  dlg->Insert(inDlg);
  Desktop->Insert(win);
  Desktop->Insert(dlg);
  // Scroller text in a blue window: entry 6 of the window, app entry 13.
  EXPECT_EQ(inWin->MapColor(1), Byte(cpAppColor[12]));
  // Button normal in a gray dialog: dialog entry 10, app entry 41.
  EXPECT_EQ(inDlg->MapColor(1), Byte(cpAppColor[40]));
  dlg->Palette = dpBlueDialog;
  EXPECT_EQ(inDlg->MapColor(1), Byte(cpAppColor[72]));
  win->Palette = wpGrayWindow;
  EXPECT_EQ(inWin->MapColor(2), Byte(cpAppColor[29]));
  // Both bytes of a colour pair are mapped.
  EXPECT_EQ(inDlg->GetColor(0x0201), Word(cpAppColor[72] & 0xFF) | Word(Byte(cpAppColor[73])) << 8);
  // Index 0 and indices past a palette's end show as the error colour.
  EXPECT_EQ(inDlg->MapColor(0), ErrorAttr);
  EXPECT_EQ(inDlg->MapColor(9), ErrorAttr);
  AppPalette = apMonochrome;
  EXPECT_EQ(inWin->MapColor(2), Byte(cpAppMonochrome[29]));
  AppPalette = apColor;
}

TEST_F(PaletteTest, StandardPalettesHaveTheSameLayout) {
  EXPECT_EQ(cpAppColor.size(), 135u);
  EXPECT_EQ(cpAppBlackWhite.size(), cpAppColor.size());
  EXPECT_EQ(cpAppMonochrome.size(), cpAppColor.size());
  // Every entry but the reserved ones is a visible attribute.
  for (const TPalette *p : {&cpAppColor, &cpAppBlackWhite, &cpAppMonochrome}) {
    for (size_t i = 0; i < p->size(); ++i) {
      bool reserved = i == 14 || i == 22 || i == 30 || i == 62 || i == 94 || i == 126;
      if (!reserved) EXPECT_NE((*p)[i], 0) << i;
    }
  }
  // Black and white and monochrome use no colours but black, gray and white.
  for (const TPalette *p : {&cpAppBlackWhite, &cpAppMonochrome})
    for (char c : *p) {
      int fg = c & 0x0F, bg = (c >> 4) & 0x0F;
      EXPECT_TRUE(fg == 0 || fg == 7 || fg == 8 || fg == 15) << int(c);
      EXPECT_TRUE(bg == 0 || bg == 7) << int(c);
    }
}

TEST_F(PaletteTest, ScreenModeChoosesThePalette) {
  App->SetScreenMode(smMono);
  EXPECT_EQ(App->GetPalette(), &cpAppMonochrome);
  EXPECT_EQ(ShadowSize, TPoint(0, 0));
  EXPECT_EQ(Driver.GetColorMode(), TColorMode::Monochrome);
  App->SetScreenMode(smBW80);
  EXPECT_EQ(App->GetPalette(), &cpAppBlackWhite);
  App->SetScreenMode(smCO80);
  EXPECT_EQ(App->GetPalette(), &cpAppColor);
  EXPECT_EQ(ShadowSize, TPoint(2, 1));
  EXPECT_EQ(ScreenAttr(0, 1), Byte(cpAppColor[0]));
}

using FocusTest = TvTest;

TEST_F(FocusTest, InvalidViewKeepsTheFocus) {
  auto *d = new TDialog(TRect(0, 0, 30, 10), "d");
  auto *a = new TProbeView(TRect(1, 1, 10, 2), "a");
  auto *b = new TProbeView(TRect(1, 3, 10, 4), "b");
  d->Insert(a);
  d->Insert(b);
  d->SelectNext(false);
  Desktop->Insert(d);
  struct Stubborn : TProbeView {
    using TProbeView::TProbeView;
    bool Valid(Word command) override { return command != cmReleasedFocus; }
  };
  auto *s = new Stubborn(TRect(1, 5, 10, 6), "s");
  s->Options |= ofValidate;
  d->Insert(s);
  ASSERT_EQ(d->Current, s);
  EXPECT_FALSE(a->Focus());
  EXPECT_EQ(d->Current, s);
  s->Options &= Word(~ofValidate); // without ofValidate nobody asks
  EXPECT_TRUE(a->Focus());
  EXPECT_EQ(d->Current, a);
}

TEST_F(FocusTest, FirstClickOnAnotherWindowOnlySelectsIt) {
  auto *w1 = new TWindow(TRect(0, 0, 30, 10), "one", 1);
  auto *p = new TProbeView(TRect(2, 2, 10, 3), "p");
  auto *q = new TProbeView(TRect(2, 4, 10, 5), "q");
  w1->Insert(p);
  w1->Insert(q);
  App->InsertWindow(w1);
  auto *w2 = new TWindow(TRect(40, 0, 70, 10), "two", 2);
  App->InsertWindow(w2);
  ASSERT_EQ(Desktop->Current, w2);
  // The first click on another window only brings the window up; the
  // next one reaches the view.
  Driver.QueueClick(4, 3); // p: screen (2, 3) on
  Driver.QueueCall([&] {
    EXPECT_EQ(Desktop->Current, w1);
    EXPECT_EQ(Desktop->First(), w1);
    EXPECT_EQ(w1->Current, q);
  });
  Driver.QueueClick(4, 3);
  Driver.QueueKey(kbAltX);
  App->Run();
  EXPECT_EQ(w1->Current, p);
  EXPECT_TRUE(p->GetState(sfFocused));
  EXPECT_FALSE(q->GetState(sfFocused));
}

TEST_F(FocusTest, DisabledViewsAreSkippedAndGetNoInput) {
  std::vector<std::string> log;
  auto *d = new TDialog(TRect(0, 0, 30, 10), "d");
  auto *a = new TProbeView(TRect(1, 1, 10, 2), "a", &log);
  auto *b = new TProbeView(TRect(1, 3, 10, 4), "b", &log);
  auto *c = new TProbeView(TRect(1, 5, 10, 6), "c", &log);
  d->Insert(a);
  d->Insert(b);
  d->Insert(c);
  d->SelectNext(false);
  b->SetState(sfDisabled, true);
  d->SelectNext(false);
  EXPECT_EQ(d->Current, c);
  EXPECT_EQ(d->GetHelpCtx(), hcNoContext);
  c->HelpCtx = 77;
  EXPECT_EQ(d->GetHelpCtx(), 77);
  c->SetState(sfDragging, true);
  EXPECT_EQ(c->GetHelpCtx(), hcDragging);
  delete d;
}

TEST_F(FocusTest, CursorFollowsTheFocusedView) {
  auto *w = new TWindow(TRect(0, 0, 30, 10), "w", 1);
  auto *p = new TProbeView(TRect(2, 2, 10, 3), "p");
  w->Insert(p);
  App->InsertWindow(w);
  p->ShowCursor();
  p->SetCursor(3, 0);
  App->FlushScreen();
  EXPECT_TRUE(Driver.CursorVisible);
  EXPECT_EQ(Driver.CursorPos, TPoint(5, 3));
  EXPECT_FALSE(Driver.CursorBlock);
  p->BlockCursor();
  App->FlushScreen();
  EXPECT_TRUE(Driver.CursorBlock);
  // Covered by another window, the cursor hides.
  auto *cover = new TWindow(TRect(0, 0, 20, 8), "c", 2);
  Desktop->Insert(cover);
  w->Select();
  cover->MakeFirst();
  App->FlushScreen();
  EXPECT_FALSE(Driver.CursorVisible);
}
} // namespace
