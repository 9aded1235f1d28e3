/*
 * Builds and runs the "Units" dialog for the user's own unit names. EditUserUnits lets the dialog
 * edit a copy, saves the whole command set, and enables the list and button commands for the run.
 * It restores the set afterwards and writes the trimmed, non-blank names back only on OK.
 */
#include "design/UnitsDialog.h"

#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Commands.h"
#include "tv/Dialog.h"
#include "tv/ScrollBar.h"

namespace {
constexpr Word hcUnitsDialog = 2111, hcUnitsList = 2110, hcUnitsNew = 2109, hcUnitsEdit = 2108,
               hcUnitsDel = 2107, hcUnitsOK = 1991, hcUnitsCancel = 1992;
// The list's item commands and the buttons' commands.
constexpr Word cmEditItemFirst = 240, cmListButtonsLast = 245;
constexpr Word cmBEditItem = 243, cmBDeleteItem = 244, cmBInsertItem = 245;

// Every button sits in columns 28 to 38 and is two rows high, starting at row y.
TButton *Button(TDialog *d, Integer y, const char *title, Word command, Byte flags, Word helpCtx) {
  auto *b = new TButton(TRect(28, y, 38, Integer(y + 2)), title, command, flags);
  b->HelpCtx = helpCtx;
  d->Insert(b);
  return b;
}
} // namespace

TDialog *NewUnitsDialog(TUnitNames &units) {
  auto *d = new TDialog(TRect(0, 0, 40, 16), "Units");
  d->Options |= ofCentered;
  d->HelpCtx = hcUnitsDialog;
  auto *bar = new TScrollBar(TRect(26, 2, 27, 14));
  d->Insert(bar);
  // The list shows one empty line after the names, where new ones go.
  auto *list = new TParameterList(TRect(2, 2, 26, 14), 1, bar, &units);
  list->HelpCtx = hcUnitsList;
  d->Insert(list);
  Button(d, 2, "~N~ew", cmBInsertItem, bfNormal, hcUnitsNew);
  Button(d, 4, "~E~dit", cmBEditItem, bfNormal, hcUnitsEdit);
  Button(d, 6, "~D~el", cmBDeleteItem, bfNormal, hcUnitsDel);
  Button(d, 9, "O~K~", cmOK, bfDefault, hcUnitsOK);
  Button(d, 11, "Cancel", cmCancel, bfNormal, hcUnitsCancel);
  Button(d, 13, "Help", cmHelp, bfNormal, 0);
  // The dialog opens with the focus on the list.
  list->Select();
  return d;
}

Word EditUserUnits(TUnitNames &units) {
  TUnitNames edited = units;
  TCommandSet saved;
  // Because the whole set is saved and put back with SetCommands, any of 240 to 245 that were
  // disabled before come back disabled.
  TView::GetCommands(saved);
  TCommandSet items;
  for (Word c = cmEditItemFirst; c <= cmListButtonsLast; ++c)
    items.EnableCmd(c);
  TView::EnableCommands(items);
  Word result = ExecDialog(NewUnitsDialog(edited), nullptr);
  TView::SetCommands(saved);
  if (result == cmOK) {
    // For example, edited ["  Dos ", "", "Crt"] becomes ["Dos", "Crt"]; the old names are dropped
    // first.
    units.clear();
    for (const std::string &name : edited)
      if (!IsBlank(name)) units.push_back(Trim(name));
  }
  return result;
}
