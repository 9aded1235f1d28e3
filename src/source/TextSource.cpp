/*
 * Splits text into lines, from a string or from a file, at each LF. A CR directly before the LF is
 * dropped, and each line is cut at MaxLineLength while the rest of it is still consumed. The file
 * source reads 64 KiB blocks; a CR ending a block is held until the next block shows whether an LF
 * follows. Open must succeed before ReadLine returns lines, and ReadLine returns false at the end.
 */
#include "source/TextSource.h"

#include <cstring>

namespace {
constexpr std::size_t BlockSize = 64 * 1024;

// Appends the characters [from, to) to line as far as the length limit allows.
void keep(std::string &line, const char *from, const char *to) {
  // Room is the limit minus the current length, never below zero. Characters past the limit are
  // dropped, and callers still advance past them.
  std::size_t room = TTextSource::MaxLineLength - std::min(line.size(), TTextSource::MaxLineLength);
  std::size_t n = std::min(static_cast<std::size_t>(to - from), room);
  line.append(from, n);
}
} // namespace

TTextSource::~TTextSource() = default;

bool TStringTextSource::ReadLine(std::string &line) {
  line.clear();
  if (Pos >= Text.size()) return false;
  const char *start = Text.data() + Pos;
  const char *end = Text.data() + Text.size();
  const char *lf = static_cast<const char *>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
  const char *stop = lf ? lf : end;
  const char *content = stop;
  // Only a CR directly before an LF is removed; a last line ending in a lone CR keeps it.
  if (lf && content > start && content[-1] == '\r') --content;
  keep(line, start, content);
  Pos = static_cast<std::size_t>((lf ? lf + 1 : end) - Text.data());
  return true;
}

TFileTextSource::~TFileTextSource() { Close(); }

bool TFileTextSource::Open(const std::string &fileName) {
  Close();
  File = std::fopen(fileName.c_str(), "rb");
  if (!File) return false;
  if (!Block) Block.reset(new char[BlockSize]);
  BlockLen = BlockPos = 0;
  AtEnd = false;
  ReadError = false;
  return true;
}

void TFileTextSource::Close() {
  if (File) std::fclose(File);
  File = nullptr;
  BlockLen = BlockPos = 0;
  AtEnd = true;
}

// Zero bytes read marks the end, whether the file was exhausted or failed; ReadError tells the two
// apart.
bool TFileTextSource::Fill() {
  if (!File) return false;
  BlockPos = 0;
  BlockLen = std::fread(Block.get(), 1, BlockSize, File);
  if (BlockLen == 0) {
    if (std::ferror(File)) ReadError = true;
    AtEnd = true;
    return false;
  }
  return true;
}

bool TFileTextSource::Eof() {
  if (AtEnd) return true;
  if (BlockPos < BlockLen) return false;
  return !Fill();
}

bool TFileTextSource::ReadLine(std::string &line) {
  line.clear();
  if (Eof()) return false;
  // A CR is held back until the next character shows whether it belongs to
  // a CR LF line end.
  bool pendingCR = false;
  for (;;) {
    if (BlockPos >= BlockLen && !Fill()) break; // last line without a line end
    const char *start = Block.get() + BlockPos;
    const char *end = Block.get() + BlockLen;
    const char *lf =
        static_cast<const char *>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
    // A CR held from the previous block and an LF at this block's start form one line end, so the
    // line is complete.
    if (lf && lf == start && pendingCR) {
      BlockPos += 1;
      return true;
    }
    // A held CR that no LF follows belongs to the line's text.
    if (pendingCR) keep(line, "\r", "\r" + 1);
    pendingCR = false;
    if (lf) {
      const char *content = lf;
      if (content > start && content[-1] == '\r') --content;
      keep(line, start, content);
      BlockPos = static_cast<std::size_t>(lf + 1 - Block.get());
      return true;
    }
    const char *content = end;
    // The block has at least one unread byte here, so end - 1 lies inside it.
    if (content[-1] == '\r') {
      pendingCR = true;
      --content;
    }
    keep(line, start, content);
    BlockPos = BlockLen;
  }
  if (pendingCR) keep(line, "\r", "\r" + 1);
  return true;
}
