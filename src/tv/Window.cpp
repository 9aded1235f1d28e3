/*
 * Implements the window. The constructor gives it a shadow, makes it selectable and top-selecting,
 * lets it follow its owner's size in proportion, inserts the frame that InitFrame builds, and
 * records its bounds as the zoom rectangle. HandleEvent lets the group act first. It then handles
 * resize, close and zoom commands addressed to no window or to this one, Tab and Shift+Tab focus
 * moves, and the broadcast that selects a window by number. SetState keeps the enabled window
 * commands in step with selection. Zoom switches between the largest allowed size and ZoomRect.
 */
#include "tv/Window.h"

#include "tv/Frame.h"

TPoint MinWinSize(16, 6);

TWindow::TWindow(const TRect &bounds, const std::string &title, Integer number)
    : TGroup(bounds), Number(number), Title(title) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = InitFrame();
  if (Frame) Insert(Frame);
  // Starts equal to the first bounds; Zoom overwrites it each time it enlarges the window.
  ZoomRect = GetBounds();
}

TFrame *TWindow::InitFrame() { return new TFrame(GetExtent()); }

void TWindow::Close() {
  // When Valid refuses cmClose the window stays; otherwise it is destroyed, so no caller may use
  // the window after Close returns.
  if (Valid(cmClose)) delete this;
}

std::string TWindow::GetTitle(Integer maxSize) {
  // A negative maxSize means no limit; e.g. Title "Editor" with maxSize 3 gives "Edi".
  if (maxSize >= 0 && Title.size() > size_t(maxSize)) return Title.substr(0, size_t(maxSize));
  return Title;
}

const TPalette *TWindow::GetPalette() const {
  // Any Palette value other than cyan or gray uses the blue palette.
  switch (Palette) {
  case wpCyanWindow:
    return &cpCyanWindow;
  case wpGrayWindow:
    return &cpGrayWindow;
  default:
    return &cpBlueWindow;
  }
}

void TWindow::HandleEvent(TEvent &event) {
  // The group and its subviews see the event first; only what they leave behind reaches the checks
  // below.
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Command) {
    case cmResize:
      if ((Flags & (wfMove | wfGrow)) && Owner) {
        TRect limits = Owner->GetExtent();
        TPoint min, max;
        SizeLimits(min, max);
        // The window flags double as drag modes, since wfMove equals dmDragMove (1) and wfGrow
        // equals dmDragGrow (2); DragMode adds the limit bits.
        DragView(event, Byte(DragMode | (Flags & (wfMove | wfGrow))), limits, min, max);
        ClearEvent(event);
      }
      break;
    case cmClose:
      // A null InfoPtr means any window that receives the command; a pointer means only that
      // window.
      if ((Flags & wfClose) && (event.InfoPtr == nullptr || event.InfoPtr == this)) {
        ClearEvent(event);
        // A modal window is not deleted here; a cmCancel event is posted for it instead.
        if (!(State & sfModal)) {
          Close();
        } else {
          TEvent e;
          e.What = evCommand;
          e.Command = cmCancel;
          PutEvent(e);
        }
      }
      break;
    case cmZoom:
      if ((Flags & wfZoom) && (event.InfoPtr == nullptr || event.InfoPtr == this)) {
        Zoom();
        ClearEvent(event);
      }
      break;
    default:
      break;
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyCode == 0x0F09) { // kbTab
      FocusNext(false);
      ClearEvent(event);
    } else if (event.KeyCode == 0x0F00) { // kbShiftTab
      FocusNext(true);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Command == cmSelectWindowNum && event.InfoInt == Number &&
             Number != wnNoNumber && (Options & ofSelectable)) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(Word aState, bool enable) {
  TGroup::SetState(aState, enable);
  // Selection implies activity, so the same call is repeated with sfActive.
  if (aState == sfSelected) SetState(sfActive, enable);
  // Runs on selection changes and on exposure changes of a selected window; e.g. Flags
  // wfMove|wfClose gives cmNext, cmPrev, cmResize and cmClose.
  if (aState == sfSelected || (aState == sfExposed && (State & sfSelected))) {
    TCommandSet windowCommands{cmNext, cmPrev};
    if (Flags & (wfGrow | wfMove)) windowCommands += cmResize;
    if (Flags & wfClose) windowCommands += cmClose;
    if (Flags & wfZoom) windowCommands += cmZoom;
    if (enable)
      EnableCommands(windowCommands);
    else
      DisableCommands(windowCommands);
  }
}

void TWindow::SizeLimits(TPoint &min, TPoint &max) {
  TGroup::SizeLimits(min, max);
  // Only the minimum is replaced; max keeps the group's value, which Zoom uses as the full size.
  min = MinWinSize;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Below full size the window grows to max at the owner's origin and saves its bounds; at full
  // size it returns to the saved bounds.
  if (Size != max) {
    ZoomRect = GetBounds();
    Locate(TRect(0, 0, max.X, max.Y));
  } else {
    Locate(ZoomRect);
  }
}
