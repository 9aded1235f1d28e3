/*
 * Draws the kit's 3D look from half-block characters: palettes that map the 3D views' colours into
 * the gray dialog's, a sunken outline one cell around framed views, a button whose edges swap
 * while it is pressed, and a three-row history arrow. InsertFramed inserts the outline just before
 * the framed view, so the outline ends up directly behind it. OutlineBehind finds it again through
 * the view list, and UpdateOutline must follow every move or resize of the framed view.
 */
#include "kit/Dialog3D.h"

#include <string>

#include "tv/MenuItems.h"

namespace {
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values)
    s.push_back(char(v));
  return s;
}
constexpr char chLowerHalf = '\xDC', chUpperHalf = '\xDF', chRightHalf = '\xDE', chLeftHalf = '\xDD';
} // namespace

// Light edge: white on gray (the gray dialog's active frame); dark edge:
// dark gray on gray (its disabled button); black on gray (its passive
// frame).
const TPalette cpbx3DDialog = [] {
  std::string s;
  // Entry n of 1 to 32 maps to application entry n + 31, so 1 gives 32 and 32 gives 63; entries 33
  // to 35 add the light, dark and black edge colours.
  for (int i = 32; i <= 63; ++i)
    s.push_back(char(i));
  return s + Bytes({33, 44, 32});
}();
const TPalette cpbx3DOutline = Bytes({33, 34});
// cpButton's entries spelled out: another file's globals may not be made yet.
const TPalette cpbx3DButton = Bytes({10, 11, 12, 13, 14, 14, 14, 15, 33, 34});
const TPalette cpbx3DHistory = Bytes({22, 33, 34});

// --- Outline -------------------------------------------------------------------

Tbx3DOutline::Tbx3DOutline(const TRect &viewBounds) : TView(viewBounds) {
  TRect r = viewBounds;
  // Grown by one cell on every side so it rings the framed view; with EventMask 0 it receives no
  // events.
  r.Grow(1, 1);
  SetBounds(r);
  Options &= Word(~ofSelectable);
  EventMask = 0;
}

const TPalette *Tbx3DOutline::GetPalette() const { return &cpbx3DOutline; }

void Tbx3DOutline::Draw() {
  // Sunken: dark above and left, light below and right.
  Byte light = Byte(GetColor(1)), dark = Byte(GetColor(2));
  TDrawBuffer b;
  b.MoveChar(0, ' ', dark, Size.X);
  if (Size.X > 2) b.MoveChar(1, chLowerHalf, dark, Size.X - 2);
  WriteLine(0, 0, Size.X, 1, b);
  for (int y = 1; y < Size.Y - 1; ++y) {
    b.MoveChar(0, chRightHalf, dark, 1);
    b.MoveChar(1, ' ', dark, std::max(0, Size.X - 2));
    b.MoveChar(Size.X - 1, chLeftHalf, light, 1);
    // Only the edges: the framed view covers the inside.
    WriteLine(0, y, 1, 1, b);
    TDrawBuffer r;
    r.MoveChar(0, chLeftHalf, light, 1);
    WriteLine(Size.X - 1, y, 1, 1, r);
  }
  if (Size.Y > 1) {
    b.MoveChar(0, ' ', light, Size.X);
    if (Size.X > 2) b.MoveChar(1, chUpperHalf, light, Size.X - 2);
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
  }
}

void InsertFramed(TGroup *owner, TView *p) {
  if (!owner || !p) return;
  // Insert puts each new view in front, so the outline inserted first stands directly behind p.
  if (p->Options & ofFramed) owner->Insert(new Tbx3DOutline(p->GetBounds()));
  owner->Insert(p);
}

Tbx3DOutline *OutlineBehind(TView *p) {
  // From the backmost view, Next wraps round to the owner's First(), so nothing stands behind p in
  // that case; a view behind p that is not an outline also gives null.
  if (!p || !p->Owner || p->Next == p->Owner->First()) return nullptr;
  return dynamic_cast<Tbx3DOutline *>(p->Next);
}

void UpdateOutline(TView *p) {
  if (Tbx3DOutline *o = OutlineBehind(p)) {
    TRect r = p->GetBounds();
    r.Grow(1, 1);
    o->Locate(r);
  }
}

// --- Dialog --------------------------------------------------------------------

Tbx3DDialog::Tbx3DDialog(const TRect &bounds, const std::string &title) : TDialog(bounds, title) {
  Palette = dpGrayDialog;
}

const TPalette *Tbx3DDialog::GetPalette() const { return &cpbx3DDialog; }

// --- Button --------------------------------------------------------------------

const TPalette *Tbx3DButton::GetPalette() const { return Is3D ? &cpbx3DButton : &cpButton; }

void Tbx3DButton::DrawState(bool down) {
  if (!Is3D) return TButton::DrawState(down);
  Word color;
  // Each pair holds the face colour in its low byte and the shortcut letter's colour in the high
  // byte, as MoveCStr takes them; disabled wins over selected, and selected over default.
  if (State & sfDisabled)
    color = GetColor(0x0404);
  else if (State & sfSelected)
    color = GetColor(0x0703);
  else if (AmDefault)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  Byte light = Byte(GetColor(9)), dark = Byte(GetColor(10));
  // While pressed, light and dark swap, so the face looks pushed in.
  if (down) std::swap(light, dark);
  bool edges = Size.Y >= 3;
  int faceTop = edges ? 1 : 0, faceBottom = edges ? Size.Y - 1 : Size.Y;
  // The title takes the face's middle row, the upper one of two: 3 or 4 rows give row 1, and 2
  // rows without edges give row 0.
  int titleRow = faceTop + (faceBottom - faceTop - 1) / 2;
  TDrawBuffer b;
  if (edges) {
    b.MoveChar(0, chLowerHalf, light, Size.X);
    WriteLine(0, 0, Size.X, 1, b);
  }
  for (int y = faceTop; y < faceBottom; ++y) {
    b.MoveChar(0, ' ', Byte(color), Size.X);
    if (y == titleRow) {
      int len = CStrLen(Title);
      int x = (Flags & bfLeftJust) ? 1 : (Size.X - len) / 2;
      if (x < 1) x = 1;
      b.MoveCStr(x, Title, color);
      // Monochrome cannot tell the states apart by colour, so markers at both ends show the
      // selected and the default button.
      if (AppPalette == apMonochrome) {
        if (State & sfSelected) {
          b.PutChar(0, '\xAF');
          b.PutChar(Size.X - 1, '\xAE');
        } else if (AmDefault) {
          b.PutChar(0, '[');
          b.PutChar(Size.X - 1, ']');
        }
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  if (edges) {
    b.MoveChar(0, chUpperHalf, dark, Size.X);
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
  }
}

// --- History -------------------------------------------------------------------

namespace {
TRect Grown(TRect r) {
  r.A.Y--;
  r.B.Y++;
  return r;
}
} // namespace

Tbx3DHistory::Tbx3DHistory(const TRect &bounds, TInputLine *link, Word historyId, bool grow)
    : THistory(grow ? Grown(bounds) : bounds, link, historyId) {}

const TPalette *Tbx3DHistory::GetPalette() const { return Is3D ? &cpbx3DHistory : &cpHistory; }

void Tbx3DHistory::Draw() {
  if (!Is3D) return THistory::Draw();
  Byte arrow = Byte(GetColor(1)), light = Byte(GetColor(2)), dark = Byte(GetColor(3));
  TDrawBuffer b;
  // With the grown three rows mid is 1: row 0 is the light top edge, row 1 the arrow row and row 2
  // the dark bottom edge; rows farther out stay blank.
  int mid = Size.Y / 2;
  for (int y = 0; y < Size.Y; ++y) {
    if (y < mid) {
      b.MoveChar(0, y == mid - 1 ? chLowerHalf : ' ', light, Size.X);
    } else if (y > mid) {
      b.MoveChar(0, y == mid + 1 ? chUpperHalf : ' ', dark, Size.X);
    } else {
      b.MoveChar(0, ' ', arrow, Size.X);
      b.PutChar(Size.X / 2, '\x19');
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
