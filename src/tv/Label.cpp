/*
 * Draws a caption and hands the focus to its linked view. A click, Alt plus the hot letter, or the
 * plain letter during the owner's post-process phase focuses Link. Focus broadcasts keep the lit
 * look in step with Link's focus.
 */
#include "tv/Label.h"

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/MenuItems.h"

TLabel::TLabel(const TRect &bounds, const std::string &text, TView *link)
    : TStaticText(bounds, text), Link(link) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette *TLabel::GetPalette() const { return &cpLabel; }

void TLabel::Draw() {
  Word color = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(color), Size.X);
  b.MoveCStr(1, Text, color);
  // On the monochrome palette the lit state is also marked by a character in the first column.
  if (AppPalette == apMonochrome && Light) b.PutChar(0, '\x10');
  WriteLine(0, 0, Size.X, 1, b);
  for (int y = 1; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', Byte(color), Size.X);
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TLabel::FocusLink(TEvent &event) {
  if (Link && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) Link->Focus();
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent &event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    char hot = MenuHotKey(Text);
    if (hot == 0) return;
    char c = static_cast<char>(event.CharCode);
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    // A plain letter counts only in the post-process phase, after the focused view has had the
    // key, and characters up to space never match.
    if (GetAltChar(event.KeyCode) == hot ||
        (Owner && Owner->Phase == phPostProcess && event.CharCode > ' ' && c == hot))
      FocusLink(event);
  } else if (event.What == evBroadcast &&
             (event.Command == cmReceivedFocus || event.Command == cmReleasedFocus)) {
    bool light = Link && (Link->State & sfFocused);
    if (light != Light) {
      Light = light;
      DrawView();
    }
  }
}
