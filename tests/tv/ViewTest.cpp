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

namespace {
// A view with a one-byte data record that notes the order of its calls.
class TDataView : public TView {
public:
  TDataView(char name, std::string &calls) : TView(TRect(0, 0, 1, 1)), Name(name), Calls(calls) {}
  Word DataSize() override { return 1; }
  void GetData(void *rec) override {
    *static_cast<char *>(rec) = Name;
    Calls += Name;
  }
  void SetData(void *rec) override { Name = *static_cast<char *>(rec); }
  char Name;
  std::string &Calls;
};
} // namespace

TEST(GroupList, NumbersCountFromTheFrontAndDataGoesInInsertionOrder) {
  std::string calls;
  TGroup g(TRect(0, 0, 10, 10));
  auto *a = new TDataView('a', calls), *b = new TDataView('b', calls), *c = new TDataView('c', calls);
  g.Insert(a);
  g.Insert(b);
  g.Insert(c); // c in front
  // Numbered from the front, as stored links between views count.
  EXPECT_EQ(g.At(1), c);
  EXPECT_EQ(g.At(3), a);
  EXPECT_EQ(g.At(0), nullptr);
  EXPECT_EQ(g.At(4), nullptr);
  EXPECT_EQ(g.IndexOf(c), 1);
  EXPECT_EQ(g.IndexOf(a), 3);
  TView stranger(TRect(0, 0, 1, 1));
  EXPECT_EQ(g.IndexOf(&stranger), 0);
  // The data record follows the insertion order.
  char rec[4] = {};
  g.GetData(rec);
  EXPECT_STREQ(rec, "abc");
  g.SetData(const_cast<char *>("xyz"));
  EXPECT_EQ(a->Name, 'x');
  EXPECT_EQ(c->Name, 'z');
  // The links stay whole when views leave and come back in the middle.
  g.Delete(b);
  EXPECT_EQ(g.IndexOf(a), 2);
  EXPECT_EQ(a->Prev(), c);
  EXPECT_EQ(c->Prev(), a);
  g.InsertBefore(b, a); // between c and a
  EXPECT_EQ(g.At(2), b);
  EXPECT_EQ(b->Prev(), c);
  EXPECT_EQ(a->Prev(), b);
  a->PutInFrontOf(c);
  EXPECT_EQ(g.First(), a);
  EXPECT_EQ(g.Last, b);
  g.Delete(a);
  g.Delete(b);
  g.Delete(c);
  EXPECT_EQ(g.Last, nullptr);
  delete a;
  delete b;
  delete c;
}

TEST(Printers, RecordsPrintTheirFields) {
  TEvent key;
  key.What = evKeyDown;
  key.KeyCode = 0x2D00;
  TEvent mouse;
  mouse.What = evMouseDown;
  mouse.Where = TPoint(3, 4);
  mouse.Buttons = mbLeftButton;
  struct Case {
    std::string printed, expected;
  } cases[] = {
      {::testing::PrintToString(TPoint(1, -2)), "(1,-2)"},
      {::testing::PrintToString(TRect(1, 2, 3, 4)), "TRect(1,2, 3,4)"},
      {::testing::PrintToString(key), "TEvent{What=0x0010 KeyCode=0x2D00 Shift=0}"},
      {::testing::PrintToString(mouse), "TEvent{What=0x0001 Where=(3,4) Buttons=1}"},
      {::testing::PrintToString(TValueName{2000, "cmAbout"}), "{2000, \"cmAbout\"}"},
      {::testing::PrintToString(TCommandLink{1, 2000, 7}), "{Owner=1 Command=2000 Target=7}"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.printed, c.expected);
}
