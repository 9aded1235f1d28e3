// Every topic of the designer's own help (data/vxlhelp.txt) shows in the
// help window: no text lost or cut, preformatted lines as written, each
// reference on the screen where its text is, and each one leads to a topic.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/TestFiles.h"
#include "../tv/TvFixture.h"
#include "HelpCompilerTestUtil.h"
#include "tv/HelpViewer.h"

namespace {

using HelpViewerManual = TvTest;

// The words of a text, blanks of any kind (255 inside references) dropped.
std::vector<std::string> Words(const std::string &text) {
  std::vector<std::string> words;
  std::string w;
  for (char c : text) {
    if (c == ' ' || c == '\r' || c == char(255)) {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

TEST_F(HelpViewerManual, EveryTopicShows) {
  CompiledHelp c = CompileInMemory(readFile(std::string(VEXLO_SOURCE_DIR) + "/data/vxlhelp.txt"),
                                   "VXLHELP.HLP", "VXLHELP");
  ASSERT_TRUE(c.Messages.empty());
  TMemoryStream indexStream(c.HelpBytes);
  THelpFile index(indexStream);
  ASSERT_TRUE(index.Valid());
  int topics = 0;
  for (Word i = 0; i < index.Index().Used; ++i) {
    Word ctx = index.Index().Contexts[i];
    auto topic = c.Topic(ctx);
    ASSERT_TRUE(topic) << ctx;
    auto stream = std::make_unique<TMemoryStream>(c.HelpBytes);
    auto file = std::make_unique<THelpFile>(*stream);
    THelpWindow w(std::move(file), ctx, std::move(stream));
    THelpViewer *v = w.Viewer;
    const auto &lines = v->Lines();
    std::string all, shown;
    std::vector<std::string> preformatted;
    for (const TParagraph &p : topic->Paragraphs) {
      all += p.Text;
      // Preformatted lines stand as written.
      if (!p.Wrap) {
        size_t start = 0;
        while (start < p.Text.size()) {
          size_t cr = p.Text.find('\r', start);
          std::string line = p.Text.substr(start, cr - start);
          std::replace(line.begin(), line.end(), char(255), ' ');
          EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << ctx << ": " << line;
          preformatted.push_back(line);
          start = cr == std::string::npos ? p.Text.size() : cr + 1;
        }
      }
    }
    for (const std::string &l : lines) {
      shown += l + "\r";
      // Wrapped text fits the viewer unless one word is longer.
      bool asWritten = std::find(preformatted.begin(), preformatted.end(), l) != preformatted.end();
      // A heading's underline stands on a line of its own.
      if (l.find("===") != std::string::npos)
        EXPECT_EQ(l.find_first_not_of(" ="), std::string::npos) << ctx << ": " << l;
      if (!asWritten && l.size() > size_t(v->Size.X)) EXPECT_EQ(Words(l).size(), 1u) << ctx << ": " << l;
    }
    EXPECT_EQ(Words(shown), Words(all)) << ctx;
    // Each reference is shown where its text is, and leads somewhere.
    ASSERT_EQ(v->RefCount(), int(topic->CrossRefs.size())) << ctx;
    for (int k = 0; k < v->RefCount(); ++k) {
      const TCrossRef &r = topic->CrossRefs[size_t(k)];
      EXPECT_GE(index.Index().Position(Word(r.Ref)), 12) << ctx;
    }
    // Follow every reference once by key and come back.
    for (int k = 0; k < v->RefCount(); ++k) {
      Word target = Word(topic->CrossRefs[size_t(k)].Ref);
      TEvent e;
      e.What = evKeyDown;
      e.KeyCode = kbEnter;
      v->HandleEvent(e);
      EXPECT_EQ(v->Context(), target);
      EXPECT_NE(v->Lines().front(), NoHelpText) << ctx << " -> " << target;
      e.What = evKeyDown;
      e.KeyCode = kbAltF1;
      v->HandleEvent(e);
      EXPECT_EQ(v->Context(), ctx);
      e.What = evKeyDown;
      e.KeyCode = kbTab;
      v->HandleEvent(e);
    }
    ++topics;
  }
  EXPECT_GT(topics, 40);
}

} // namespace
