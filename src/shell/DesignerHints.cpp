/*
 * Turns the designer's help-file topics into one-line hints. The help file is loaded on the first
 * request, and each context's hint is cached, empty ones included. ResetDesignerHints drops the
 * file, the stream and the cache, so the next request searches again.
 */
#include "shell/DesignerHints.h"

#include <map>
#include <memory>

#include "source/SourceReader.h"
#include "tv/FileStream.h"
#include "tv/HelpFile.h"

namespace {
// Set before the first load attempt, so a missing or invalid help file is not searched for again
// until a reset.
bool Loaded = false;
std::unique_ptr<TDosStream> HintStream;
std::unique_ptr<THelpFile> HintFile;
std::map<Word, std::string> Cache;

// True for a line of only '=', '-' and spaces that has at least one non-space, such as a title's
// underline.
bool Underline(const std::string &line) {
  size_t first = line.find_first_not_of(' ');
  return first != std::string::npos && line.find_first_not_of("=- ", first) == std::string::npos;
}
} // namespace

// Skips the first line and any underlines, joins the first block of non-blank lines with single
// spaces, and cuts after the first ". ". For example, "Save\n====\nSaves the design. Uses F2."
// gives "Saves the design."
std::string HintOfTopicText(const std::string &text) {
  std::string rest;
  size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? text.size() + 1 : end + 1;
    if (lineNo++ == 0 || Underline(line)) continue;
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      if (!rest.empty()) break;
      continue;
    }
    rest += (rest.empty() ? "" : " ") + line.substr(first);
  }
  size_t stop = rest.find(". ");
  if (stop != std::string::npos) rest = rest.substr(0, stop + 1);
  // Each 0xFF byte becomes an ordinary space.
  for (char &c : rest)
    if (c == '\xFF') c = ' ';
  return rest;
}

std::string DesignerHint(Word helpCtx) {
  if (helpCtx == 0) return std::string();
  if (!Loaded) {
    Loaded = true;
    std::string path = SearchFile("VXLHELP.HLP");
    if (!path.empty()) {
      HintStream = std::make_unique<TDosStream>(path, stOpenRead);
      HintFile = std::make_unique<THelpFile>(*HintStream);
      if (!HintFile->Valid()) HintFile.reset();
    }
  }
  auto it = Cache.find(helpCtx);
  if (it != Cache.end()) return it->second;
  std::string hint;
  // The index is checked before GetTopic, so a context without a topic gets an empty hint.
  if (HintFile && HintFile->Index().Position(helpCtx) >= 0) {
    if (auto topic = HintFile->GetTopic(helpCtx)) {
      std::string text;
      for (const TParagraph &p : topic->Paragraphs)
        text += p.Text;
      hint = HintOfTopicText(text);
    }
  }
  Cache[helpCtx] = hint;
  return hint;
}

void ResetDesignerHints() {
  HintFile.reset();
  HintStream.reset();
  Cache.clear();
  Loaded = false;
}
