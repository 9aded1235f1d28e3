#pragma once
// Menus edited live in the running prototype: the menu bar and box views
// that act on the hidden editing keys of the prototype's status line
// (insert, delete, edit, link, local menu, move), the "MenuItem" dialog,
// the menu's local menu, and the Edit of menu bar and popup objects.
#include <string>

#include "menus/MenuItemEdit.h"
#include "tv/MenuView.h"

class TMenuObject;

// Raised while a designed menu bar or popup runs for editing; the editing
// commands act only while it is above zero.
extern int MenuEditingMode;

// Commands of the editing keys and of the menu's local menu.
constexpr Word cmEditItem = 240, cmDeleteItem = 241, cmInsertItem = 242, cmDeleteObject = 2047,
               cmLinkItem = 108, cmMenuLocalMenu = 105;
constexpr Word cmStdFileMenu = 2080, cmStdWindowMenu = 2081, cmStdEditMenu = 2082, cmSortMenu = 2083,
               cmMenuName = 148;
// The designer's own help context while a menu is edited.
constexpr Word hcMenuEditing = 4002;

// What the editor needs of the prototype around it, installed there.
struct TMenuEditHooks {
  // Raises (+1) or lowers (-1) the count of the designer's own dialogs
  // open over the prototype.
  void (*DesignerDialogs)(int delta) = nullptr;
  // Sets the designer's help context; the previous one.
  Word (*SetDesignerHelpCtx)(Word helpCtx) = nullptr;
  // Tells the tutorial what the user just did ("Select MenuBar", "Edit
  // StatusLine", or "" around the item, link and status key dialogs).
  void (*TutorialNotify)(const char *step) = nullptr;
};
extern TMenuEditHooks MenuEditHooks;

// Calls the tutorial's notification when one is installed.
void NotifyTutorial(const char *step);

// One of the designer's own dialogs or local menus is open over the
// prototype while this lives.
class TDesignerDialogScope {
public:
  TDesignerDialogScope() {
    if (MenuEditHooks.DesignerDialogs) MenuEditHooks.DesignerDialogs(+1);
  }
  ~TDesignerDialogScope() {
    if (MenuEditHooks.DesignerDialogs) MenuEditHooks.DesignerDialogs(-1);
  }
  TDesignerDialogScope(const TDesignerDialogScope &) = delete;
  TDesignerDialogScope &operator=(const TDesignerDialogScope &) = delete;
};

// The menu bar of the prototype: the design's main menu bar, or another
// menu bar of the design while that one is edited. It does not own its
// menu (the design object does).
class TDesignMenuBar : public TMenuBar {
public:
  TDesignMenuBar(const TRect &bounds, TMenu *menu);
  void HandleEvent(TEvent &event) override;
  bool MenuCommand(Word command) override;
  TMenuView *NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) override;

protected:
  bool Selectable(const TMenuItem *item) const override { return item != nullptr; }
};

// A box dropped from a designed menu bar or popup.
class TDesignMenuBox : public TMenuBox {
public:
  using TMenuBox::TMenuBox;
  bool MenuCommand(Word command) override;
  TMenuView *NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) override;

protected:
  bool Selectable(const TMenuItem *item) const override { return item != nullptr; }
};

// A designed popup run for editing; Ctrl+F5 moves it.
class TDesignPopup : public TMenuPopup {
public:
  using TMenuPopup::TMenuPopup;
  Word Execute() override;
  bool MenuCommand(Word command) override;
  TMenuView *NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent) override;

protected:
  bool Selectable(const TMenuItem *item) const override { return item != nullptr; }
};

// The "Insert MenuItem" / "Edit MenuItem" dialog over the fields; true on
// OK (after its checks passed).
bool RunMenuItemDialog(const std::string &title, TMenuItemFields &fields, bool isSubMenu);

// Asks for the name of an object that has none: the input box with the
// title until an answer is given.
void AskFirstName(const std::string &title, std::string &name);
