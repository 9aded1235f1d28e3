/*
 * Exercises the dialog controls inside a modal TDialog: input lines, buttons, clusters, labels,
 * static text, list boxes, history lists and the data transfer of a whole dialog. Each test queues
 * keys, clicks and checking calls on the test driver, then runs the dialog with ExecView or
 * ExecuteDialog. The queued calls run during execution, so their checks see the state at that
 * point in the input, and Row reads screen text back. A dialog inserted into the desktop only to
 * be drawn is deleted from it again before it is executed.
 */
#include <cstring>

#include "WidgetFixture.h"

#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/History.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/ListViewer.h"
#include "tv/ScrollBar.h"
#include "tv/StaticText.h"

namespace {

using ControlTest = WidgetTest;

// A dialog at the top left of the desktop: dialog (x, y) is screen
// (x, y + 1).
TDialog *NewDialog(int w = 50, int h = 16) { return new TDialog(TRect(0, 0, w, h), "Test"); }

// One queued key press; Shift carries shift-state flags such as kbShift.
struct Key {
  Word Code;
  Byte Shift = 0;
};

// cursor is the expected CurPos afterwards; maxLen sets the line's maximum length.
struct EditCase {
  const char *name;
  const char *initial;
  std::vector<Key> keys;
  const char *expected;
  int cursor;
  int maxLen = 20;
};

TEST_F(ControlTest, InputLineEditing) {
  // Ctrl+D moves right one character, so the Del that follows removes the character after it:
  // "abc" becomes "ac" with the cursor at 1. With maxLen 5 and five characters, the typed '!' is
  // refused.
  const EditCase cases[] = {
      {"typing replaces the selection made on focus", "hello", {{'x'}}, "x", 1},
      {"End then type appends", "abc", {{kbEnd}, {'d'}}, "abcd", 4},
      {"Home, Del", "hello", {{kbHome}, {kbDel}}, "ello", 0},
      {"Backspace twice", "hello", {{kbEnd}, {kbBack}, {kbBack}}, "hel", 3},
      {"Shift+Right selects, typing replaces",
       "hello",
       {{kbHome}, {kbRight}, {kbRight, kbShift}, {kbRight, kbShift}, {'X'}},
       "hXlo",
       2},
      {"Shift+Home from the end", "hello", {{kbEnd}, {kbLeft}, {kbHome, kbShift}, {kbDel}}, "o", 0},
      {"Ins switches to overwrite", "hello", {{kbHome}, {kbIns}, {'J'}, {'E'}}, "JEllo", 2},
      {"Ctrl+Y clears", "hello", {{kbCtrlY}}, "", 0},
      {"MaxLen stops typing", "hello", {{kbEnd}, {'!'}}, "hello", 5, 5},
      {"Backspace at the start does nothing", "ab", {{kbHome}, {kbBack}}, "ab", 0},
      {"WordStar keys move", "abc", {{kbHome}, {kbCtrlD}, {kbDel}}, "ac", 1},
  };
  for (const auto &c : cases) {
    TDialog *d = NewDialog();
    auto *line = new TInputLine(TRect(2, 2, 30, 3), Integer(c.maxLen));
    d->Insert(line);
    d->SelectNext(false);
    // The data record is a length byte followed by maxLen characters, the layout SetData and
    // GetData use.
    std::vector<Byte> rec(size_t(c.maxLen) + 1, 0);
    rec[0] = Byte(std::strlen(c.initial));
    std::memcpy(rec.data() + 1, c.initial, rec[0]);
    line->SetData(rec.data());
    for (const Key &k : c.keys)
      Driver.QueueKey(k.Code, k.Shift);
    Driver.QueueKey(kbEsc);
    Desktop->ExecView(d);
    EXPECT_EQ(line->Data, c.expected) << c.name;
    EXPECT_EQ(line->CurPos, c.cursor) << c.name;
    line->GetData(rec.data());
    // GetData must give back the same text, with its length in byte 0.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(rec.data() + 1), rec[0]), c.expected) << c.name;
    delete d;
  }
}

TEST_F(ControlTest, InputLineScrollsAndShowsArrows) {
  TDialog *d = NewDialog();
  auto *line = new TInputLine(TRect(2, 2, 12, 3), 40); // 8 characters visible
  d->Insert(line);
  d->SelectNext(false);
  Driver.QueueText("abcdefghijklmno");
  Driver.QueueCall([&] {
    EXPECT_GT(line->FirstPos, 0);
    // After fifteen characters FirstPos is 8. The ten columns show the left arrow, "ijklmno" and
    // two blanks.
    EXPECT_EQ(Row(3, 2, 10), "\x11ijklmno  ");
    App->FlushScreen();
    // The cursor column is 2 + 1 + 15 - 8 = 10, just after the 'o', where the 1 is the arrow
    // column. FlushScreen passes the cursor to the driver first.
    EXPECT_EQ(Driver.CursorPos, TPoint(2 + 1 + line->CurPos - line->FirstPos, 3));
  });
  Driver.QueueKey(kbHome);
  // At Home the text starts after a blank, and the right arrow in the last column shows that more
  // text lies to the right.
  Driver.QueueCall([&] { EXPECT_EQ(Row(3, 2, 10), " abcdefgh\x10"); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
}

// Accepts digits only; the whole text must not be empty.
class TDigits : public TValidator {
public:
  int Errors = 0;
  // Checked on each keystroke, so the 'a' in "1a2" never reaches the line.
  bool IsValidInput(std::string &s, bool) override {
    return s.find_first_not_of("0123456789") == std::string::npos;
  }
  // Checked only when the dialog is to close; a refusal calls Error, which counts it.
  bool IsValid(const std::string &s) override { return !s.empty(); }
  void Error() override { ++Errors; }
};

TEST_F(ControlTest, InputLineValidatorHook) {
  TDialog *d = NewDialog();
  auto *v = new TDigits;
  auto *line = new TInputLine(TRect(2, 2, 20, 3), 10, v);
  d->Insert(line);
  d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
  d->SelectNext(false);
  Driver.QueueText("1a2");
  Driver.QueueCall([&] { EXPECT_EQ(line->Data, "12"); });
  Driver.QueueKey(kbCtrlY);
  Driver.QueueKey(kbEnter); // refused: empty
  Driver.QueueCall([&] { EXPECT_EQ(v->Errors, 1); });
  Driver.QueueText("7");
  Driver.QueueKey(kbEnter);
  // The dialog ends with cmOK only once the line holds valid text.
  EXPECT_EQ(Desktop->ExecView(d), cmOK);
  EXPECT_EQ(line->Data, "7");
  delete d;
}

TEST_F(ControlTest, ButtonsPressByEveryRoute) {
  struct Case {
    const char *name;
    std::vector<Key> keys;
    Word expected;
  } cases[] = {
      {"Enter presses the default button", {{kbEnter}}, cmOK},
      {"a focused button takes Enter over", {{kbTab}, {kbTab}, {kbEnter}}, cmNo},
      {"Space presses the focused button", {{kbTab}, {kbTab}, {kbTab}, {' '}}, cmYes},
      {"Alt+letter", {{kbAltY}}, cmYes},
      {"plain letter once the line passed it on", {{kbTab}, {'n'}}, cmNo},
      {"Esc cancels", {{kbEsc}}, cmCancel},
  };
  // Focus starts on the input line, and Tab moves through the buttons in insertion order: two Tabs
  // reach No and three reach Yes. A plain hot letter works once the focus has left the input line.
  for (const auto &c : cases) {
    TDialog *d = NewDialog();
    d->Insert(new TInputLine(TRect(2, 2, 20, 3), 10));
    d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(14, 4, 24, 6), "~N~o", cmNo, bfNormal));
    d->Insert(new TButton(TRect(26, 4, 36, 6), "~Y~es", cmYes, bfNormal));
    d->SelectNext(false);
    for (const Key &k : c.keys)
      Driver.QueueKey(k.Code, k.Shift);
    EXPECT_EQ(Desktop->ExecView(d), c.expected) << c.name;
    delete d;
  }
}

TEST_F(ControlTest, ButtonMouseAndDisabledAndLook) {
  TDialog *d = NewDialog();
  auto *ok = new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault);
  auto *off = new TButton(TRect(14, 4, 24, 6), "Off", cmOff, bfNormal);
  d->Insert(ok);
  d->Insert(off);
  d->SelectNext(false);
  EXPECT_TRUE(off->State & sfDisabled);
  Desktop->Insert(d);
  EXPECT_EQ(Row(5, 2, 10), "   OK    \xDC");
  EXPECT_EQ(Row(6, 2, 11), " " + std::string(9, '\xDF') + " ");
  Desktop->Delete(d);
  // Only the final click lands on the enabled OK button, so a cmOK result shows that none of the
  // earlier ones pressed anything.
  Driver.QueueDrag(4, 5, 30, 10); // pressed, released off the button
  Driver.QueueClick(16, 5);       // disabled
  Driver.QueueClick(11, 5);       // the shadow column is not the button
  Driver.QueueClick(4, 5);
  EXPECT_EQ(Desktop->ExecView(d), cmOK);
  delete d;
}

// Records the broadcasts it sees.
class TListener : public TView {
public:
  // Broadcasts are delivered only to views whose EventMask includes evBroadcast.
  explicit TListener(const TRect &r) : TView(r) { EventMask |= evBroadcast; }
  std::vector<Word> Seen;
  void HandleEvent(TEvent &event) override {
    // Keeps only commands of 100 and up and cmListItemSelected, leaving out the dialog's other
    // broadcasts.
    if (event.What == evBroadcast && (event.Command >= 100 || event.Command == cmListItemSelected))
      Seen.push_back(event.Command);
  }
};

TEST_F(ControlTest, BroadcastButton) {
  TDialog *d = NewDialog();
  auto *listener = new TListener(TRect(40, 1, 41, 2));
  d->Insert(listener);
  // A bfBroadcast button sends its command as a broadcast instead of ending the dialog, so Esc is
  // still needed.
  d->Insert(new TButton(TRect(2, 4, 12, 6), "~T~ell", cmTwo, bfBroadcast));
  d->SelectNext(false);
  Driver.QueueKey(kbAltT);
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  EXPECT_EQ(listener->Seen, (std::vector<Word>{cmTwo}));
  delete d;
}

TEST_F(ControlTest, CheckBoxesAndRadioButtons) {
  TDialog *d = NewDialog();
  auto *boxes = new TCheckBoxes(TRect(2, 2, 20, 5),
                                NewSItem("~B~old", NewSItem("~I~talic", NewSItem("~U~nder", nullptr))));
  auto *radios = new TRadioButtons(TRect(22, 2, 40, 5),
                                   NewSItem("~S~mall", NewSItem("~M~edium", NewSItem("~L~arge", nullptr))));
  // Mask 0x2 is the second item, Medium; Down from Small then jumps to Large, value 2.
  radios->SetButtonState(0x2, false); // Medium cannot be chosen
  d->Insert(boxes);
  d->Insert(radios);
  d->SelectNext(false);
  Desktop->Insert(d);
  Driver.QueueKey(' ');    // Bold on
  Driver.QueueKey(kbDown); // to Italic
  Driver.QueueKey(kbDown); // to Under
  Driver.QueueKey(' ');    // Under on
  Driver.QueueKey(kbAltI); // Italic on by its hot key
  Driver.QueueKey(kbAltB); // Bold off again
  Driver.QueueCall([&] {
    // Value has one bit per box in item order, so Italic and Under on with Bold off is 0x6.
    EXPECT_EQ(boxes->Value, 0x6);
    EXPECT_EQ(Row(3, 2, 12), " [ ] Bold   ");
    EXPECT_EQ(Row(4, 2, 12), " [X] Italic ");
  });
  Driver.QueueKey(kbTab);  // to the radio buttons
  Driver.QueueKey(kbDown); // skips the disabled Medium
  Driver.QueueCall([&] { EXPECT_EQ(radios->Value, 2); });
  Driver.QueueKey('s'); // plain hot letter of the focused cluster
  Driver.QueueCall([&] { EXPECT_EQ(Row(3, 22, 10), " (\x07) Small"); });
  // Screen row 4 is the cluster's second row and row 5 its third; the click at (4, 3) hits Bold
  // and turns it on again, giving 0x7.
  Driver.QueueClick(24, 4); // Medium: disabled, no change
  Driver.QueueClick(24, 5); // Large
  Driver.QueueClick(4, 3);  // Bold by mouse
  Driver.QueueKey(kbEsc);
  Desktop->Delete(d);
  Desktop->ExecView(d);
  EXPECT_EQ(radios->Value, 2);
  EXPECT_EQ(boxes->Value, 0x7);
  Word w = 0;
  boxes->GetData(&w);
  EXPECT_EQ(w, 0x7);
  // The check boxes' data is a single Word of 2 bytes.
  EXPECT_EQ(boxes->DataSize(), 2);
  delete d;
}

TEST_F(ControlTest, LabelsFocusTheirViews) {
  TDialog *d = NewDialog();
  auto *a = new TInputLine(TRect(12, 2, 30, 3), 10);
  auto *b = new TInputLine(TRect(12, 4, 30, 5), 10);
  d->Insert(a);
  d->Insert(new TLabel(TRect(2, 2, 10, 3), "~A~lpha", a));
  d->Insert(b);
  auto *lb = new TLabel(TRect(2, 4, 10, 5), "~B~eta", b);
  d->Insert(lb);
  d->SelectNext(false);
  Driver.QueueKey(kbAltB);
  Driver.QueueCall([&] {
    EXPECT_EQ(d->Current, b);
    // Light is on while the label's linked view has the focus.
    EXPECT_TRUE(lb->Light);
  });
  // Clicking a label focuses its linked view, like its hot key.
  Driver.QueueClick(3, 3); // "Alpha"
  Driver.QueueCall([&] {
    EXPECT_EQ(d->Current, a);
    EXPECT_FALSE(lb->Light);
  });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
}

TEST_F(ControlTest, StaticTextWrapsBreaksAndCentres) {
  struct Case {
    const char *text;
    int width;
    std::vector<std::string> rows;
  } cases[] = {
      {"one two three four", 9, {"one two", "three", "four"}},
      {"a\rb", 9, {"a", "b"}},
      {"a\r\nb", 9, {"a", "b"}},
      {"\x03"
       "ab\rcdef",
       8,
       {"   ab", "  cdef"}},
      {"left\r\x03"
       "mid",
       7,
       {"left", "  mid"}},
      {"abcdefghijk", 5, {"abcde", "fghij", "k"}},
      {"", 5, {}},
  };
  // '\r' or "\r\n" breaks a line. Text wraps at blanks, and a word wider than the row is cut.
  // After \x03, each line is centred with X = (width - length) / 2: in width 8, "ab" gets 3 and
  // "cdef" gets 2. l.X is that indent.
  for (const auto &c : cases) {
    std::vector<std::string> rows;
    for (const auto &l : WrapStaticText(c.text, c.width, 10))
      rows.push_back(std::string(size_t(l.X), ' ') + l.Text);
    EXPECT_EQ(rows, c.rows) << c.text;
  }
  TDialog *d = NewDialog(20, 6);
  d->Insert(new TStaticText(TRect(1, 1, 11, 3), "\x03Hi\rthere you all"));
  Desktop->Insert(d);
  // "Hi" in ten columns is indented (10 - 2) / 2 = 4.
  EXPECT_EQ(Row(2, 1, 10), "    Hi    ");
  EXPECT_EQ(Row(3, 1, 10), "there you ");
  Desktop->Delete(d);
  delete d;
}

TEST_F(ControlTest, ListBoxNavigation) {
  std::vector<std::string> items;
  for (int i = 0; i < 30; ++i)
    items.push_back("item " + std::to_string(i));
  TDialog *d = NewDialog();
  auto *bar = new TScrollBar(TRect(22, 2, 23, 7));
  d->Insert(bar);
  auto *list = new TListBox(TRect(2, 2, 22, 7), 1, bar); // five rows
  d->Insert(list);
  auto *listener = new TListener(TRect(40, 1, 41, 2));
  d->Insert(listener);
  list->NewList(&items);
  d->SelectNext(false);
  EXPECT_EQ(d->Current, list);
  // End and Home move to the last or first visible row. PgDn moves five items down and keeps the
  // focused row, taking focus 5 with top 1 to focus 10 with top 6. Ctrl+PgDn and Ctrl+PgUp go to
  // the last and first items, and the bar's value follows the focus.
  struct Step {
    Word key;
    int focused;
    int top;
  } steps[] = {{kbDown, 1, 0},   {kbEnd, 4, 0},    {kbDown, 5, 1},     {kbPgDn, 10, 6}, {kbCtrlPgDn, 29, 25},
               {kbDown, 29, 25}, {kbHome, 25, 25}, {kbCtrlPgUp, 0, 0}, {kbUp, 0, 0}};
  for (const Step &s : steps) {
    Driver.QueueKey(s.key);
    // s is copied, because the loop variable no longer exists when the queued call runs.
    Driver.QueueCall([&, s] {
      EXPECT_EQ(list->Focused, s.focused) << std::hex << s.key;
      EXPECT_EQ(list->TopItem, s.top) << std::hex << s.key;
      EXPECT_EQ(bar->Value, s.focused);
    });
  }
  Driver.QueueClick(4, 5); // row 2 of the list
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 2); });
  // One wheel step down moves the focus from item 2 to 5.
  Driver.QueueWheel(4, 5, false);
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 5); });
  // The bar covers screen rows 3 to 7, so row 7 is its down arrow.
  Driver.QueueClick(22, 7); // the scroll bar's down arrow
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 6); });
  Driver.QueueDoubleClick(4, 4);
  Driver.QueueCall([&] {
    EXPECT_EQ(list->Focused, 3); // row 1 below the top item 2
    EXPECT_EQ(listener->Seen, (std::vector<Word>{cmListItemSelected}));
  });
  // Space also broadcasts cmListItemSelected, making the second entry.
  Driver.QueueKey(' ');
  Driver.QueueCall([&] { EXPECT_EQ(listener->Seen.size(), 2u); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  TListBoxRec rec{};
  list->GetData(&rec);
  // Fields of a packed record are copied out before comparing.
  std::vector<std::string> *shown = rec.List;
  Word selection = rec.Selection;
  EXPECT_EQ(shown, &items);
  EXPECT_EQ(selection, list->Focused);
  delete d;
}

TEST_F(ControlTest, ListViewerColumnsAndEmpty) {
  std::vector<std::string> items = {"a", "b", "c", "d", "e", "f", "g"};
  TDialog *d = NewDialog();
  auto *list = new TListBox(TRect(2, 2, 22, 5), 2, nullptr); // two columns of three
  d->Insert(list);
  d->SelectNext(false);
  Desktop->Insert(d);
  // With no list the first row shows "<empty>"; each of the two columns is ten wide, and \xB3
  // separates them.
  EXPECT_EQ(Row(3, 2, 12), " <empty>  \xB3 ");
  list->NewList(&items);
  EXPECT_EQ(Row(3, 2, 20), " a        \xB3 d       ");
  Desktop->Delete(d);
  Driver.QueueKey(kbRight);
  // Right moves one column, that is three items: 0 to 3, then 3 to 6.
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 3); });
  Driver.QueueKey(kbRight);
  Driver.QueueCall([&] { EXPECT_EQ(list->Focused, 6); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  delete d;
}

TEST_F(ControlTest, HistoryListsAndDropDown) {
  ClearHistory();
  HistoryAdd(7, "one");
  HistoryAdd(7, "two");
  HistoryAdd(7, "one"); // moves to the front
  HistoryAdd(7, "");    // ignored
  // A repeated string moves to the front instead of being added twice, and an empty string is
  // never stored.
  EXPECT_EQ(HistoryCount(7), 2);
  EXPECT_EQ(HistoryStr(7, 0), "one");
  EXPECT_EQ(HistoryStr(7, 1), "two");
  EXPECT_EQ(HistoryStr(7, 2), "");
  EXPECT_EQ(HistoryCount(8), 0);

  TDialog *d = NewDialog();
  auto *line = new TInputLine(TRect(2, 2, 20, 3), 10);
  d->Insert(line);
  d->Insert(new THistory(TRect(20, 2, 23, 3), line, 7));
  d->SelectNext(false);
  Driver.QueueText("three");
  Driver.QueueKey(kbDown); // opens the list; "three" was recorded first
  Driver.QueueKey(kbDown); // from "one" (the newest is "three") to "two"
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] { EXPECT_EQ(line->Data, "two"); });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(d);
  // Neither the choice of "two" nor the Esc ending puts anything ahead of "three".
  EXPECT_EQ(HistoryStr(7, 0), "three");
  delete d;
}

#pragma pack(push, 1)
// The fields follow the data-carrying controls in insertion order: input line, check boxes, radio
// buttons. Packing keeps the layout free of padding, so DataSize can equal sizeof.
struct TFormData {
  TShortStr<10> Name;
  Word Flags;
  Word Choice;
};
#pragma pack(pop)

TEST_F(ControlTest, DialogDataTransferAndFocusOrder) {
  TDialog *d = NewDialog();
  auto *name = new TInputLine(TRect(12, 2, 30, 3), 10);
  d->Insert(name);
  d->Insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", name));
  auto *flags = new TCheckBoxes(TRect(2, 4, 20, 6), NewSItem("~A~", NewSItem("B", nullptr)));
  d->Insert(flags);
  d->Insert(new TStaticText(TRect(2, 7, 20, 8), "not selectable"));
  auto *choice = new TRadioButtons(TRect(22, 4, 40, 6), NewSItem("X", NewSItem("Y", nullptr)));
  d->Insert(choice);
  auto *ok = new TButton(TRect(2, 9, 12, 11), "O~K~", cmOK, bfDefault);
  d->Insert(ok);
  d->SelectNext(false);
  EXPECT_EQ(d->DataSize(), sizeof(TFormData));
  TFormData data;
  data.Name.Set("ann");
  data.Flags = 2;
  data.Choice = 1;
  std::vector<TView *> order;
  // Records the focus before each Tab: labels and static text are skipped, and Tab wraps from OK
  // back to the name line.
  for (int i = 0; i < 4; ++i) {
    Driver.QueueCall([&] { order.push_back(d->Current); });
    Driver.QueueKey(kbTab);
  }
  Driver.QueueCall([&] { order.push_back(d->Current); });
  // Alt+N through the label focuses the name, End and "ie" turn "ann" into "annie", and Alt+A sets
  // bit 0 beside the preset 2, giving 3.
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbEnd);
  Driver.QueueText("ie");
  Driver.QueueKey(kbAltA);
  Driver.QueueKey(kbEnter);
  // ExecuteDialog loads data into the controls and runs the dialog; on cmOK it writes the
  // controls' values back into data.
  EXPECT_EQ(App->ExecuteDialog(d, &data), cmOK);
  EXPECT_EQ(order, (std::vector<TView *>{name, flags, choice, ok, name}));
  EXPECT_EQ(data.Name.Get(), "annie");
  Word flagsOut = data.Flags, choiceOut = data.Choice; // packed fields, copied out
  EXPECT_EQ(flagsOut, 3);
  EXPECT_EQ(choiceOut, 1);
}

} // namespace
