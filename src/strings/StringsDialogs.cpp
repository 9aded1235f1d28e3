/*
 * Dialogs for editing the string resource list of the design and the strings of one pair. "String
 * resource files" works on a copy of StringResFiles and copies it back only on OK after a change.
 * Its Edit reads the pair, runs "Strings" over the entries, and writes both files after OK with
 * changes. The list in "Strings" rebuilds its lines from TResourceStrings after each New, Edit,
 * Del or Load. It also remembers the last value saved, which SuggestedValue builds on. One entry
 * is edited in "Resource string", whose Valid copies the result out before the dialog is gone.
 */
#include "strings/StringsDialogs.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "application/Project.h"
#include "kit/bxFileDialog.h"
#include "support/DialogRoutines.h"
#include "support/EditListBox.h"
#include "support/FileUtil.h"
#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Commands.h"
#include "tv/Dialog.h"
#include "tv/Label.h"
#include "tv/ScrollBar.h"
#include "tv/Validator.h"

// Empty unless set, in which case the two file dialogs are used.
std::function<bool(TStrResFilePair &pair)> SelectStringPairProc;

namespace {
// "Select string resource file" (*.TVR), then, with that file's directory
// current for the time of the second box, "Select identifier file" (*.INC)
// offering the resource's name with ".INC".
bool SelectStringPairByFileDialogs(TStrResFilePair &pair) {
  std::string resource;
  if (RunFileDialog("*.TVR", "Select string resource file", "~N~ame", fdOKButton | fdHelpButton, 0,
                    resource) == cmCancel ||
      resource.empty())
    return false;
  std::string dir, name, ext;
  SplitPath(resource, dir, name, ext);
  std::string identifier = name + ".INC";
  // getcwd with a null buffer allocates the name, freed at the end; it can be null, in which case
  // no return is tried.
  char *old = ::getcwd(nullptr, 0);
  // The directory is changed back later only when this change succeeded.
  bool moved = !dir.empty() && ::chdir(dir.c_str()) == 0;
  Word answer =
      RunFileDialog("*.INC", "Select identifier file", "~N~ame", fdOKButton | fdHelpButton, 0, identifier);
  // A directory that went away meanwhile leaves the current one as it is;
  // the chosen paths are whole ones either way.
  bool back = !moved || !old || ::chdir(old) == 0;
  (void)back;
  std::free(old);
  // Cancelling the second box drops the resource file chosen in the first one too.
  if (answer == cmCancel || identifier.empty()) return false;
  // The caller's pair is set only when both files were chosen.
  pair = {resource, identifier};
  return true;
}

bool SelectStringPair(TStrResFilePair &pair) {
  return SelectStringPairProc ? SelectStringPairProc(pair) : SelectStringPairByFileDialogs(pair);
}

// Help contexts of the designer's own help file.
constexpr Word hcStringsDialog = 2139, hcStringsList = 2140, hcStringsNew = 2141, hcStringsEdit = 2142,
               hcStringsDel = 2143, hcStringsLoad = 2024;
constexpr Word hcFilesDialog = 2134, hcFilesList = 2135, hcFilesNew = 2136, hcFilesEdit = 2137,
               hcFilesDel = 2138;
constexpr Word hcEntryDialog = 2144, hcEntryConstant = 2145, hcEntryValue = 2146, hcEntryString = 2147;
// Commands sent by the New, Edit and Del buttons of both list dialogs.
constexpr Word cmBEditItem = 243, cmBDeleteItem = 244, cmBInsertItem = 245;

// A string number: digits only, 0 to 65535; checked when the field is left.
class TValueValidator : public TValidator {
public:
  // Blanks are trimmed first, so " 42 " passes; "65536" has only digits but is above 0xFFFF; an
  // empty field fails.
  bool IsValid(const std::string &s) override {
    std::string t = Trim(s);
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    return StrToUInt(t) <= 0xFFFF;
  }
  void Error() override { ShowError("Value must be a number from 0 to 65535.", hcEntryValue); }
};

class TResourceStringDialog : public TDialog {
public:
  TResourceStringDialog(const TResourceStrings &entries, Integer index)
      : TDialog(TRect(0, 0, 60, 12), "Resource string"), Entries(entries), Index(index) {
    Options |= ofCentered;
    HelpCtx = hcEntryDialog;
    Constant = new TFilterInputLine(TRect(13, 2, 57, 3), 40, "");
    Constant->HelpCtx = hcEntryConstant;
    Insert(Constant);
    Insert(new TLabel(TRect(2, 2, 12, 3), "~C~onstant", Constant));
    // Only digits can be typed, at most 5 of them; ofValidate runs TValueValidator when the field
    // is left.
    Value = new TFilterInputLine(TRect(13, 4, 20, 5), 5, "0123456789");
    Value->Validator = new TValueValidator;
    Value->Options |= ofValidate;
    Value->HelpCtx = hcEntryValue;
    Insert(Value);
    Insert(new TLabel(TRect(2, 4, 12, 5), "~V~alue", Value));
    Text = new TFilterInputLine(TRect(13, 6, 57, 7), 255, "");
    Text->HelpCtx = hcEntryString;
    Insert(Text);
    Insert(new TLabel(TRect(2, 6, 12, 7), "~S~tring", Text));
    Insert(new TButton(TRect(13, 9, 23, 11), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(25, 9, 35, 11), "Cancel", cmCancel, bfNormal));
    Insert(new TButton(TRect(37, 9, 47, 11), "Help", cmHelp, bfNormal));
    SelectNext(false);
  }

  // OK keeps the dialog open until the entry can stand in the list.
  bool Valid(Word command) override {
    // Cancel and cmValid skip the entry checks, so the dialog can always be cancelled.
    if (command == cmCancel || command == cmValid) return TDialog::Valid(command);
    if (!TDialog::Valid(command)) return false;
    if (command != cmOK) return true;
    if (!IsResourceConstant(Trim(Constant->Data))) {
      ShowError("The constant must be a Pascal identifier.", hcEntryConstant);
      Constant->Select();
      return false;
    }
    // Already checked by the validator, so the number fits a Word.
    Word value = Word(StrToUInt(Trim(Value->Data)));
    Integer other = Entries.IndexOf(value);
    // The entry's own position is allowed, so an edit may keep its number: editing index 3 with
    // value 7 passes when IndexOf(7) is 3.
    if (other >= 0 && other != Index) {
      ShowError("Value " + UIntToStr(value) + " belongs to " + Entries.At(other).Constant + " already.",
                hcEntryValue);
      Value->Select();
      return false;
    }
    // Only an empty text is refused; a text of blanks is kept as typed.
    if (Text->Data.empty()) {
      ShowError("String cannot be empty.", hcEntryString);
      Text->Select();
      return false;
    }
    // Taken here: the dialog is gone when ExecDialog returns.
    if (Out) *Out = {Trim(Constant->Data), value, Text->Data};
    return true;
  }

  // Set by EditResourceString to its local result before the dialog runs.
  TResourceString *Out = nullptr;
  // A reference, so the entries must outlive the dialog.
  const TResourceStrings &Entries;
  Integer Index;
  TFilterInputLine *Constant, *Value, *Text;
};

// The entries' list lines, rebuilt after every change.
class TStringsList : public TEditListBox {
public:
  // LastValue starts at the largest value, so with values 1 to 5 the first New suggests 6.
  TStringsList(const TRect &bounds, TScrollBar *bar, TResourceStrings &entries, bool &changed)
      : TEditListBox(bounds, 1, bar), Entries(entries), Changed(changed), LastValue(entries.LargestValue()) {
    Refresh();
  }

  // NewList gets a pointer to Lines, so the vector is kept as a member and refilled in place. A
  // focus out of range is ignored.
  void Refresh(Integer focus = -1) {
    Lines.clear();
    for (const TResourceString &e : Entries.Entries())
      Lines.push_back(TResourceStrings::ListLine(e));
    NewList(&Lines);
    if (focus >= 0 && focus < Integer(Lines.size())) FocusItem(focus);
  }

  void NewItem() override {
    // Focus goes to the entry just saved, at its sorted position.
    if (EditResourceString(Entries, -1, LastValue)) Changed = true, Refresh(Entries.IndexOf(LastValue));
  }
  void EditItem() override {
    // Focused can be out of range when the list is empty.
    if (Focused < 0 || Focused >= Entries.Count()) return;
    if (EditResourceString(Entries, Focused, LastValue)) Changed = true, Refresh(Entries.IndexOf(LastValue));
  }
  void DeleteItem() override {
    if (Focused < 0 || Focused >= Entries.Count()) return;
    if (AskYesNo("Delete this item?", 0) != cmYes) return;
    Entries.AtDelete(Focused);
    Changed = true;
    // Focus moves to the line above the deleted one, or stays at 0.
    Refresh(Focused > 0 ? Focused - 1 : 0);
  }
  void Load() {
    TStrResFilePair pair;
    if (!SelectStringPair(pair)) return;
    // Changed is set once a pair was chosen, whether or not the merge altered anything.
    MergeResourceStrings(pair, Entries);
    Changed = true;
    Refresh(Focused);
  }

  TResourceStrings &Entries;
  bool &Changed;
  Word LastValue;
  std::vector<std::string> Lines;
};

class TStringsDialog : public TDialog {
public:
  TStringsDialog(TResourceStrings &entries, bool &changed) : TDialog(TRect(0, 0, 76, 19), "Strings") {
    Options |= ofCentered;
    HelpCtx = hcStringsDialog;
    auto *bar = new TScrollBar(TRect(61, 3, 62, 17));
    Insert(bar);
    List = new TStringsList(TRect(2, 3, 61, 17), bar, entries, changed);
    List->HelpCtx = hcStringsList;
    Insert(List);
    Insert(new TLabel(TRect(2, 2, 20, 3), "~S~trings", List));
    // Buttons stand in a column at columns 63 to 74, each two rows high.
    auto button = [this](Integer y, const char *title, Word command, Byte flags, Word helpCtx) {
      auto *b = new TButton(TRect(63, y, 74, Integer(y + 2)), title, command, flags);
      b->HelpCtx = helpCtx;
      Insert(b);
    };
    button(3, "~N~ew", cmBInsertItem, bfNormal, hcStringsNew);
    button(5, "~E~dit", cmBEditItem, bfNormal, hcStringsEdit);
    button(7, "~D~el", cmBDeleteItem, bfNormal, hcStringsDel);
    button(9, "~L~oad", cmLoadStrings, bfNormal, hcStringsLoad);
    button(11, "O~K~", cmOK, bfDefault, 0);
    button(13, "Cancel", cmCancel, bfNormal, 0);
    button(15, "Help", cmHelp, bfNormal, 0);
    List->Select();
  }

  void HandleEvent(TEvent &event) override {
    TDialog::HandleEvent(event);
    // The base handler runs first; Load is handled here, and the event is cleared so no other view
    // takes it.
    if (event.What == evCommand && event.Command == cmLoadStrings) {
      List->Load();
      ClearEvent(event);
    }
  }

  TStringsList *List;
};
// The pairs by resource path; Edit edits the pair's strings at once.
class TPairList : public TEditListBox {
public:
  TPairList(const TRect &bounds, TScrollBar *bar, TStringResFileList &pairs, bool &changed)
      : TEditListBox(bounds, 1, bar), Pairs(pairs), Changed(changed) {
    Refresh();
  }

  void Refresh(Integer focus = -1) {
    Lines.clear();
    for (const TStrResFilePair &p : Pairs.Pairs())
      Lines.push_back(p.ResourceFile);
    NewList(&Lines);
    if (focus >= 0 && focus < Integer(Lines.size())) FocusItem(focus);
  }

  void NewItem() override {
    TStrResFilePair pair;
    if (!SelectStringPair(pair)) return;
    // A pair whose resource file is listed already is refused.
    if (!Pairs.Insert(pair)) {
      ShowError(pair.ResourceFile + " is in the list already.", 0);
      return;
    }
    Changed = true;
    Refresh(Pairs.IndexOf(pair.ResourceFile));
  }
  void EditItem() override {
    // Changed is not set: EditStringPair writes the pair's files itself, and the list stays the
    // same.
    if (Focused >= 0 && Focused < Pairs.Count()) EditStringPair(Pairs.At(Focused));
  }
  void DeleteItem() override {
    if (Focused < 0 || Focused >= Pairs.Count()) return;
    if (AskYesNo("Remove the selected item?", 0) != cmYes) return;
    Pairs.AtDelete(Focused);
    Changed = true;
    Refresh(Focused > 0 ? Focused - 1 : 0);
  }

  TStringResFileList &Pairs;
  bool &Changed;
  std::vector<std::string> Lines;
};

class TPairsDialog : public TDialog {
public:
  TPairsDialog(TStringResFileList &pairs, bool &changed)
      : TDialog(TRect(0, 0, 76, 17), "String resource files") {
    Options |= ofCentered;
    HelpCtx = hcFilesDialog;
    auto *bar = new TScrollBar(TRect(61, 2, 62, 15));
    Insert(bar);
    List = new TPairList(TRect(2, 2, 61, 15), bar, pairs, changed);
    List->HelpCtx = hcFilesList;
    Insert(List);
    auto button = [this](Integer y, const char *title, Word command, Byte flags, Word helpCtx) {
      auto *b = new TButton(TRect(63, y, 74, Integer(y + 2)), title, command, flags);
      b->HelpCtx = helpCtx;
      Insert(b);
    };
    button(2, "~N~ew", cmBInsertItem, bfNormal, hcFilesNew);
    button(4, "~E~dit", cmBEditItem, bfNormal, hcFilesEdit);
    button(6, "~D~el", cmBDeleteItem, bfNormal, hcFilesDel);
    button(9, "O~K~", cmOK, bfDefault, 0);
    button(11, "Cancel", cmCancel, bfNormal, 0);
    button(13, "Help", cmHelp, bfNormal, 0);
    List->Select();
  }
  TPairList *List;
};
} // namespace

Word EditStringResourceFiles() {
  // Works on a copy; Cancel or no change leaves StringResFiles as it was.
  TStringResFileList pairs;
  for (const TStrResFilePair &p : StringResFiles.Pairs())
    pairs.Insert(p);
  bool changed = false;
  Word result = ExecDialog(new TPairsDialog(pairs, changed), nullptr);
  if (result == cmOK && changed) {
    // The design's list is replaced whole, and only on OK after a change.
    StringResFiles.Clear();
    for (const TStrResFilePair &p : pairs.Pairs())
      StringResFiles.Insert(p);
    MarkStringResourcesChanged();
  }
  return result;
}

bool EditResourceString(TResourceStrings &entries, Integer index, Word &lastValue) {
  auto *d = new TResourceStringDialog(entries, index);
  if (index >= 0) {
    const TResourceString &e = entries.At(index);
    d->Constant->Data = e.Constant;
    d->Value->Data = UIntToStr(e.Value);
    // The placeholder shows as an empty field, so OK needs a real text.
    d->Text->Data = e.Text == EmptyResourceText ? "" : e.Text;
  } else {
    // A new entry's value field is preset from SuggestedValue.
    d->Value->Data = UIntToStr(entries.SuggestedValue(lastValue));
  }
  TResourceString result;
  d->Out = &result;
  if (ExecDialog(d, nullptr) != cmOK) return false;
  // Remove, then insert, so a changed value moves the entry to its sorted place. Insert cannot
  // refuse it, because Valid turned away values held by other entries.
  if (index >= 0) entries.AtDelete(index);
  entries.Insert(result);
  // The next New suggests a number after this one.
  lastValue = result.Value;
  return true;
}

Word RunStringsDialog(TResourceStrings &entries, bool &changed) {
  return ExecDialog(new TStringsDialog(entries, changed), nullptr);
}

bool EditStringPair(const TStrResFilePair &pair) {
  TResourceStrings entries;
  TIdentifierFile ident;
  // ident is kept so that the identifier file is written back as the same kind, unit or include
  // file.
  ReadResourceStrings(pair, entries, ident);
  bool changed = false;
  // Nothing is written after Cancel or when nothing changed.
  if (RunStringsDialog(entries, changed) != cmOK || !changed) return false;
  return WriteResourceStrings(pair, entries, ident);
}
