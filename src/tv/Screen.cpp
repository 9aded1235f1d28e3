/*
 * Keeps the global cell buffer the views draw into, with one changed span of columns per row that
 * the driver reads on a flush and then clears.
 */
#include "tv/Screen.h"

#include <algorithm>

TScreenBuffer ScreenBuffer;
Integer ScreenWidth = 80;
Integer ScreenHeight = 25;
Word ScreenMode = smCO80;
bool RoundedCorners = false;

void TScreenBuffer::Resize(int width, int height) {
  W = std::max(width, 1);
  H = std::max(height, 1);
  // Every cell is reset to the same fill word, so the whole screen must be drawn again after a
  // resize.
  Cells.assign(size_t(W) * size_t(H), Word(0x0720));
  DirtyLo.assign(size_t(H), 0);
  DirtyHi.assign(size_t(H), 0);
  MarkAllDirty();
}

void TScreenBuffer::MarkDirty(int y, int x1, int x2) {
  if (y < 0 || y >= H) return;
  int &lo = DirtyLo[size_t(y)];
  int &hi = DirtyHi[size_t(y)];
  // An empty span (low not below high) takes the new range; otherwise the span widens to cover
  // both, so [3,5) and then [10,11) make [3,11), unchanged columns 5 to 9 included.
  if (lo >= hi) {
    lo = x1;
    hi = x2;
  } else {
    lo = std::min(lo, x1);
    hi = std::max(hi, x2);
  }
  Dirty = true;
}

void TScreenBuffer::MarkAllDirty() {
  for (int y = 0; y < H; ++y) {
    DirtyLo[size_t(y)] = 0;
    DirtyHi[size_t(y)] = W;
  }
  Dirty = true;
}

void TScreenBuffer::ClearDirty() {
  std::fill(DirtyLo.begin(), DirtyLo.end(), 0);
  std::fill(DirtyHi.begin(), DirtyHi.end(), 0);
  Dirty = false;
}
