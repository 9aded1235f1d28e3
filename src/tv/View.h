#pragma once
// TView: a rectangle of the screen that draws itself and handles events.
#include <string>
#include <string_view>

#include "tv/Commands.h"
#include "tv/DrawBuffer.h"
#include "tv/Event.h"
#include "tv/Objects.h"
#include "tv/Palettes.h"
#include "tv/Types.h"

class TGroup;

// State flags.
constexpr Word sfVisible = 0x0001, sfCursorVis = 0x0002, sfCursorIns = 0x0004, sfShadow = 0x0008,
               sfActive = 0x0010, sfSelected = 0x0020, sfFocused = 0x0040, sfDragging = 0x0080,
               sfDisabled = 0x0100, sfModal = 0x0200, sfDefault = 0x0400, sfExposed = 0x0800;
// Option flags.
constexpr Word ofSelectable = 0x0001, ofTopSelect = 0x0002, ofFirstClick = 0x0004, ofFramed = 0x0008,
               ofPreProcess = 0x0010, ofPostProcess = 0x0020, ofBuffered = 0x0040, ofTileable = 0x0080,
               ofCenterX = 0x0100, ofCenterY = 0x0200, ofCentered = 0x0300, ofValidate = 0x0400,
               ofVersion = 0x3000, ofVersion10 = 0x0000, ofVersion20 = 0x1000;
// Grow modes: which edges follow the owner's lower right corner when the
// owner changes size; gfGrowRel keeps the proportions instead.
constexpr Byte gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08, gfGrowAll = 0x0F,
               gfGrowRel = 0x10, gfFixed = 0x20;
// Drag modes: what DragView does, and which edges of the limits the view
// may not cross.
constexpr Byte dmDragMove = 0x01, dmDragGrow = 0x02, dmLimitLoX = 0x10, dmLimitLoY = 0x20, dmLimitHiX = 0x40,
               dmLimitHiY = 0x80, dmLimitAll = 0xF0;
// Help contexts.
constexpr Word hcDragging = 1; // hcNoContext (0) is in tv/Types.h
// The offset of a view's shadow.
extern TPoint ShadowSize;

class TView {
public:
  explicit TView(const TRect &bounds);
  virtual ~TView();
  TView(const TView &) = delete;
  TView &operator=(const TView &) = delete;

  TGroup *Owner = nullptr;
  TView *Next = nullptr; // circular list of the owner's subviews
  TPoint Origin;
  TPoint Size;
  TPoint Cursor;
  Byte GrowMode = 0;
  Byte DragMode = dmLimitLoY;
  Word HelpCtx = hcNoContext;
  Word State = sfVisible;
  Word Options = 0;
  Word EventMask = evMouseDown | evMouseWheel | evKeyDown | evCommand;

  // Called after the view was loaded and inserted (stream support).
  virtual void Awaken() {}
  virtual void CalcBounds(TRect &bounds, TPoint delta);
  virtual void ChangeBounds(const TRect &bounds);
  virtual Word DataSize() { return 0; }
  virtual void GetData(void *rec) {}
  virtual void SetData(void *rec) {}
  // Moves or resizes the view with the mouse (event is a mouse press) or
  // the keyboard (arrows move, Shift+arrows resize, Enter ends, Esc undoes).
  virtual void DragView(TEvent &event, Byte mode, TRect limits, TPoint minSize, TPoint maxSize);
  virtual void Draw();
  virtual void EndModal(Word command);
  virtual Word Execute() { return 0x000B; } // cmCancel
  virtual Word GetHelpCtx();
  virtual const TPalette *GetPalette() const { return nullptr; }
  virtual void GetEvent(TEvent &event);
  virtual void HandleEvent(TEvent &event);
  virtual void PutEvent(TEvent &event);
  virtual void SetState(Word aState, bool enable);
  virtual void SizeLimits(TPoint &min, TPoint &max);
  virtual bool Valid(Word command) { return true; }
  virtual void ResetCursor() {}

  void BlockCursor() { SetState(sfCursorIns, true); }
  void NormalCursor() { SetState(sfCursorIns, false); }
  void ShowCursor() { SetState(sfCursorVis, true); }
  void HideCursor() { SetState(sfCursorVis, false); }
  void SetCursor(int x, int y) { Cursor = TPoint(x, y); }
  void ClearEvent(TEvent &event);
  void DrawView();
  // True when some cell of the view can be seen.
  bool Exposed();
  bool Focus();
  TRect GetBounds() const { return TRect(Origin, Origin + Size); }
  TRect GetExtent() const { return TRect(TPoint(), Size); }
  // The part of the view not clipped away by its owners, in its own
  // coordinates.
  TRect GetClipRect() const;
  // Maps palette indices (low and high byte separately) to attributes.
  Word GetColor(Word color);
  Byte MapColor(Byte index);
  bool GetState(Word aState) const { return (State & aState) == aState; }
  void GrowTo(int x, int y);
  void Hide();
  void Show();
  void KeyEvent(TEvent &event);
  void Locate(TRect bounds);
  void MakeFirst();
  TPoint MakeGlobal(TPoint source) const;
  TPoint MakeLocal(TPoint source) const;
  // Waits for the next mouse event; true when it is of a kind in mask,
  // false when the button went up (or input ran out).
  bool MouseEvent(TEvent &event, Word mask);
  bool MouseInView(TPoint mouse) const;
  void MoveTo(int x, int y);
  TView *NextView() const;
  TView *Prev() const;
  TView *PrevView() const;
  void PutInFrontOf(TView *target);
  void Select();
  void SetBounds(const TRect &bounds);
  TView *TopView();
  bool EventAvail();
  // True when the cell (own coordinates) shows on the screen.
  bool IsCellVisible(TPoint p) { return WriteSpan(p.Y, p.X, p.X + 1, nullptr); }

  void WriteBuf(int x, int y, int w, int h, const Word *buf);
  // A draw buffer holds at most MaxViewWidth cells (w * h of them here).
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer &buf);
  // Writes the same w cells on each of h rows.
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer &buf);
  void WriteChar(int x, int y, char c, Byte color, int count);
  void WriteStr(int x, int y, std::string_view str, Byte color);

  // The commands 0..255 that are enabled.
  static TCommandSet CurCommandSet;
  static bool CommandSetChanged;
  static bool CommandEnabled(Word command) { return CurCommandSet.Has(command); }
  static void EnableCommands(const TCommandSet &commands);
  static void DisableCommands(const TCommandSet &commands);
  static void GetCommands(TCommandSet &commands) { commands = CurCommandSet; }
  static void SetCommands(const TCommandSet &commands);
  static void SetCmdState(const TCommandSet &commands, bool enable);
  static void EnableCommand(Word command) { EnableCommands(TCommandSet{command}); }
  static void DisableCommand(Word command) { DisableCommands(TCommandSet{command}); }

  // True when the event source has run out for good; loops of their own
  // (menus, tracking) end then.
  static bool EventsExhausted();

  // The modal view that ExecView runs now.
  static TView *TheTopView;

protected:
  // Writes (or, with cells null, probes) the cells [x1, x2) of row y given
  // in this view's coordinates; true when some cell reaches the screen.
  bool WriteSpan(int y, int x1, int x2, const Word *cells);
  void DrawHide(TView *lastView);
  void DrawShow(TView *lastView);
  void DrawUnderRect(TRect r, TView *lastView);
  void DrawUnderView(bool doShadow, TView *lastView);
  void DrawCursor() {}
  // The view behind this one in the owner's list (the reverse of Next),
  // kept by the group so that walks from the back need no search.
  TView *Behind = nullptr;
  friend class TGroup;
};

// Sends an event to a view; gives the view that handled (cleared) it.
TView *Message(TView *receiver, Word what, Word command, void *infoPtr);
// Same, with a number as information.
TView *Message(TView *receiver, Word what, Word command, LongInt info);
