/*
 * Runs the menu bar, its drop-down boxes and pop-up menus as nested loops that read events
 * themselves. Run moves Current and opens a submenu by inserting a TMenuBox into the owner and
 * running it, and its TMenuResult tells the parent whether a command was chosen, all menus should
 * close, or the bar highlight should move. ActiveMenu names the innermost running view and is
 * restored as each loop ends. HandleEvent starts the loop from a bar click, an Alt letter, F10 or
 * cmMenu, then posts the chosen command as an evCommand event.
 */
#include "tv/MenuView.h"

#include <algorithm>
#include <cctype>

#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/Program.h"
#include "tv/StatusLine.h"

// The innermost menu whose Run loop is executing, or nullptr. It is saved and restored around each
// Run and cleared when that view is destroyed.
TMenuView *TMenuView::ActiveMenu = nullptr;

namespace {
// Box-drawing characters of code page 437.
constexpr char chHLine = '\xC4', chVLine = '\xB3', chTopLeft = '\xDA', chTopRight = '\xBF',
               chBottomLeft = '\xC0', chBottomRight = '\xD9', chLeftTee = '\xC3', chRightTee = '\xB4',
               chSubMenu = '\x10';

char UpperChar(char c) {
  auto u = static_cast<unsigned char>(c);
  return u < 128 ? static_cast<char>(std::toupper(u)) : c;
}

// A separator line: an item without a name. The designer's own separator
// (a name of box characters) is an ordinary, selectable item.
bool IsLine(const TMenuItem *item) { return item && item->Name.empty(); }
} // namespace

TMenuView::TMenuView(const TRect &bounds, TMenu *menu, TMenuView *parent)
    : TView(bounds), Menu(menu), ParentMenu(parent) {
  EventMask |= evBroadcast;
}

TMenuView::~TMenuView() {
  if (ActiveMenu == this) ActiveMenu = nullptr;
  // Only a view with OwnsMenu set frees its tree; TMenuBar sets it in its constructor.
  if (OwnsMenu) DisposeMenu(Menu);
}

const TPalette *TMenuView::GetPalette() const { return &cpMenuView; }

void TMenuView::UpdateDisabled() {
  if (!Menu) return;
  // Only items with a name and a command follow the command set; submenus and separators keep
  // their Disabled flag.
  for (TMenuItem *p = Menu->Items; p; p = p->Next)
    if (!p->Name.empty() && p->Command != 0) p->Disabled = !CommandEnabled(p->Command);
}

bool TMenuView::Selectable(const TMenuItem *item) const { return item && !IsLine(item); }

// Selectable items, disabled ones and submenus included, can take the highlight. Choosable ones
// can be chosen, and the command set is checked again here in case it changed since
// UpdateDisabled.
bool TMenuView::Choosable(const TMenuItem *item) const {
  return item && !IsLine(item) && !item->SubMenu && item->Command != 0 && !item->Disabled &&
         CommandEnabled(item->Command);
}

TMenuItem *TMenuView::FindItem(char ch) {
  if (!Menu || ch == 0) return nullptr;
  // Hot letters come upper-cased from MenuHotKey, so the typed character is upper-cased the same
  // way, and the first match wins.
  ch = UpperChar(ch);
  for (TMenuItem *p = Menu->Items; p; p = p->Next)
    if (!IsLine(p) && MenuHotKey(p->Name) == ch) return p;
  return nullptr;
}

namespace {
// Searches each submenu before the later siblings, so a key bound in an earlier submenu wins over
// the same key further on.
TMenuItem *FindKey(TMenu *menu, Word keyCode) {
  if (!menu) return nullptr;
  for (TMenuItem *p = menu->Items; p; p = p->Next) {
    if (IsLine(p)) continue;
    if (p->SubMenu) {
      if (TMenuItem *q = FindKey(p->SubMenu, keyCode)) return q;
    } else if (p->KeyCode == keyCode && p->Command != 0) {
      return p;
    }
  }
  return nullptr;
}
} // namespace

TMenuItem *TMenuView::HotKey(Word keyCode) { return keyCode == kbNoKey ? nullptr : FindKey(Menu, keyCode); }

// The base view lays nothing out, so ItemAt finds no item until a subclass gives the items
// rectangles.
TRect TMenuView::GetItemRect(TMenuItem *) { return TRect(0, 0, 0, 0); }

TMenuItem *TMenuView::ItemAt(TPoint local) {
  if (!Menu) return nullptr;
  for (TMenuItem *p = Menu->Items; p; p = p->Next)
    if (GetItemRect(p).Contains(local)) return p;
  return nullptr;
}

bool TMenuView::AncestorContains(TPoint where) const {
  for (TMenuView *p = ParentMenu; p; p = p->ParentMenu)
    if (p->MouseInView(where)) return true;
  return false;
}

TMenuView *TMenuView::TopMenu() {
  TMenuView *p = this;
  while (p->ParentMenu)
    p = p->ParentMenu;
  return p;
}

Word TMenuView::GetHelpCtx() {
  // The innermost highlighted item with a help context speaks for the menu.
  for (TMenuView *p = this; p; p = p->ParentMenu)
    if (p->Current && p->Current->HelpCtx != hcNoContext && !IsLine(p->Current)) return p->Current->HelpCtx;
  // Falls back to the view's own HelpCtx when no highlighted item in the chain has a context.
  return HelpCtx;
}

void TMenuView::NotifyHelpChange() {
  if (StatusLine) StatusLine->Update();
}

// Treats the chain as a ring, wrapping at either end, and stops at the first selectable item.
// After n steps with nothing selectable, Current stays as it was. Going back rescans from the
// head, because the items link only forwards.
void TMenuView::MoveCurrent(bool forwards) {
  if (!Menu || !Menu->Items) return;
  int n = MenuItemCount(Menu->Items);
  TMenuItem *p = Current ? Current : Menu->Items;
  for (int i = 0; i < n; ++i) {
    if (forwards) {
      p = p->Next ? p->Next : Menu->Items;
    } else {
      TMenuItem *prev = Menu->Items;
      if (p == Menu->Items) {
        while (prev->Next)
          prev = prev->Next;
      } else {
        while (prev->Next != p)
          prev = prev->Next;
      }
      p = prev;
    }
    if (Selectable(p)) break;
  }
  if (Selectable(p)) Current = p;
}

// Without last the first selectable item wins; with last the loop keeps overwriting Current and
// ends on the final one. Current stays nullptr when no item is selectable.
void TMenuView::FirstSelectable(bool last) {
  Current = nullptr;
  if (!Menu) return;
  for (TMenuItem *p = Menu->Items; p; p = p->Next)
    if (Selectable(p)) {
      Current = p;
      if (!last) return;
    }
}

Word TMenuView::NormalColor(const TMenuItem *item) {
  return item && item->Disabled ? GetColor(0x0202) : GetColor(0x0301);
}

Word TMenuView::SelectedColor(const TMenuItem *item) {
  return item && item->Disabled ? GetColor(0x0505) : GetColor(0x0604);
}

TMenuView *TMenuView::NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) {
  return new TMenuBox(bounds, menu, parent);
}

// The new box is placed under a bar item, or beside a box item two columns in from the right edge,
// within the owner's size; the box's constructor then slides itself into these limits.
TMenuView::TMenuResult TMenuView::OpenSubMenu() {
  if (!Owner || !Current || !Current->SubMenu) return {meCancel, 0};
  TRect item = GetItemRect(Current);
  TPoint at;
  if (IsBar()) {
    at = TPoint(Origin.X + item.A.X, Origin.Y + item.B.Y);
  } else {
    at = TPoint(Origin.X + Size.X - 2, Origin.Y + item.A.Y);
  }
  TRect limits(at.X, at.Y, Owner->Size.X, Owner->Size.Y);
  TPoint need = TMenuBox::SizeFor(Current->SubMenu);
  // For a 40-wide submenu the limits start at Origin.X - 38, so the box ends two columns into this
  // one.
  if (!IsBar() && at.X + need.X > Owner->Size.X) // no room on the right: open to the left
    limits.A.X = Integer(std::max(0, Origin.X - need.X + 2));
  TMenuView *sub = NewSubView(limits, Current->SubMenu, this);
  // The box exists only while its Run lasts, then it is removed and deleted, so no submenu view
  // outlives the call.
  Owner->Insert(sub);
  TMenuResult result = sub->Run(false);
  Owner->Delete(sub);
  delete sub;
  return result;
}

TMenuView::TMenuResult TMenuView::Run(bool openFirst) {
  TMenuView *savedActive = ActiveMenu;
  ActiveMenu = this;
  UpdateDisabled();
  // Keeps the last highlight when it can still be used, else tries the menu's Default, then the
  // first selectable item.
  if (!Selectable(Current)) Current = Menu ? Menu->Default : nullptr;
  if (!Selectable(Current)) FirstSelectable();
  bool autoOpen = openFirst; // on the bar: moving the highlight drops the next box
  bool openPending = openFirst;
  TMenuResult result{meCancel, 0};
  Running = true;
  DrawView();
  NotifyHelpChange();

  for (;;) {
    // A pending submenu runs before the next event is read, and its result decides whether this
    // loop ends, moves along the bar or only redraws.
    if (openPending && Current && Current->SubMenu) {
      openPending = false;
      TMenuResult sub = OpenSubMenu();
      ActiveMenu = this;
      bool leave = false;
      switch (sub.How) {
      case meSelect:
      case meCloseAll:
        result = sub;
        leave = true;
        break;
      case meCancel:
        // Escape in a box under the bar leaves the bar lit with no box open, and later moves along
        // the bar open nothing.
        if (IsBar()) autoOpen = false;
        break;
      case meLeft:
      case meRight:
        // On the bar, Left or Right from a box moves the highlight and opens the neighbouring box
        // at once; a box under another box hands the move up to its parent.
        if (IsBar()) {
          MoveCurrent(sub.How == meRight);
          openPending = true;
        } else if (ParentMenu) {
          result = sub;
          leave = true;
        }
        break;
      // The submenu put its event back, and this loop reads it next.
      case mePassOn:
        break;
      }
      if (leave) break;
      DrawView();
      NotifyHelpChange();
      if (openPending) continue;
    }
    openPending = false;

    TEvent e;
    GetEvent(e);
    if (e.What == evNothing) {
      // When EventsExhausted reports true, the whole menu chain closes instead of waiting.
      if (EventsExhausted()) {
        result = {meCloseAll, 0};
        break;
      }
      continue;
    }
    TMenuItem *before = Current;
    bool done = false;

    if (e.What & evMouse) {
      // Moves without a button (terminals that report every motion) and
      // the wheel leave the menu as it is.
      if (e.What == evMouseWheel || (e.What == evMouseMove && e.Buttons == 0)) continue;
      // A mouse event over an ancestor menu is put back and mePassOn returned, so the ancestor
      // handles it. A press anywhere else closes all menus, and other mouse events outside are
      // ignored.
      if (!MouseInView(e.Where)) {
        if (ParentMenu && AncestorContains(e.Where)) {
          PutEvent(e);
          result = {mePassOn, 0};
          break;
        }
        if (e.What == evMouseDown) {
          result = {meCloseAll, 0};
          break;
        }
        continue;
      }
      TMenuItem *p = ItemAt(MakeLocal(e.Where));
      if (!Selectable(p)) p = nullptr;
      // Releasing the button chooses only over the lit item; a submenu item opens instead.
      if (e.What == evMouseUp) {
        if (p && p == Current) {
          if (p->SubMenu) {
            openPending = autoOpen = true;
          } else if (Choosable(p)) {
            result = {meSelect, p->Command};
            done = true;
          }
        }
      } else if (p) {
        Current = p;
        // Pressing on a submenu item, or dragging onto a different one, opens it, and moving
        // within the same item does not open it again.
        if (p->SubMenu && (e.What == evMouseDown || p != before)) openPending = autoOpen = true;
      }
    } else if (e.What == evKeyDown) {
      Word key = e.KeyCode;
      bool handled = true;
      if (IsBar()) {
        switch (key) {
        case kbLeft:
          MoveCurrent(false);
          openPending = autoOpen;
          break;
        case kbRight:
          MoveCurrent(true);
          openPending = autoOpen;
          break;
        case kbDown:
        case kbEnter:
          if (Current && Current->SubMenu) {
            openPending = autoOpen = true;
          } else if (Choosable(Current)) {
            result = {meSelect, Current->Command};
            done = true;
          }
          break;
        case kbEsc:
        case kbF10:
          result = {meCancel, 0};
          done = true;
          break;
        default:
          handled = false;
        }
      } else {
        switch (key) {
        case kbUp:
          MoveCurrent(false);
          break;
        case kbDown:
          MoveCurrent(true);
          break;
        case kbHome:
        case kbPgUp:
          FirstSelectable(false);
          break;
        case kbEnd:
        case kbPgDn:
          FirstSelectable(true);
          break;
        case kbEnter:
          if (Current && Current->SubMenu) {
            openPending = true;
          } else if (Choosable(Current)) {
            result = {meSelect, Current->Command};
            done = true;
          }
          break;
        case kbRight:
          if (Current && Current->SubMenu) {
            openPending = true;
          } else if (ParentMenu) {
            result = {meRight, 0};
            done = true;
          }
          break;
        case kbLeft:
          if (ParentMenu) {
            // Left returns meLeft only when the parent is the bar, which then moves to the
            // neighbour; under another box it just closes this one.
            result = {ParentMenu->IsBar() ? meLeft : meCancel, 0};
            done = true;
          }
          break;
        case kbEsc:
          result = {meCancel, 0};
          done = true;
          break;
        case kbF10:
          result = {meCloseAll, 0};
          done = true;
          break;
        default:
          handled = false;
        }
      }
      // Keys the switch left alone are tried, in order, as a hot letter of this menu, then inside
      // a box an Alt key goes back to the bar, and last a shortcut anywhere in the top menu's tree
      // is chosen.
      if (!handled) {
        char alt = GetAltChar(key);
        // Control characters below 32 never count as hot letters.
        char ch = alt ? alt : (e.CharCode >= 32 ? static_cast<char>(e.CharCode) : 0);
        TMenuItem *p = FindItem(ch);
        if (p) {
          Current = p;
          if (p->SubMenu) {
            openPending = true;
            if (IsBar()) autoOpen = true;
          } else if (Choosable(p)) {
            result = {meSelect, p->Command};
            done = true;
          }
        } else if (alt && ParentMenu) {
          // An Alt+letter of the bar while a box is open: let the bar
          // handle it.
          PutEvent(e);
          result = {mePassOn, 0};
          done = true;
        } else if (TMenuItem *k = TopMenu()->HotKey(key); k && Choosable(k)) {
          result = {meSelect, k->Command};
          done = true;
        }
      }
    } else if (e.What == evCommand) {
      // Commands that MenuCommand takes are handled without leaving the menus, and the highlight
      // is reset if it is no longer selectable.
      if (e.Command != cmMenu && MenuCommand(e.Command)) {
        if (!Selectable(Current)) FirstSelectable();
        DrawView();
        NotifyHelpChange();
        continue;
      }
      // F10 (cmMenu from the status line) leaves the menus; any other
      // command (a status key, a resize) is for the program: the menus give
      // way to it.
      if (e.Command != cmMenu) PutEvent(e);
      result = {meCloseAll, 0};
      break;
    }
    if (done) break;
    // Redraws, and refreshes the status line, only when the highlight has moved.
    if (Current != before) {
      DrawView();
      NotifyHelpChange();
    }
  }

  ActiveMenu = savedActive;
  Running = false;
  if (IsBar()) DrawView(); // the bar stays on screen: drop its highlight
  NotifyHelpChange();
  return result;
}

Word TMenuView::Execute() {
  TMenuResult r = Run(false);
  // Anything but a chosen item gives 0, so a cancel and a close-all look the same to the caller.
  return r.How == meSelect ? r.Command : 0;
}

void TMenuView::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (!Menu) return;
  TMenuResult result{meCancel, 0};
  bool ran = false;
  switch (event.What) {
  case evMouseDown:
    // The press is put back so it is the loop's first event, which lights the item under the mouse
    // and opens it if it is a submenu.
    if (IsBar() && MouseInView(event.Where)) {
      TEvent copy = event;
      ClearEvent(event);
      PutEvent(copy);
      result = Run(false);
      ran = true;
    }
    break;
  case evKeyDown:
    if (IsBar()) {
      char alt = GetAltChar(event.KeyCode);
      // Alt+Space is never a bar letter. A plain command on the bar is chosen at once without
      // running the loop, but only if it is choosable.
      TMenuItem *p = alt && alt != ' ' ? FindItem(alt) : nullptr;
      if (p) {
        ClearEvent(event);
        Current = p;
        if (p->SubMenu) {
          result = Run(true);
          ran = true;
        } else {
          UpdateDisabled();
          result = {meSelect, p->Command};
          ran = Choosable(p);
        }
        break;
      }
      if (event.KeyCode == kbF10) {
        ClearEvent(event);
        Current = nullptr;
        result = Run(false);
        ran = true;
        break;
      }
    }
    if (TMenuItem *k = HotKey(event.KeyCode)) {
      UpdateDisabled();
      if (Choosable(k)) {
        ClearEvent(event);
        result = {meSelect, k->Command};
        ran = true;
      }
    }
    break;
  case evCommand:
    if (IsBar() && event.Command == cmMenu) {
      ClearEvent(event);
      Current = nullptr;
      result = Run(false);
      ran = true;
    }
    break;
  case evBroadcast:
    if (event.Command == cmCommandSetChanged) {
      UpdateDisabled();
      DrawView();
    }
    break;
  }
  // The chosen command is posted, not run here, and only if it is still enabled when the loop
  // returns.
  if (ran && result.How == meSelect && CommandEnabled(result.Command)) {
    TEvent command;
    command.What = evCommand;
    command.Command = result.Command;
    PutEvent(command);
  }
}

// --- TMenuBar ---------------------------------------------------------

TMenuBar::TMenuBar(const TRect &bounds, TMenu *menu) : TMenuView(bounds, menu) {
  // The bar owns its menu tree and grows to the right with its owner.
  OwnsMenu = true;
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
  UpdateDisabled();
}

// Items sit side by side from column 1, each two columns wider than CStrLen of its name, so a
// separator leaves a gap.
TRect TMenuBar::GetItemRect(TMenuItem *item) {
  int x = 1;
  if (Menu)
    for (TMenuItem *p = Menu->Items; p; p = p->Next) {
      int w = CStrLen(p->Name) + 2;
      if (p == item) return TRect(x, 0, x + w, 1);
      x += w;
    }
  return TRect(0, 0, 0, 0);
}

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(GetColor(0x0301)), Size.X);
  int x = 1;
  if (Menu)
    for (TMenuItem *p = Menu->Items; p && x < Size.X; p = p->Next) {
      int w = CStrLen(p->Name) + 2;
      if (p->Name.empty()) { // a separator on a bar is a gap
        x += w;
        continue;
      }
      // The highlight shows only while the loop runs, so an idle bar draws every item plain.
      Word color = (p == Current && Running) ? SelectedColor(p) : NormalColor(p);
      b.MoveChar(x, ' ', Byte(color), w);
      b.MoveCStr(x + 1, p->Name, color);
      x += w;
    }
  WriteLine(0, 0, Size.X, 1, b);
}

// --- TMenuBox ---------------------------------------------------------

TPoint TMenuBox::SizeFor(const TMenu *menu) {
  // The frame alone needs 10 by 2. Each item adds a row, and each named item needs CStrLen plus
  // six columns, plus the Param length for a command item.
  int w = 10, h = 2;
  if (menu)
    for (const TMenuItem *p = menu->Items; p; p = p->Next) {
      ++h;
      if (p->Name.empty()) continue;
      int l = CStrLen(p->Name) + 6;
      if (!p->SubMenu && p->Command != 0 && !p->Param.empty()) l += static_cast<int>(p->Param.size());
      w = std::max(w, l);
    }
  return TPoint(w, h);
}

TMenuBox::TMenuBox(const TRect &bounds, TMenu *menu, TMenuView *parent) : TMenuView(bounds, menu, parent) {
  TPoint s = SizeFor(menu);
  int x = bounds.A.X, y = bounds.A.Y;
  // A box that would cross the right or bottom limit slides left or up, but not past 0; its size
  // is never reduced.
  if (x + s.X > bounds.B.X) x = std::max(0, bounds.B.X - s.X);
  if (y + s.Y > bounds.B.Y) y = std::max(0, bounds.B.Y - s.Y);
  SetBounds(TRect(x, y, x + s.X, y + s.Y));
  State |= sfShadow;
  Options |= ofPreProcess;
  UpdateDisabled();
}

TRect TMenuBox::GetItemRect(TMenuItem *item) {
  // Item k is on row k + 1, under the top frame line, and separators take a row too.
  int y = 1;
  if (Menu)
    for (TMenuItem *p = Menu->Items; p; p = p->Next, ++y)
      if (p == item) return TRect(1, y, Size.X - 1, y + 1);
  return TRect(0, 0, 0, 0);
}

void TMenuBox::Draw() {
  Word normal = GetColor(0x0301);
  Byte frame = Byte(normal);
  TDrawBuffer b;
  auto frameLine = [&](char left, char fill, char right) {
    b.MoveChar(0, fill, frame, Size.X);
    b.PutChar(0, left);
    b.PutChar(Size.X - 1, right);
  };
  int y = 0;
  frameLine(chTopLeft, chHLine, chTopRight);
  WriteLine(0, y++, Size.X, 1, b);
  if (Menu)
    for (TMenuItem *p = Menu->Items; p && y < Size.Y - 1; p = p->Next, ++y) {
      if (p->Name.empty()) {
        frameLine(chLeftTee, chHLine, chRightTee);
      } else {
        Word color = p == Current ? SelectedColor(p) : NormalColor(p);
        frameLine(chVLine, ' ', chVLine);
        b.MoveChar(1, ' ', Byte(color), Size.X - 2);
        b.MoveCStr(2, p->Name, color);
        // Submenu items get the arrow marker, and command items draw their Param ending two
        // columns from the right edge.
        if (p->SubMenu) {
          b.PutChar(Size.X - 3, chSubMenu);
        } else if (p->Command != 0 && !p->Param.empty()) {
          int px = Size.X - 2 - static_cast<int>(p->Param.size());
          b.MoveStr(px, p->Param, Byte(color));
        }
      }
      WriteLine(0, y, Size.X, 1, b);
    }
  // Rows left after the last item are drawn as empty framed lines.
  for (; y < Size.Y - 1; ++y) {
    frameLine(chVLine, ' ', chVLine);
    WriteLine(0, y, Size.X, 1, b);
  }
  frameLine(chBottomLeft, chHLine, chBottomRight);
  WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

// --- TMenuPopup -------------------------------------------------------

TMenuPopup::TMenuPopup(const TRect &bounds, TMenu *menu) : TMenuBox(bounds, menu, nullptr) {}

Word TMenuPopup::Execute() {
  // A pop-up posts the chosen command from Execute itself, if it is still enabled, and also
  // returns it.
  Word command = TMenuView::Execute();
  if (command != 0 && CommandEnabled(command)) {
    TEvent e;
    e.What = evCommand;
    e.Command = command;
    PutEvent(e);
  }
  return command;
}

void TMenuPopup::HandleEvent(TEvent &event) { TMenuView::HandleEvent(event); }
