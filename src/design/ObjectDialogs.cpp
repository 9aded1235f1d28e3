/*
 * Builds the boxes that the collection reaches through ObjectUIHooks, and the object manager
 * dialog. TObjectList shows one GetName line per object. TChoiceList turns a line selection into
 * OK. TManagerList maps New, Edit, Del and Clone onto InteractiveCreate, Edit, Remove and Clone,
 * then refreshes its range and focus. TObjectsDialog forwards the button commands to that list
 * whatever view holds the focus. InstallObjectDialogs has to run before the collection's
 * interactive operations can show anything.
 */
#include "design/ObjectDialogs.h"

#include <algorithm>
#include <string>

#include "design/ObjCollection.h"
#include "design/ObjectTypeMenu.h"
#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Label.h"
#include "tv/Menus.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/StaticText.h"

namespace {
// The list commands. RunObjectsDialog enables the first three only while the manager runs, and the
// manager enables or disables cmBDeleteItem according to the object count.
constexpr Word cmEditItem = 240, cmDeleteItem = 241, cmInsertItem = 242, cmBEditItem = 243,
               cmBDeleteItem = 244, cmBInsertItem = 245;

TRect Centred(int width, int height) {
  TRect r(0, 0, width, height);
  // Example: on an 80×25 desktop, a 38×19 box is moved by (21, 3). Without a desktop the rectangle
  // stays at the origin.
  if (Desktop) r.Move((Desktop->Size.X - width) / 2, (Desktop->Size.Y - height) / 2);
  return r;
}

// The objects of a collection, one GetName line each.
class TObjectList : public TListViewer {
public:
  TObjectList(const TRect &r, TScrollBar *v, TObjCollection &objects)
      : TListViewer(r, 1, nullptr, v), Objects(objects) {
    SetRange(objects.Count());
  }
  TObjCollection &Objects;
  TListSearch Search;

  std::string GetText(Integer item, Integer maxLen) override {
    std::string s;
    if (item >= 0 && item < Objects.Count()) Objects.At(item)->GetName(s);
    // A negative maxLen is clamped to 0 so that substr receives a valid length.
    return s.substr(0, size_t(std::max<Integer>(maxLen, 0)));
  }
  Word SelectedID() const {
    // 0 stands for no selection (an empty list or no focused line).
    return Focused >= 0 && Focused < Objects.Count() ? Objects.At(Focused)->ObjectID : 0;
  }
  // Follows the collection after a change, focusing item.
  void Refresh(Integer item) {
    SetRange(Objects.Count());
    if (Range > 0) FocusItemNum(std::clamp<Integer>(item, 0, Integer(Range - 1)));
    DrawView();
  }
};

// The choice box: the list and OK; Enter or a double click on a line is OK.
class TChoiceList : public TObjectList {
public:
  using TObjectList::TObjectList;
  void SelectItem(Integer item) override {
    TObjectList::SelectItem(item);
    // The cmOK message ends the modal dialog, so Enter or a double click chooses the line.
    Message(Owner, evCommand, cmOK, nullptr);
  }
};

bool ObjectsChoiceBox(TObjCollection &objects, Integer &index) {
  auto *d = new TDialog(Centred(38, 19), "Objects");
  auto *bar = new TScrollBar(TRect(34, 2, 35, 15));
  d->Insert(bar);
  auto *list = new TChoiceList(TRect(3, 2, 34, 15), bar, objects);
  list->HelpCtx = 2243;
  d->Insert(list);
  auto *ok = new TButton(TRect(14, 16, 24, 18), "O~K~", cmOK, bfDefault);
  ok->HelpCtx = 1991;
  d->Insert(ok);
  d->SelectNext(false);
  Integer chosen = -1;
  Word result = cmCancel;
  if (Desktop) {
    // ValidView may dispose the dialog and return null; in that case nothing was shown.
    d = static_cast<TDialog *>(Application->ValidView(d));
    if (!d) return false;
    result = Desktop->ExecView(d);
    // The focus is read before the dialog is deleted, because the list is owned by the dialog and
    // is deleted with it.
    chosen = list->Range > 0 ? list->Focused : -1;
    delete d;
  } else {
    // Without a desktop nothing is shown, and the result stays cmCancel.
    delete d;
  }
  if (result != cmOK) return false;
  index = chosen;
  return true;
}

// The object manager's list: New, Edit, Del and Clone act on the collection.
class TManagerList : public TObjectList {
public:
  using TObjectList::TObjectList;
  TPoint NewAt; // where New opens the object-type popup

  void UpdateDelCommand() {
    // Del is only offered with more than one object, matching DoDelete, which keeps the first
    // line.
    if (Objects.Count() > 1)
      EnableCommand(cmBDeleteItem);
    else
      DisableCommand(cmBDeleteItem);
  }
  static void DoNew(TListViewer *v) {
    auto *self = static_cast<TManagerList *>(v);
    Integer before = self->Objects.Count();
    Word id = self->Objects.InteractiveCreate(self->NewAt.X, self->NewAt.Y);
    // A rising count tells a created object from one picked in "Objects", and only a created one
    // moves the focus to the last line.
    if (id != 0 && self->Objects.Count() > before) self->Refresh(Integer(self->Objects.Count() - 1));
    self->UpdateDelCommand();
    self->DrawView();
  }
  static void DoEdit(TListViewer *v) {
    auto *self = static_cast<TManagerList *>(v);
    if (Word id = self->SelectedID()) self->Objects.Edit(id);
    self->Refresh(self->Focused);
  }
  static void DoDelete(TListViewer *v) {
    auto *self = static_cast<TManagerList *>(v);
    // The first line (normally the main menu bar) stays.
    if (self->Focused <= 0 || self->Objects.Count() <= 1) return;
    Word id = self->SelectedID();
    // Nothing is removed unless the user confirms.
    if (id == 0 || AskYesNo("Delete this item?", 0) != cmYesAnswer) return;
    self->Objects.Remove(id);
    self->Refresh(self->Focused);
    self->UpdateDelCommand();
  }
  void Clone() {
    Word id = SelectedID();
    if (id == 0) return;
    TDesignObject *o = Objects.FindObject(id);
    Word copy = o ? o->Clone() : 0;
    if (copy == 0) return;
    Refresh(Integer(Objects.Count() - 1));
    UpdateDelCommand();
    // The copy is opened for editing right away, and the list is refreshed afterwards because
    // editing can change its line.
    Objects.Edit(copy);
    Refresh(Focused);
  }

  void HandleEvent(TEvent &event) override {
    if (event.What == evCommand && event.Command == cmCloneObject) {
      Clone();
      ClearEvent(event);
      return;
    }
    // The other list keys and commands go to the shared edit-list handler with the New, Delete and
    // Edit actions; true means it consumed the event.
    if (HandleEditListEvent(this, Search, event, Objects.Count(), true, DoNew, DoDelete, DoEdit)) return;
    TListViewer::HandleEvent(event);
  }
  // Enter or a double click on a line edits that object.
  void SelectItem(Integer) override { DoEdit(this); }
};

// Hands the button commands to the list whatever has the focus.
class TObjectsDialog : public TDialog {
public:
  using TDialog::TDialog;
  TManagerList *List = nullptr;
  void HandleEvent(TEvent &event) override {
    // The button commands are passed straight to the list, so they act even while a button or
    // another view has the focus.
    if (event.What == evCommand && List &&
        (event.Command == cmBInsertItem || event.Command == cmBEditItem || event.Command == cmBDeleteItem ||
         event.Command == cmCloneObject)) {
      List->HandleEvent(event);
      return;
    }
    TDialog::HandleEvent(event);
  }
};
} // namespace

Word RunObjectTypeMenu(Integer x, Integer y) {
  TGroup *owner = Desktop ? static_cast<TGroup *>(Desktop) : Application;
  if (!owner) return 0;
  TMenu *menu = NewObjectTypeMenu();
  TPoint size = TMenuBox::SizeFor(menu);
  size.X = std::max<Integer>(size.X, 19);
  // Example: with an owner 80 wide and a menu 19 wide, x = 70 becomes 61. One row is added to y so
  // the popup opens below the point.
  Integer ax = Integer(std::clamp<int>(x, 0, std::max(0, owner->Size.X - size.X)));
  Integer ay = Integer(std::clamp<int>(y + 1, 0, std::max(0, owner->Size.Y - size.Y)));
  TCommandSet saved;
  TView::GetCommands(saved);
  TCommandSet off;
  // These commands are disabled only while the popup runs; the saved command set is restored
  // afterwards.
  for (Word c = cmObjectTypeFirstDisabled; c <= cmObjectTypeLastDisabled; ++c)
    off += c;
  TView::DisableCommands(off);
  auto *popup = new TMenuPopup(TRect(ax, ay, ax + size.X, ay + size.Y), menu);
  Word command = owner->ExecView(popup);
  delete popup;
  DisposeMenu(menu);
  TView::SetCommands(saved);
  // The popup queued its command as well; the choice is acted on here only.
  if (command != 0 && Application) {
    auto &q = Application->Pending;
    q.erase(std::remove_if(q.begin(), q.end(),
                           [&](const TEvent &e) { return e.What == evCommand && e.Command == command; }),
            q.end());
  }
  return command;
}

Word RunRemoveLinkBox() {
  auto *d = new TDialog(Centred(72, 9), "Remove link?");
  d->Insert(new TStaticText(TRect(2, 2, 70, 4), RemoveLinkText()));
  auto *remove = new TButton(TRect(4, 5, 21, 7), "~R~emove link", cmYes, bfDefault);
  remove->HelpCtx = 1993;
  auto *del = new TButton(TRect(23, 5, 42, 7), "~D~elete object", cmNo, bfNormal);
  del->HelpCtx = 1994;
  auto *cancel = new TButton(TRect(44, 5, 56, 7), "Cancel", cmCancel, bfNormal);
  cancel->HelpCtx = 1992;
  d->Insert(remove);
  d->Insert(del);
  d->Insert(cancel);
  d->SelectNext(false);
  // Returns the command that closed the box: cmYes, cmNo or cmCancel.
  return ExecDialog(d, nullptr);
}

void RunObjectsDialog() {
  if (!ObjCollection || !Desktop) return;
  constexpr int width = 60, height = 18;
  TRect r = Centred(width, height);
  auto *d = new TObjectsDialog(r, "Objects");
  d->HelpCtx = 2151;
  auto *bar = new TScrollBar(TRect(44, 2, 45, 16));
  d->Insert(bar);
  auto *list = new TManagerList(TRect(2, 2, 44, 16), bar, *ObjCollection);
  list->HelpCtx = 2074;
  // The popup opens near the dialog's top right. Example: a dialog at column 10 gives column 66
  // and the dialog's second row.
  list->NewAt = TPoint(Integer(r.A.X + width - 4), Integer(r.A.Y + 2));
  d->List = list;
  d->Insert(list);
  struct {
    const char *Title;
    Word Command;
    Byte Flags;
    Word HelpCtx;
  } buttons[] = {{"~N~ew", cmBInsertItem, bfNormal, 2075}, {"~E~dit", cmBEditItem, bfNormal, 2076},
                 {"~D~el", cmBDeleteItem, bfNormal, 2077}, {"C~l~one", cmCloneObject, bfNormal, 2185},
                 {"~C~lose ", cmOK, bfDefault, 0},         {"Help", cmHelp, bfNormal, 0}};
  int y = 2;
  for (auto &b : buttons) {
    auto *button = new TButton(TRect(46, y, 58, y + 2), b.Title, b.Command, b.Flags);
    button->HelpCtx = b.HelpCtx;
    d->Insert(button);
    y += 2;
  }
  d->SelectNext(false);
  TView::EnableCommands({cmEditItem, cmDeleteItem, cmInsertItem});
  list->UpdateDelCommand();
  ExecDialog(d, nullptr);
  // The list commands are off again after the manager closes, and cmBDeleteItem is re-enabled
  // whatever the final object count was.
  TView::DisableCommands({cmEditItem, cmDeleteItem, cmInsertItem});
  TView::EnableCommand(cmBDeleteItem);
}

void InstallObjectDialogs() {
  // The menu-bar replace routines are not set here, so they stay whatever was installed elsewhere.
  ObjectUIHooks.ObjectTypeMenu = RunObjectTypeMenu;
  ObjectUIHooks.ObjectsChoiceBox = ObjectsChoiceBox;
  ObjectUIHooks.RemoveLinkBox = RunRemoveLinkBox;
}
