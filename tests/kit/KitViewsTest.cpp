/*
 * Tests the kit's views in the TvTest fixture: 3D dialogs with outlines, 3D buttons and histories,
 * masked bxEditLine and its numeric, real and date kinds, and TSpinButton. Most tests queue keys,
 * text, clicks and checks on Driver and then run the dialog with Desktop->ExecView, so the queued
 * checks run in order while the dialog is shown. The dialog is deleted after it returns. The
 * remaining tests call SetData, GetData or HandleEvent directly on views that are never executed.
 */
#include <cstring>

#include "../tv/TvFixture.h"

#include "kit/Dialog3D.h"
#include "kit/EditLine.h"
#include "kit/SpinButton.h"
#include "tv/StaticText.h"

namespace {

using KitTest = TvTest;

// Inserting a framed view places an outline one cell larger on each side: (2,5,12,6) becomes
// (1,4,13,7).
TEST_F(KitTest, OutlineStandsDirectlyBehindAFramedView) {
  Tbx3DDialog d(TRect(0, 0, 40, 12), "3D");
  auto *plain = new TStaticText(TRect(2, 2, 10, 3), "plain");
  auto *framed = new TStaticText(TRect(2, 5, 12, 6), "framed");
  framed->Options |= ofFramed;
  d.Insert(plain);
  d.Insert(framed);
  EXPECT_EQ(OutlineBehind(plain), nullptr);
  Tbx3DOutline *o = OutlineBehind(framed);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->GetBounds(), TRect(1, 4, 13, 7));
  // Subviews are numbered from the front: the outline comes right after.
  EXPECT_EQ(d.IndexOf(framed) + 1, d.IndexOf(o)) << "inserted just behind the view";
  framed->Locate(TRect(3, 6, 20, 7));
  UpdateOutline(framed);
  // After Locate to (3,6,20,7), UpdateOutline grows it again by one cell: (2,5,21,8).
  EXPECT_EQ(o->GetBounds(), TRect(2, 5, 21, 8));
  EXPECT_EQ(d.GetPalette()->size(), 35u);
  // The outline is not selectable, so focus moves past it.
  EXPECT_FALSE(o->Options & ofSelectable);
}

TEST_F(KitTest, ThreeDButtonAndHistoryDrawAndWork) {
  auto *d = new Tbx3DDialog(TRect(0, 0, 40, 12), "3D");
  auto *line = new TInputLine(TRect(2, 2, 20, 3), 20);
  line->Options |= ofFramed;
  d->Insert(line);
  auto *h = new Tbx3DHistory(TRect(21, 2, 24, 3), line, 7);
  d->Insert(h);
  // The history, given rows 2..3, grows to rows 1..4.
  EXPECT_EQ(h->GetBounds(), TRect(21, 1, 24, 4)) << "one row grown each way";
  auto *ok = new Tbx3DButton(TRect(2, 6, 14, 9), "O~K~", cmOK, bfDefault);
  d->Insert(ok);
  d->SelectNext(false);
  Driver.QueueCall([&] {
    // The dialog's top left is screen (0, 1); the button spans rows 7..9.
    EXPECT_EQ(Row(7, 2, 12), std::string(12, '\xDC'));
    EXPECT_NE(Row(8, 2, 12).find("OK"), std::string::npos);
    EXPECT_EQ(Row(9, 2, 12), std::string(12, '\xDF'));
    EXPECT_EQ(Row(3, 22, 1), "\x19");
    // No error colour anywhere in the dialog.
    for (int y = 1; y < 13; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_NE(ScreenAttr(x, y), ErrorAttr) << x << "," << y;
  });
  Driver.QueueCall([&] {
    // Switched to the plain look, the button draws with its shadow.
    ok->Is3D = false;
    ok->DrawView();
    EXPECT_NE(Row(7, 2, 12).find("OK"), std::string::npos);
    // In the plain look the label moves to the top row, and the shadow row starts one column right
    // and is one cell shorter.
    EXPECT_EQ(Row(9, 3, 11), std::string(11, '\xDF'));
    ok->Is3D = true;
    ok->DrawView();
  });
  Driver.QueueText("abc");
  Driver.QueueClick(4, 8); // the 3D button
  EXPECT_EQ(Desktop->ExecView(d), cmOK);
  EXPECT_EQ(line->Data, "abc");
  delete d;
}

struct MaskCase {
  const char *name;
  const char *mask;
  Word flags;
  std::vector<Word> keys; // characters or key codes
  const char *shown;      // Data after typing
  const char *data;       // what GetData gives
};

// Traced through "U-l-a-u-#": a becomes A under U, B becomes b under l, '!' is refused by a and c
// is taken, d becomes D under u, and '-' is taken by #; the literal dashes are skipped.
TEST_F(KitTest, MaskedEditLineTable) {
  const MaskCase cases[] = {
      {"telephone", "(999) 999-9999", 0, {'5', '5', '5', 'x', '1', '2'}, "(555) 12 -    ", "(555) 12 -    "},
      {"placeholder classes", "U-l-a-u-#", 0, {'a', 'B', '!', 'c', 'd', '-'}, "A-b-c-D--", "A-b-c-D--"},
      {"Backspace pulls the rest left", "999", 0, {'1', '2', '3', kbLeft, kbBack}, "13 ", "13 "},
      {"Del and Home", "XXX", 0, {'a', 'b', 'c', kbHome, kbDel}, "bc ", "bc "},
      {"Ctrl+Y empties", "XX/XX", 0, {'a', 'b', 'c', kbCtrlY, 'z'}, "z /  ", "z /  "},
      {"trimmed data", "XXXXX", dfTrim, {' ', 'a', 'b'}, " ab  ", "ab"},
      {"right justified", "99999", dfRJustify, {'4', '2'}, "42   ", "   42"},
      {"left justified and trimmed", "XXXX", dfLJustify | dfTrim, {' ', ' ', 'q'}, "  q ", "q"},
      {"nothing typed gives no text", "(999) 999", 0, {'x'}, "(   )    ", ""},
  };
  for (const auto &c : cases) {
    auto *d = new TDialog(TRect(0, 0, 40, 8), "E");
    auto *e = new bxEditLine(TRect(2, 2, 20, 3), c.mask);
    e->SetEditFlag(c.flags, true);
    d->Insert(e);
    d->SelectNext(false);
    for (Word k : c.keys)
      Driver.QueueKey(k);
    Driver.QueueCall([&] { EXPECT_EQ(e->Data, c.shown) << c.name; });
    Driver.QueueKey(kbEsc);
    Desktop->ExecView(d);
    // GetData writes a length byte followed by the characters, so the text starts at rec + 1.
    std::vector<Byte> rec(e->DataSize());
    e->GetData(rec.data());
    EXPECT_EQ(std::string(reinterpret_cast<char *>(rec.data() + 1), rec[0]), c.data) << c.name;
    delete d;
  }
}

TEST_F(KitTest, EditLineMaskFieldsAndData) {
  bxEditLine e(TRect(0, 0, 16, 1), "(999) 999-9999");
  // The mask has ten 9s, so MaxLen is 10. The first one follows "(", so FirstEditPos is 1.
  // DataSize 15 is the 14 mask characters plus the length byte.
  EXPECT_EQ(e.MaxLen, 10);
  EXPECT_EQ(e.FirstEditPos, 1);
  EXPECT_EQ(e.DataSize(), 15);
  TShortStr<14> in("5551234567");
  // SetData accepts either the bare digits or the text already laid out in the mask, and both give
  // the same Data.
  e.SetData(&in);
  EXPECT_EQ(e.Data, "(555) 123-4567");
  TShortStr<14> shown("(555) 123-4567");
  e.SetData(&shown);
  EXPECT_EQ(e.Data, "(555) 123-4567");
  e.SetMask("---");
  EXPECT_EQ(e.Mask, "X") << "a mask without placeholders";
  e.SetID(12);
  EXPECT_EQ(e.ID, 12);
  // Each letter of the date pattern becomes an '@' placeholder, and the dots stay as they are.
  EXPECT_EQ(DateMask("dd.MM.yyyy"), "@@.@@.@@@@");
}

TEST_F(KitTest, RequiredAndHiddenLines) {
  auto *d = new TDialog(TRect(0, 0, 40, 8), "E");
  auto *e = new bxEditLine(TRect(2, 2, 20, 3), "XXXX");
  e->SetEditFlag(dfRequired | dfHide, true);
  d->Insert(e);
  d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
  d->SelectNext(false);
  // Enter on the empty required line brings up a message with "required" instead of closing the
  // dialog.
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_NE(ScreenText(TRect(0, 0, 80, 25)).find("required"), std::string::npos); });
  Driver.QueueKey(kbEnter); // closes the message
  Driver.QueueText("pw");
  // With dfHide the typed characters show as asterisks, and the rest of the four-cell field is
  // blank.
  Driver.QueueCall([&] { EXPECT_EQ(Row(3, 3, 4), "**  "); });
  Driver.QueueKey(kbEnter);
  EXPECT_EQ(Desktop->ExecView(d), cmOK);
  // The text keeps the mask's width of four, padded with blanks.
  EXPECT_EQ(e->GetText(), "pw  ");
  delete d;
}

TEST_F(KitTest, NumericLinesTransferTheirTypes) {
  struct Case {
    const char *name;
    bxEditLine *(*make)();
    const char *typed;
    Word answer;
    // The expected transfer bytes, in little-endian order for multi-byte types.
    std::vector<Byte> data;
  } cases[] = {
      {"byte",
       [] { return (bxEditLine *)new bxByteEdit(TRect(2, 2, 10, 3), "9", 0, 0); },
       "2a55",
       cmOK,
       {255}},
      {"byte over its range",
       [] { return (bxEditLine *)new bxByteEdit(TRect(2, 2, 10, 3), "9", 0, 0); },
       "256",
       cmCancel,
       {}},
      {"integer with sign",
       [] { return (bxEditLine *)new bxIntegerEdit(TRect(2, 2, 10, 3), "#9", 0, 0); },
       "-300",
       cmOK,
       {0xD4, 0xFE}},
      {"no sign without #",
       [] { return (bxEditLine *)new bxLongEdit(TRect(2, 2, 14, 3), "9", -5, 70000); },
       "-70000",
       cmOK,
       {0x70, 0x11, 0x01, 0x00}},
      {"min and max",
       [] { return (bxEditLine *)new bxLongEdit(TRect(2, 2, 14, 3), "#9", 10, 20); },
       "21",
       cmCancel,
       {}},
  };
  for (const auto &c : cases) {
    auto *d = new TDialog(TRect(0, 0, 40, 8), "N");
    bxEditLine *e = c.make();
    d->Insert(e);
    d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
    d->SelectNext(false);
    Driver.QueueText(c.typed);
    Driver.QueueKey(kbEnter);
    if (c.answer == cmCancel) {
      Driver.QueueCall(
          [&] { EXPECT_NE(ScreenText(TRect(0, 0, 80, 25)).find("range"), std::string::npos) << c.name; });
      Driver.QueueKey(kbEnter);
      Driver.QueueKey(kbEsc);
    }
    EXPECT_EQ(Desktop->ExecView(d), c.answer) << c.name;
    if (c.answer == cmOK) {
      ASSERT_EQ(e->DataSize(), c.data.size()) << c.name;
      std::vector<Byte> rec(c.data.size());
      e->GetData(rec.data());
      EXPECT_EQ(rec, c.data) << c.name;
    }
    delete d;
  }
}

TEST_F(KitTest, RealAndDateLines) {
  bxRealEdit r(TRect(0, 0, 12, 1), "999.99", -1.0e38, 1.0e38);
  // The decimal point is dropped from the mask, leaving six digit places.
  EXPECT_EQ(r.Mask, "999999");
  EXPECT_EQ(r.DataSize(), 6);
  r.SetValue(12.5);
  EXPECT_EQ(r.Data, "12.50");
  unsigned char rec[6];
  r.GetData(rec);
  bxRealEdit back(TRect(0, 0, 12, 1), "999.99", -1.0e38, 1.0e38);
  back.SetData(rec);
  // The value survives a round trip through the six-byte record.
  EXPECT_EQ(back.Value(), 12.5);

  struct DateCase {
    const char *pic;
    const char *typed;
    bool valid;
    TbxDateRec date;
  } dates[] = {
      {"YYYY-MM-DD", "20240229", true, {29, 2, 2024}},
      {"YYYY-MM-DD", "20230229", false, {}},
      {"DD.MM.YY", "311299", true, {31, 12, 1999}},
      {"DD.MM.YY", "010125", true, {1, 1, 2025}},
      {"DD.MM.YYYY", "3104", false, {}},
      {"MM/DD/YYYY", "13012000", false, {}},
  };
  for (const auto &c : dates) {
    bxDateEdit e(TRect(0, 0, 14, 1), c.pic);
    // The line must be selected before HandleEvent will take the typed keys.
    e.SetState(sfSelected, true);
    for (const char *p = c.typed; *p; ++p) {
      TEvent ev;
      ev.What = evKeyDown;
      ev.KeyCode = Word(Byte(*p));
      e.HandleEvent(ev);
    }
    TbxDateRec got{};
    EXPECT_EQ(e.GetDate(got), c.valid) << c.pic << " " << c.typed;
    if (c.valid) {
      // Packed fields are copied before comparing (no misaligned references).
      int day = got.Day, month = got.Month, year = got.Year;
      int wantDay = c.date.Day, wantMonth = c.date.Month, wantYear = c.date.Year;
      EXPECT_EQ(day, wantDay) << c.typed;
      EXPECT_EQ(month, wantMonth) << c.typed;
      EXPECT_EQ(year, wantYear) << c.typed;
      bxDateEdit again(TRect(0, 0, 14, 1), c.pic);
      again.SetDate(got);
      // Setting the date back must give exactly the text that was typed.
      EXPECT_EQ(again.Data, e.Data) << c.typed;
    }
  }
}

// The items are None, Filter, Range, Real and Picture, numbered 0 to 4; each case starts at 0 and
// ends with Esc.
TEST_F(KitTest, SpinButtonCyclesOneItem) {
  struct Case {
    const char *name;
    std::vector<Word> keys;
    Word value;
  } cases[] = {
      {"Down moves on", {kbDown}, 1},
      {"Up from the first wraps to the last", {kbUp}, 4},
      {"Space and + move on", {' ', '+'}, 2},
      {"End, then Right wraps", {kbEnd, kbRight}, 0},
      {"a letter finds the next item", {'r'}, 2},
      {"a letter only one item has keeps it", {'p', 'p'}, 4},
      {"a hot key letter counts", {'e'}, 3},
  };
  for (const auto &c : cases) {
    auto *d = new TDialog(TRect(0, 0, 40, 8), "S");
    auto *s = new TSpinButton(
        TRect(2, 2, 12, 3),
        NewSItem("~N~one", NewSItem("~F~ilter", NewSItem("~R~ange", NewSItem("R~e~al", NewSItem("~P~icture",
                                                                                                nullptr))))));
    d->Insert(s);
    d->SelectNext(false);
    for (Word k : c.keys)
      Driver.QueueKey(k);
    Driver.QueueKey(kbEsc);
    Desktop->ExecView(d);
    // 99 is no item's number, so a passing check shows that GetData wrote the value.
    Word v = 99;
    s->GetData(&v);
    EXPECT_EQ(v, c.value) << c.name;
    delete d;
  }
  TSpinButton s(TRect(0, 0, 10, 1), std::vector<std::string>{"One", "Two"});
  Word two = 1, far = 7;
  s.SetData(&two);
  EXPECT_EQ(s.Sel, 1);
  s.SetData(&far);
  // Seven is past the two items, so the value shown is the last one, 1.
  EXPECT_EQ(s.Value, 1) << "a value past the last item shows the last";
}

} // namespace
