/*
 * Implements the base view: bounds and how they follow an owner's resize, palette mapping, clipped
 * drawing, state changes, dragging, event reading and the shared enabled-command set. All screen
 * output goes through WriteSpan. It lifts one row span from view coordinates through each owner,
 * cuts away parts covered by siblings in front and marks parts under their shadows. The span ends
 * in the screen buffer or at a locked group. With null cells the same walk only reports whether
 * anything would show, which is how Exposed works.
 */
#include "tv/View.h"

#include <algorithm>
#include <climits>

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/Program.h"
#include "tv/Screen.h"
#include "tv/terminal/ScreenDriver.h"

TPoint ShadowSize(2, 1);
Word DoubleDelay = 8;
Word RepeatDelay = 8;

// Every command starts enabled except zoom, close, resize, next and prev.
TCommandSet TView::CurCommandSet = [] {
  TCommandSet s = TCommandSet::All();
  s -= TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev};
  return s;
}();
bool TView::CommandSetChanged = false;
TView *TView::TheTopView = nullptr;

TView::TView(const TRect &bounds) { SetBounds(bounds); }

// Leaves the owner and clears TheTopView when it points here, so TopView cannot return a destroyed
// view.
TView::~TView() {
  if (Owner) Owner->Delete(this);
  if (TheTopView == this) TheTopView = nullptr;
}

void TView::SetBounds(const TRect &bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
}

// delta is the change in the owner's size. Without gfGrowRel a flagged edge moves by delta. With
// it the edge is scaled by s/(s-d) with rounding: an edge at 40, owner size 100, delta 20 gives
// (4000+40)/80 = 50. A zero s-d leaves the edge alone.
void TView::CalcBounds(TRect &bounds, TPoint delta) {
  bounds = GetBounds();
  auto grow = [&](Integer &i, int s, int d) {
    if ((GrowMode & gfGrowRel) == 0) {
      i = Integer(i + d);
    } else if (s - d != 0) {
      i = Integer((i * s + ((s - d) >> 1)) / (s - d));
    }
  };
  int s = Owner ? Owner->Size.X : 0;
  int d = delta.X;
  if (GrowMode & gfGrowLoX) grow(bounds.A.X, s, d);
  if (GrowMode & gfGrowHiX) grow(bounds.B.X, s, d);
  if (bounds.B.X - bounds.A.X > MaxViewWidth) bounds.B.X = Integer(bounds.A.X + MaxViewWidth);
  s = Owner ? Owner->Size.Y : 0;
  d = delta.Y;
  if (GrowMode & gfGrowLoY) grow(bounds.A.Y, s, d);
  if (GrowMode & gfGrowHiY) grow(bounds.B.Y, s, d);
  // std::max lifts max to min when it is smaller, since clamp needs lo <= hi.
  TPoint min, max;
  SizeLimits(min, max);
  bounds.B.X = Integer(bounds.A.X + std::clamp<int>(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X)));
  bounds.B.Y = Integer(bounds.A.Y + std::clamp<int>(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y)));
}

void TView::ChangeBounds(const TRect &bounds) {
  SetBounds(bounds);
  DrawView();
}

// By default a view may be as large as its owner; an unowned view is bounded only by the 16-bit
// range.
void TView::SizeLimits(TPoint &min, TPoint &max) {
  min = TPoint(0, 0);
  if (Owner)
    max = Owner->Size;
  else
    max = TPoint(SHRT_MAX, SHRT_MAX);
}

void TView::Locate(TRect bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds.B.X = Integer(bounds.A.X + std::clamp<int>(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X)));
  bounds.B.Y = Integer(bounds.A.Y + std::clamp<int>(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y)));
  TRect r = GetBounds();
  if (bounds == r) return;
  ChangeBounds(bounds);
  // The owner repaints the old rectangle so that uncovered cells are restored; with a shadow, the
  // union of old and new is widened by ShadowSize to cover both shadows.
  if (Owner && (State & sfVisible)) {
    if (State & sfShadow) {
      r.Union(bounds);
      r.B += ShadowSize;
    }
    DrawUnderRect(r, nullptr);
  }
}

void TView::GrowTo(int x, int y) { Locate(TRect(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y)); }

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.X, y + Size.Y)); }

// Clip is in the owner's coordinates, so the intersection is shifted by -Origin into this view's.
TRect TView::GetClipRect() const {
  TRect clip = GetBounds();
  if (Owner) clip.Intersect(Owner->Clip);
  clip.Move(-Origin.X, -Origin.Y);
  return clip;
}

// Each palette entry is an index into the next owner's palette, up to the root. Index 0, an index
// past a palette's end or a zero entry gives ErrorAttr. A view with no palette or an empty one
// passes the index on unchanged.
Byte TView::MapColor(Byte index) {
  if (index == 0) return ErrorAttr;
  for (TView *cur = this; cur; cur = cur->Owner) {
    const TPalette *p = cur->GetPalette();
    if (p && !p->empty()) {
      if (index > p->size()) return ErrorAttr;
      index = Byte((*p)[index - 1]);
      if (index == 0) return ErrorAttr;
    }
  }
  return index;
}

// The low byte and, when nonzero, the high byte are mapped separately, giving an attribute pair in
// one word.
Word TView::GetColor(Word color) {
  Word result = MapColor(Byte(color & 0xFF));
  if (color >> 8) result = Word(result | (Word(MapColor(Byte(color >> 8))) << 8));
  return result;
}

Word TView::GetHelpCtx() {
  if (State & sfDragging) return hcDragging;
  return HelpCtx;
}

void TView::ClearEvent(TEvent &event) {
  event.What = evNothing;
  event.InfoPtr = this;
}

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
  if (State & sfExposed) Draw();
}

// Each row is probed with null cells: WriteSpan draws nothing but reports whether any cell would
// reach the screen or a locked group.
bool TView::Exposed() {
  if (!(State & sfExposed) || Size.X <= 0 || Size.Y <= 0) return false;
  for (int y = 0; y < Size.Y; ++y)
    if (WriteSpan(y, 0, Size.X, nullptr)) return true;
  return false;
}

void TView::DrawHide(TView *lastView) { DrawUnderView((State & sfShadow) != 0, lastView); }

void TView::DrawShow(TView *lastView) {
  DrawView();
  if (State & sfShadow) DrawUnderView(true, lastView);
}

void TView::DrawUnderView(bool doShadow, TView *lastView) {
  TRect r = GetBounds();
  if (doShadow) r.B += ShadowSize;
  DrawUnderRect(r, lastView);
}

// Redraws the owner with its Clip narrowed to r, then restores Clip so later drawing is not
// confined.
void TView::DrawUnderRect(TRect r, TView *lastView) {
  if (!Owner || !(Owner->State & sfExposed)) return;
  TRect save = Owner->Clip;
  TRect c = save;
  c.Intersect(r);
  if (!c.Empty()) {
    Owner->Clip = c;
    Owner->Draw();
  }
  Owner->Clip = save;
}

namespace {
struct SpanContext {
  const Word *Cells; // the cell of coordinate Base at the current level
  // Set when no cells were given: the walk records reach without writing.
  bool Probe;
  bool Reached = false;
};

void WriteUp(TGroup *g, int y, int x1, int x2, int base, bool shadow, SpanContext &ctx);

// The subview after p in z-order, or null after the one at the back.
inline TView *Behind(TGroup *g, TView *p) { return p == g->Last ? nullptr : p->Next; }

// Clips the span [x1, x2) of row y (in g's coordinates) against the
// subviews of g in front of target, then passes what is left upwards.
void ClipSiblings(TGroup *g, TView *from, TView *target, int y, int x1, int x2, int base, bool shadow,
                  SpanContext &ctx) {
  // Walks siblings from the front back to target. A visible sibling over part of the span splits
  // it: the left rest goes on behind that sibling, the right rest is retested from it, and the
  // covered part is dropped.
  for (TView *p = from; p && p != target; p = Behind(g, p)) {
    if (!(p->State & sfVisible)) continue;
    TRect b = p->GetBounds();
    if (y >= b.A.Y && y < b.B.Y && x1 < b.B.X && x2 > b.A.X) {
      if (x1 < b.A.X) ClipSiblings(g, Behind(g, p), target, y, x1, b.A.X, base, shadow, ctx);
      // What lies right of the view may still be under its shadow.
      if (x2 > b.B.X) ClipSiblings(g, p, target, y, b.B.X, x2, base, shadow, ctx);
      return;
    }
    // A span under a sibling's shadow is still drawn, flagged so that WriteUp dims it. With
    // ShadowSize (2,1) and bounds x 10..30, y 5..15, rows 6 to 14 shade columns 30 and 31, and row
    // 15 shades columns 12 to 31.
    if ((p->State & sfShadow) && !shadow) {
      int sx1 = 0, sx2 = 0;
      if (y >= b.A.Y + ShadowSize.Y && y < b.B.Y) {
        sx1 = b.B.X;
        sx2 = b.B.X + ShadowSize.X;
      } else if (y >= b.B.Y && y < b.B.Y + ShadowSize.Y) {
        sx1 = b.A.X + ShadowSize.X;
        sx2 = b.B.X + ShadowSize.X;
      }
      if (sx1 < sx2 && x1 < sx2 && x2 > sx1) {
        if (x1 < sx1) ClipSiblings(g, Behind(g, p), target, y, x1, sx1, base, false, ctx);
        ClipSiblings(g, Behind(g, p), target, y, std::max(x1, sx1), std::min(x2, sx2), base, true, ctx);
        if (x2 > sx2) ClipSiblings(g, Behind(g, p), target, y, sx2, x2, base, false, ctx);
        return;
      }
    }
  }
  WriteUp(g, y, x1, x2, base, shadow, ctx);
}

// Trims the span to g's clip and extent. A locked group marks itself dirty instead of passing the
// span on; a probe only notes the reach. Otherwise the coordinates, base included, shift by g's
// origin and clipping continues in the owner. At the root the span is trimmed to the screen and
// written.
void WriteUp(TGroup *g, int y, int x1, int x2, int base, bool shadow, SpanContext &ctx) {
  TRect clip = g->Clip;
  clip.Intersect(g->GetExtent());
  if (y < clip.A.Y || y >= clip.B.Y) return;
  x1 = std::max<int>(x1, clip.A.X);
  x2 = std::min<int>(x2, clip.B.X);
  if (x1 >= x2) return;
  if (g->LockFlag) {
    ctx.Reached = true;
    if (!ctx.Probe) g->MarkLockedDirty();
    return;
  }
  y += g->Origin.Y;
  x1 += g->Origin.X;
  x2 += g->Origin.X;
  base += g->Origin.X;
  if (g->Owner) {
    ClipSiblings(g->Owner, g->Owner->First(), g, y, x1, x2, base, shadow, ctx);
    return;
  }
  if (!(g->State & sfExposed)) return;
  if (y < 0 || y >= ScreenBuffer.Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, ScreenBuffer.Width());
  if (x1 >= x2) return;
  ctx.Reached = true;
  if (ctx.Probe) return;
  for (int x = x1; x < x2; ++x) {
    // base moved with x1 at every level, so x - base indexes the caller's cells; shadowed cells
    // keep their character and take ShadowAttr.
    Word cell = ctx.Cells[x - base];
    if (shadow) cell = Word((cell & 0xFF) | (Word(ShadowAttr) << 8));
    ScreenBuffer.Put(x, y, cell);
  }
}
} // namespace

// base keeps the unclipped left edge, so clipping the start does not shift the cells: a span from
// -3 clipped to 0 writes from cell index 3.
bool TView::WriteSpan(int y, int x1, int x2, const Word *cells) {
  if (!(State & sfExposed)) return false;
  if (y < 0 || y >= Size.Y) return false;
  int base = x1;
  x1 = std::max(x1, 0);
  x2 = std::min<int>(x2, Size.X);
  if (x1 >= x2) return false;
  SpanContext ctx{cells, cells == nullptr};
  y += Origin.Y;
  x1 += Origin.X;
  x2 += Origin.X;
  base += Origin.X;
  // An unowned group clips against its own subviews; Origin is subtracted because WriteUp adds it
  // back.
  if (Owner) {
    ClipSiblings(Owner, Owner->First(), this, y, x1, x2, base, false, ctx);
  } else if (auto *g = dynamic_cast<TGroup *>(this)) {
    // The root of the screen (the program) draws behind its subviews.
    ClipSiblings(g, g->First(), nullptr, y - Origin.Y, x1 - Origin.X, x2 - Origin.X, base - Origin.X, false,
                 ctx);
  }
  return ctx.Reached;
}

void TView::WriteBuf(int x, int y, int w, int h, const Word *buf) {
  if (w <= 0 || !buf) return;
  for (int row = 0; row < h; ++row)
    WriteSpan(y + row, x, x + w, buf + size_t(row) * size_t(w));
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer &buf) {
  if (w <= 0) return;
  w = std::min(w, MaxViewWidth);
  // Caps w, then h, so that w * h cells stay within MaxViewWidth.
  h = std::min(h, MaxViewWidth / w);
  WriteBuf(x, y, w, h, buf.Cells());
}

// Unlike WriteBuf, every row repeats the same first w cells of buf.
void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer &buf) {
  w = std::min(w, MaxViewWidth);
  if (w <= 0) return;
  for (int row = 0; row < h; ++row)
    WriteSpan(y + row, x, x + w, buf.Cells());
}

void TView::WriteChar(int x, int y, char c, Byte color, int count) {
  if (count <= 0) return;
  TDrawBuffer b;
  count = std::min(count, MaxViewWidth);
  b.MoveChar(0, c, MapColor(color), count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view str, Byte color) {
  if (str.empty()) return;
  TDrawBuffer b;
  int n = std::min<int>(int(str.size()), MaxViewWidth);
  b.MoveStr(0, str.substr(0, size_t(n)), MapColor(color));
  WriteLine(x, y, n, 1, b);
}

// Side effects run only for an owned view, and only when aState is one of the single flags below;
// a combined mask matches no case.
void TView::SetState(Word aState, bool enable) {
  if (enable)
    State |= aState;
  else
    State &= Word(~aState);
  if (!Owner) return;
  switch (aState) {
  case sfVisible:
    // Exposure follows visibility in an exposed owner and is set before drawing so that DrawShow
    // paints.
    if (Owner->State & sfExposed) SetState(sfExposed, enable);
    if (enable)
      DrawShow(nullptr);
    else
      DrawHide(nullptr);
    if (Options & ofSelectable) Owner->ResetCurrent();
    break;
  case sfShadow:
    DrawUnderView(true, nullptr);
    break;
  case sfFocused:
    ResetCursor();
    Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
    break;
  default:
    break;
  }
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

TPoint TView::MakeGlobal(TPoint source) const {
  for (const TView *v = this; v; v = v->Owner)
    source += v->Origin;
  return source;
}

TPoint TView::MakeLocal(TPoint source) const {
  for (const TView *v = this; v; v = v->Owner)
    source -= v->Origin;
  return source;
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

TView *TView::NextView() const {
  if (!Owner || this == Owner->Last) return nullptr;
  return Next;
}

TView *TView::Prev() const { return Behind ? Behind : const_cast<TView *>(this); }

TView *TView::PrevView() const {
  if (!Owner || this == Owner->First()) return nullptr;
  return Prev();
}

void TView::PutInFrontOf(TView *target) {
  if (!Owner || target == this || target == NextView() || (target && target->Owner != Owner)) return;
  Owner->RemoveView(this);
  Owner->InsertView(this, target);
  if (State & sfVisible) {
    DrawView();
    DrawUnderView((State & sfShadow) != 0, nullptr);
    if (Options & ofSelectable) Owner->ResetCurrent();
  }
}

void TView::MakeFirst() {
  if (Owner) PutInFrontOf(Owner->First());
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  if (Options & ofTopSelect)
    MakeFirst();
  else if (Owner)
    Owner->SetCurrent(this, normalSelect);
}

// Focuses owners outward first; a selected or modal view counts as focused. A current view with
// ofValidate may refuse, through Valid(cmReleasedFocus), to give up focus, and the focus then
// stays.
bool TView::Focus() {
  bool result = true;
  if ((State & (sfSelected | sfModal)) == 0 && Owner) {
    result = Owner->Focus();
    if (result) {
      TView *cur = Owner->Current;
      if (!cur || !(cur->Options & ofValidate) || cur->Valid(cmReleasedFocus))
        Select();
      else
        result = false;
    }
  }
  return result;
}

// TheTopView, when set, overrides the walk up to the nearest modal view; the result is null when
// none is modal.
TView *TView::TopView() {
  if (TheTopView) return TheTopView;
  TView *p = this;
  while (p && !(p->State & sfModal))
    p = p->Owner;
  return p;
}

void TView::EndModal(Word command) {
  TView *p = TopView();
  if (p && p != this) p->EndModal(command);
}

void TView::GetEvent(TEvent &event) {
  if (Owner)
    Owner->GetEvent(event);
  else
    event.What = evNothing;
}

void TView::PutEvent(TEvent &event) {
  if (Owner) Owner->PutEvent(event);
}

bool TView::EventAvail() {
  // Looks without taking, so a test script is not read past its end.
  if (Application && !Application->Pending.empty()) return true;
  return ActiveDriver && ActiveDriver->InputWaiting();
}

bool TView::EventsExhausted() { return ActiveDriver && ActiveDriver->Exhausted(); }

// Skips non-key events; when input runs out it returns whatever was last read.
void TView::KeyEvent(TEvent &event) {
  do {
    GetEvent(event);
  } while (event.What != evKeyDown && !EventsExhausted());
}

// True while the button is held; false on release or when input runs out.
bool TView::MouseEvent(TEvent &event, Word mask) {
  do {
    GetEvent(event);
    if (EventsExhausted()) return false;
  } while (!(event.What & (mask | evMouseUp)));
  return event.What != evMouseUp;
}

// The click is consumed unless focusing succeeded and the view has ofFirstClick.
void TView::HandleEvent(TEvent &event) {
  if (event.What == evMouseDown && (State & (sfSelected | sfDisabled)) == 0 && (Options & ofSelectable)) {
    if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::DragView(TEvent &event, Byte mode, TRect limits, TPoint minSize, TPoint maxSize) {
  // Clamps the size, then keeps at least one column and row inside limits; each dmLimit flag keeps
  // that edge fully inside.
  auto moveGrow = [&](TPoint p, TPoint s) {
    s.X = Integer(std::min(std::max(s.X, minSize.X), maxSize.X));
    s.Y = Integer(std::min(std::max(s.Y, minSize.Y), maxSize.Y));
    p.X = Integer(std::min<int>(std::max<int>(p.X, limits.A.X - s.X + 1), limits.B.X - 1));
    p.Y = Integer(std::min<int>(std::max<int>(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1));
    if (mode & dmLimitLoX) p.X = std::max(p.X, limits.A.X);
    if (mode & dmLimitLoY) p.Y = std::max(p.Y, limits.A.Y);
    if (mode & dmLimitHiX) p.X = Integer(std::min<int>(p.X, limits.B.X - s.X));
    if (mode & dmLimitHiY) p.Y = Integer(std::min<int>(p.Y, limits.B.Y - s.Y));
    Locate(TRect(p, p + s));
  };
  auto ownerLocal = [&](TPoint global) { return Owner ? Owner->MakeLocal(global) : global; };

  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    if (mode & dmDragMove) {
      // offset holds the grab point fixed: a 3-column mouse move moves the origin by 3.
      TPoint offset = Origin - ownerLocal(event.Where);
      do {
        if (event.What & (evMouseDown | evMouseMove | evMouseAuto))
          moveGrow(ownerLocal(event.Where) + offset, Size);
      } while (MouseEvent(event, evMouseMove));
    } else {
      TPoint offset = Size - ownerLocal(event.Where);
      do {
        if (event.What & (evMouseDown | evMouseMove | evMouseAuto))
          moveGrow(Origin, ownerLocal(event.Where) + offset);
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    // Arrows move, or with Shift grow; Ctrl arrows step 8 columns. Enter keeps the result, while
    // Esc or exhausted input restores the saved bounds.
    TRect saveBounds = GetBounds();
    for (;;) {
      TPoint p = Origin, s = Size;
      KeyEvent(event);
      if (EventsExhausted()) {
        Locate(saveBounds);
        break;
      }
      bool shifted = (event.ShiftState & kbShift) != 0;
      auto change = [&](int dx, int dy) {
        if ((mode & dmDragMove) && !shifted) {
          p += TPoint(dx, dy);
        } else if ((mode & dmDragGrow) && shifted) {
          s += TPoint(dx, dy);
        }
      };
      bool done = false;
      switch (event.KeyCode) {
      case kbLeft:
        change(-1, 0);
        break;
      case kbRight:
        change(1, 0);
        break;
      case kbUp:
        change(0, -1);
        break;
      case kbDown:
        change(0, 1);
        break;
      case kbCtrlLeft:
        change(-8, 0);
        break;
      case kbCtrlRight:
        change(8, 0);
        break;
      case kbHome:
        if (mode & dmDragMove) p.X = limits.A.X;
        break;
      case kbEnd:
        if (mode & dmDragMove) p.X = Integer(limits.B.X - s.X);
        break;
      case kbPgUp:
        if (mode & dmDragMove) p.Y = limits.A.Y;
        break;
      case kbPgDn:
        if (mode & dmDragMove) p.Y = Integer(limits.B.Y - s.Y);
        break;
      case kbEnter:
        done = true;
        break;
      case kbEsc:
        Locate(saveBounds);
        done = true;
        break;
      default:
        break;
      }
      if (done) break;
      moveGrow(p, s);
    }
  }
  SetState(sfDragging, false);
}

// CommandSetChanged is raised only when the set really changes.
void TView::EnableCommands(const TCommandSet &commands) {
  TCommandSet before = CurCommandSet;
  CurCommandSet += commands;
  if (before != CurCommandSet) CommandSetChanged = true;
}

void TView::DisableCommands(const TCommandSet &commands) {
  TCommandSet before = CurCommandSet;
  CurCommandSet -= commands;
  if (before != CurCommandSet) CommandSetChanged = true;
}

void TView::SetCommands(const TCommandSet &commands) {
  if (CurCommandSet != commands) CommandSetChanged = true;
  CurCommandSet = commands;
}

void TView::SetCmdState(const TCommandSet &commands, bool enable) {
  if (enable)
    EnableCommands(commands);
  else
    DisableCommands(commands);
}

// A handler that calls ClearEvent sets InfoPtr to itself, so the view that handled the event is
// returned, otherwise null.
TView *Message(TView *receiver, Word what, Word command, void *infoPtr) {
  if (!receiver) return nullptr;
  TEvent event;
  event.What = what;
  event.Command = command;
  event.InfoPtr = infoPtr;
  receiver->HandleEvent(event);
  if (event.What == evNothing) return static_cast<TView *>(event.InfoPtr);
  return nullptr;
}

TView *Message(TView *receiver, Word what, Word command, LongInt info) {
  if (!receiver) return nullptr;
  TEvent event;
  event.What = what;
  event.Command = command;
  event.InfoPtr = nullptr;
  event.InfoLong = info;
  receiver->HandleEvent(event);
  if (event.What == evNothing) return static_cast<TView *>(event.InfoPtr);
  return nullptr;
}
