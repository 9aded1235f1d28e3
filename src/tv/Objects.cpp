/*
 * Rectangle arithmetic that moves, grows, clips or merges both corner points together.
 */
#include "tv/Objects.h"

#include <algorithm>

void TRect::Move(int dx, int dy) {
  A += TPoint(dx, dy);
  B += TPoint(dx, dy);
}

void TRect::Grow(int dx, int dy) {
  A -= TPoint(dx, dy);
  B += TPoint(dx, dy);
}

void TRect::Intersect(const TRect &r) {
  A.X = std::max(A.X, r.A.X);
  A.Y = std::max(A.Y, r.A.Y);
  B.X = std::min(B.X, r.B.X);
  B.Y = std::min(B.Y, r.B.Y);
  // A disjoint result is reset to the all-zero rectangle, so every empty intersection compares
  // equal.
  if (Empty()) *this = TRect();
}

void TRect::Union(const TRect &r) {
  A.X = std::min(A.X, r.A.X);
  A.Y = std::min(A.Y, r.A.Y);
  B.X = std::max(B.X, r.B.X);
  B.Y = std::max(B.Y, r.B.Y);
}
