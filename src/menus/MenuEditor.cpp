/*
 * Edits menu design objects by running their menus live: the design bar, box and popup pass menu
 * commands to EditCommand, which acts while MenuEditingMode is positive. TEditingScope sets the
 * edited object, the counter, the editing commands and the help context for one run and restores
 * them afterwards; TBoxesIntoDesktop lifts open boxes into the desktop so dialogs show in front of
 * them. Item changes go through the MenuItem dialog, and each accepted change marks the design
 * modified. EditMenuBarObject and EditPopupObject start a run.
 */
#include "menus/MenuEditor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "design/LinkedFields.h"
#include "design/ObjCollection.h"
#include "menus/MenuObjectEdit.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "source/DesignHooks.h"
#include "support/DialogRoutines.h"
#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/Editors.h"
#include "tv/Keys.h"
#include "tv/Label.h"
#include "tv/MsgBox.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/StatusLine.h"

// A counter rather than a flag, so nested scopes keep editing mode on until the outermost one
// ends.
int MenuEditingMode = 0;
TMenuEditHooks MenuEditHooks;

void NotifyTutorial(const char *step) {
  if (MenuEditHooks.TutorialNotify) MenuEditHooks.TutorialNotify(step);
}

namespace {
const std::string NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
// Unlike NameChars it has no digits.
const std::string MenuNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
const std::string IdentChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

// The design object whose menu runs; null means the main menu bar.
TMenuObject *EditedObject = nullptr;

// Without an edited object this falls back to the main bar object; it gives null when there is no
// collection or that object is not a TMenuObject.
TMenuObject *CurrentObject() {
  if (EditedObject) return EditedObject;
  return ObjCollection ? dynamic_cast<TMenuObject *>(ObjCollection->FindObject(MainMenuBarID)) : nullptr;
}

void MarkModified() {
  if (DesignHooks.SetModified) DesignHooks.SetModified(true);
}

// A menu runs for editing: the mode counter, the editing commands and the
// designer's help context.
class TEditingScope {
public:
  // The previous object is saved so a nested scope restores it; a null object keeps whatever
  // object is current.
  explicit TEditingScope(TMenuObject *object) : SavedObject(EditedObject) {
    if (object) EditedObject = object;
    ++MenuEditingMode;
    // Only the editing commands that were off are recorded, so the destructor turns off just those
    // and leaves commands that were already on untouched.
    for (Word c : EditingCommands)
      if (!TView::CommandEnabled(c)) Disabled += c;
    TView::EnableCommands(Disabled);
    if (MenuEditHooks.SetDesignerHelpCtx) SavedHelpCtx = MenuEditHooks.SetDesignerHelpCtx(hcMenuEditing);
  }
  // Undoes the constructor's steps in reverse order.
  ~TEditingScope() {
    if (MenuEditHooks.SetDesignerHelpCtx) MenuEditHooks.SetDesignerHelpCtx(SavedHelpCtx);
    --MenuEditingMode;
    // Only the editing commands that were off go off again.
    TView::DisableCommands(Disabled);
    EditedObject = SavedObject;
  }
  TEditingScope(const TEditingScope &) = delete;
  TEditingScope &operator=(const TEditingScope &) = delete;

private:
  static constexpr Word EditingCommands[] = {cmEditItem, cmDeleteItem, cmInsertItem, cmLinkItem,
                                             cmDeleteObject};
  TMenuObject *SavedObject;
  TCommandSet Disabled;
  Word SavedHelpCtx = 0;
};

// The open boxes of a running menu are moved into the desktop while a
// dialog or the local menu is open there, so that it shows in front of
// them, and are put back afterwards.
class TBoxesIntoDesktop {
public:
  explicit TBoxesIntoDesktop(TMenuView &view) {
    if (!Desktop) return;
    std::vector<TMenuView *> chain;
    // Walks from this view up through ParentMenu; bars are skipped because they are not TMenuBox,
    // and boxes already owned by the desktop stay where they are.
    for (TMenuView *p = &view; p; p = p->ParentMenu)
      if (dynamic_cast<TMenuBox *>(p) && p->Owner && p->Owner != Desktop) chain.push_back(p);
    // Reversed so the outermost box is inserted first and the innermost ends up in front.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      TMenuView *box = *it;
      Moved.emplace_back(box, box->Owner);
      box->Owner->Delete(box);
      Desktop->Insert(box);
    }
  }
  // All boxes leave the desktop first, then each goes back into its old owner in the same order
  // and is redrawn.
  ~TBoxesIntoDesktop() {
    for (auto &[box, owner] : Moved)
      Desktop->Delete(box);
    for (auto &[box, owner] : Moved) {
      owner->Insert(box);
      box->DrawView();
    }
  }
  TBoxesIntoDesktop(const TBoxesIntoDesktop &) = delete;
  TBoxesIntoDesktop &operator=(const TBoxesIntoDesktop &) = delete;

private:
  std::vector<std::pair<TView *, TGroup *>> Moved;
};

// A box takes the size its items need; it never gets narrower.
void FitBox(TMenuView &view) {
  if (!dynamic_cast<TMenuBox *>(&view)) return;
  TPoint need = TMenuBox::SizeFor(view.Menu);
  TRect r = view.GetBounds();
  // Width is the larger of the current width and what the items need; height is exactly what they
  // need, so a box may get shorter. A 20-wide box whose items need 16 stays 20 wide.
  r.B.X = Integer(r.A.X + std::max<int>(view.Size.X, need.X));
  r.B.Y = Integer(r.A.Y + need.Y);
  view.Locate(r);
}

void RedrawMenus(TMenuView &view) {
  for (TMenuView *p = &view; p; p = p->ParentMenu)
    p->DrawView();
  if (MenuBar) MenuBar->DrawView();
}

TMenuItem *LastItem(TMenu &menu) {
  TMenuItem *p = menu.Items;
  // Gives null for a menu without items.
  while (p && p->Next)
    p = p->Next;
  return p;
}

// The global position right of the item.
TPoint BesideItem(TMenuView &view, TMenuItem *item) {
  TRect r = view.GetItemRect(item);
  // The top-right corner of the item's rectangle, in global coordinates.
  return view.MakeGlobal(TPoint(r.B.X, r.A.Y));
}

TMenu *NewMenuLocalMenu() {
  return NewMenu(NewItem("~E~dit menu", "", 0, cmStdEditMenu, 0,
                         NewItem("~F~ile menu", "", 0, cmStdFileMenu, 0,
                                 NewItem("~W~indow menu", "", 0, cmStdWindowMenu, 0,
                                         NewLine(NewItem("~N~ame", "", 0, cmMenuName, 0,
                                                         NewItem("~S~ort", "", 0, cmSortMenu, 0)))))));
}

void RunLocalMenu(TMenuView &view, TMenuItem *item) {
  if (!Desktop) return;
  TMenuObject *object = CurrentObject();
  auto *bar = dynamic_cast<TMenuBarObject *>(object);
  TCommandSet saved;
  TView::GetCommands(saved);
  // Naming is offered only for an object other than the main bar; the saved command set is
  // restored once the box closes.
  if (!object || (bar && bar->IsMain())) TView::DisableCommands({cmMenuName});
  TMenu *menu = NewMenuLocalMenu();
  TPoint at = Desktop->MakeLocal(BesideItem(view, item));
  auto *box = new TMenuBox(TRect(at.X, at.Y, Desktop->Size.X, Desktop->Size.Y), menu, nullptr);
  // The box and its menu are disposed before the chosen command is acted on.
  Word command = Desktop->ExecView(box);
  delete box;
  DisposeMenu(menu);
  TView::SetCommands(saved);
  switch (command) {
  case cmStdEditMenu:
  case cmStdFileMenu:
  case cmStdWindowMenu: {
    TStandardItems which = command == cmStdEditMenu   ? TStandardItems::Edit
                           : command == cmStdFileMenu ? TStandardItems::File
                                                      : TStandardItems::Window;
    // The box is refitted and the design marked only when at least one item went in.
    if (InsertStandardItems(*view.Menu, item, which) > 0) {
      FitBox(view);
      MarkModified();
    }
    break;
  }
  case cmMenuName:
    if (object) {
      std::string name = object->Name;
      // The name changes only on OK with a non-empty answer.
      if (InputBox("Menu Name", name, 69, MenuNameChars, 0) == cmOK && !name.empty()) {
        object->Name = name;
        MarkModified();
      }
    }
    break;
  case cmSortMenu:
    SortMenuItems(*view.Menu);
    MarkModified();
    break;
  default:
    break;
  }
}

// The editing commands on the view's current item.
bool EditCommand(TMenuView &view, Word command) {
  // False outside editing mode or with no menu, so the menu view handles the command in its usual
  // way.
  if (MenuEditingMode <= 0 || !view.Menu) return false;
  switch (command) {
  case cmInsertItem:
  case cmEditItem:
  case cmDeleteItem:
  case cmDeleteObject:
  case cmLinkItem:
  case cmMenuLocalMenu:
    break;
  default:
    return false;
  }
  // With no current item the last item is used; an empty menu consumes the command and does
  // nothing.
  TMenuItem *item = view.Current ? view.Current : LastItem(*view.Menu);
  if (!item) return true;
  TDesignerDialogScope dialogs;
  // The scopes close on return, after RedrawMenus, which puts the boxes back into their owners.
  TBoxesIntoDesktop boxes(view);
  switch (command) {
  case cmInsertItem: {
    TMenuItemFields f;
    NotifyTutorial("");
    bool ok = RunMenuItemDialog("Insert MenuItem", f, false);
    NotifyTutorial("");
    if (ok) {
      // The inserted item becomes the current one.
      view.Current = InsertMenuItem(*view.Menu, item, f);
      FitBox(view);
      MarkModified();
    }
    break;
  }
  case cmEditItem: {
    if (!MenuItemEditable(item)) {
      ShowError("This item cannot be edited.", 0);
      break;
    }
    // The old fields are kept so ApplyMenuItemFields gets both the old and the new values.
    TMenuItemFields old = FieldsOfMenuItem(*item), f = old;
    NotifyTutorial("");
    bool ok = RunMenuItemDialog("Edit MenuItem", f, IsDesignSubMenu(item));
    NotifyTutorial("");
    if (ok) {
      ApplyMenuItemFields(*item, old, f);
      FitBox(view);
      MarkModified();
    }
    break;
  }
  case cmDeleteItem:
  case cmDeleteObject:
    if (IsEndMark(item)) {
      ShowError("Endmark cannot be deleted.", 0);
    } else if (AskYesNo("Delete this menuitem?", 0) == cmYes) {
      view.Current = DeleteMenuItem(*view.Menu, item);
      FitBox(view);
      MarkModified();
    }
    break;
  case cmLinkItem: {
    TMenuObject *object = CurrentObject();
    if (!MenuItemLinkable(item)) {
      ShowError("This item cannot be linked.", 0);
    } else if (object && ObjCollection && Desktop) {
      TPoint at = Desktop->MakeLocal(BesideItem(view, item));
      NotifyTutorial("");
      // The link is placed beside the item, in desktop coordinates, with the object's ID and the
      // item's command.
      ObjCollection->LinkObject(at.X, at.Y, object->ObjectID, item->Command);
      NotifyTutorial("");
      MarkModified();
    }
    break;
  }
  case cmMenuLocalMenu:
    RunLocalMenu(view, item);
    break;
  }
  // Runs after every case, refusals included.
  RedrawMenus(view);
  return true;
}

// All three design views build their submenus this way, so submenus opened during a run also send
// their commands to EditCommand.
TMenuView *DesignSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) {
  return new TDesignMenuBox(bounds, menu, parent);
}

// The "MenuItem" dialog; its OK runs the checks.
class TMenuItemDialog : public TDialog {
public:
  TMenuItemDialog(const std::string &title, bool isSubMenu);
  TInputLine *Name, *Keycode, *Param, *HelpText;
  TLinkedInputLine *Command, *HelpConst;
  TMemo *HelpWin;
  bool IsSubMenu;

  TMenuItemFields Fields() const {
    // The braces fill TMenuItemFields in its member order, so this list must follow that order.
    return {Name->Data,      Command->Data,  Keycode->Data,     Param->Data,
            HelpConst->Data, HelpText->Data, HelpWin->GetText()};
  }
  void SetFields(const TMenuItemFields &f) {
    Name->Data = f.Name;
    Command->Data = f.Command;
    Keycode->Data = f.KeyCode;
    Param->Data = f.Param;
    HelpConst->Data = f.HelpConst;
    HelpText->Data = f.HelpText;
    HelpWin->SetText(f.HelpWin);
  }
  // OK closes the dialog only when CheckMenuItemFields gives an empty message; other commands go
  // straight to TDialog::Valid.
  bool Valid(Word command) override {
    if (command == cmOK) {
      std::string message = CheckMenuItemFields(Fields(), IsSubMenu);
      if (!message.empty()) {
        ShowError(message, 0);
        return false;
      }
    }
    return TDialog::Valid(command);
  }
};

TMenuItemDialog::TMenuItemDialog(const std::string &title, bool isSubMenu)
    : TDialog(TRect(0, 0, 62, 21), title.substr(0, 80)), IsSubMenu(isSubMenu) {
  Options |= ofCentered;
  HelpCtx = 2178;
  // Sets the line's help context, inserts it with a label in column 2 on row y, and returns the
  // line for storing.
  auto field = [&](TInputLine *line, int y, const char *label, Word helpCtx) {
    line->HelpCtx = helpCtx;
    Insert(line);
    Insert(new TLabel(TRect(2, y, 21, y + 1), label, line));
    return line;
  };
  Name = field(new TInputLine(TRect(21, 2, 54, 3), 31), 2, "~N~ame", 2085);
  Command = static_cast<TLinkedInputLine *>(
      field(new TLinkedInputLine(TRect(21, 3, 53, 4), 30, new TFilterValidator("&" + IdentChars)), 3,
            "~C~ommand", 2086));
  Keycode = field(new TFilterInputLine(TRect(21, 4, 33, 5), 10, IdentChars), 4, "Ke~y~code", 2087);
  Param = field(new TInputLine(TRect(21, 5, 54, 6), 31), 5, "~P~aram", 2088);
  HelpConst = static_cast<TLinkedInputLine *>(
      field(new TLinkedInputLine(TRect(21, 6, 53, 7), 30, new TFilterValidator(IdentChars)), 6,
            "hcC~o~nstant", 2089));
  HelpText = field(new TInputLine(TRect(2, 8, 60, 9), 70), 7, "~H~elp text", 2072);
  auto *v = new TScrollBar(TRect(59, 10, 60, 16));
  Insert(v);
  HelpWin = new TMemo(TRect(2, 10, 59, 16), nullptr, v, nullptr, 4096);
  HelpWin->HelpCtx = 2073;
  Insert(HelpWin);
  Insert(new TLabel(TRect(2, 9, 21, 10), "Help ~W~indow text", HelpWin));
  Insert(new TButton(TRect(12, 17, 24, 19), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(25, 17, 37, 19), "Cancel", cmCancel, bfNormal));
  Insert(new TButton(TRect(38, 17, 50, 19), "Help", cmHelp, bfNormal));
  // The links are made after every field they join exists: command to help constant, help constant
  // to help text and help window.
  LinkHelpCtxToCommand(*Command, *HelpConst);
  LinkHelpTextToHelpCtx(*HelpConst, *HelpText);
  LinkHelpWinToHelpCtx(*HelpConst, *HelpWin);
  SelectNext(false);
}
} // namespace

bool RunMenuItemDialog(const std::string &title, TMenuItemFields &fields, bool isSubMenu) {
  auto *d = new TMenuItemDialog(title, isSubMenu);
  d->SetFields(fields);
  // Ins and Del are hidden status keys; the input lines need them.
  TCommandSet saved;
  TView::GetCommands(saved);
  // The whole command set is saved and put back after the dialog, whether or not it ran.
  TView::DisableCommands({cmDeleteItem, cmInsertItem});
  bool ok = false;
  if (!Desktop || !Application) {
    delete d;
  } else if (Application->ValidView(d)) {
    ok = Desktop->ExecView(d) == cmOK;
    // The caller's fields change only when the dialog ends with OK.
    if (ok) fields = d->Fields();
    delete d;
  }
  TView::SetCommands(saved);
  return ok;
}

void AskFirstName(const std::string &title, std::string &name) {
  // An object that already has a name is not asked; otherwise an empty answer reports an error and
  // asks again until a name is given or events run out.
  while (name.empty() && !TView::EventsExhausted()) {
    std::string answer;
    InputBox(title, answer, 69, NameChars, 0);
    if (answer.empty())
      ShowError("You have to specify a name.", 0);
    else
      name = answer;
  }
}

// --- the views --------------------------------------------------------------

TDesignMenuBar::TDesignMenuBar(const TRect &bounds, TMenu *menu) : TMenuBar(bounds, menu) {
  OwnsMenu = false;
}

void TDesignMenuBar::HandleEvent(TEvent &event) {
  // Only the events that may open the bar enter editing mode.
  if (!(event.What & (evMouseDown | evKeyDown)) && !(event.What == evCommand && event.Command == cmMenu)) {
    TMenuBar::HandleEvent(event);
    return;
  }
  TEditingScope scope(nullptr);
  // The tutorial hears of the bar only for cmMenu, F10, or a click inside the bar.
  if (event.What == evCommand || (event.What == evKeyDown && event.KeyCode == kbF10) ||
      (event.What == evMouseDown && MouseInView(event.Where)))
    NotifyTutorial("Select MenuBar");
  TMenuBar::HandleEvent(event);
}

bool TDesignMenuBar::MenuCommand(Word command) { return EditCommand(*this, command); }
TMenuView *TDesignMenuBar::NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) {
  return DesignSubView(bounds, menu, parent);
}

bool TDesignMenuBox::MenuCommand(Word command) { return EditCommand(*this, command); }
TMenuView *TDesignMenuBox::NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) {
  return DesignSubView(bounds, menu, parent);
}

Word TDesignPopup::Execute() { return TMenuPopup::Execute(); }

bool TDesignPopup::MenuCommand(Word command) {
  // Every command except cmResize during editing goes to EditCommand, which itself returns false
  // outside editing mode.
  if (command != cmResize || MenuEditingMode <= 0) return EditCommand(*this, command);
  if (!Owner) return true;
  // The drag hint line of the status line shows while the popup moves.
  Word savedHelpCtx = HelpCtx;
  TMenuItem *savedCurrent = Current;
  // While dragging, the help context is hcDragging and there is no current item; both are restored
  // afterwards and the status line is refreshed each time.
  HelpCtx = hcDragging;
  Current = nullptr;
  if (StatusLine) StatusLine->Update();
  TEvent e;
  e.What = evCommand;
  e.Command = cmResize;
  // The drag stays inside the owner's extent, and minimum and maximum size both equal the current
  // size, so the popup moves without resizing.
  DragView(e, dmDragMove | dmLimitAll, Owner->GetExtent(), Size, Size);
  HelpCtx = savedHelpCtx;
  Current = savedCurrent;
  if (StatusLine) StatusLine->Update();
  return true;
}

TMenuView *TDesignPopup::NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) {
  return DesignSubView(bounds, menu, parent);
}

// --- the objects' Edit ----------------------------------------------------------

void EditMenuBarObject(TMenuObject &object, bool isMain) {
  // The main bar is never asked for a name.
  if (!isMain) AskFirstName("MenuBar Name", object.Name);
  if (!Application) return;
  TEditingScope scope(&object);
  TEvent e;
  e.What = evCommand;
  e.Command = cmMenu;
  if (isMain) {
    if (MenuBar) MenuBar->HandleEvent(e);
    return;
  }
  // The other bar is shown in place of the main one while it runs.
  TRect r = Application->GetExtent();
  // A one-row rectangle across the top of the application.
  r.B.Y = Integer(r.A.Y + 1);
  auto *bar = new TDesignMenuBar(r, object.Menu);
  // The main bar is hidden while the design bar runs, and shown again once that bar is removed and
  // deleted.
  if (MenuBar) MenuBar->Hide();
  Application->Insert(bar);
  bar->HandleEvent(e);
  Application->Delete(bar);
  delete bar;
  if (MenuBar) MenuBar->Show();
}

void EditPopupObject(TMenuObject &object, TViewBounds &bounds) {
  AskFirstName("Popup Name", object.Name);
  if (!Application) return;
  TRect r(bounds.AX, bounds.AY, bounds.BX, bounds.BY);
  int height = r.B.Y - r.A.Y;
  int desktopHeight = Desktop ? Desktop->Size.Y : Application->Size.Y;
  // With height 10, a desktop 25 rows high and A.Y 20, 20 + 10 + 2 = 32 > 25, so the popup moves
  // by 25 - 10 - 1 - 20 = -6 to rows 14 to 24.
  if (r.A.Y + height + 2 > desktopHeight) r.Move(0, desktopHeight - height - 1 - r.A.Y);
  TEditingScope scope(&object);
  auto *popup = new TDesignPopup(r, object.Menu);
  Application->ExecView(popup);
  // The final bounds, including any move made while dragging, go back into the object's bounds.
  TRect shown = popup->GetBounds();
  bounds = {shown.A.X, shown.A.Y, shown.B.X, shown.B.Y};
  delete popup;
  if (Desktop) Desktop->Select();
}
