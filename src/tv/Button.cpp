/*
 * A TButton draws a face and shadow and changes colour and layout as it is disabled, selected,
 * made default or pushed in. Mouse tracking, hot keys, Space and the cmDefault broadcast all end
 * in Press. Press sends the command either as a broadcast to the owner or as a queued command
 * event. Buttons coordinate which one is default through cmGrabDefault and cmReleaseDefault
 * broadcasts to their owner: a focused button takes the default, and the bfDefault button gives it
 * up until the focused one releases it.
 */
#include "tv/Button.h"

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/MenuItems.h"

namespace {
// Upper-cases ASCII letters only, so a typed hot key matches case-insensitively.
char HotChar(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
constexpr char chShadowTop = '\xDC', chShadowSide = '\xDB', chShadowBottom = '\xDF';
} // namespace

// A button whose command is disabled at creation starts with sfDisabled. Only bfDefault makes it
// the default from the start.
TButton::TButton(const TRect &bounds, const std::string &title, Word command, Byte flags)
    : TView(bounds), Title(title), Command(command), Flags(flags), AmDefault((flags & bfDefault) != 0) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

const TPalette *TButton::GetPalette() const { return &cpButton; }

void TButton::Draw() { DrawState(false); }

void TButton::DrawState(bool down) {
  Word color;
  // Colours are chosen by priority: disabled, then selected, then default, then normal.
  if (State & sfDisabled)
    color = GetColor(0x0404);
  else if (State & sfSelected)
    color = GetColor(0x0703);
  else if (AmDefault)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  Byte shadow = Byte(GetColor(8));
  bool markers = AppPalette == apMonochrome;
  int faceW = Size.X - 1;
  // For a height of 1 this gives -1, clamped to 0. A height of 2 gives 0, 3 gives 0, 4 gives 1,
  // and 5 gives 1.
  int titleRow = (Size.Y - 1) / 2 - ((Size.Y - 1) % 2 == 0 ? 1 : 0);
  if (titleRow < 0) titleRow = 0;
  TDrawBuffer b;
  // Draws every row except the last, which is the bottom shadow. A button one row high draws its
  // single row and returns at 721, with no bottom shadow.
  for (int y = 0; y < Size.Y - 1 || (Size.Y == 1 && y == 0); ++y) {
    int shift = down ? 1 : 0;
    // The whole row is first filled with the shadow colour. When pushed in, the face moves one
    // column right and column 0 shows that colour.
    b.MoveChar(0, ' ', shadow, Size.X);
    b.MoveChar(shift, ' ', Byte(color), faceW);
    // The right shadow appears only when the button is raised and taller than one row.
    if (!down && Size.Y > 1) b.PutChar(faceW, y == 0 ? chShadowTop : chShadowSide);
    if (y == titleRow) {
      int len = CStrLen(Title);
      // Example: a face 10 wide and a title 4 long gives x = 3. x is never less than 1, so the
      // marker column stays free.
      int x = (Flags & bfLeftJust) ? 1 : (faceW - len) / 2;
      if (x < 1) x = 1;
      b.MoveCStr(shift + x, Title, color);
      // With the monochrome palette, colour cannot show focus or default, so characters at the
      // face's two edges do.
      if (markers) {
        char l = ' ', r = ' ';
        if (State & sfSelected) {
          l = '\xAF'; // >> while focused
          r = '\xAE';
        } else if (AmDefault) {
          l = '[';
          r = ']';
        }
        b.PutChar(shift, l);
        b.PutChar(shift + faceW - 1, r);
      }
    }
    WriteLine(0, y, Size.X, 1, b);
    if (Size.Y == 1) return;
  }
  b.MoveChar(0, ' ', shadow, Size.X);
  // When raised, the bottom shadow starts at column 1, offset like the side shadow. When pushed
  // in, the row stays plain shadow colour.
  if (!down) b.MoveChar(1, chShadowBottom, shadow, Size.X - 1);
  WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TButton::MakeDefault(bool enable) {
  // The bfDefault button never broadcasts. Other buttons broadcast so that the bfDefault button
  // gives up or takes back the default (805).
  if (Flags & bfDefault) return;
  Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

void TButton::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfActive)) DrawView();
  // Gaining focus makes the button the default, and losing focus gives the default back.
  if (aState & sfFocused) MakeDefault(enable);
}

void TButton::Press() {
  // cmRecordHistory is broadcast before the command, on every press.
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
  } else {
    TEvent e;
    e.What = evCommand;
    e.Command = Command;
    e.InfoPtr = this;
    PutEvent(e);
  }
}

void TButton::HandleEvent(TEvent &event) {
  if (event.What == evMouseDown) {
    if (State & sfDisabled) {
      ClearEvent(event);
      return;
    }
    if ((Flags & bfGrabFocus) && !(State & sfSelected)) Select();
    TRect clickRect = GetExtent();
    clickRect.B.X--; // the shadow is not part of the button
    // The bottom row is shadow only when the button is taller than one row.
    if (Size.Y > 1) clickRect.B.Y--;
    bool down = false;
    TEvent e = event;
    // Tracks the mouse until release and redraws only when the pointer crosses the button's edge.
    // The command is sent only if the button was released while pushed in.
    do {
      bool in = clickRect.Contains(MakeLocal(e.Where));
      if (in != down) {
        down = in;
        DrawState(down);
      }
    } while (MouseEvent(e, evMouseMove));
    if (down) {
      DrawState(false);
      Press();
    }
    ClearEvent(event);
    return;
  }
  TView::HandleEvent(event);
  switch (event.What) {
  case evKeyDown: {
    if (State & sfDisabled) break;
    char hot = MenuHotKey(Title);
    char alt = GetAltChar(event.KeyCode);
    // A plain, unshifted hot letter works only in the owner's post-process phase, so a focused
    // view sees the key first. Characters up to space never count.
    bool plain = Owner && Owner->Phase == phPostProcess && hot != 0 && event.CharCode > ' ' &&
                 HotChar(static_cast<char>(event.CharCode)) == hot;
    // Space presses only the focused button.
    if ((hot != 0 && alt == hot) || plain || (event.CharCode == ' ' && (State & sfFocused))) {
      Press();
      ClearEvent(event);
    }
    break;
  }
  case evBroadcast:
    switch (event.Command) {
    case cmDefault:
      if (AmDefault && !(State & sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      if (Flags & bfDefault) {
        // The bfDefault button is default again when another button releases the default, and
        // stops being default when another grabs it.
        AmDefault = event.Command == cmReleaseDefault;
        DrawView();
      }
      break;
    case cmCommandSetChanged:
      // Acts only when the command's enabled state disagrees with sfDisabled, so repeated
      // broadcasts do not redraw.
      if (CommandEnabled(Command) == bool(State & sfDisabled)) {
        SetState(sfDisabled, !CommandEnabled(Command));
        DrawView();
      }
      break;
    }
    break;
  }
}
