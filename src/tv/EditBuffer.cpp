/*
 * Stores the text in Data with a gap between the two halves. The text before the gap is [0,
 * GapStart), and the text after it starts at GapStart + GapLen. A logical position p is stored at
 * p when p is below GapStart, and at p + GapLen otherwise. Insert and Erase first move the gap to
 * the edit point with MoveGap, then fill or widen it. Reserve reallocates when the gap is too
 * small. Readers and searches split a range at GapStart into at most two pieces of memory.
 */
#include "tv/EditBuffer.h"

#include <algorithm>
#include <cstring>

// Clamps before reading, e.g. Length 10 with Text(8, 5) returns 2 bytes.
std::string TEditBuffer::Text(long pos, long count) const {
  long len = Length();
  pos = std::clamp(pos, 0L, len);
  count = std::clamp(count, 0L, len - pos);
  std::string s;
  s.reserve(size_t(count));
  size_t a = size_t(pos), b = size_t(pos + count);
  // The part of the range before the gap, then the part after it, shifted by GapLen.
  if (a < GapStart) s.append(Data.data() + a, std::min(b, GapStart) - a);
  if (b > GapStart) {
    size_t from = std::max(a, GapStart);
    s.append(Data.data() + from + GapLen, b - from);
  }
  return s;
}

// Moving the gap left shifts the bytes [pos, GapStart) up by GapLen; moving it right shifts the
// bytes after the gap down. The ranges can overlap, hence memmove. For example, GapStart 5, GapLen
// 3 and MoveGap(2) moves bytes 2..4 to 5..7.
void TEditBuffer::MoveGap(size_t pos) {
  if (pos < GapStart) {
    std::memmove(Data.data() + pos + GapLen, Data.data() + pos, GapStart - pos);
  } else if (pos > GapStart) {
    std::memmove(Data.data() + GapStart, Data.data() + GapStart + GapLen, pos - GapStart);
  }
  GapStart = pos;
}

// The new gap is the largest of extra, a quarter of the text and 4096. A 100000-byte text needing
// 10 bytes gets a gap of 25000. The gap stays at the same GapStart in the new vector.
void TEditBuffer::Reserve(size_t extra) {
  if (GapLen >= extra) return;
  size_t len = Data.size() - GapLen;
  size_t newGap = std::max(extra, std::max<size_t>(len / 4, 4096));
  size_t tail = Data.size() - GapStart - GapLen;
  std::vector<char> grown(len + newGap);
  std::memcpy(grown.data(), Data.data(), GapStart);
  std::memcpy(grown.data() + GapStart + newGap, Data.data() + GapStart + GapLen, tail);
  Data.swap(grown);
  GapLen = newGap;
}

void TEditBuffer::Insert(long pos, std::string_view text) {
  if (text.empty()) return;
  pos = std::clamp(pos, 0L, Length());
  // Reserve must come before MoveGap and the copy, because it may reallocate Data.
  Reserve(text.size());
  MoveGap(size_t(pos));
  std::memcpy(Data.data() + GapStart, text.data(), text.size());
  GapStart += text.size();
  GapLen -= text.size();
}

void TEditBuffer::Erase(long pos, long count) {
  long len = Length();
  pos = std::clamp(pos, 0L, len);
  count = std::clamp(count, 0L, len - pos);
  if (count == 0) return;
  MoveGap(size_t(pos));
  // Widening the gap over the bytes removes them without copying.
  GapLen += size_t(count);
}

void TEditBuffer::Assign(std::string text) {
  size_t len = text.size();
  // The gap is an eighth of the text, but at least 4096 bytes, placed after the text.
  size_t gap = std::max<size_t>(len / 8, 4096);
  text.resize(len + gap);
  Data.assign(text.begin(), text.end());
  GapStart = len;
  GapLen = gap;
}

// After this, the text is Data[0, Length()). The pointer is usable only until the next edit, which
// may move bytes or reallocate.
const char *TEditBuffer::Contiguous() {
  MoveGap(Data.size() - GapLen);
  return Data.data();
}

long TEditBuffer::FindNewline(long pos) const {
  long len = Length();
  if (pos >= len) return len;
  size_t a = size_t(std::max(pos, 0L));
  if (a < GapStart) {
    const void *p = std::memchr(Data.data() + a, '\n', GapStart - a);
    if (p) return long(static_cast<const char *>(p) - Data.data());
    a = GapStart;
  }
  size_t phys = a + GapLen;
  const void *p = std::memchr(Data.data() + phys, '\n', Data.size() - phys);
  // A hit after the gap is converted back to a logical position by subtracting GapLen.
  if (p) return long(static_cast<const char *>(p) - Data.data() - long(GapLen));
  return len;
}

long TEditBuffer::FindNewlineBack(long pos) const {
  pos = std::min(pos, Length());
  if (pos <= 0) return -1;
  size_t b = size_t(pos);
  // Searches backward through the part after the gap first, then the part before it.
  if (b > GapStart) {
    const char *base = Data.data() + GapStart + GapLen;
    const void *p = memrchr(base, '\n', b - GapStart);
    if (p) return long(static_cast<const char *>(p) - base) + long(GapStart);
    b = GapStart;
  }
  const void *p = memrchr(Data.data(), '\n', b);
  if (p) return long(static_cast<const char *>(p) - Data.data());
  return -1;
}

namespace {
// Counts by jumping from one memchr hit to the next.
long CountIn(const char *p, size_t n) {
  long count = 0;
  const char *end = p + n;
  while (p < end) {
    const void *q = std::memchr(p, '\n', size_t(end - p));
    if (!q) break;
    ++count;
    p = static_cast<const char *>(q) + 1;
  }
  return count;
}
} // namespace

long TEditBuffer::CountNewlines(long from, long to) const {
  long len = Length();
  from = std::clamp(from, 0L, len);
  to = std::clamp(to, from, len);
  size_t a = size_t(from), b = size_t(to);
  long count = 0;
  if (a < GapStart) count += CountIn(Data.data() + a, std::min(b, GapStart) - a);
  if (b > GapStart) {
    size_t s = std::max(a, GapStart);
    count += CountIn(Data.data() + s + GapLen, b - s);
  }
  return count;
}

// For "a\nb\nc", SkipNewlines(0, 2) returns 4, the start of "c".
long TEditBuffer::SkipNewlines(long pos, long count) const {
  long len = Length();
  while (count > 0 && pos < len) {
    long nl = FindNewline(pos);
    if (nl >= len) return len;
    pos = nl + 1;
    --count;
  }
  return pos;
}

// Finds the start of pos's line first, then moves up one line per count. For "a\nb\nc", pos 4 and
// count 1 give start 4, then FindNewlineBack(3) + 1 = 2.
long TEditBuffer::SkipNewlinesBack(long pos, long count) const {
  long start = FindNewlineBack(pos) + 1;
  while (count > 0 && start > 0) {
    start = FindNewlineBack(start - 1) + 1;
    --count;
  }
  return start;
}
