/*
 * Adds an Editor submenu to a menu bar and carries out its commands: opening a named file or an
 * empty editor, showing the clipboard window, viewing a text file and opening the help window.
 * InitEditorsGallery must run once the application's views exist. It opens an editor window whose
 * editor becomes the shared Clipboard, and it disables the edit commands. LastFile is shared by
 * the open and view prompts, so each prompt starts with the last name confirmed.
 * EditorsGalleryCommand answers false for any other command, so the caller can pass it on.
 */
#include "EditorsGallery.h"

#include <iterator>
#include <string>

#include "support/BaseApp.h"
#include "support/DialogRoutines.h"
#include "support/EditorDialogs.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/TextViewer.h"
#include "tv/Editors.h"
#include "tv/MenuItems.h"
#include "tv/Program.h"

namespace {
// Above 255, so they never collide with the gallery's disableable ones.
constexpr Word cmOpenFile = 3100, cmNewEditor = 3101, cmShowClipboard = 3102, cmViewText = 3103,
               cmHelpWindow = 3104;

// The editor window behind the clipboard. It stays null until InitEditorsGallery runs, or if
// OpenEditor gives nothing back, and then cmShowClipboard does nothing.
TEditWindow *ClipWindow = nullptr;
std::string LastFile = "README.md";

// Looks up the help file ignoring case, first by its bare name and then in the executable's
// directory. It is empty when neither lookup finds it.
std::string HelpFilePath() {
  std::string found = FindFileNoCase("VXLHELP.HLP");
  if (found.empty()) found = FindFileNoCase(ExecutableDir() + "VXLHELP.HLP");
  return found;
}
} // namespace

void AddEditorsMenu(TMenu *menuBar, const char *after) {
  if (!menuBar) return;
  struct Entry {
    const char *Name, *Param;
    Word Command; // 0: a separator line
  };
  static const Entry entries[] = {
      {"~O~pen file...", "", cmOpenFile},
      {"~N~ew editor", "", cmNewEditor},
      {"Show ~c~lipboard", "", cmShowClipboard},
      {nullptr, nullptr, 0},
      {"~F~ind...", "Ctrl+Q F", cmFind},
      {"~R~eplace...", "Ctrl+Q A", cmReplace},
      {"Search ~a~gain", "Ctrl+L", cmSearchAgain},
      {nullptr, nullptr, 0},
      {"~U~ndo", "Ctrl+U", cmUndo},
      {"Cu~t~", "Shift+Del", cmCut},
      {"Co~p~y", "Ctrl+Ins", cmCopy},
      {"~P~aste", "Shift+Ins", cmPaste},
      {"C~l~ear", "Ctrl+Del", cmClear},
      {nullptr, nullptr, 0},
      {"~S~ave", "Ctrl+K D", cmSave},
      {"Save ~a~s...", "", cmSaveAs},
      {nullptr, nullptr, 0},
      {"Te~x~t viewer...", "", cmViewText},
      {"~H~elp window", "F1", cmHelpWindow},
  };
  // The list is built from the last entry backward, because NewItem and NewLine each take the item
  // that follows. With 19 entries, i runs from 18 down to 0; the test i-- > 0 checks before it
  // decrements, so the size_t never wraps. An entry whose Command is 0 becomes a separator.
  TMenuItem *items = nullptr;
  for (size_t i = std::size(entries); i-- > 0;)
    items = entries[i].Command ? NewItem(entries[i].Name, entries[i].Param, 0, entries[i].Command, 0, items)
                               : NewLine(items);
  TMenuItem *menu = NewSubMenu("~E~ditor", 0, NewMenu(items));
  // The submenu is linked in after the item that matches after, or after the last item when none
  // matches.
  for (TMenuItem *item = menuBar->Items; item; item = item->Next) {
    if (item->Name == after || !item->Next) {
      menu->Next = item->Next;
      item->Next = menu;
      return;
    }
  }
  // This is reached only when the bar has no items, because otherwise the last item ends the loop;
  // the submenu then becomes the only item.
  menuBar->Items = menu;
}

void InitEditorsGallery() {
  // The texts of the editor dialogs; without them the dialogs still work.
  if (!Strings) LoadStringsFrom(ExecutableDir());
  EditorDialog = AppEditorDialog;
  TView::DisableCommands(TCommandSet{cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind,
                                     cmReplace, cmSearchAgain});
  // This editor has no file name and is opened with false, where the menu's own commands pass
  // true.
  ClipWindow = OpenEditor(std::string(), false);
  if (ClipWindow) {
    Clipboard = ClipWindow->Editor;
    // The clipboard editor keeps no undo of its own.
    Clipboard->CanUndo = false;
  }
}

bool EditorsGalleryCommand(Word command) {
  switch (command) {
  case cmOpenFile: {
    std::string name = LastFile;
    // The prompt allows up to 79 characters with no character filter. A cancel or an empty name
    // leaves LastFile and the desktop unchanged.
    if (InputBox("Open a file in an editor", name, 79, std::string(), 0) == cmOK && !name.empty()) {
      LastFile = name;
      OpenEditor(name, true);
    }
    return true;
  }
  case cmNewEditor:
    OpenEditor(std::string(), true);
    return true;
  case cmShowClipboard:
    if (ClipWindow) {
      ClipWindow->Show();
      ClipWindow->Select();
    }
    return true;
  case cmViewText: {
    std::string name = LastFile;
    if (InputBox("View a text file", name, 79, std::string(), 0) == cmOK && !name.empty()) {
      LastFile = name;
      ShowTextFile(name);
    }
    return true;
  }
  // F1's cmHelp falls through to the same case, so the key and the menu item both open the help
  // file at context 10, or report that it is missing.
  case cmHelp:
  case cmHelpWindow: {
    std::string path = HelpFilePath();
    if (path.empty())
      ShowError("Help file VXLHELP.HLP not found.", 0);
    else
      ShowHelp(path, 10);
    return true;
  }
  default:
    return false;
  }
}
