/*
 * Carries out the menu editor's changes on the TMenuItem lists. Each operation finds its place
 * with LinkTo, the pointer that holds the item, so work at the list head needs no separate case.
 * Items are built or changed from the dialog's text fields: commands are defined in UserCommands
 * and help texts are passed to HelpCtxs. The field checks live in CheckMenuItemFields, and the
 * insert and apply functions do not repeat them. A command an item gives up goes to
 * UserCommands.DeleteReferenc only when no menu, link or status key of the design still uses it.
 */
#include "menus/MenuItemEdit.h"

#include <utility>

#include "commands/Commands.h"
#include "commands/KeyTable.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "menus/StatusLine.h"
#include "support/StrUtil.h"
#include "tv/Commands.h"
#include "tv/Keys.h"

TStatusDef *(*DesignStatusDefsProc)() = nullptr;

namespace {

// The key code of a key name: 0 for none.
Word KeyOfName(const std::string &name) { return IsBlank(name) ? Word(0) : KeyCodeOf(Trim(name)); }

// The pointer that points at item within the list (the list head or the
// Next of the item before it), or null when item is not in the list.
TMenuItem **LinkTo(TMenu &menu, const TMenuItem *item) {
  // Stepping through the addresses of the Next fields lets the caller store through the result. A
  // null item is never matched, so nothing can be placed after the end mark.
  for (TMenuItem **p = &menu.Items; *p; p = &(*p)->Next)
    if (*p == item) return p;
  return nullptr;
}

Word HelpCtxOfFields(Word helpCtx, const TMenuItemFields &f) {
  return HelpCtxs ? HelpCtxs->ReplaceHelpText(helpCtx, f.HelpConst, f.HelpText, f.HelpWin) : helpCtx;
}

// Counts only named items and descends only into Command 0 items, so a nameless item holding the
// command does not keep it in use.
bool MenuUses(const TMenu *menu, Word command) {
  if (!menu) return false;
  for (const TMenuItem *p = menu->Items; p; p = p->Next) {
    if (p->Command == command && !p->Name.empty()) return true;
    if (p->Command == 0 && MenuUses(p->SubMenu, command)) return true;
  }
  return false;
}

// The search covers the menu objects' trees, the collection's command links and, once
// DesignStatusDefsProc is installed, the status keys; it stops at the first user.
bool CommandUsed(Word command) {
  if (ObjCollection) {
    for (Integer i = 0; i < ObjCollection->Count(); ++i)
      if (auto *m = dynamic_cast<TMenuObject *>(ObjCollection->At(i)); m && MenuUses(m->Menu, command))
        return true;
    for (const TCommandLink &link : ObjCollection->Links)
      if (link.Command == command) return true;
  }
  if (DesignStatusDefsProc)
    for (TStatusDef *def = DesignDefs(DesignStatusDefsProc()); def; def = def->Next)
      for (TStatusItem *key = DesignKeys(def); key; key = key->Next)
        if (key->Command == command) return true;
  return false;
}
} // namespace

void ReleaseCommandIfUnused(Word command) {
  // Zero, the separator command and the end mark's command are never released.
  if (command == 0 || command == cmSeparatorLine || command == cmEndMark) return;
  if (!CommandUsed(command)) UserCommands.DeleteReferenc(command);
}

// Only the first failing check is reported. A nameless item passes only when Command, KeyCode,
// Param and HelpText are empty, since it becomes a separator; for example, an empty Name with
// KeyCode "F2" fails the first check.
std::string CheckMenuItemFields(const TMenuItemFields &f, bool isSubMenu) {
  if (f.Name.empty() && !(f.Command.empty() && f.KeyCode.empty() && f.Param.empty() && f.HelpText.empty()))
    return "Name is empty. You have to fill ina name Or leave the othEr fields empty";
  if (!IsBlank(f.KeyCode) && KeyCodeOf(Trim(f.KeyCode)) == kbUnknownKey)
    return "Unknown keycode! Replace with valid one.";
  if (IsBlank(f.Command) && !f.Param.empty())
    return "Command is empty. Leave Param empty or fill in Command.";
  if (isSubMenu && (!f.Command.empty() || !f.Param.empty()))
    return "This is a submenu. Leave Command and Param field empty.";
  return "";
}

TMenuItemFields FieldsOfMenuItem(const TMenuItem &item) {
  TMenuItemFields f;
  f.Name = item.Name;
  if (!IsDesignSubMenu(&item)) {
    f.Command = UserCommands.FindCommandStr(item.Command);
    f.Param = item.Param;
  }
  if (item.KeyCode != 0) f.KeyCode = KeyNameOf(item.KeyCode);
  if (HelpCtxs && item.HelpCtx != 0) {
    HelpCtxs->GetHelpNames(item.HelpCtx, f.HelpText, f.HelpConst);
    HelpCtxs->FindHelpWin(item.HelpCtx, f.HelpWin);
  }
  return f;
}

// Returns null and allocates nothing when before is not in the list. An empty name gives a
// separator whatever else was filled in, and a blank command gives a submenu with a fresh design
// menu. Only command items keep Param.
TMenuItem *InsertMenuItem(TMenu &menu, TMenuItem *before, const TMenuItemFields &f) {
  TMenuItem **link = LinkTo(menu, before);
  if (!link) return nullptr;
  auto *item = new TMenuItem;
  if (f.Name.empty()) {
    item->Name = SeparatorName;
    item->Command = cmSeparatorLine;
  } else {
    item->Name = f.Name;
    item->Command = IsBlank(f.Command) ? Word(0) : UserCommands.DefineCommand(Trim(f.Command));
  }
  item->KeyCode = KeyOfName(f.KeyCode);
  item->HelpCtx = HelpCtxOfFields(0, f);
  if (item->Command == 0)
    item->SubMenu = NewDesignMenu();
  else if (item->Command != cmSeparatorLine)
    item->Param = f.Param;
  // Linked only when complete; if before was the head, *link is menu.Items and the new item
  // becomes the head.
  item->Next = before;
  *link = item;
  return item;
}

// An empty name makes a separator; a command on an item that is not a submenu sets command and
// Param; emptying the command of an item that had one makes it an empty submenu. A submenu given a
// command stays a submenu.
void ApplyMenuItemFields(TMenuItem &item, const TMenuItemFields &old, const TMenuItemFields &f) {
  if (f.Name.empty()) {
    // The item becomes a separator; it can no longer be a submenu.
    Word command = item.Command;
    item.Name = SeparatorName;
    item.Command = cmSeparatorLine;
    item.Param.clear();
    DisposeMenu(item.SubMenu);
    item.SubMenu = nullptr;
    // Released only after the item has dropped the command, or CommandUsed would still find it
    // here.
    ReleaseCommandIfUnused(command);
  } else {
    item.Name = f.Name;
    if (!IsBlank(f.Command) && !IsDesignSubMenu(&item)) {
      item.Command = UserCommands.DefineCommand(Trim(f.Command));
      item.Param = f.Param;
    } else if (IsBlank(f.Command) && !IsBlank(old.Command)) {
      // A command item whose command was emptied becomes an empty submenu.
      Word command = item.Command;
      item.Command = 0;
      item.Param.clear();
      DisposeMenu(item.SubMenu);
      item.SubMenu = NewDesignMenu();
      ReleaseCommandIfUnused(command);
    }
  }
  item.KeyCode = KeyOfName(f.KeyCode);
  item.HelpCtx = HelpCtxOfFields(item.HelpCtx, f);
}

TMenuItem *DeleteMenuItem(TMenu &menu, TMenuItem *item) {
  // Null, the end mark and items not in the list come back unchanged, so the end mark is never
  // deleted.
  if (!item || IsEndMark(item)) return item;
  TMenuItem **link = LinkTo(menu, item);
  if (!link) return item;
  TMenuItem *next = item->Next;
  *link = next;
  // Default must not keep pointing at the freed item.
  if (menu.Default == item) menu.Default = nullptr;
  item->Next = nullptr;
  delete item;
  return next;
}

void SortMenuItems(TMenu &menu) {
  auto sortable = [](const TMenuItem *p) { return !p->Name.empty() && p->Command != cmSeparatorLine; };
  // Passes repeat until one exchanges nothing. A pair is taken only while its second item has a
  // successor, so the end mark is never compared or moved. Pairs with a separator or nameless item
  // are skipped, so each run between separators sorts on its own. Example: C, A, separator, B, end
  // mark becomes A, C, separator, B, end mark.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (TMenuItem **link = &menu.Items; *link && (*link)->Next && (*link)->Next->Next;
         link = &(*link)->Next) {
      TMenuItem *a = *link, *b = a->Next;
      if (!sortable(a) || !sortable(b)) continue;
      if (MenuNameText(a->Name) > MenuNameText(b->Name)) {
        a->Next = b->Next;
        b->Next = a;
        *link = b;
        exchanged = true;
      }
    }
  }
}

namespace {
// Turbo Vision's standard help contexts of the standard items.
constexpr Word hcNew = 0xFF01, hcOpen = 0xFF02, hcSave = 0xFF03, hcSaveAs = 0xFF04, hcSaveAll = 0xFF05,
               hcChangeDir = 0xFF06, hcDosShell = 0xFF07, hcExit = 0xFF08, hcUndo = 0xFF10, hcCut = 0xFF11,
               hcCopy = 0xFF12, hcPaste = 0xFF13, hcClear = 0xFF14, hcTile = 0xFF20, hcCascade = 0xFF21,
               hcCloseAll = 0xFF22, hcResize = 0xFF23, hcZoom = 0xFF24, hcNext = 0xFF25, hcPrev = 0xFF26,
               hcClose = 0xFF27;

TMenuItem *StandardItems(TStandardItems which) {
  switch (which) {
  case TStandardItems::Edit:
    return NewItem(
        "~U~ndo", "", kbAltBack, cmUndo, hcUndo,
        NewLine(NewItem("Cu~t~", "Shift+Del", kbShiftDel, cmCut, hcCut,
                        NewItem("~C~opy", "Ctrl+Ins", kbCtrlIns, cmCopy, hcCopy,
                                NewItem("~P~aste", "Shift+Ins", kbShiftIns, cmPaste, hcPaste,
                                        NewItem("C~l~ear", "Ctrl+Del", kbCtrlDel, cmClear, hcClear))))));
  case TStandardItems::File:
    return NewItem(
        "~N~ew", "", 0, cmNew, hcNew,
        NewItem("~O~pen...", "F3", kbF3, cmOpen, hcOpen,
                NewItem("~S~ave", "F2", kbF2, cmSave, hcSave,
                        NewItem("S~a~ve as...", "", 0, cmSaveAs, hcSaveAs,
                                NewItem("Save a~l~l", "", 0, cmSaveAll, hcSaveAll,
                                        NewLine(NewItem("~C~hange dir...", "", 0, cmChangeDir, hcChangeDir,
                                                        NewItem("~D~OS shell", "", 0, cmDosShell, hcDosShell,
                                                                NewItem("E~x~it", "Alt+X", kbAltX, cmQuit,
                                                                        hcExit)))))))));
  case TStandardItems::Window:
    return NewItem(
        "~T~ile", "", 0, cmTile, hcTile,
        NewItem(
            "C~a~scade", "", 0, cmCascade, hcCascade,
            NewItem(
                "Cl~o~se all", "", 0, cmCloseAll, hcCloseAll,
                NewLine(NewItem(
                    "~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcResize,
                    NewItem("~Z~oom", "F5", kbF5, cmZoom, hcZoom,
                            NewItem("~N~ext", "F6", kbF6, cmNext, hcNext,
                                    NewItem("~P~revious", "Shift+F6", kbShiftF6, cmPrev, hcPrev,
                                            NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose, hcClose)))))))));
  }
  return nullptr;
}
} // namespace

// Returns 0 and builds nothing when before is not in the list. Example: File counts 9 items, its
// NewLine entry included, and the null Next of its last item is replaced by before.
int InsertStandardItems(TMenu &menu, TMenuItem *before, TStandardItems which) {
  TMenuItem **link = LinkTo(menu, before);
  if (!link) return 0;
  TMenuItem *first = StandardItems(which);
  int count = 1;
  TMenuItem *last = first;
  for (; last->Next; last = last->Next)
    ++count;
  last->Next = before;
  *link = first;
  return count;
}

bool MenuItemEditable(const TMenuItem *item) { return item && !IsEndMark(item) && !IsDesignSeparator(item); }
bool MenuItemLinkable(const TMenuItem *item) { return MenuItemEditable(item) && !IsDesignSubMenu(item); }
