#pragma once
// Screen geometry: a point and a half-open rectangle (A inclusive, B
// exclusive), both in the coordinates of the owning group.
#include "tv/Types.h"

struct TPoint {
  Integer X = 0;
  Integer Y = 0;

  TPoint() = default;
  TPoint(int x, int y) : X(Integer(x)), Y(Integer(y)) {}
  TPoint &operator+=(const TPoint &p) {
    X = Integer(X + p.X);
    Y = Integer(Y + p.Y);
    return *this;
  }
  TPoint &operator-=(const TPoint &p) {
    X = Integer(X - p.X);
    Y = Integer(Y - p.Y);
    return *this;
  }
  friend TPoint operator+(TPoint a, const TPoint &b) { return a += b; }
  friend TPoint operator-(TPoint a, const TPoint &b) { return a -= b; }
  friend bool operator==(const TPoint &a, const TPoint &b) { return a.X == b.X && a.Y == b.Y; }
  friend bool operator!=(const TPoint &a, const TPoint &b) { return !(a == b); }
};

struct TRect {
  TPoint A;
  TPoint B;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : A(ax, ay), B(bx, by) {}
  TRect(TPoint a, TPoint b) : A(a), B(b) {}

  void Assign(int ax, int ay, int bx, int by) { *this = TRect(ax, ay, bx, by); }
  void Copy(const TRect &r) { *this = r; }
  // Moves the rectangle by (dx, dy).
  void Move(int dx, int dy);
  // Widens the rectangle by dx on the left and right and dy on top and bottom.
  void Grow(int dx, int dy);
  // Shrinks to the common area (empty when there is none).
  void Intersect(const TRect &r);
  // Grows to the smallest rectangle holding both.
  void Union(const TRect &r);
  bool Contains(const TPoint &p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
  bool Equals(const TRect &r) const { return A == r.A && B == r.B; }
  bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  friend bool operator==(const TRect &a, const TRect &b) { return a.Equals(b); }
  friend bool operator!=(const TRect &a, const TRect &b) { return !a.Equals(b); }
};
