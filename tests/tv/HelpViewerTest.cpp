// The help window on a small help file built in memory: wrapping,
// references, following them and going back.
#include "TvFixture.h"

#include "tv/HelpViewer.h"
#include "tv/ScrollBar.h"

namespace {

// Builds a topic from text where "{shown:context}" marks a reference, as
// the help compiler stores it: blanks of the shown text become 255.
void AddParagraph(THelpTopic &t, size_t &size, bool wrap, const std::string &marked) {
  std::string text;
  size_t i = 0;
  while (i < marked.size()) {
    if (marked[i] != '{') {
      text += marked[i++];
      continue;
    }
    size_t colon = marked.find(':', i), close = marked.find('}', i);
    std::string shown = marked.substr(i + 1, colon - i - 1);
    for (char &c : shown)
      if (c == ' ') c = char(255);
    t.AddCrossRef({Integer(std::stoi(marked.substr(colon + 1, close - colon - 1))),
                   Integer(size + text.size() + 1), Byte(shown.size())});
    text += shown;
    i = close + 1;
  }
  size += text.size();
  t.AddParagraph(wrap, text);
}

std::string BuildHelp() {
  TMemoryStream s;
  {
    THelpFile f(s);
    struct Topic {
      Word Context;
      std::vector<std::pair<bool, std::string>> Paragraphs;
    };
    const Topic topics[] = {
        {10,
         {{true,
           "Welcome to the help. It explains {the first thing:20} and {the second:30} in words that need "
           "wrapping because this paragraph is long. "},
          {false, "\r  Keys\r  F1   help\r"},
          {true, "\rAlso {first again:20}. "}}},
        {20, {{true, "First topic. Back to {contents:10}. "}}},
        {30, {{true, "Second topic, {nowhere:99}. "}}},
    };
    for (const Topic &t : topics) {
      THelpTopic topic;
      size_t size = 0;
      for (const auto &[wrap, text] : t.Paragraphs)
        AddParagraph(topic, size, wrap, text);
      f.RecordPositionInIndex(t.Context, s.GetPos());
      f.PutTopic(topic);
    }
    f.Close();
  }
  return s.Data();
}

class HelpViewerTest : public TvTest {
protected:
  THelpWindow *OpenHelp(Word context) {
    auto stream = std::make_unique<TMemoryStream>(BuildHelp());
    auto file = std::make_unique<THelpFile>(*stream);
    EXPECT_TRUE(file->Valid());
    return new THelpWindow(std::move(file), context, std::move(stream));
  }
  // Runs the window modally with the keys, then Esc.
  void Exec(THelpWindow *w, const std::vector<Word> &keys) {
    for (Word k : keys)
      Driver.QueueKey(k);
    Driver.QueueKey(kbEsc);
    App->ExecView(w);
  }
};

TEST_F(HelpViewerTest, ShowsWrappedAndPreformattedText) {
  THelpWindow *w = OpenHelp(10);
  THelpViewer *v = w->Viewer;
  const std::vector<std::string> expected = {
      // A reference is never broken: "the first thing" goes down whole.
      "Welcome to the help. It explains",
      "the first thing and the second in words that",
      "need wrapping because this paragraph is long.",
      "",
      "  Keys",
      "  F1   help",
      "",
      "Also first again.",
  };
  EXPECT_EQ(v->Lines(), expected);
  EXPECT_EQ(v->RefCount(), 3);
  Driver.QueueCall([&] {
    // Window 50 x 18 centred in the 80 x 25 screen: (15, 3); text from (17, 4).
    EXPECT_EQ(Row(4, 17, 46), expected[0] + std::string(14, ' '));
    Byte normal = ScreenAttr(17, 4), selected = ScreenAttr(17, 5), keyword = ScreenAttr(37, 5);
    EXPECT_NE(normal, selected);
    EXPECT_NE(normal, keyword);
    EXPECT_NE(keyword, selected);
    EXPECT_EQ(ScreenAttr(17 + 14, 5), selected);
    EXPECT_EQ(ScreenAttr(17 + 15, 5), normal);
    EXPECT_EQ(ScreenChar(17 + 3, 5), ' ') << "the hard blank shows as a blank";
  });
  Exec(w, {});
  delete w;
}

TEST_F(HelpViewerTest, KeysAndMouseSelectAndFollowReferences) {
  THelpWindow *w = OpenHelp(10);
  THelpViewer *v = w->Viewer;
  std::vector<std::pair<Word, int>> seen;
  auto look = [&] { seen.push_back({v->Context(), v->Selected()}); };
  Driver.QueueCall(look); // 10, first reference
  Driver.QueueKey(kbTab);
  Driver.QueueCall(look); // 10, second
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab);
  Driver.QueueCall(look); // wraps to the first
  Driver.QueueKey(kbShiftTab);
  Driver.QueueCall(look); // back to the last
  Driver.QueueKey(kbUp);
  Driver.QueueCall(look); // the first reference on the line above
  Driver.QueueKey(kbRight);
  Driver.QueueKey(kbEnter);
  Driver.QueueCall(look); // topic 30
  Driver.QueueKey(kbEnter);
  Driver.QueueCall(look); // 99 is not in the file
  Driver.QueueCall([&] { EXPECT_EQ(v->Lines().front(), NoHelpText); });
  Driver.QueueKey(kbAltF1);
  Driver.QueueKey(kbAltF1);
  Driver.QueueCall(look); // back at 10, where we left
  // The mouse: "first again" on line 8 of the text (screen row 11).
  Driver.QueueClick(23, 11);
  Driver.QueueCall(look);
  Driver.QueueDoubleClick(23, 11);
  Driver.QueueCall(look);
  Exec(w, {});
  const std::vector<std::pair<Word, int>> expected = {{10, 1}, {10, 2}, {10, 1}, {10, 3}, {10, 1},
                                                      {30, 1}, {99, 0}, {10, 2}, {10, 3}, {20, 1}};
  EXPECT_EQ(seen, expected);
  delete w;
}

TEST_F(HelpViewerTest, ResizingWrapsAgainAndZoomFillsTheScreen) {
  THelpWindow *w = OpenHelp(10);
  App->Insert(w);
  THelpViewer *v = w->Viewer;
  w->Locate(TRect(0, 0, 30, 12));
  EXPECT_EQ(v->Lines()[0], "Welcome to the help. It");
  w->Zoom();
  EXPECT_EQ(v->Size.X, App->Size.X - 4);
  EXPECT_EQ(v->Lines()[0].substr(0, 43), "Welcome to the help. It explains the first ");
  EXPECT_TRUE(v->VScrollBar != nullptr);
  delete w;
}

TEST_F(HelpViewerTest, ABrokenFileShowsNoHelp) {
  auto stream = std::make_unique<TMemoryStream>(std::string("FBHF\x10\0\0\0", 8));
  auto file = std::make_unique<THelpFile>(*stream);
  EXPECT_FALSE(file->Valid());
  THelpWindow w(std::move(file), 10, std::move(stream));
  EXPECT_EQ(w.Viewer->Lines(), std::vector<std::string>{NoHelpText});
}

} // namespace
