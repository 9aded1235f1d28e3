#pragma once
// A line of cells being prepared for TView::WriteLine/WriteBuf. Each cell
// is a Word: the code page 437 character in the low byte and the
// attribute in the high byte.
#include <string_view>

#include "tv/Types.h"

constexpr int MaxViewWidth = 1024;

class TDrawBuffer {
public:
  // Count copies of c from indent on; attr 0 keeps the cells' attributes.
  void MoveChar(int indent, char c, Byte attr, int count);
  // The text from indent on; attr 0 keeps the cells' attributes.
  void MoveStr(int indent, std::string_view str, Byte attr);
  // The text from indent on; "~" toggles between the low byte of attrs
  // (normal) and the high byte (highlight) and is not drawn.
  void MoveCStr(int indent, std::string_view str, Word attrs);
  // Count cells copied from source; attr 0 keeps the source attributes.
  void MoveBuf(int indent, const Word *source, Byte attr, int count);
  void PutAttribute(int indent, Byte attr);
  void PutChar(int indent, char c);

  Word &operator[](int i) { return Data[i]; }
  Word operator[](int i) const { return Data[i]; }
  const Word *Cells() const { return Data; }
  Word *Cells() { return Data; }

private:
  Word Data[MaxViewWidth] = {};
};

// The length of a text without its "~" marks.
int CStrLen(std::string_view str);
