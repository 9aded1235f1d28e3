#pragma once
// TStatusLine: the bottom line of the program. It shows the keys of the
// definition that covers the current help context, turns those keys (and
// hidden ones without text) into commands, and shows a hint for the
// context.
#include <string>

#include "tv/StatusItems.h"
#include "tv/View.h"

class TStatusLine : public TView {
public:
  // The status line owns the definitions and disposes them.
  TStatusLine(const TRect &bounds, TStatusDef *defs);
  ~TStatusLine() override;

  TStatusItem *Items = nullptr; // the keys of the definition in use
  TStatusDef *Defs = nullptr;
  // Columns at the right end that the hint leaves free, for a view that
  // lies over the line there (the application's memory view).
  Integer HintMargin = 0;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  // The hint shown right of the keys for a help context; none here.
  virtual std::string Hint(Word helpCtx);
  // Follows the help context of the view in front (or of the highlighted
  // menu item) and redraws when it changed.
  virtual void Update();
  // Picks the definition for HelpCtx.
  void FindItems();
  // Replaces the definitions (the old ones are disposed).
  void SetDefs(TStatusDef *defs);

protected:
  void DrawSelect(TStatusItem *selected);
  TStatusItem *ItemMouseIsIn(TPoint mouse);
};

// The standard hidden keys of a status definition: Alt+X, F10, Alt+F3,
// F5, Ctrl+F5, F6 and Shift+F6 (quit, menu, close, zoom, resize, next,
// previous), in front of next.
TStatusItem *StdStatusKeys(TStatusItem *next);
