/*
 * Writes characters and attributes into a fixed row of MaxViewWidth cells. Each writer skips
 * indices below zero and stops at MaxViewWidth. Text that starts left of the row is therefore
 * clipped, and text past the end is dropped.
 */
#include "tv/DrawBuffer.h"

namespace {
// When attr is 0, the old cell's high byte is kept. For example, old 0x1F41 with 'B' and attr 0
// gives 0x1F42.
inline Word Cell(Word old, char c, Byte attr) {
  return Word((attr != 0 ? Word(attr) << 8 : (old & 0xFF00)) | (unsigned char)c);
}
} // namespace

void TDrawBuffer::MoveChar(int indent, char c, Byte attr, int count) {
  // A zero character rewrites each cell with its own low byte, so MoveChar(.., 0, attr, ..)
  // changes only the attributes.
  for (int i = indent; i < indent + count && i < MaxViewWidth; ++i)
    if (i >= 0) Data[i] = c != 0 ? Cell(Data[i], c, attr) : Cell(Data[i], char(Data[i] & 0xFF), attr);
}

void TDrawBuffer::MoveStr(int indent, std::string_view str, Byte attr) {
  int i = indent;
  for (char c : str) {
    if (i >= MaxViewWidth) break;
    if (i >= 0) Data[i] = Cell(Data[i], c, attr);
    ++i;
  }
}

void TDrawBuffer::MoveCStr(int indent, std::string_view str, Word attrs) {
  int i = indent;
  bool high = false;
  for (char c : str) {
    // The marks switch the attribute and do not advance i, so "~F~ile" takes four cells.
    if (c == '~') {
      high = !high;
      continue;
    }
    if (i >= MaxViewWidth) break;
    Byte attr = high ? Byte(attrs >> 8) : Byte(attrs & 0xFF);
    if (i >= 0) Data[i] = Cell(Data[i], c, attr);
    ++i;
  }
}

void TDrawBuffer::MoveBuf(int indent, const Word *source, Byte attr, int count) {
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= MaxViewWidth) break;
    // A nonzero attr replaces each source cell's attribute but keeps its character.
    if (i >= 0) Data[i] = attr != 0 ? Word((Word(attr) << 8) | (source[k] & 0xFF)) : source[k];
  }
}

void TDrawBuffer::PutAttribute(int indent, Byte attr) {
  if (indent >= 0 && indent < MaxViewWidth) Data[indent] = Word((Word(attr) << 8) | (Data[indent] & 0xFF));
}

void TDrawBuffer::PutChar(int indent, char c) {
  if (indent >= 0 && indent < MaxViewWidth) Data[indent] = Word((Data[indent] & 0xFF00) | (unsigned char)c);
}

// Counts the cells MoveCStr would fill, e.g. "~F~ile" gives 4.
int CStrLen(std::string_view str) {
  int n = 0;
  for (char c : str)
    if (c != '~') ++n;
  return n;
}
