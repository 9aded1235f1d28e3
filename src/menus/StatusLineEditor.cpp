/*
 * Runs a modal dialog with two lists, edited in place on the live TStatusLine's definitions: the
 * design's status definitions and the design keys of the focused one. Focusing a definition sets
 * the status line's items to it and broadcasts cmShowStatusDef, so the keys list follows. The
 * dialog's New, Edit and Del buttons act on whichever list last had the focus. Both lists show one
 * extra line after their items, where New appends. Every change marks the design modified and
 * redraws both lists and the status line.
 */
#include "menus/StatusLineEditor.h"

#include <cstdio>
#include <string>

#include "commands/Commands.h"
#include "commands/KeyTable.h"
#include "design/ObjCollection.h"
#include "menus/MenuEditor.h"
#include "menus/MenuItemEdit.h"
#include "menus/StatusLine.h"
#include "source/DesignHooks.h"
#include "support/EditListBox.h"
#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/Label.h"
#include "tv/ListViewer.h"
#include "tv/MsgBox.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/StatusLine.h"
#include "tv/Validator.h"

namespace {
constexpr Word cmBEditItem = 243, cmBDeleteItem = 244, cmBInsertItem = 245;
// Tells the keys list which definition to show (InfoPtr).
constexpr Word cmShowStatusDef = 1000;
// The owner of the application's command links; the main menu bar's
// ObjectID is the same number.
constexpr Word ApplicationOwner = MainMenuBarID;
const std::string IdentChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

// Guards RunStatusLineEditor against a second editor while one runs; StatusLineEditorOpen reports
// it.
bool EditorOpen = false;

void MarkModified() {
  if (DesignHooks.SetModified) DesignHooks.SetModified(true);
}

// --- the two small dialogs -------------------------------------------------

bool RunStatusDefDialog(Word &min, Word &max) {
  auto *d = new TDialog(TRect(0, 0, 30, 9), "StatusDef");
  d->Options |= ofCentered;
  d->HelpCtx = 2235;
  // The range validator limits each entry to 0..65535, the range of a Word.
  auto *minLine = new TInputLine(TRect(10, 2, 17, 3), 5, new TRangeValidator(0, 65535));
  minLine->HelpCtx = 2236;
  minLine->Data = std::to_string(min);
  d->Insert(minLine);
  d->Insert(new TLabel(TRect(2, 2, 9, 3), "M~i~n", minLine));
  auto *maxLine = new TInputLine(TRect(10, 3, 17, 4), 5, new TRangeValidator(0, 65535));
  maxLine->HelpCtx = 2237;
  maxLine->Data = std::to_string(max);
  d->Insert(maxLine);
  d->Insert(new TLabel(TRect(2, 3, 9, 4), "M~a~x", maxLine));
  d->Insert(new TButton(TRect(3, 6, 13, 8), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(15, 6, 25, 8), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  if (!Desktop || !Application || !Application->ValidView(d)) return false;
  bool ok = Desktop->ExecView(d) == cmOK;
  if (ok) {
    // min and max are only written back on OK; on Cancel the caller's values stay as they were.
    min = Word(StrToUInt(Trim(minLine->Data)));
    max = Word(StrToUInt(Trim(maxLine->Data)));
  }
  delete d;
  return ok;
}

struct TStatusKeyFields {
  std::string Text, KeyCode, Command;
};

class TStatusItemDialog : public TDialog {
public:
  TStatusItemDialog() : TDialog(TRect(0, 0, 56, 11), "StatusItem") {
    Options |= ofCentered;
    HelpCtx = 2175;
    Text = new TInputLine(TRect(13, 2, 54, 3), 80);
    Text->HelpCtx = 2082;
    Insert(Text);
    Insert(new TLabel(TRect(2, 2, 12, 3), "~T~ext", Text));
    Keycode = new TFilterInputLine(TRect(13, 3, 25, 4), 10, IdentChars);
    Keycode->HelpCtx = 2083;
    Insert(Keycode);
    Insert(new TLabel(TRect(2, 3, 12, 4), "Ke~y~code", Keycode));
    Command = new TFilterInputLine(TRect(13, 4, 45, 5), 30, "&" + IdentChars);
    Command->HelpCtx = 2084;
    Insert(Command);
    Insert(new TLabel(TRect(2, 4, 12, 5), "~C~ommand", Command));
    Insert(new TButton(TRect(8, 7, 18, 9), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(20, 7, 30, 9), "Cancel", cmCancel, bfNormal));
    Insert(new TButton(TRect(32, 7, 42, 9), "Help", cmHelp, bfNormal));
    SelectNext(false);
  }
  TInputLine *Text, *Keycode, *Command;

  // OK is refused while the key code is blank or names no known key, or while the command is
  // blank. KeyCodeOf and DefineCommand therefore always get a known key name and a non-empty
  // command afterwards. A key with code 0 cannot be saved again without giving it a key.
  bool Valid(Word command) override {
    if (command == cmOK) {
      if (IsBlank(Keycode->Data) || KeyCodeOf(Trim(Keycode->Data)) == kbUnknownKey) {
        ShowError("Unknown keycode! Replace with valid one.", 0);
        return false;
      }
      if (IsBlank(Command->Data)) {
        ShowError("Invalid command.", 0);
        return false;
      }
    }
    return TDialog::Valid(command);
  }
};

bool RunStatusItemDialog(TStatusKeyFields &f) {
  auto *d = new TStatusItemDialog;
  d->Text->Data = f.Text.substr(0, 80);
  d->Keycode->Data = f.KeyCode;
  d->Command->Data = f.Command;
  TCommandSet saved;
  TView::GetCommands(saved);
  // Delete and insert stay disabled while this dialog runs; the saved command set is restored
  // afterwards whatever the outcome.
  TView::DisableCommands({cmDeleteItem, cmInsertItem});
  bool ok = false;
  if (Desktop && Application && Application->ValidView(d)) {
    ok = Desktop->ExecView(d) == cmOK;
    // Key code and command are trimmed; the text keeps its spaces.
    if (ok) f = {d->Text->Data, Trim(d->Keycode->Data), Trim(d->Command->Data)};
    delete d;
  } else if (!Desktop || !Application) {
    delete d;
  }
  TView::SetCommands(saved);
  return ok;
}

// --- the lists ----------------------------------------------------------------

class TStatusLineDialog;

// The list that last had the focus gets the dialog's New, Edit and Del.
class TStatusList : public TListViewer {
public:
  TStatusList(const TRect &bounds, TScrollBar *bar, TStatusLineDialog &dialog)
      : TListViewer(bounds, 1, nullptr, bar), Dialog(dialog) {}
  TStatusLineDialog &Dialog;
  virtual Integer ItemCount() = 0;
  virtual void NewItem() = 0;
  virtual void EditItem() = 0;
  virtual void DeleteItem() = 0;
  virtual void LinkItem() {}
  void Update() {
    // The range is one more than the item count because of the extra last line; the focus is
    // pulled back when the list has shrunk below it.
    SetRange(Integer(ItemCount() + 1));
    if (Focused >= Range) FocusItemNum(Integer(Range - 1));
    DrawView();
  }
  void SetState(Word aState, bool enable) override;
  void HandleEvent(TEvent &event) override {
    if (event.What == evCommand && event.Command == cmLinkItem) {
      // Linking happens only on a real item, never on the extra line; the event is consumed either
      // way.
      if (Focused < ItemCount()) LinkItem();
      ClearEvent(event);
      return;
    }
    if (HandleEditListEvent(
            this, Search, event, ItemCount(), true,
            [](TListViewer *l) { static_cast<TStatusList *>(l)->NewItem(); },
            [](TListViewer *l) { static_cast<TStatusList *>(l)->DeleteItem(); },
            [](TListViewer *l) { static_cast<TStatusList *>(l)->EditItem(); }))
      return;
    TListViewer::HandleEvent(event);
  }
  TListSearch Search;
};

class TStatusLineDialog : public TDialog {
public:
  TStatusLineDialog(TStatusLine &statusLine);
  TStatusLine &Line;
  TStatusList *Defs = nullptr, *Keys = nullptr;
  TStatusList *LastList = nullptr;

  // The link that points at the first design definition.
  TStatusDef **DesignLink() {
    // Steps over at most two definitions from the head link. The result is the link to fill for
    // the first design definition even when none exists yet, and Line.Defs itself when the fixed
    // ones are missing.
    TStatusDef **link = &Line.Defs;
    for (int i = 0; i < 2 && *link; ++i)
      link = &(*link)->Next;
    return link;
  }
  // Shows a definition's keys on the status line, or what the current
  // context selects for null.
  void ShowLive(TStatusDef *def) {
    if (def) {
      Line.Items = def->Items;
    } else {
      Line.FindItems();
    }
    Line.DrawView();
    // A null def tells the keys list to show nothing, which also drops its pointer to any earlier
    // definition.
    Message(Keys, evBroadcast, cmShowStatusDef, def);
  }
  void Changed() {
    MarkModified();
    Defs->Update();
    Keys->Update();
    Line.DrawView();
  }
  void HandleEvent(TEvent &event) override {
    if (event.What == evCommand && LastList &&
        (event.Command == cmBInsertItem || event.Command == cmBEditItem || event.Command == cmBDeleteItem)) {
      // New works on any line and inserts before the focused one, which appends on the extra line;
      // Edit and Del only act on real items.
      Integer count = LastList->ItemCount();
      if (event.Command == cmBInsertItem)
        LastList->NewItem();
      else if (LastList->Focused < count)
        (event.Command == cmBEditItem) ? LastList->EditItem() : LastList->DeleteItem();
      ClearEvent(event);
      return;
    }
    TDialog::HandleEvent(event);
  }
};

void TStatusList::SetState(Word aState, bool enable) {
  TListViewer::SetState(aState, enable);
  // Only the lists set LastList, so pressing a button leaves it at the list used before.
  if ((aState & sfFocused) && enable) Dialog.LastList = this;
}

// The design definitions, one line each, and the extra last line.
class TDefsList : public TStatusList {
public:
  using TStatusList::TStatusList;
  TStatusDef *At(Integer i) {
    TStatusDef *d = *Dialog.DesignLink();
    for (; d && i > 0; --i)
      d = d->Next;
    return d;
  }
  // The link pointing at definition i (or at the end).
  TStatusDef **LinkAt(Integer i) {
    TStatusDef **link = Dialog.DesignLink();
    // Stops at the end link when i exceeds the count, so the extra line's index gives the place to
    // append.
    for (; *link && i > 0; --i)
      link = &(*link)->Next;
    return link;
  }
  Integer ItemCount() override {
    Integer n = 0;
    for (TStatusDef *d = *Dialog.DesignLink(); d; d = d->Next)
      ++n;
    return n;
  }
  std::string GetText(Integer item, Integer) override {
    TStatusDef *d = item < ItemCount() ? At(item) : nullptr;
    if (!d) return std::string(1, '\x0C');
    char buf[32];
    // Example: 0..1899 shows as "    0 -  1899".
    std::snprintf(buf, sizeof buf, "%5u - %5u", unsigned(d->Min), unsigned(d->Max));
    return buf;
  }
  void FocusItem(Integer item) override {
    TListViewer::FocusItem(item);
    // Focusing the extra line shows the status line chosen by context and an empty keys list.
    Dialog.ShowLive(item < ItemCount() ? At(item) : nullptr);
  }
  void NewItem() override {
    Word min = 0, max = 0;
    if (!RunStatusDefDialog(min, max)) return;
    TStatusDef **link = LinkAt(Focused);
    *link = NewStatusDef(min, max, AddDesignerKeys(nullptr), *link);
    Dialog.Changed();
    FocusItemNum(Integer(Focused + 1));
  }
  void EditItem() override {
    TStatusDef *d = At(Focused);
    Word min = d->Min, max = d->Max;
    if (!RunStatusDefDialog(min, max)) return;
    d->Min = min;
    d->Max = max;
    Dialog.Changed();
  }
  void DeleteItem() override {
    if (AskYesNo("Delete this status definition?", 0) != cmYes) return;
    TStatusDef **link = LinkAt(Focused);
    TStatusDef *d = *link;
    *link = d->Next;
    d->Next = nullptr;
    // Neither the keys list nor the status line may keep showing it.
    Dialog.ShowLive(nullptr);
    delete d;
    Dialog.Changed();
    // Refocuses the same position, which now holds the next definition or the extra line, so the
    // keys list and the status line show that instead.
    FocusItem(Focused);
  }
};

// The design keys of the shown definition and the extra last line.
class TKeysList : public TStatusList {
public:
  using TStatusList::TStatusList;
  TStatusDef *Def = nullptr;
  // Walks past the designer chain up to and beyond the first key with code 0x2D00, the value
  // kbAltX has in StatusLine.cpp, then steps over i design keys, stopping at the end link. Index
  // ItemCount therefore gives the link to append at. Without an Alt+X key the walk ends at the
  // list's end.
  TStatusItem **LinkAt(Integer i) {
    TStatusItem **link = &Def->Items;
    while (*link && (*link)->KeyCode != 0x2D00)
      link = &(*link)->Next;
    if (*link) link = &(*link)->Next;
    for (; *link && i > 0; --i)
      link = &(*link)->Next;
    return link;
  }
  TStatusItem *At(Integer i) { return Def ? *LinkAt(i) : nullptr; }
  Integer ItemCount() override {
    Integer n = 0;
    if (Def)
      for (TStatusItem *k = DesignKeys(Def); k; k = k->Next)
        ++n;
    return n;
  }
  std::string GetText(Integer item, Integer) override {
    TStatusItem *k = item < ItemCount() ? At(item) : nullptr;
    if (!k) return std::string(1, '\x0C');
    return k->KeyCode != 0 ? KeyNameOf(k->KeyCode) : k->Text;
  }
  void HandleEvent(TEvent &event) override {
    if (event.What == evBroadcast && event.Command == cmShowStatusDef) {
      // InfoPtr is the definition to show, null for none; the list refocuses its first line and
      // updates its range to the new count.
      Def = static_cast<TStatusDef *>(event.InfoPtr);
      FocusItemNum(0);
      Update();
      return;
    }
    TStatusList::HandleEvent(event);
  }
  void NewItem() override {
    if (!Def) return;
    TStatusKeyFields f;
    NotifyTutorial("");
    bool ok = RunStatusItemDialog(f);
    NotifyTutorial("");
    if (!ok) return;
    TStatusItem **link = LinkAt(Focused);
    *link = NewStatusKey(f.Text, KeyCodeOf(f.KeyCode), UserCommands.DefineCommand(f.Command), *link);
    Dialog.Changed();
    FocusItemNum(Integer(Focused + 1));
  }
  void EditItem() override {
    TStatusItem *k = At(Focused);
    if (!k) return;
    // A key code of 0 gives an empty key field; the command is shown as the user command list's
    // text for it.
    TStatusKeyFields f{k->Text, k->KeyCode ? KeyNameOf(k->KeyCode) : "",
                       UserCommands.FindCommandStr(k->Command)};
    if (!RunStatusItemDialog(f)) return;
    k->Text = f.Text;
    k->KeyCode = KeyCodeOf(f.KeyCode);
    k->Command = UserCommands.DefineCommand(f.Command);
    Dialog.Changed();
  }
  void DeleteItem() override {
    if (!Def || AskYesNo("Delete this statuskey?", 0) != cmYes) return;
    TStatusItem **link = LinkAt(Focused);
    TStatusItem *k = *link;
    *link = k->Next;
    Word command = k->Command;
    delete k;
    // Called only after the key is unlinked and freed, so this key no longer counts as a use of
    // the command.
    ReleaseCommandIfUnused(command);
    Dialog.Changed();
  }
  void LinkItem() override {
    TStatusItem *k = At(Focused);
    if (!k || k->Command == 0 || !ObjCollection || !Desktop) return;
    // The point is the list's right edge on the focused item's row, made global and then
    // desktop-local for LinkObject; keys with command 0 are not linked.
    TPoint at = Desktop->MakeLocal(MakeGlobal(TPoint(Size.X, Integer(Focused - TopItem))));
    ObjCollection->LinkObject(at.X, at.Y, ApplicationOwner, k->Command);
    MarkModified();
  }
};

TStatusLineDialog::TStatusLineDialog(TStatusLine &statusLine)
    : TDialog(TRect(0, 0, 50, 17), "Statusline"), Line(statusLine) {
  Options |= ofCentered;
  auto *defsBar = new TScrollBar(TRect(17, 3, 18, 12));
  Insert(defsBar);
  Defs = new TDefsList(TRect(3, 3, 17, 12), defsBar, *this);
  Insert(Defs);
  Insert(new TLabel(TRect(2, 2, 17, 3), "St~a~tusDefs", Defs));
  auto *keysBar = new TScrollBar(TRect(46, 3, 47, 12));
  Insert(keysBar);
  Keys = new TKeysList(TRect(21, 3, 46, 12), keysBar, *this);
  Insert(Keys);
  Insert(new TLabel(TRect(20, 2, 46, 3), "Stat~u~sKeys", Keys));
  Insert(new TButton(TRect(3, 12, 14, 14), "~N~ew", cmBInsertItem, bfNormal));
  Insert(new TButton(TRect(15, 12, 26, 14), "~E~dit", cmBEditItem, bfNormal));
  Insert(new TButton(TRect(27, 12, 38, 14), "~D~el", cmBDeleteItem, bfNormal));
  Insert(new TButton(TRect(3, 14, 14, 16), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(15, 14, 26, 16), "Cancel", cmCancel, bfNormal));
  Insert(new TButton(TRect(27, 14, 38, 16), "~H~elp", cmHelp, bfNormal));
  Defs->Update();
  Keys->Update();
  SelectNext(false);
  LastList = Defs;
  // LastList starts at Defs, and focusing item 0 shows the first design definition (or the extra
  // line) live and fills the keys list.
  Defs->FocusItem(0);
}
} // namespace

bool StatusLineEditorOpen() { return EditorOpen; }

void RunStatusLineEditor(TStatusLine &statusLine) {
  if (EditorOpen || !Desktop || !Application) return;
  EditorOpen = true;
  NotifyTutorial("Edit StatusLine");
  TDesignerDialogScope dialogs;
  TCommandSet saved;
  TView::GetCommands(saved);
  // Link, edit, delete and insert are enabled only while the editor runs; the saved set is
  // restored afterwards.
  TView::EnableCommands({cmLinkItem, cmEditItem, cmDeleteItem, cmInsertItem});
  auto *d = new TStatusLineDialog(statusLine);
  if (Application->ValidView(d)) {
    Desktop->ExecView(d);
    delete d;
  }
  TView::SetCommands(saved);
  // After the dialog the status line picks its items by context again instead of keeping the last
  // definition shown.
  statusLine.FindItems();
  statusLine.DrawView();
  EditorOpen = false;
}
