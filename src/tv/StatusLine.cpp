/*
 * Implements the status line. It owns a chain of definitions, and FindItems takes as Items the
 * keys of the first definition whose Min..Max covers HelpCtx. Update follows the help context of
 * the open menu or the top view, then picks again and redraws when it changes. Drawing lays out
 * the keys that have text from left to right, then a hint; mouse clicks use the same layout to
 * find the key under the pointer and post its command, while key events are rewritten in place
 * into commands.
 */
#include "tv/StatusLine.h"

#include "tv/Keys.h"
#include "tv/MenuView.h"

TStatusLine::TStatusLine(const TRect &bounds, TStatusDef *defs) : TView(bounds), Defs(defs) {
  // Pre-processing lets the line see key events before the focused view does.
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  FindItems();
}

TStatusLine::~TStatusLine() { DisposeStatusDefs(Defs); }

const TPalette *TStatusLine::GetPalette() const { return &cpStatusLine; }

void TStatusLine::SetDefs(TStatusDef *defs) {
  // Passing the current list again must not dispose of it.
  if (defs == Defs) return;
  DisposeStatusDefs(Defs);
  Defs = defs;
  FindItems();
  DrawView();
}

void TStatusLine::FindItems() {
  Items = nullptr;
  for (TStatusDef *d = Defs; d; d = d->Next)
    if (HelpCtx >= d->Min && HelpCtx <= d->Max) {
      Items = d->Items;
      return;
    }
}

std::string TStatusLine::Hint(Word) { return std::string(); }

void TStatusLine::Draw() { DrawSelect(nullptr); }

void TStatusLine::DrawSelect(TStatusItem *selected) {
  // Each argument names two palette entries, one per byte, giving the plain and the '~'-marked
  // colour of a key.
  Word normal = GetColor(0x0301), disabled = GetColor(0x0202);
  Word select = GetColor(0x0604), selectDisabled = GetColor(0x0505);
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(normal), Size.X);
  int x = 0;
  for (TStatusItem *p = Items; p; p = p->Next) {
    if (p->Text.empty()) continue;
    // A key takes its visible length plus a blank on each side; the first key that would overrun
    // the width ends the row.
    int w = CStrLen(p->Text) + 2;
    if (x + w > Size.X) break;
    bool enabled = CommandEnabled(p->Command);
    Word color = p == selected ? (enabled ? select : selectDisabled) : (enabled ? normal : disabled);
    b.MoveChar(x, ' ', Byte(color), w);
    b.MoveCStr(x + 1, p->Text, color);
    x += w;
  }
  std::string hint = Hint(HelpCtx);
  // The hint needs a separator column and a blank, and stops HintMargin columns short of the right
  // end: width 80, margin 9 and keys ending at column 40 leave 29 columns.
  int room = Size.X - HintMargin - x - 2;
  if (!hint.empty() && room > 0) {
    b.PutChar(x, '\xB3');
    b.MoveStr(x + 2, std::string_view(hint).substr(0, static_cast<size_t>(room)), Byte(normal));
  }
  WriteLine(0, 0, Size.X, 1, b);
}

TStatusItem *TStatusLine::ItemMouseIsIn(TPoint mouse) {
  TPoint p = MakeLocal(mouse);
  if (p.Y != 0) return nullptr;
  int x = 0;
  for (TStatusItem *t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    // Widths must match DrawSelect, so the hit test lines up with what is drawn.
    int w = CStrLen(t->Text) + 2;
    if (p.X >= x && p.X < x + w) return t;
    x += w;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  switch (event.What) {
  case evMouseDown: {
    if (!MouseInView(event.Where)) break;
    TStatusItem *t = nullptr;
    TEvent e = event;
    do {
      TStatusItem *now = ItemMouseIsIn(e.Where);
      // The highlight follows the pointer while the button is held.
      if (now != t || !t) {
        t = now;
        DrawSelect(t);
      }
    } while (MouseEvent(e, evMouseMove));
    // The key under the pointer at release decides, so releasing elsewhere runs nothing.
    t = ItemMouseIsIn(e.Where);
    DrawSelect(nullptr);
    ClearEvent(event);
    if (t && CommandEnabled(t->Command)) {
      TEvent command;
      command.What = evCommand;
      command.Command = t->Command;
      PutEvent(command);
    }
    break;
  }
  case evKeyDown:
    for (TStatusItem *t = Items; t; t = t->Next)
      if (t->KeyCode == event.KeyCode && t->KeyCode != kbNoKey && CommandEnabled(t->Command)) {
        // Turned into the command in place, so it reaches the views in
        // the same dispatch.
        event.What = evCommand;
        event.Command = t->Command;
        event.InfoPtr = nullptr;
        return;
      }
    break;
  case evBroadcast:
    // Key colours depend on whether commands are enabled, so a change to the command set redraws.
    if (event.Command == cmCommandSetChanged) DrawView();
    break;
  }
}

void TStatusLine::Update() {
  Word h = hcNoContext;
  // An open menu's context takes precedence over the top view's.
  if (TMenuView::ActiveMenu) {
    h = TMenuView::ActiveMenu->GetHelpCtx();
  } else if (TView *p = TopView()) {
    h = p->GetHelpCtx();
  }
  if (h != HelpCtx) {
    HelpCtx = h;
    FindItems();
    DrawView();
  }
}

TStatusItem *StdStatusKeys(TStatusItem *next) {
  // Each call allocates a new chain ending in next; the keys have empty text, so they are bound
  // but not drawn.
  return NewStatusKey(
      "", kbAltX, cmQuit,
      NewStatusKey(
          "", kbF10, cmMenu,
          NewStatusKey("", kbAltF3, cmClose,
                       NewStatusKey("", kbF5, cmZoom,
                                    NewStatusKey("", kbCtrlF5, cmResize,
                                                 NewStatusKey("", kbF6, cmNext,
                                                              NewStatusKey("", kbShiftF6, cmPrev, next)))))));
}
