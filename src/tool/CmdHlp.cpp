// vexlo-tool hlp dump FILE: lists a help file's index and every topic with
// its paragraphs (wrap flag, text) and cross references, UTF-8 on output.
#include <cstdio>
#include <map>

#include "support/FileUtil.h"
#include "tool/ReadableText.h"
#include "tool/ToolCommand.h"
#include "tv/FileStream.h"
#include "tv/HelpFile.h"

namespace {

// Prints each paragraph one piece per CR-ended line, and joins all paragraph texts into one
// string, because a cross reference's offset counts from the topic's first character across
// paragraphs, starting at 1.
void PrintTopic(const THelpTopic &topic) {
  std::string whole;
  for (size_t i = 0; i < topic.Paragraphs.size(); ++i) {
    const TParagraph &p = topic.Paragraphs[i];
    std::printf("  paragraph %zu, %s, %zu characters:\n", i + 1, p.Wrap ? "wrap" : "no wrap", p.Text.size());
    // A paragraph's lines end in CR; show each as its own line.
    size_t start = 0;
    // Uses <= so that text after the last CR is still visited. Trace with "ab\r": "ab" is printed,
    // then the empty piece at 3 fails both tests at 104 and is skipped. Trace with "\r\r": two
    // empty lines are printed. An empty paragraph prints nothing.
    while (start <= p.Text.size()) {
      size_t cr = p.Text.find('\r', start);
      if (cr == std::string::npos) cr = p.Text.size();
      if (cr > start || cr < p.Text.size())
        std::printf("    |%s\n", ReadableUtf8(p.Text.substr(start, cr - start)).c_str());
      start = cr + 1;
    }
    whole += p.Text;
  }
  for (size_t i = 0; i < topic.CrossRefs.size(); ++i) {
    const TCrossRef &r = topic.CrossRefs[i];
    std::string shown;
    // Offsets outside 1 to the joined length show an empty text. A length running past the end is
    // cut by substr.
    if (r.Offset >= 1 && size_t(r.Offset) <= whole.size())
      shown = whole.substr(size_t(r.Offset) - 1, r.Length);
    std::printf("  cross reference %zu: topic %d, offset %d, length %u \"%s\"\n", i + 1, r.Ref, r.Offset,
                unsigned(r.Length), ReadableUtf8(shown).c_str());
  }
}

int Dump(const std::string &name) {
  std::string path = FindFileNoCase(name);
  if (path.empty()) {
    std::fprintf(stderr, "vexlo-tool: %s not found\n", name.c_str());
    return 1;
  }
  TBufStream stream(path, stOpenRead, 4096);
  THelpFile file(stream);
  // A file that opens but holds no bytes is rejected as well.
  if (!file.Valid() || stream.GetSize() == 0) {
    std::fprintf(stderr, "vexlo-tool: %s is not a help file (stream error %d)\n", path.c_str(),
                 int(stream.Status));
    return 1;
  }
  const THelpIndex &index = file.Index();
  // Maps a topic position to its contexts. It is a multimap because several contexts may lead to
  // the same topic.
  std::multimap<LongInt, Word> contextsAt;
  std::printf("index: %u contexts, capacity %u\n", unsigned(index.Used), unsigned(index.Size));
  for (Word i = 0; i < index.Used; ++i) {
    std::printf("  context %u -> topic at %d\n", unsigned(index.Contexts[i]), index.Positions[i]);
    contextsAt.emplace(index.Positions[i], index.Contexts[i]);
  }
  // Every topic, also those no context leads to, in file order.
  LongInt pos = 12;
  // The next topic starts where reading the previous one left the stream (152). The walk ends at
  // the index or at the first topic that cannot be read.
  while (pos < file.IndexPosition()) {
    std::unique_ptr<THelpTopic> topic = file.GetTopicAt(pos);
    if (!topic) break;
    std::printf("topic at %d, contexts:", pos);
    auto range = contextsAt.equal_range(pos);
    if (range.first == range.second) std::printf(" none");
    for (auto it = range.first; it != range.second; ++it)
      std::printf(" %u", unsigned(it->second));
    std::printf("\n");
    PrintTopic(*topic);
    pos = stream.GetPos();
  }
  // Whether the walk ended at the index or at an unreadable topic, only the stream status decides
  // the exit code. pos then names the topic where reading failed.
  if (stream.Status != stOk) {
    std::fprintf(stderr, "vexlo-tool: %s: damaged topic at %d (stream error %d)\n", path.c_str(), pos,
                 int(stream.Status));
    return 1;
  }
  return 0;
}

const char *const HlpUsage = "usage: vexlo-tool hlp dump FILE\n  lists a help file's index and topics\n";

int RunHlp(const std::vector<std::string> &args) {
  // Only the form "dump FILE" is accepted. Anything else prints the usage and exits with 1.
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  std::fputs(HlpUsage, stderr);
  return 1;
}

ToolCommandRegistrar reg({"hlp", "list a help file's index and topics (hlp dump FILE)", RunHlp, HlpUsage});

} // namespace
