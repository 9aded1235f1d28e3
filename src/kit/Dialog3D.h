#pragma once
// The kit's 3D look: Tbx3DDialog (always light gray, with its own palette),
// Tbx3DButton (a raised face between a light top edge and a dark bottom
// edge, pushed in while pressed), Tbx3DHistory (the history arrow as a
// small 3D button, three rows high) and Tbx3DOutline (a sunken edge one
// cell around a framed view). The edges are drawn with half-block
// characters, which every terminal font has.
#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/History.h"

// The 3D dialog palette: the gray dialog's 32 entries, then
//   33 light edge, 34 dark edge, 35 black on the dialog's gray.
extern const TPalette cpbx3DDialog;
// Palettes of the 3D views (indices into cpbx3DDialog).
extern const TPalette cpbx3DOutline; // 1 light edge, 2 dark edge
extern const TPalette cpbx3DButton;  // cpButton, then 9 light edge, 10 dark edge
extern const TPalette cpbx3DHistory; // 1 arrow, 2 light edge, 3 dark edge

// The sunken edge around a framed view: one cell larger on every side and
// standing directly behind the view. It cannot be selected.
class Tbx3DOutline : public TView {
public:
  // bounds: the framed view's bounds; the outline grows them by one.
  explicit Tbx3DOutline(const TRect &viewBounds);
  void Draw() override;
  const TPalette *GetPalette() const override;
};

// Inserts p into owner; when p has ofFramed an outline one cell larger is
// inserted first, so that it stands directly behind p.
void InsertFramed(TGroup *owner, TView *p);
// The outline standing directly behind p, or null.
Tbx3DOutline *OutlineBehind(TView *p);
// Moves p's outline (if any) to p's bounds grown by one.
void UpdateOutline(TView *p);

class Tbx3DDialog : public TDialog {
public:
  Tbx3DDialog(const TRect &bounds, const std::string &title);
  const TPalette *GetPalette() const override;
  // The 3D insert: framed views get their outline first.
  void Insert(TView *p) { InsertFramed(this, p); }
};

// Is3D off draws and colours it as a plain TButton, for views that switch
// their look with their dialog.
class Tbx3DButton : public TButton {
public:
  using TButton::TButton;
  bool Is3D = true;
  void DrawState(bool down) override;
  const TPalette *GetPalette() const override;
};

// Made from the one-row bounds an input line's history has, it grows one
// row up and one down (unless grow is false: bounds taken as they are).
// Is3D off draws and colours it as a plain THistory.
class Tbx3DHistory : public THistory {
public:
  Tbx3DHistory(const TRect &bounds, TInputLine *link, Word historyId, bool grow = true);
  bool Is3D = true;
  void Draw() override;
  const TPalette *GetPalette() const override;
};
