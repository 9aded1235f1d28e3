#include <cstring>

#include "TvFixture.h"

namespace {

TEST(TRectTest, IntersectUnionContains) {
  TRect a(0, 0, 10, 5), b(5, 2, 20, 8);
  TRect i = a;
  i.Intersect(b);
  EXPECT_EQ(i, TRect(5, 2, 10, 5));
  TRect u = a;
  u.Union(b);
  EXPECT_EQ(u, TRect(0, 0, 20, 8));
  TRect none = a;
  none.Intersect(TRect(10, 0, 12, 5)); // touching edges share nothing
  EXPECT_TRUE(none.Empty());
  EXPECT_TRUE(a.Contains(TPoint(9, 4)));
  EXPECT_FALSE(a.Contains(TPoint(10, 4)));
  TRect g = a;
  g.Grow(-1, -1);
  EXPECT_EQ(g, TRect(1, 1, 9, 4));
}

using ScreenTest = TvTest;

TEST_F(ScreenTest, DesktopAndWindowDraw) {
  App->Redraw();
  EXPECT_EQ(Row(1), std::string(80, '\xB0'));
  auto *w = new TWindow(TRect(10, 2, 30, 8), "Hello", 3);
  Desktop->Insert(w);
  // Active window: double frame, close icon, title, number, zoom icon.
  EXPECT_EQ(Row(3, 10, 20), "\xC9\xCD[\xFE]\xCD Hello 3\xCD[\x18]\xCD\xBB");
  EXPECT_EQ(Row(4, 10, 20), "\xBA" + std::string(18, ' ') + "\xBA");
  EXPECT_EQ(Row(8, 10, 20), "\xC8" + std::string(17, '\xCD') + "\xC4\xD9");
  // Frame in the blue window colours of the application palette.
  EXPECT_EQ(ScreenAttr(10, 3), cpAppColor[8]);
  EXPECT_EQ(ScreenAttr(12, 3), cpAppColor[8]); // "[" in frame colour
  EXPECT_EQ(ScreenAttr(13, 3), cpAppColor[9]); // the icon
  // The shadow darkens what lies under it, two columns right, one row down.
  EXPECT_EQ(ScreenAttr(30, 4), ShadowAttr);
  EXPECT_EQ(ScreenChar(30, 4), 0xB0);
  EXPECT_EQ(ScreenAttr(30, 3), Byte(cpAppColor[0]));
  EXPECT_EQ(ScreenAttr(12, 9), ShadowAttr);
  EXPECT_EQ(ScreenAttr(11, 9), Byte(cpAppColor[0]));
}
} // namespace
