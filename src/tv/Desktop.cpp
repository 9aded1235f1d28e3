/*
 * Draws the desktop background and arranges the desktop's windows. TBackground writes one pattern
 * character in every cell. TDesktop inserts that background when it is built. Cascade and Tile
 * both work in three steps. They first count the children that are tileable and visible. Then they
 * check that the area can hold them. Finally they walk the children again between Lock and Unlock,
 * giving each one a rectangle. Tile stores its grid shape in member fields that CalcTileRect
 * reads, so CalcTileRect only gives meaningful results during a Tile call. HandleEvent turns
 * cmNext and cmPrev into window switching.
 */
#include "tv/Desktop.h"

#include "tv/Window.h"

TBackground::TBackground(const TRect &bounds, char pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  // Builds one row of the pattern. WriteLine then repeats this single buffer over all Size.Y rows.
  b.MoveChar(0, Pattern, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

TDesktop::TDesktop(const TRect &bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = InitBackground();
  if (Background) Insert(Background);
}

TBackground *TDesktop::InitBackground() { return new TBackground(GetExtent(), char(0xB0)); }

void TDesktop::ChangeBounds(const TRect &bounds) { TGroup::ChangeBounds(bounds); }

namespace {
bool Tileable(TView *p) { return (p->Options & ofTileable) && (p->State & sfVisible); }

// Integer square root found by counting up, e.g. ISqr(10) is 3.
int ISqr(int x) {
  int i = 0;
  while ((i + 1) * (i + 1) <= x)
    ++i;
  return i;
}

// Splits n into a near-square grid. For n = 6, ISqr gives 2 and 6 % 2 == 0, so i stays 2; then n /
// i = 3 > 2 makes i = 3. With favorY this gives x = 2 and y = 3. For n = 5 it gives 2 by 2, and
// Tile's LeftOver places the fifth view.
void MostEqualDivisors(int n, Integer &x, Integer &y, bool favorY) {
  int i = ISqr(n);
  if (n % i != 0 && n % (i + 1) == 0) ++i;
  // Makes i the larger of the two factors, so favorY decides which axis gets it.
  if (i < n / i) i = n / i;
  if (favorY) {
    x = Integer(n / i);
    y = Integer(i);
  } else {
    y = Integer(n / i);
    x = Integer(i);
  }
}

// The edge of the pos-th of num equal parts of [lo, hi). The multiplication is done in LongInt
// before dividing, e.g. lo 0, hi 80, num 3 gives edges 0, 26, 53, 80.
int DividerLoc(int lo, int hi, int num, int pos) { return int(LongInt(hi - lo) * pos / num) + lo; }
} // namespace

void TDesktop::Cascade(const TRect &r) {
  TPoint min, max;
  int cascadeNum = 0;
  TView *lastView = nullptr;
  ForEach([&](TView *p) {
    if (Tileable(p)) {
      ++cascadeNum;
      lastView = p;
    }
  });
  if (cascadeNum == 0) return;
  // Only the last counted view's size limits are checked. The minimum applies after each view is
  // shifted one more cell than the previous one.
  lastView->SizeLimits(min, max);
  if (r.B.X - r.A.X - cascadeNum < min.X || r.B.Y - r.A.Y - cascadeNum < min.Y) {
    TileError();
    return;
  }
  // The first view visited gets the largest offset and the last one gets r itself. With 3 views
  // the offsets are 2, 1 and 0.
  --cascadeNum;
  Lock();
  ForEach([&](TView *p) {
    if (Tileable(p) && cascadeNum >= 0) {
      TRect nr = r;
      nr.A += TPoint(cascadeNum, cascadeNum);
      p->Locate(nr);
      --cascadeNum;
    }
  });
  Unlock();
}

// The first d positions fill the first NumCols - LeftOver columns, top to bottom, with NumRows
// rows each. The later positions fill the last LeftOver columns with NumRows + 1 rows. For 5 views
// with NumCols 2, NumRows 2 and LeftOver 1, d is 2. Positions 0 and 1 go to column 0, and
// positions 2 to 4 go to column 1 rows 0 to 2 of 3.
TRect TDesktop::CalcTileRect(Integer pos, const TRect &r) {
  int d = (NumCols - LeftOver) * NumRows;
  int x, y;
  if (pos < d) {
    x = pos / NumRows;
    y = pos % NumRows;
  } else {
    x = (pos - d) / (NumRows + 1) + (NumCols - LeftOver);
    y = (pos - d) % (NumRows + 1);
  }
  TRect nr;
  nr.A.X = Integer(DividerLoc(r.A.X, r.B.X, NumCols, x));
  nr.B.X = Integer(DividerLoc(r.A.X, r.B.X, NumCols, x + 1));
  int rows = pos >= d ? NumRows + 1 : NumRows;
  nr.A.Y = Integer(DividerLoc(r.A.Y, r.B.Y, rows, y));
  nr.B.Y = Integer(DividerLoc(r.A.Y, r.B.Y, rows, y + 1));
  return nr;
}

void TDesktop::Tile(const TRect &r) {
  NumTileable = 0;
  ForEach([&](TView *p) {
    if (Tileable(p)) ++NumTileable;
  });
  if (NumTileable == 0) return;
  // With TileColumnsFirst clear, favorY makes NumRows the larger factor.
  MostEqualDivisors(NumTileable, NumCols, NumRows, !TileColumnsFirst);
  // Each view needs at least one column and one row of the area.
  if ((r.B.X - r.A.X) / NumCols == 0 || (r.B.Y - r.A.Y) / NumRows == 0) {
    TileError();
    return;
  }
  LeftOver = Integer(NumTileable % NumCols);
  // Counts down, so the first child visited takes the last grid position.
  TileNum = Integer(NumTileable - 1);
  Lock();
  ForEach([&](TView *p) {
    if (Tileable(p) && TileNum >= 0) {
      p->Locate(CalcTileRect(TileNum, r));
      --TileNum;
    }
  });
  Unlock();
}

// Both commands act only when Valid(cmReleasedFocus) agrees. The event is cleared even when that
// check fails, so no other view sees it.
void TDesktop::HandleEvent(TEvent &event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
  case cmNext:
    if (Valid(cmReleasedFocus)) SelectNext(false);
    ClearEvent(event);
    break;
  case cmPrev:
    // Puts the current window directly in front of the background.
    if (Valid(cmReleasedFocus) && Current && Background) Current->PutInFrontOf(Background);
    ClearEvent(event);
    break;
  default:
    break;
  }
}
