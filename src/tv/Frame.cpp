/*
 * Draws a window's border into one buffer, line by line, and turns mouse presses on it into window
 * commands or drags. Colours and line style depend on whether the frame is dragging or active.
 * When the owner is a TWindow it supplies the title, number, flags and size limits. The icon
 * columns that Draw uses are the same hit areas that HandleEvent tests: close at 2..4, zoom at
 * Size.X-5..Size.X-3, and grow in the bottom-right two columns.
 */
#include "tv/Frame.h"

#include <algorithm>

#include "tv/Window.h"

namespace {
// Corner, horizontal, vertical characters: single then double line.
constexpr unsigned char FrameChars[2][6] = {{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},
                                            {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA}};
} // namespace

TFrame::TFrame(const TRect &bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

void TFrame::Draw() {
  Word cFrame, cTitle;
  int f;
  if (State & sfDragging) {
    cFrame = 0x0505;
    cTitle = 0x0005;
    f = 0;
  } else if (!(State & sfActive)) {
    cFrame = 0x0101;
    cTitle = 0x0002;
    f = 0;
  } else {
    cFrame = 0x0503;
    cTitle = 0x0004;
    f = 1;
  }
  // GetColor maps the chosen entries through the palette. After that, the low byte is the line
  // attribute and the high byte the attribute of the resize corner.
  cFrame = GetColor(cFrame);
  cTitle = GetColor(cTitle);
  Byte frameAttr = Byte(cFrame & 0xFF), iconAttr = Byte(cFrame >> 8);
  const unsigned char *ch = FrameChars[f];
  int w = Size.X;
  auto *win = dynamic_cast<TWindow *>(Owner);
  Byte flags = win ? win->Flags : 0;
  bool active = (State & sfActive) && !(State & sfDragging);

  TDrawBuffer b;
  // Top line with title, number and icons.
  b.MoveChar(0, char(ch[4]), frameAttr, w);
  b.PutChar(0, char(ch[0]));
  b.PutChar(w - 1, char(ch[1]));
  if (win) {
    // Columns kept free of the title are the corners and blanks plus four for each icon. With
    // close and zoom on a 30-wide frame this is 14, leaving at most 16 title characters; a
    // 10-character title then starts at column 10, with blanks at 9 and 20.
    int reserved = 4 + ((flags & wfClose) ? 4 : 0) + ((flags & wfZoom) ? 4 : 0) + 2;
    std::string title = win->GetTitle(Integer(std::max(0, w - reserved)));
    int l = std::min<int>(int(title.size()), std::max(0, w - reserved));
    if (l > 0) {
      int i = (w - l) / 2;
      b.MoveChar(i - 1, ' ', Byte(cTitle), 1);
      b.MoveStr(i, std::string_view(title).substr(0, size_t(l)), Byte(cTitle));
      b.MoveChar(i + l, ' ', Byte(cTitle), 1);
    }
    if (win->Number != wnNoNumber && win->Number < 10) {
      // The number sits left of the zoom icon when there is one, otherwise near the right corner.
      int i = (flags & wfZoom) ? 7 : 3;
      if (w - i > 0) b.PutChar(w - i, char('0' + win->Number));
    }
    if (active) {
      if (flags & wfClose) {
        b.MoveCStr(2, "[~\xFE~]", cFrame);
      }
      if (flags & wfZoom) {
        TPoint min, max;
        win->SizeLimits(min, max);
        // The icon drawn depends on whether the window is already at its maximum size.
        b.MoveCStr(w - 5, win->Size == max ? "[~\x12~]" : "[~\x18~]", cFrame);
      }
    }
  }
  WriteLine(0, 0, w, 1, b);
  // Sides and the interior, which views in front of the frame cover.
  if (Size.Y > 2) {
    b.MoveChar(0, char(ch[5]), frameAttr, 1);
    b.MoveChar(1, ' ', frameAttr, w - 2);
    b.MoveChar(w - 1, char(ch[5]), frameAttr, 1);
    WriteLine(0, 1, w, Size.Y - 2, b);
  }
  // Bottom line with the resize corner.
  if (Size.Y > 1) {
    b.MoveChar(0, char(ch[4]), frameAttr, w);
    b.PutChar(0, char(ch[2]));
    b.PutChar(w - 1, char(ch[3]));
    if (active && (flags & wfGrow) && w >= 2) {
      b.MoveChar(w - 2, char(0xC4), iconAttr, 1);
      b.MoveChar(w - 1, char(0xD9), iconAttr, 1);
    }
    WriteLine(0, Size.Y - 1, w, 1, b);
  }
}

void TFrame::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  // Only active and dragging changes alter the look, so only they redraw the frame.
  if (aState & (sfActive | sfDragging)) DrawView();
}

bool TFrame::TrackIcon(TEvent &event, int x1, int x2) {
  bool inside = true;
  // The hit result follows the last reported mouse position. The release is tested again because
  // it may land elsewhere, and a run cut short by exhausted events counts as a miss.
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint m = MakeLocal(event.Where);
    inside = m.Y == 0 && m.X >= x1 && m.X <= x2;
  }
  if (event.What == evMouseUp) {
    TPoint m = MakeLocal(event.Where);
    inside = m.Y == 0 && m.X >= x1 && m.X <= x2;
  }
  return inside && !EventsExhausted();
}

void TFrame::DragWindow(TEvent &event, Byte mode) {
  // The window is bounded by its own owner's extent and by its size limits, so without that owner
  // nothing is dragged.
  if (!Owner || !Owner->Owner) return;
  TRect limits = Owner->Owner->GetExtent();
  TPoint min, max;
  Owner->SizeLimits(min, max);
  Owner->DragView(event, Byte(Owner->DragMode | mode), limits, min, max);
  ClearEvent(event);
}

void TFrame::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  auto *win = dynamic_cast<TWindow *>(Owner);
  if (event.What != evMouseDown || !win) return;
  TPoint m = MakeLocal(event.Where);
  Byte flags = win->Flags;
  bool active = (State & sfActive) != 0;
  auto send = [&](Word command) {
    TEvent e;
    e.What = evCommand;
    e.Command = command;
    e.InfoPtr = Owner;
    PutEvent(e);
  };
  if (m.Y == 0) {
    if (active && (flags & wfClose) && m.X >= 2 && m.X <= 4) {
      if (TrackIcon(event, 2, 4)) send(cmClose);
      ClearEvent(event);
    } else if (active && (flags & wfZoom) && m.X >= Size.X - 5 && m.X <= Size.X - 3) {
      if (TrackIcon(event, Size.X - 5, Size.X - 3)) send(cmZoom);
      ClearEvent(event);
    } else if ((flags & wfZoom) && event.Double) {
      send(cmZoom);
      ClearEvent(event);
    } else if (flags & wfMove) {
      DragWindow(event, dmDragMove);
    }
  } else if (active && (flags & wfGrow) && m.X >= Size.X - 2 && m.Y >= Size.Y - 1) {
    DragWindow(event, dmDragGrow);
  }
}
