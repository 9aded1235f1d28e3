#pragma once
// The screen as the views see it: one cell (character and attribute) per
// position. Views write into it; the terminal driver shows the rows that
// changed since the last flush.
#include <cstddef>
#include <vector>

#include "tv/Objects.h"
#include "tv/Types.h"

// Screen modes as the original video BIOS numbers them; smFont8x8 asks for
// the tall screen (43/50 lines), which a terminal has or has not.
constexpr Word smBW80 = 0x0002, smCO80 = 0x0003, smMono = 0x0007, smFont8x8 = 0x0100;

class TScreenBuffer {
public:
  void Resize(int width, int height);
  int Width() const { return W; }
  int Height() const { return H; }
  // Cell word: character in the low byte, attribute in the high byte.
  Word At(int x, int y) const { return Cells[size_t(y) * size_t(W) + size_t(x)]; }
  Byte CharAt(int x, int y) const { return Byte(At(x, y) & 0xFF); }
  Byte AttrAt(int x, int y) const { return Byte(At(x, y) >> 8); }
  void Put(int x, int y, Word cell) {
    Word &c = Cells[size_t(y) * size_t(W) + size_t(x)];
    if (c != cell) {
      c = cell;
      MarkDirty(y, x, x + 1);
    }
  }
  // Columns [x1, x2) of row y changed and must reach the terminal.
  void MarkDirty(int y, int x1, int x2);
  void MarkAllDirty();
  bool RowDirty(int y) const { return DirtyLo[size_t(y)] < DirtyHi[size_t(y)]; }
  int DirtyFrom(int y) const { return DirtyLo[size_t(y)]; }
  int DirtyTo(int y) const { return DirtyHi[size_t(y)]; }
  void ClearDirty();
  bool AnyDirty() const { return Dirty; }

private:
  int W = 0, H = 0;
  std::vector<Word> Cells;
  std::vector<int> DirtyLo, DirtyHi;
  bool Dirty = false;
};

extern TScreenBuffer ScreenBuffer;
extern Integer ScreenWidth;
extern Integer ScreenHeight;
extern Word ScreenMode;
// Rounded frame corners: single-line corners show as rounded ones.
extern bool RoundedCorners;
