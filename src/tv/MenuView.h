#pragma once
// Menu views: the menu bar along the top of the application, the boxes
// that drop from it, and popup menus. A menu runs its own small event loop
// (Execute) while it is open; nested boxes run nested loops and report to
// their parent how they ended.
#include "tv/MenuItems.h"
#include "tv/View.h"

class TMenuView : public TView {
public:
  TMenuView(const TRect &bounds, TMenu *menu = nullptr, TMenuView *parent = nullptr);
  ~TMenuView() override;

  TMenu *Menu = nullptr;
  TMenuView *ParentMenu = nullptr;
  TMenuItem *Current = nullptr;
  // When set the view disposes Menu when it is destroyed (menu bars do,
  // boxes and popups do not: their tree belongs to someone else).
  bool OwnsMenu = false;

  // Runs the menu until an item is chosen (its command is returned) or it
  // is left (0).
  Word Execute() override;
  // The item of this menu whose hot letter is ch (any case), or nullptr.
  TMenuItem *FindItem(char ch);
  // The item anywhere in the tree bound to the key, or nullptr.
  TMenuItem *HotKey(Word keyCode);
  virtual TRect GetItemRect(TMenuItem *item);
  Word GetHelpCtx() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  // A command that reaches the menu while it runs (a status key): true when
  // the view acted on it and goes on running, false to close the menus and
  // let the program have it.
  virtual bool MenuCommand(Word command) { return false; }
  // The box that shows a submenu of this view.
  virtual TMenuView *NewSubView(const TRect &bounds, TMenu *menu, TMenuView *parent);
  // Marks the items whose command is disabled, for this list only.
  void UpdateDisabled();

  // The innermost menu view that is running now (the status line asks it
  // for the help context of the highlighted item).
  static TMenuView *ActiveMenu;

protected:
  bool Running = false; // inside Run: the bar shows its highlight
  enum TMenuExit { meSelect, meCancel, meLeft, meRight, mePassOn, meCloseAll };
  struct TMenuResult {
    TMenuExit How;
    Word Command;
  };
  virtual bool IsBar() const { return false; }
  // The loop behind Execute. With openFirst the current item's submenu
  // drops at once (Alt+letter on the bar).
  TMenuResult Run(bool openFirst);
  TMenuResult OpenSubMenu();
  virtual bool Selectable(const TMenuItem *item) const;
  bool Choosable(const TMenuItem *item) const;
  void MoveCurrent(bool forwards);
  void FirstSelectable(bool last = false);
  TMenuItem *ItemAt(TPoint local);
  bool AncestorContains(TPoint where) const;
  TMenuView *TopMenu();
  void NotifyHelpChange();
  // Colours: normal pair, selected pair (low byte text, high byte shortcut).
  Word NormalColor(const TMenuItem *item);
  Word SelectedColor(const TMenuItem *item);
};

// The horizontal bar of top-level items.
class TMenuBar : public TMenuView {
public:
  TMenuBar(const TRect &bounds, TMenu *menu);
  void Draw() override;
  TRect GetItemRect(TMenuItem *item) override;

protected:
  bool IsBar() const override { return true; }
};

// A framed box of items, one per row.
class TMenuBox : public TMenuView {
public:
  // The box takes the size its items need, placed at bounds.A and moved
  // left and up as far as needed to stay inside bounds.
  TMenuBox(const TRect &bounds, TMenu *menu, TMenuView *parent);
  void Draw() override;
  TRect GetItemRect(TMenuItem *item) override;
  // The size a box needs for the menu: two frame rows plus one row per
  // item, and the widest item's name + 6 (plus its Param), at least 10.
  static TPoint SizeFor(const TMenu *menu);
};

// A box shown on its own (usually with ExecView). The chosen command is
// also put into the event queue, so the program reacts to it as to any
// menu command.
class TMenuPopup : public TMenuBox {
public:
  TMenuPopup(const TRect &bounds, TMenu *menu);
  Word Execute() override;
  void HandleEvent(TEvent &event) override;
};
