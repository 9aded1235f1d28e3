/*
 * Runs a dialog as a design surface: design views are inserted, edited, moved, reordered, labelled
 * and deleted while the dialog executes modally on the desktop. The frame's commands, the status
 * line's keys and the popup menus reach HandleEvent as commands that point at DesignerMark, and
 * HandleDesignerCommand sends them to the handlers. NextOrderMode, StartLinkMode and GroupMove run
 * their own event loops until the user ends them, still passing broadcasts on. PlaceAfter and
 * KeepFollowers keep each 3D outline directly behind its view, and each history and label right
 * after its target. While a view is dragged, a status view in the application's top right shows
 * its origin and size.
 */
#include "dialogs/DesignDialog.h"

#include <algorithm>
#include <cstdio>

#include "application/Project.h"
#include "design/ObjCollection.h"
#include "dialogs/DesignerBell.h"
#include "dialogs/DialogObject.h"
#include "dialogs/LabelView.h"
#include "dialogs/PropertyDialogs.h"
#include "kit/Dialog3D.h"
#include "support/Report.h"
#include "tv/Desktop.h"
#include "tv/FormatStr.h"
#include "tv/Frame.h"
#include "tv/Keys.h"
#include "tv/MenuItems.h"
#include "tv/MenuView.h"
#include "tv/Program.h"

// Only the address of DesignerMark matters: commands whose InfoPtr points at it are taken as
// designer commands in HandleEvent.
char DesignerMark = 0;
// The mark of a delete that needs no question (a new view whose first
// edit was cancelled).
static char SilentDeleteMark = 0;

// The command is queued and not run at once, so it is handled after the code that queues it has
// finished, as with the editor queued after a palette insert.
void PutDesignerCommand(Word command) {
  TEvent e;
  e.What = evCommand;
  e.Command = command;
  e.InfoPtr = &DesignerMark;
  // Through the desktop: the design run reads its events from the program
  // that owns the desktop it runs on.
  if (Desktop)
    Desktop->PutEvent(e);
  else if (Application)
    Application->PutEvent(e);
}

namespace {
// The new dialog takes the middle half of the screen: for 80 by 25, Grow(-20,-6) gives
// (20,6)-(60,19), and the tutorial offset moves that to (37,6)-(77,19).
TRect NewDialogBounds() {
  TPoint size = Application ? Application->Size : DialogScreenSize;
  TRect r(0, 0, size.X, size.Y);
  r.Grow(-(size.X / 4), -(size.Y / 4));
  if (DialogTutorialOffset) r.Move(17, 0);
  return r;
}

// Commands that arrive from the design run's keys.
bool IsDesignKeyCommand(Word command) {
  switch (command) {
  case cmDsgPalette:
  case cmDsgDragView:
  case cmDsgLinkObject:
  case cmDsgPositionMenu:
  case cmDsgEditView:
  case cmDsgDeleteView:
    return true;
  }
  return false;
}

bool IsLabel(const TView *view) {
  const TDesignView *d = AsDesignView(view);
  return d && d->Kind == vkLabel;
}

bool EventsGone() { return TView::EventsExhausted(); }
} // namespace

TDesignDialog::TDesignDialog(bool is3D, Word ownerID)
    : TDialog(NewDialogBounds(), "Untitled"), OwnerID(ownerID), Is3D(is3D) {
  // wfGrow and the relative grow mode let the designed dialog be resized and follow its owner's
  // size.
  Flags |= wfGrow;
  GrowMode = gfGrowAll | gfGrowRel;
}

TDesignDialog::~TDesignDialog() = default;

std::vector<TView *> TDesignDialog::Views() const {
  // The frame and the 3D outlines are no views of the design.
  std::vector<TView *> views = InsertionOrder();
  views.erase(std::remove_if(views.begin(), views.end(),
                             [this](TView *v) { return v == Frame || dynamic_cast<Tbx3DOutline *>(v); }),
              views.end());
  return views;
}

// Keeps only the views that AsDesignView accepts, in insertion order.
std::vector<TDesignView *> TDesignDialog::DesignViews() const {
  std::vector<TDesignView *> out;
  for (TView *v : Views())
    if (TDesignView *d = AsDesignView(v)) out.push_back(d);
  return out;
}

// In 3D a view goes in through InsertFramed, otherwise through a plain Insert.
void TDesignDialog::InsertView(TView *view) {
  if (Is3D)
    InsertFramed(this, view);
  else
    Insert(view);
}

void TDesignDialog::InsertOutline(TView *view) {
  // Nothing happens for a null view, for a view that belongs elsewhere, or for one that already
  // has an outline behind it, so no view ever has two.
  if (!view || view->Owner != this || OutlineBehind(view)) return;
  // Right behind the view: in front of the view that was behind it.
  InsertBefore(new Tbx3DOutline(view->GetBounds()), view->Next);
}

void TDesignDialog::RemoveOutline(TView *view) {
  if (Tbx3DOutline *outline = view ? OutlineBehind(view) : nullptr) {
    Delete(outline);
    delete outline;
  }
}

// Linear search: the first label whose Follows() is the view, or null when it has none.
TView *TDesignDialog::FindLabel(const TView *view) const {
  for (TDesignView *d : DesignViews())
    if (d->Kind == vkLabel && d->Follows() == view) return d->View();
  return nullptr;
}

bool TDesignDialog::CanTakeLabel(TView *view) const {
  const TDesignView *d = AsDesignView(view);
  // A view can take a label only if its kind allows labels and no label follows it yet.
  return d && d->TakesLabel() && !FindLabel(view);
}

TView *TDesignDialog::NextLabelTarget(TView *from, bool forwards) const {
  std::vector<TView *> views = Views();
  if (views.empty()) return nullptr;
  auto it = std::find(views.begin(), views.end(), from);
  // Example with four views and from at index 1: forwards tries 2, 3, 0, 1 and backwards 0, 3, 2,
  // 1, so from itself comes last. When from is not found, forwards starts at 0 and backwards at
  // the last index.
  size_t start = it == views.end() ? (forwards ? views.size() - 1 : 0) : size_t(it - views.begin());
  for (size_t step = 1; step <= views.size(); ++step) {
    size_t i = forwards ? (start + step) % views.size()
                        : (start + views.size() - step % views.size()) % views.size();
    if (CanTakeLabel(views[i])) return views[i];
  }
  return nullptr;
}

// The outline is taken out with its view and put back in front of view->Next, so it stays right
// behind it. A null after falls back to the frame (which is how MakeFirst moves a view first), and
// selection is given back to a view that had it.
void TDesignDialog::PlaceAfter(TView *view, TView *after) {
  if (!view || view == after || view->Owner != this) return;
  const bool selected = Current == view;
  Tbx3DOutline *outline = OutlineBehind(view);
  Lock();
  if (outline) Delete(outline);
  Delete(view);
  InsertBefore(view, after ? after : Frame);
  if (outline) InsertBefore(outline, view->Next);
  if (selected) view->Select();
  Unlock();
}

void TDesignDialog::KeepFollowers() {
  // Histories first (they follow their input line), then labels, which
  // follow their view or the history right behind it.
  for (int pass = 0; pass < 2; ++pass)
    for (TDesignView *d : DesignViews()) {
      TView *target = d->Follows();
      if (!target || target->Owner != this || (pass == 0) == (d->Kind == vkLabel)) continue;
      TView *after = target;
      // The list is taken again for each view because PlaceAfter has changed the order.
      std::vector<TView *> views = Views();
      auto it = std::find(views.begin(), views.end(), target);
      if (d->Kind == vkLabel && it != views.end() && it + 1 != views.end()) {
        const TDesignView *next = AsDesignView(*(it + 1));
        if (next && next->Kind == vkHistory && next->Follows() == target) after = *(it + 1);
      }
      auto self = std::find(views.begin(), views.end(), d->View());
      auto at = std::find(views.begin(), views.end(), after);
      // A view that already stands right after its target is left alone, which avoids a needless
      // reinsert.
      if (self != views.end() && at != views.end() && self == at + 1) continue;
      PlaceAfter(d->View(), after);
    }
}

// The order is: labels first (when asked), then the view's own Deleting hook, then every remaining
// design view drops its link to it, then its outline, and only then the view is freed, so no
// design view is left pointing at it. Lock keeps the dialog from redrawing until all of this is
// done.
void TDesignDialog::DeleteView(TView *view, bool withLabel) {
  if (!view || view->Owner != this) return;
  Lock();
  for (TDesignView *d : DesignViews())
    if (withLabel && d->Follows() == view && d->View() != view && d->Kind == vkLabel) {
      TView *follower = d->View();
      d->Deleting(*this);
      Delete(follower);
      delete follower;
    }
  if (TDesignView *d = AsDesignView(view)) d->Deleting(*this);
  for (TDesignView *d : DesignViews())
    d->Unlink(view);
  RemoveOutline(view);
  Delete(view);
  delete view;
  Unlock();
  DrawView();
}

void TDesignDialog::Apply3D() {
  Lock();
  for (TDesignView *d : DesignViews())
    d->Switch3D(*this, Is3D);
  Unlock();
  DrawView();
}

// In 3D the dialog uses the kit's 3D dialog palette.
const TPalette *TDesignDialog::GetPalette() const { return Is3D ? &cpbx3DDialog : TDialog::GetPalette(); }

// While a label is being linked the help context is fixed, whatever view is current.
Word TDesignDialog::GetHelpCtx() { return LinkMode ? Word(4000) : TDialog::GetHelpCtx(); }

void TDesignDialog::SetState(Word aState, bool enable) {
  TDialog::SetState(aState, enable);
  // The position status is shown while dragging starts and removed when it stops.
  if (aState & sfDragging) ShowPositionStatus(enable ? this : nullptr);
}

Word TDesignDialog::Execute() {
  // The Execute commands are set before the run so that the design-run keys work from its start.
  EnableCommands(TCommandSet{cmDsgDragView, cmDsgLinkObject, cmDsgPositionMenu, cmDsgEditItem});
  DisableCommands(TCommandSet{cmDsgDeleteItem, cmDsgInsertItem});
  // The designer's help on the design run while it lasts.
  Word savedHelpCtx = DesignerHelpCtxHook ? *DesignerHelpCtxHook : 0;
  if (DesignerHelpCtxHook) *DesignerHelpCtxHook = 4001;
  Word result = TDialog::Execute();
  if (DesignerHelpCtxHook) *DesignerHelpCtxHook = savedHelpCtx;
  return result;
}

void TDesignDialog::GetEvent(TEvent &event) {
  // Drags of the views run their loops through here: the position status
  // follows them.
  RedrawPositionStatus();
  TDialog::GetEvent(event);
  // The status line sends the design-run keys without information; a
  // pressed button of the designed dialog names itself there instead.
  if (event.What == evCommand && event.InfoPtr == nullptr && IsDesignKeyCommand(event.Command))
    event.InfoPtr = &DesignerMark;
}

// An unnamed dialog gets a queued define command, so its settings dialog opens as soon as the run
// starts.
void TDesignDialog::DesignRun() {
  if (!Desktop) return;
  if (Name.empty() || Name == "NoName") PutDesignerCommand(cmDsgDefineDialog);
  // The centring bits are kept across the run and added back afterwards. DefineDialog updates
  // SavedCentering, so a change made during the run carries over.
  SavedCentering = Word(Options & ofCentered);
  Desktop->ExecView(this);
  // The dialog is only taken off the desktop; it is not freed here.
  if (Owner) Owner->Delete(this);
  Options |= SavedCentering;
}

bool TDesignDialog::DefineDialog() {
  TDefineDialogData data;
  data.Name = Name;
  data.Title = Title;
  // The settings are packed as bit 1 center X, 2 center Y, 4 data record and 8 3D: a dialog
  // centred both ways with a record and without 3D gives 7.
  data.Options = Word(((Options & ofCenterX) ? 1 : 0) | ((Options & ofCenterY) ? 2 : 0) |
                      (HasRecord ? 4 : 0) | (Is3D ? 8 : 0));
  data.Help.Load(HelpCtx);
  if (!RunDefineDialog(data)) return false;
  Title = data.Title;
  Name = data.Name;
  Is3D = (data.Options & 8) != 0;
  Word centering = Word(((data.Options & 1) ? ofCenterX : 0) | ((data.Options & 2) ? ofCenterY : 0));
  Options = Word((Options & ~ofCentered) | centering);
  SavedCentering = centering;
  // Turning the record on gives each labelled view its label's text through TakeLabelText; turning
  // it off only clears the flag.
  if (!(data.Options & 4)) {
    HasRecord = false;
  } else if (!HasRecord) {
    HasRecord = true;
    for (TDesignView *d : DesignViews())
      if (d->Kind == vkLabel)
        if (TDesignView *linked = AsDesignView(d->Follows()))
          linked->TakeLabelText(static_cast<TLabelView *>(d->View())->Text);
  }
  if (Is3D) Project.TVTool = true;
  HelpCtx = data.Help.Store(HelpCtx);
  // The 3D choice is applied to every view, and the frame is redrawn because the palette may have
  // changed.
  Apply3D();
  if (Frame) Frame->DrawView();
  return true;
}

// --- event handling ------------------------------------------------------------

static TView *ViewAtPoint(TDesignDialog &d, TPoint global) {
  TView *found = nullptr;
  // The point is made local on each test, and hidden views are never hit.
  for (TView *v : d.Views())
    if ((v->State & sfVisible) && v->GetBounds().Contains(d.MakeLocal(global))) found = v;
  // The newest view is drawn on top; so is the one found last.
  return found;
}

void TDesignDialog::HandleEvent(TEvent &event) {
  // A right press on a design view waits for the button to be released, selects that view and
  // opens the position menu at the press point. On empty space it starts a group move. On any
  // other view it is only cleared.
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) {
    TView *hit = ViewAtPoint(*this, event.Where);
    TPoint where = event.Where;
    TEvent press = event;
    ClearEvent(event);
    if (hit && AsDesignView(hit)) {
      // The menu opens when the button is released, so that the release
      // does not choose its first item.
      TEvent e = press;
      while (MouseEvent(e, evMouseMove)) {
      }
      hit->Select();
      PositionMenu(true, where);
    } else if (!hit) {
      GroupMove(where);
    }
    return;
  }
  if (event.What == evMouseDown && (event.Buttons & mbLeftButton)) {
    TView *hit = ViewAtPoint(*this, event.Where);
    TPoint local = MakeLocal(event.Where);
    // These are the dialog's border rows and columns in local coordinates; a left press on them
    // goes on to TDialog, so the frame still works.
    const bool onFrame = local.X <= 0 || local.X >= Size.X - 1 || local.Y >= Size.Y - 1 || local.Y <= 0;
    // A left press on empty inner space waits for the release and opens the palette at the press
    // point.
    if (!hit && !onFrame) {
      TPoint where = event.Where;
      TEvent e = event;
      while (MouseEvent(e, evMouseMove)) {
      }
      ClearEvent(event);
      OpenPalette(true, where);
      return;
    }
  }
  if (event.What == evCommand && event.InfoPtr == &DesignerMark) {
    if (HandleDesignerCommand(event)) ClearEvent(event);
    return;
  }
  // A delete that carries SilentDeleteMark removes the current view without asking.
  if (event.What == evCommand && event.InfoPtr == &SilentDeleteMark && event.Command == cmDsgDeleteView) {
    DeleteCurrent(false);
    ClearEvent(event);
    return;
  }
  TDialog::HandleEvent(event);
  // When the dialog has an owner ID, a command still present after default handling may open an
  // object linked to it, and is then cleared.
  if (event.What == evCommand && ObjCollection && OwnerID && ObjCollection->OpenLink(OwnerID, event.Command))
    ClearEvent(event);
  // When the dialog gets the focus back, the drag, link and position commands are enabled again.
  if (event.What == evBroadcast && event.Command == cmReceivedFocus)
    EnableCommands(TCommandSet{cmDsgDragView, cmDsgLinkObject, cmDsgPositionMenu});
}

// Unlisted commands return false, so HandleEvent leaves them in the event.
bool TDesignDialog::HandleDesignerCommand(TEvent &event) {
  switch (event.Command) {
  case cmDsgPalette:
    OpenPalette(false, TPoint());
    return true;
  case cmDsgPositionMenu:
    PositionMenu(false, TPoint());
    return true;
  case cmDsgDefineDialog:
    DefineDialog();
    return true;
  case cmDsgDeleteView:
    DeleteCurrent(true);
    return true;
  case cmDsgDragView:
    DragCurrent(dmDragMove | dmDragGrow, nullptr);
    return true;
  case cmDsgEditView:
    EditCurrent();
    return true;
  case cmDsgLinkObject:
    LinkCurrent();
    return true;
  }
  return false;
}

// --- palette -----------------------------------------------------------------------

// Links items into a list in the order given.
static TMenuItem *Chain(std::initializer_list<TMenuItem *> items) {
  // The items are linked through Next in the order given; an empty list gives null.
  TMenuItem *first = nullptr, *last = nullptr;
  for (TMenuItem *item : items) {
    if (last)
      last->Next = item;
    else
      first = item;
    last = item;
  }
  return first;
}

static TMenuItem *Item(const char *name, Word command, Word helpCtx) {
  return NewItem(name, "", 0, command, helpCtx, nullptr);
}

// Each item's command is turned into a view kind by PaletteCommandKind in InsertFromPalette; the
// Button and Inputline entries open submenus.
static TMenu *PaletteMenu() {
  TMenu *buttons = NewMenu(
      Chain({Item("~C~ustom", 2014, 2022), NewLine(), Item("O~K~", 2024, 2182), Item("~C~ancel", 2025, 2040),
             Item("~H~elp", 2026, 2039), Item("~Y~es", 2027, 2038), Item("~N~o", 2028, 2037),
             Item("~N~ew", 2038, 2026), Item("~E~dit", 2036, 2025), Item("~D~elete", 2037, 2064)}));
  TMenu *inputLines =
      NewMenu(Chain({Item("~I~nputLine", 2065, 2150), Item("~X~InputLine", 2066, 2192), NewLine(),
                     Item("bx~E~ditLine", 2067, 2196), Item("bx~D~ateEdit", 2073, 2233),
                     Item("bx~B~yteEdit", 2071, 2207), Item("bxIn~t~egerEdit", 2072, 2208),
                     Item("bx~L~ongEdit", 2090, 2227), Item("bx~R~ealEdit", 2091, 2226)}));
  return NewMenu(Chain({NewSubMenu("~B~utton", 2023, buttons), Item("Static ~t~ext", 2015, 2021),
                        Item("~L~abel", 2016, 2020), NewSubMenu("~I~nputline", 2032, inputLines),
                        Item("~M~emo", 2017, 2018), Item("~C~heckboxes", 2018, 2017),
                        Item("~R~adiobuttons", 2019, 2016), Item("~S~pinbutton", 2020, 2015),
                        Item("List~v~iewer", 2021, 2014), NewLine(), Item("S~e~ttings", 2022, 2013)}));
}

// Runs a popup menu box at (x, y) of the screen; the chosen command (0
// when cancelled) is only returned, never put into the event queue.
static Word RunMenuBox(TMenu *menu, Integer x, Integer y) {
  // The menu is freed on every path, including the return without an application.
  if (!Application) {
    DisposeMenu(menu);
    return 0;
  }
  TPoint size = TMenuBox::SizeFor(menu);
  TRect r(x, y, x + size.X, y + size.Y);
  auto *box = new TMenuBox(r, menu, nullptr);
  Word command;
  {
    TDesignerDialogScope scope;
    command = Application->ExecView(box);
  }
  delete box;
  DisposeMenu(menu);
  return command;
}

// At the mouse, the box opens 8 columns left of and one row above the press. Its bottom is kept on
// the desktop's last row, and its left edge no further left than -2. Example: a press at (30,20)
// with an 11-row menu and last row 23 gives y 19, and since 19+11-1 is 29, y becomes 13.
void TDesignDialog::OpenPalette(bool atMouse, TPoint mouse) {
  TMenu *menu = PaletteMenu();
  Integer x = 0, y = 1;
  if (atMouse) {
    TPoint size = TMenuBox::SizeFor(menu);
    x = Integer(mouse.X - 8);
    y = Integer(mouse.Y - 1);
    Integer lastRow = Desktop ? Integer(Desktop->Origin.Y + Desktop->Size.Y - 1) : Integer(24);
    if (y + size.Y - 1 > lastRow) y = Integer(lastRow - size.Y + 1);
    if (x < -2) x = -2;
  }
  Word command = RunMenuBox(menu, x, y);
  if (command == 0) return;
  // The menu entry that gives cmDsgDefineDialog opens the settings dialog instead of inserting a
  // view.
  if (command == cmDsgDefineDialog) {
    DefineDialog();
    return;
  }
  TPalettePlace place;
  place.AtMouse = atMouse;
  // The press point is made local here; FromPalette uses it only when AtMouse is set.
  place.Mouse = MakeLocal(mouse);
  InsertFromPalette(command, place);
}

void TDesignDialog::InsertFromPalette(Word command, const TPalettePlace &place) {
  Integer kind = PaletteCommandKind(command);
  const TViewKindHooks *hooks = kind >= 0 ? FindViewKind(Byte(kind)) : nullptr;
  if (!hooks || !hooks->FromPalette) {
    ShowError("View not yet implemented.", 0);
    return;
  }
  // A label is refused unless some view can still take one.
  if (kind == vkLabel && !NextLabelTarget(nullptr, true)) {
    ShowError("No unlabeled view available.", 0);
    return;
  }
  TView *view = hooks->FromPalette(*this, command, place);
  if (!view) return;
  InsertView(view);
  view->Select();
  // These are the OK, Cancel, Help, Yes, No, Edit, Delete and New entries of the button submenu:
  // they are inserted as they are, with no 3D switch and no editor.
  const bool standard = (command >= 2024 && command <= 2028) || (command >= 2036 && command <= 2038);
  if (standard) return;
  TDesignView *d = AsDesignView(view);
  if (!d) return;
  d->Switch3D(*this, Is3D);
  d->IsNew = true;
  // The editor is queued, so it opens after this insert has finished; IsNew lets EditCurrent
  // remove the view if that first edit is cancelled.
  PutDesignerCommand(cmDsgEditView);
}

void TDesignDialog::EditCurrent() {
  TDesignView *d = AsDesignView(Current);
  if (!d) return;
  bool ok;
  {
    TDesignerDialogScope scope;
    ok = d->EditView(*this);
  }
  // A successful edit makes the view permanent. A cancelled edit removes it only while it is still
  // new, which matches the cluster views returning ok || !IsNew.
  if (ok) {
    d->IsNew = false;
  } else if (d->IsNew) {
    DeleteView(d->View());
  }
}

// --- position menu ----------------------------------------------------------------

void TDesignDialog::PositionMenu(bool atMouse, TPoint mouse) {
  TDesignView *d = AsDesignView(Current);
  if (!d) return;
  TMenu *menu;
  Integer x = 0, y = 1;
  // A label keeps its place behind its view: the mouse menu offers no
  // Next and First for it.
  const bool label = d->Kind == vkLabel;
  // Next and First are disabled for a label only in the mouse menu; the keyboard menu always
  // enables them.
  if (label && atMouse)
    DisableCommands(TCommandSet{cmDsgNext, cmDsgFirst});
  else
    EnableCommands(TCommandSet{cmDsgNext, cmDsgFirst});
  TMenuItem *position =
      Chain({Item("~N~ext", cmDsgNext, 2128), Item("~F~irst", cmDsgFirst, 2127),
             Item("~X~-center", cmDsgCenterX, 2126), Item("~Y~-center", cmDsgCenterY, 2125)});
  // The mouse menu adds Move, Resize, Edit and Delete, and is kept above the screen's last row (25
  // rows without an application). The keyboard menu holds only the position items, at (0,1).
  if (atMouse) {
    menu = NewMenu(Chain({Item("~M~ove", cmDsgMoveView, 2100), Item("~R~esize", cmDsgResizeView, 2115),
                          Item("~E~dit", cmDsgEditView, 2080), Item("~D~elete", cmDsgDeleteView, 2130),
                          NewSubMenu("~P~osition", 2129, NewMenu(position))}));
    TPoint size = TMenuBox::SizeFor(menu);
    x = Integer(mouse.X - 8);
    y = Integer(mouse.Y - 1);
    Integer screenRows = Application ? Application->Size.Y : 25;
    if (y + size.Y > screenRows) y = Integer(screenRows - size.Y);
  } else {
    menu = NewMenu(position);
  }
  Word command = RunMenuBox(menu, x, y);
  switch (command) {
  case cmDsgMoveView:
  // Move and Resize start the drag with a left press made up at the menu's press point.
  case cmDsgResizeView: {
    TEvent e;
    e.What = evMouseDown;
    e.Buttons = mbLeftButton;
    e.Where = mouse;
    DragCurrent(command == cmDsgMoveView ? dmDragMove : dmDragGrow, &e);
    break;
  }
  case cmDsgEditView:
    EditCurrent();
    break;
  case cmDsgDeleteView:
    DeleteCurrent(true);
    break;
  case cmDsgCenterX:
  case cmDsgCenterY:
    CenterCurrent(command == cmDsgCenterX);
    break;
  case cmDsgFirst:
    MakeFirst(Current);
    break;
  case cmDsgNext:
    NextOrderMode();
    break;
  }
}

// Integer division rounds down: a view 10 wide in a dialog 40 wide starts at column 15 and ends at
// 25.
void TDesignDialog::CenterCurrent(bool horizontally) {
  if (!AsDesignView(Current)) return;
  TRect r = Current->GetBounds();
  if (horizontally) {
    Integer w = Current->Size.X;
    r.A.X = Integer((Size.X - w) / 2);
    r.B.X = Integer(r.A.X + w);
  } else {
    Integer h = Current->Size.Y;
    r.A.Y = Integer((Size.Y - h) / 2);
    r.B.Y = Integer(r.A.Y + h);
  }
  Lock();
  Current->Locate(r);
  UpdateOutline(Current);
  Unlock();
  DrawView();
}

void TDesignDialog::MakeFirst(TView *view) {
  if (!AsDesignView(view)) return;
  PlaceAfter(view, Frame);
  view->Select();
  KeepFollowers();
  DrawView();
}

// Without a mouse press the event is made a key event, so DragView runs its keyboard drag. The
// idle hook is wrapped to redraw the position status during the drag and is restored afterwards;
// then the outline is updated, the status is removed and followers are put back in order.
void TDesignDialog::DragCurrent(Byte mode, TEvent *mouseDown) {
  TDesignView *d = AsDesignView(Current);
  if (!d) return;
  TView *view = Current;
  TRect limits;
  TPoint minSize;
  d->DragLimits(*this, limits, minSize);
  TEvent e;
  if (mouseDown)
    e = *mouseDown;
  else
    e.What = evKeyDown;
  ShowPositionStatus(view);
  auto saveIdle = IdleHook;
  IdleHook = [saveIdle]() {
    if (saveIdle) saveIdle();
    RedrawPositionStatus();
  };
  view->DragView(e, Byte(mode | dmLimitAll), limits, minSize, limits.B);
  IdleHook = saveIdle;
  UpdateOutline(view);
  ShowPositionStatus(nullptr);
  KeepFollowers();
  if (IsLabel(view)) view->Select();
}

// --- deleting ------------------------------------------------------------------------

void TDesignDialog::DeleteCurrent(bool ask) {
  if (!AsDesignView(Current)) return;
  if (ask && AskYesNo("Delete object?", 0) != cmYesAnswer) return;
  DeleteView(Current);
}

void TDesignDialog::LinkCurrent() {
  TDesignView *d = AsDesignView(Current);
  Word command = 0;
  if (!d || !d->LinkCommand(command)) return;
  // Only commands from 2000 to 2999 can be linked to an object.
  if (command < 2000 || command > 2999) {
    ShowError("It's not possible to link an object to this button.", 0);
    return;
  }
  if (!ObjCollection) return;
  // One row above the middle of the button's top edge, on the desktop.
  ObjCollection->LinkObject(Origin.X + Current->Origin.X + Current->Size.X / 2,
                            Origin.Y + Current->Origin.Y - 1, OwnerID, command);
}

// --- order and link modes -------------------------------------------------------------

void TDesignDialog::NextOrderMode() {
  TView *marked = Current;
  if (!marked) return;
  for (;;) {
    // Each loop stops when the event source is exhausted, rather than wait for ever.
    if (EventsGone()) return;
    TEvent e;
    GetEvent(e);
    if (e.What == evNothing) continue;
    if (e.What == evBroadcast) {
      TDialog::HandleEvent(e);
      continue;
    }
    if (e.What == evKeyDown) {
      switch (e.KeyCode) {
      case kbTab:
      case kbRight:
      case kbDown:
        SelectNext(false);
        continue;
      case kbShiftTab:
      case kbUp:
      case kbLeft:
        SelectNext(true);
        continue;
      case kbEsc:
        return;
      case kbEnter:
        if (Current != marked && !IsLabel(Current)) {
          TView *moved = Current;
          PlaceAfter(moved, marked);
          moved->Select();
          KeepFollowers();
          DrawView();
        }
        return;
      }
      continue;
    }
    if (e.What == evMouseDown) {
      TView *hit = ViewAtPoint(*this, e.Where);
      if (!hit) {
        DesignerBell();
        continue;
      }
      if (hit != marked && !IsLabel(hit)) {
        PlaceAfter(hit, marked);
        hit->Select();
        KeepFollowers();
        DrawView();
      }
      return;
    }
  }
}

// The link starts at the current view if it can take the label, otherwise at the next view that
// can. The keys cycle only through views that can take a label. Enter always ends the mode but
// links only a view that can take the label, and a click on a view that cannot beeps and stays in
// the mode. LinkMode also fixes the help context while this runs.
void TDesignDialog::StartLinkMode(TView *label) {
  auto *theLabel = dynamic_cast<TLabelView *>(label);
  if (!theLabel) return;
  LinkMode = false;
  TView *target = CanTakeLabel(Current) ? Current : NextLabelTarget(Current, true);
  if (!target) {
    DesignerBell();
    return;
  }
  target->Select();
  LinkMode = true;
  DesignerBell();
  while (LinkMode) {
    if (EventsGone()) {
      LinkMode = false;
      return;
    }
    TEvent e;
    GetEvent(e);
    if (e.What == evBroadcast) {
      TDialog::HandleEvent(e);
    } else if (e.What == evKeyDown) {
      switch (e.KeyCode) {
      case kbTab:
      case kbRight:
      case kbDown:
      case kbShiftTab:
      case kbUp:
      case kbLeft: {
        const bool forwards = e.KeyCode == kbTab || e.KeyCode == kbRight || e.KeyCode == kbDown;
        if (TView *next = NextLabelTarget(Current, forwards)) next->Select();
        break;
      }
      case kbEnter:
        LinkMode = false;
        if (CanTakeLabel(Current)) theLabel->LinkTo(*this, Current);
        break;
      }
    } else if (e.What == evMouseDown) {
      TView *hit = ViewAtPoint(*this, e.Where);
      if (hit && CanTakeLabel(hit)) {
        LinkMode = false;
        theLabel->LinkTo(*this, hit);
      } else {
        DesignerBell();
      }
    }
  }
}

// --- group move ---------------------------------------------------------------------

namespace {
// The rubber band of a group selection.
class TSelectionBand : public TView {
public:
  explicit TSelectionBand(const TRect &r) : TView(r) {}
  // Every row of the band is filled with one repeated character and colour.
  void Draw() override {
    TDrawBuffer b;
    b.MoveChar(0, '\xB1', 0x1F, Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
};
} // namespace

// A right-button drag grows a band from a 1 by 1 start at the press. Every design view that
// overlaps it joins the group, which then follows the mouse until release, moves one cell per
// arrow key, ends on Esc or Enter, and is deleted without its labels on Del.
void TDesignDialog::GroupMove(TPoint start) {
  TPoint local = MakeLocal(start);
  auto *band = new TSelectionBand(TRect(local.X, local.Y, local.X + 1, local.Y + 1));
  Insert(band);
  TEvent e;
  e.What = evMouseDown;
  e.Buttons = mbRightButton;
  e.Where = start;
  band->DragView(e, Byte(dmDragGrow | dmLimitAll), GetExtent(), TPoint(1, 1), Size);
  TRect area = band->GetBounds();
  Delete(band);
  delete band;
  // A click that never grew the band (at most 1 by 1) selects nothing.
  if (area.B.X - area.A.X <= 1 && area.B.Y - area.A.Y <= 1) return;
  std::vector<TView *> group;
  for (TView *v : Views()) {
    TRect r = v->GetBounds();
    r.Intersect(area);
    if (!r.Empty() && AsDesignView(v)) group.push_back(v);
  }
  if (group.empty()) return;
  auto moveAll = [&](Integer dx, Integer dy) {
    Lock();
    for (TView *v : group) {
      v->MoveTo(v->Origin.X + dx, v->Origin.Y + dy);
      UpdateOutline(v);
    }
    Unlock();
    DrawView();
  };
  // The group follows the mouse from where the rectangle was let go.
  TPoint last = e.Where;
  for (;;) {
    if (EventsGone()) return;
    GetEvent(e);
    if (e.What == evMouseMove) {
      moveAll(Integer(e.Where.X - last.X), Integer(e.Where.Y - last.Y));
      last = e.Where;
    } else if (e.What == evMouseUp) {
      return;
    } else if (e.What == evKeyDown) {
      switch (e.KeyCode) {
      case kbUp:
        moveAll(0, -1);
        break;
      case kbDown:
        moveAll(0, 1);
        break;
      case kbLeft:
        moveAll(-1, 0);
        break;
      case kbRight:
        moveAll(1, 0);
        break;
      case kbEsc:
      case kbEnter:
        return;
      case kbDel:
        for (TView *v : group)
          if (v->Owner == this) DeleteView(v, false);
        return;
      }
    } else if (e.What == evBroadcast) {
      TDialog::HandleEvent(e);
    }
  }
}

// --- position status --------------------------------------------------------------------

static TPositionStatus *TheStatus = nullptr;

TPositionStatus::TPositionStatus(const TRect &bounds, TView *target) : TView(bounds), Target(target) {}

std::string TPositionStatus::Text() const {
  // A missing target shows zeros. Example: origin (5,3) and size (20,1) give " Origin: ( 5, 3)
  // Size: (20, 1) ", 32 characters, the width ShowPositionStatus gives the view.
  TFormatArgs args{Integer(Target ? Target->Origin.X : 0), Integer(Target ? Target->Origin.Y : 0),
                   Integer(Target ? Target->Size.X : 0), Integer(Target ? Target->Size.Y : 0)};
  return FormatStr(" Origin: (%2d,%2d)  Size: (%2d,%2d) ", args);
}

const TPalette *TPositionStatus::GetPalette() const {
  static const TPalette palette("\x06");
  return &palette;
}

void TPositionStatus::Draw() {
  TDrawBuffer b;
  Byte color = Byte(GetColor(1));
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(0, Text(), color);
  WriteLine(0, 0, Size.X, 1, b);
}

void RedrawPositionStatus() {
  // Does nothing when no status is shown.
  if (!TheStatus) return;
  // The dragged view's outline follows it.
  if (TheStatus->Target) UpdateOutline(TheStatus->Target);
  TheStatus->DrawView();
}

void ShowPositionStatus(TView *target) {
  // At most one status exists: any earlier one is removed and freed first, and a null target only
  // hides it.
  if (TheStatus) {
    if (TheStatus->Owner) TheStatus->Owner->Delete(TheStatus);
    delete TheStatus;
    TheStatus = nullptr;
  }
  if (!target || !Application) return;
  Integer w = Application->Size.X;
  // The status is the 32 columns at the right end of the application's top row.
  TheStatus = new TPositionStatus(TRect(w - 32, 0, w, 1), target);
  Application->Insert(TheStatus);
}
