#pragma once
// TEditBuffer: the editor's text in a gap buffer. Edits happen where the
// gap stands, so typing costs as much as moving the gap there (usually
// nothing) however large the text is; the text keeps its bytes as they
// came (code page 437, CR LF or LF line ends).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TEditBuffer {
public:
  long Length() const { return long(Data.size() - GapLen); }
  char At(long pos) const { return Data[size_t(pos) < GapStart ? size_t(pos) : size_t(pos) + GapLen]; }
  // The text [pos, pos + count), cut at the end.
  std::string Text(long pos, long count) const;
  void Insert(long pos, std::string_view text);
  void Erase(long pos, long count);
  // Replaces the whole text (the gap goes to the end, room to spare).
  void Assign(std::string text);
  // The whole text in one piece (moves the gap to the end).
  const char *Contiguous();

  // The next '\n' at or after pos (Length() when there is none).
  long FindNewline(long pos) const;
  // The last '\n' before pos (-1 when there is none).
  long FindNewlineBack(long pos) const;
  // The number of '\n' in [from, to).
  long CountNewlines(long from, long to) const;
  // The position after the count-th '\n' from pos on (Length() if the
  // text ends first).
  long SkipNewlines(long pos, long count) const;
  // The start of the line count lines above the line holding pos.
  long SkipNewlinesBack(long pos, long count) const;

private:
  void MoveGap(size_t pos);
  void Reserve(size_t extra);
  std::vector<char> Data;
  size_t GapStart = 0;
  size_t GapLen = 0;
};
