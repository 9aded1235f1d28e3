/*
 * Builds the two help-context dialogs. "HelpItem" edits one entry through a THelpItemRec.
 * "Helptexts" lists the design's collection (HelpCtxs) and changes it in place. Its list viewer
 * turns New, Edit and Del into calls on the collection, then refocuses by number, because
 * inserting or renumbering moves entries within the sorted list. Focusing an entry broadcasts its
 * help window text, which the memo shows. Compile writes the help source beside the project and
 * runs the help compiler, after checking that none of its three output files is the application's
 * own unit.
 */
#include "help/HelpTextDialogs.h"

#include <algorithm>
#include <cstring>

#include "application/Project.h"
#include "help/HelpSource.h"
#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Dialog.h"
#include "tv/Editors.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/Validator.h"

namespace {
// The buttons send the cmB commands, which THelptextsDialog forwards to its list; the cm commands
// are enabled only while "Helptexts" runs.
constexpr Word cmBEditItem = 243, cmBDeleteItem = 244, cmBInsertItem = 245;
constexpr Word cmEditItem = 240, cmDeleteItem = 241, cmInsertItem = 242;

// The help window text memo (a 16-bit length and 3000 characters); in
// "Helptexts" it shows the focused entry's text from the list's broadcast.
class THelpWinMemo : public TMemo {
public:
  THelpWinMemo(const TRect &r, TScrollBar *h, TScrollBar *v) : TMemo(r, h, v, nullptr, long(MaxHelpWin)) {
    // Without evBroadcast in the mask the memo would never see the list's cmHelpWinChanged
    // broadcast.
    EventMask |= evBroadcast;
  }
  void HandleEvent(TEvent &event) override {
    if (event.What == evBroadcast && event.Command == cmHelpWinChanged && event.InfoPtr) {
      SetText(*static_cast<const std::string *>(event.InfoPtr));
      return;
    }
    TMemo::HandleEvent(event);
  }
};

// A number from 0 to 65535, transferred as a 32-bit number.
class THelpValueValidator : public TValidator {
public:
  THelpValueValidator() { Options = voTransfer; }
  // Accepts any run of digits, including none, so typing is limited to digits only; the range is
  // checked later by IsValid.
  bool IsValidInput(std::string &s, bool) override {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  bool IsValid(const std::string &s) override {
    // The length test keeps stol within range: "65536" passes it but fails the comparison, and
    // "100000" fails before any parse.
    if (s.empty() || s.size() > 5) return false;
    return IsValidInput(const_cast<std::string &>(s), true) && std::stol(s) <= 65535;
  }
  void Error() override { ShowError("Value not in the range 0 to 65535", 0); }
  // The record's Value is a 4-byte LongInt, so the line transfers 4 bytes; a text that is not
  // valid transfers as 0.
  Word Transfer(std::string &s, void *buffer, TVTransfer flag) override {
    switch (flag) {
    case vtDataSize:
      return 4;
    case vtGetData: {
      LongInt v = IsValid(s) ? LongInt(std::stol(s)) : 0;
      std::memcpy(buffer, &v, 4);
      return 4;
    }
    case vtSetData: {
      LongInt v = 0;
      std::memcpy(&v, buffer, 4);
      s = std::to_string(v);
      return 4;
    }
    }
    return 0;
  }
};

TRect Centred(int width, int height) {
  TRect r(0, 0, width, height);
  // With an 80-column desktop, a 53-wide dialog moves to x = (80 - 53) / 2 = 13.
  if (Desktop) r.Move((Desktop->Size.X - width) / 2, (Desktop->Size.Y - height) / 2);
  return r;
}

TButton *AddButton(TGroup *d, const TRect &r, const char *title, Word command, Byte flags, Word helpCtx) {
  auto *b = new TButton(r, title, command, flags);
  b->HelpCtx = helpCtx;
  d->Insert(b);
  return b;
}

TInputLine *AddInput(TGroup *d, const TRect &r, int maxLen, const TRect &labelBounds, const char *label,
                     Word helpCtx, TValidator *validator = nullptr) {
  auto *line = new TInputLine(r, Integer(maxLen), validator);
  line->HelpCtx = helpCtx;
  d->Insert(line);
  d->Insert(new TLabel(labelBounds, label, line));
  return line;
}

// The entries of the collection: name (15), number (5), one-line text.
class THelpList : public TListViewer {
public:
  THelpList(const TRect &r, TScrollBar *v, ThcCollection &items)
      : TListViewer(r, 1, nullptr, v), Items(items) {
    SetRange(Integer(items.Count()));
  }
  ThcCollection &Items;
  TListSearch Search;
  std::string FocusedWin;

  // Each row is the name cut or padded to 15 characters, a separator, the number right-aligned to
  // 5 (42 becomes "   42"), another separator and the one-line text, all clipped to maxLen.
  std::string GetText(Integer item, Integer maxLen) override {
    if (item < 0 || size_t(item) >= Items.Count()) return std::string();
    const ThcItem &e = Items.At(size_t(item));
    std::string name = e.hcConstant.substr(0, 15);
    name.resize(15, ' ');
    std::string number = std::to_string(e.HelpCtx);
    number.insert(0, number.size() < 5 ? 5 - number.size() : 0, ' ');
    std::string s = name + " \xB3 " + number + " \xB3 " + e.HelpText;
    return s.substr(0, size_t(std::max<Integer>(maxLen, 0)));
  }
  // The memo gets a pointer to FocusedWin, so the text lives in this member rather than in a
  // temporary; it is empty when no entry is focused.
  void FocusItem(Integer item) override {
    TListViewer::FocusItem(item);
    FocusedWin.clear();
    if (item >= 0 && size_t(item) < Items.Count()) FocusedWin = Items.At(size_t(item)).HelpWin;
    if (Owner) Message(Owner, evBroadcast, cmHelpWinChanged, &FocusedWin);
  }
  // The range is reset first because the count may have changed. Focus goes to the entry with that
  // number; if it is absent, the old row is kept, clamped to the new last row. Example: deleting
  // row 4 of 5 leaves Range 4, so row min(4, 3) = 3 is focused.
  void Refocus(Word helpCtx) {
    SetRange(Integer(Items.Count()));
    long i = Items.IndexOf(helpCtx);
    if (Range > 0) FocusItemNum(Integer(i >= 0 ? i : std::min<long>(Focused, Range - 1)));
    DrawView();
  }
  Word FocusedCtx() const {
    return Focused >= 0 && size_t(Focused) < Items.Count() ? Items.At(size_t(Focused)).HelpCtx : 0;
  }

  // The dialog opens with a free number proposed. If the user picks a taken number, Insert refuses
  // it and the list is not refocused.
  static void DoNew(TListViewer *v) {
    auto *self = static_cast<THelpList *>(v);
    ThcItem item;
    item.HelpCtx = self->Items.FindFreeHelpCtx();
    THelpItemRec rec;
    rec.Set(item);
    if (RunHelpItemDialog(rec) != cmOK) return;
    ThcItem made = rec.Get();
    if (self->Items.Insert(made)) self->Refocus(made.HelpCtx);
  }
  static void DoDelete(TListViewer *v) {
    auto *self = static_cast<THelpList *>(v);
    if (self->Focused < 0 || size_t(self->Focused) >= self->Items.Count()) return;
    Word number = self->FocusedCtx();
    // hcNoContext stays: every design carries it.
    if (number == hcNoContext) return;
    if (AskYesNo("Do you want to delete the selected helptext?", 0) != cmYesAnswer) return;
    self->Items.Free(number);
    self->Refocus(0xFFFF);
  }
  static void DoEdit(TListViewer *v) {
    auto *self = static_cast<THelpList *>(v);
    if (self->Focused < 0 || size_t(self->Focused) >= self->Items.Count()) return;
    // A copy, not a reference, so it stays valid while Renumber and ReplaceHelpText rearrange the
    // collection.
    const ThcItem old = self->Items.At(size_t(self->Focused));
    THelpItemRec rec;
    rec.Set(old);
    if (RunHelpItemDialog(rec) != cmOK) return;
    ThcItem edited = rec.Get();
    Word number = old.HelpCtx;
    // A number already taken is refused and the entry keeps its old one.
    if (edited.HelpCtx != old.HelpCtx && self->Items.Renumber(old.HelpCtx, edited.HelpCtx))
      number = edited.HelpCtx;
    // Entry 0 keeps its name and one-line text; only its window text can change. For other
    // entries, ReplaceHelpText's result is the number that Refocus seeks.
    if (number != hcNoContext)
      number = self->Items.ReplaceHelpText(number, edited.hcConstant, edited.HelpText, edited.HelpWin);
    else
      self->Items.ReplaceHelpWin(number, edited.HelpWin);
    self->Refocus(number);
  }

  void HandleEvent(TEvent &event) override {
    if (HandleEditListEvent(this, Search, event, Integer(Items.Count()), true, DoNew, DoDelete, DoEdit))
      return;
    TListViewer::HandleEvent(event);
  }
  // Choosing an entry in the list opens it for editing, just as Edit does.
  void SelectItem(Integer) override { DoEdit(this); }
};

class THelptextsDialog : public TDialog {
public:
  using TDialog::TDialog;
  THelpList *List = nullptr;
  void HandleEvent(TEvent &event) override {
    // The three button commands go straight to the list, so New, Edit and Del act on its entries
    // whichever view holds the focus.
    if (event.What == evCommand && List &&
        (event.Command == cmBInsertItem || event.Command == cmBEditItem || event.Command == cmBDeleteItem)) {
      List->HandleEvent(event);
      return;
    }
    TDialog::HandleEvent(event);
    // Compile is handled after TDialog's own handling and then cleared, so the dialog stays open.
    if (event.What == evCommand && event.Command == cmCompileHelp) {
      CompileDesignHelp();
      ClearEvent(event);
    }
  }
};

// Uses the name found on disk when there is one and upper-cases it, so two spellings of the same
// file compare equal.
std::string UpperPath(const std::string &path) {
  std::string found = FindFileNoCase(path);
  return UpStr(found.empty() ? path : found);
}
} // namespace

// The record is cleared first, so bytes past each length are zero. The texts are cut to 30, 70 and
// 3000 characters, the sizes of the dialog's fields.
void THelpItemRec::Set(const ThcItem &item) {
  *this = THelpItemRec();
  NameLen = Byte(std::min<size_t>(item.hcConstant.size(), 30));
  std::memcpy(Name, item.hcConstant.data(), NameLen);
  Value = item.HelpCtx;
  TextLen = Byte(std::min<size_t>(item.HelpText.size(), 70));
  std::memcpy(Text, item.HelpText.data(), TextLen);
  WinLen = Word(std::min<size_t>(item.HelpWin.size(), 3000));
  std::memcpy(Win, item.HelpWin.data(), WinLen);
}

ThcItem THelpItemRec::Get() const {
  ThcItem item;
  item.hcConstant.assign(Name, std::min<size_t>(NameLen, 30));
  // The validator transfers a 32-bit value; only its low 16 bits are the number.
  item.HelpCtx = Word(Value & 0xFFFF);
  item.HelpText.assign(Text, std::min<size_t>(TextLen, 70));
  item.HelpWin.assign(Win, std::min<size_t>(WinLen, 3000));
  return item;
}

Word RunHelpItemDialog(THelpItemRec &rec) {
  auto *d = new TDialog(Centred(53, 20), "HelpItem");
  d->HelpCtx = 2102;
  // The data-carrying controls are inserted in the order of the record's fields (name, value,
  // text, memo), because the dialog's data transfer walks its views in insertion order.
  AddInput(d, TRect(14, 2, 46, 3), 30, TRect(1, 2, 12, 3), "hcCo~n~stant", 2089);
  TInputLine *value =
      AddInput(d, TRect(14, 3, 21, 4), 5, TRect(1, 3, 7, 4), "~V~alue", 2101, new THelpValueValidator);
  // With ofValidate the value line is checked before the focus can leave it.
  value->Options |= ofValidate;
  AddInput(d, TRect(14, 4, 49, 5), 70, TRect(1, 4, 10, 5), "~H~elptext", 2072);
  auto *h = new TScrollBar(TRect(2, 15, 50, 16));
  d->Insert(h);
  auto *v = new TScrollBar(TRect(50, 6, 51, 15));
  d->Insert(v);
  auto *memo = new THelpWinMemo(TRect(2, 6, 50, 15), h, v);
  memo->HelpCtx = 2073;
  d->Insert(memo);
  d->Insert(new TLabel(TRect(1, 5, 16, 6), "Help~W~indowtext", memo));
  AddButton(d, TRect(2, 17, 12, 19), "O~K~", cmOK, bfDefault, 1991);
  AddButton(d, TRect(15, 17, 25, 19), "Cancel", cmCancel, bfNormal, 1992);
  AddButton(d, TRect(27, 17, 37, 19), "Help", cmHelp, bfNormal, 0);
  d->SelectNext(false);
  return CheckExecDialog(d, &rec, sizeof rec);
}

void RunHelptextsDialog() {
  if (!HelpCtxs || !Desktop) return;
  auto *d = new THelptextsDialog(TRect(1, 1, 78, 23), "Helptexts");
  d->HelpCtx = 2104;
  auto *bar = new TScrollBar(TRect(63, 3, 64, 12));
  d->Insert(bar);
  auto *list = new THelpList(TRect(2, 3, 63, 12), bar, *HelpCtxs);
  list->HelpCtx = 2123;
  d->List = list;
  d->Insert(list);
  d->Insert(new TLabel(TRect(1, 2, 11, 3), "~H~elpitems", list));
  AddButton(d, TRect(65, 3, 75, 5), "~N~ew", cmBInsertItem, bfNormal, 0);
  AddButton(d, TRect(65, 6, 75, 8), "~E~dit", cmBEditItem, bfNormal, 0);
  AddButton(d, TRect(65, 9, 75, 11), "~D~el", cmBDeleteItem, bfNormal, 0);
  AddButton(d, TRect(65, 14, 76, 16), "Com~p~ile", cmCompileHelp, bfNormal, 2161);
  AddButton(d, TRect(3, 19, 13, 21), "~C~lose", cmOK, bfDefault, 0xFF27);
  AddButton(d, TRect(16, 19, 26, 21), "Cancel", cmCancel, bfNormal, 1992);
  AddButton(d, TRect(29, 19, 39, 21), "Help", cmHelp, bfNormal, 0);
  auto *h = new TScrollBar(TRect(17, 17, 63, 18));
  d->Insert(h);
  auto *v = new TScrollBar(TRect(63, 13, 64, 17));
  d->Insert(v);
  auto *memo = new THelpWinMemo(TRect(17, 13, 63, 17), h, v);
  d->Insert(memo);
  d->Insert(new TLabel(TRect(1, 13, 16, 14), "Help~W~indowtext", memo));
  d->SelectNext(false);
  // Focusing row 0 broadcasts its window text, so the memo, inserted earlier, starts out filled.
  list->FocusItem(0);
  TView::EnableCommands({cmEditItem, cmDeleteItem, cmInsertItem});
  ExecDialog(d, nullptr);
  TView::DisableCommands({cmEditItem, cmDeleteItem, cmInsertItem});
}

bool CompileDesignHelp() {
  if (!HelpCtxs) return false;
  if (Project.HelpFile.empty()) {
    ShowError("Enter a help file name in the application options first.", 0);
    return false;
  }
  // The help source sits in the project directory under the name set in the application options.
  std::string source = Project.Directory + Project.HelpFile;
  if (!Project.FileName.empty()) {
    std::string own = UpperPath(Project.FileName);
    // The source, its .PAS unit and its .HLP file are each compared with the design's own file;
    // for example, HelpFile "APP.HLP" in a project saved as APP.PAS would produce APP.PAS and is
    // refused.
    for (const std::string &out : {source, ForceExt(source, ".PAS"), ForceExt(source, ".HLP")})
      if (UpperPath(out) == own) {
        ShowError("The help file " + out + " would replace the application's unit " + Project.FileName + ".",
                  0);
        return false;
      }
  }
  THelpCompileResult result = CompileHelp(source, *HelpCtxs);
  // Success means the help compiler reported no errors; a failed write of the source also counts
  // as one error.
  return result.Errors == 0;
}
