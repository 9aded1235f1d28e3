/*
 * Property dialogs for designed views: input lines, list viewers, memos, edit lines, cluster
 * items, string lists, validators and subview code. Each Run function builds a TCheckedDialog,
 * fills its controls from a data struct, runs it modally through Run and copies the values back
 * only when it closes with cmOK. A CheckOK hook can refuse OK so the dialog stays open with what
 * was typed. Some edits land in the caller's data before the outer dialog closes: the validator
 * editor opened from the Validator field, the Code button's subview code dialog, and the strings
 * dialog's item changes.
 */
#include "dialogs/ViewPropertyDialogs.h"

#include <algorithm>
#include <functional>

#include "dialogs/DesignView.h"
#include "dialogs/ValidatorCode.h"
#include "help/HelpContexts.h"
#include "kit/SpinButton.h"
#include "support/DialogRoutines.h"
#include "support/FilterInputLine.h"
#include "support/RealValidator.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Desktop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Keys.h"
#include "tv/Label.h"
#include "tv/ListViewer.h"
#include "tv/PictureValidator.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

namespace {
// Centered dialog with a help context. CheckOK is consulted only for cmOK, so other closing
// commands go straight to TDialog::Valid.
class TCheckedDialog : public TDialog {
public:
  TCheckedDialog(const TRect &r, const std::string &title, Word helpCtx) : TDialog(r, title) {
    HelpCtx = helpCtx;
    Options |= ofCentered;
  }
  // An empty function means no check; a false result keeps the dialog open.
  std::function<bool()> CheckOK;
  // The code the "~C~ode" button edits, if the dialog has one.
  TSubviewCode *Code = nullptr;
  bool Valid(Word command) override {
    if (command == cmOK && CheckOK && !CheckOK()) return false;
    return TDialog::Valid(command);
  }
  void HandleEvent(TEvent &event) override {
    TDialog::HandleEvent(event);
    // The base handler runs first; the command is cleared before the nested dialog opens so no
    // other view acts on it. Without Code set, the command is left alone.
    if (event.What == evCommand && event.Command == cmSubviewCode && Code) {
      ClearEvent(event);
      RunSubviewCodeDialog(*Code);
    }
  }
  // Shared by every dialog built on this class, including the strings dialog's Code button.
  static constexpr Word cmSubviewCode = 2105;
};

// The Validator field: a one-line pick list that opens the chosen kind's
// editor on Ctrl+F8.
class TValidatorPick : public TSpinButton {
public:
  using TSpinButton::TSpinButton;
  // Set by the owning dialog; when empty, Ctrl+F8 falls through to the spin button.
  std::function<void()> OnEdit;
  void HandleEvent(TEvent &event) override {
    // Ctrl+F8 arrives as cmEditItem (240) from the status line.
    const bool edit = (event.What == evKeyDown && event.KeyCode == kbCtrlF8) ||
                      (event.What == evCommand && event.Command == 240);
    // Clearing the event keeps the spin button from also reacting to it.
    if (edit && OnEdit) {
      ClearEvent(event);
      OnEdit();
      return;
    }
    TSpinButton::HandleEvent(event);
  }
};

// With an allowed set, the line is a filter input line. The label runs from column 2 to one column
// before the line, on the same row.
TInputLine *AddLine(TDialog *d, const TRect &r, Integer maxLen, const std::string &label, Word helpCtx,
                    const std::string &allowed = "") {
  TInputLine *line = allowed.empty() ? new TInputLine(r, maxLen) : new TFilterInputLine(r, maxLen, allowed);
  line->HelpCtx = helpCtx;
  d->Insert(line);
  if (!label.empty()) d->Insert(new TLabel(TRect(2, r.A.Y, r.A.X - 1, r.A.Y + 1), label, line));
  return line;
}

// Same label layout as AddLine: column 2 up to one before the boxes, on their first row.
TCheckBoxes *AddBoxes(TDialog *d, const TRect &r, TSItem *items, const std::string &label, Word helpCtx) {
  auto *boxes = new TCheckBoxes(r, items);
  boxes->HelpCtx = helpCtx;
  d->Insert(boxes);
  d->Insert(new TLabel(TRect(2, r.A.Y, r.A.X - 1, r.A.Y + 1), label, boxes));
  return boxes;
}

// Does nothing without code; otherwise records code in the dialog, which is what its cmSubviewCode
// handler opens.
void AddCodeButton(TCheckedDialog *d, Integer row, Integer x, TSubviewCode *code) {
  if (!code) return;
  d->Code = code;
  auto *button =
      new TButton(TRect(x, row, x + 10, row + 2), "~C~ode", TCheckedDialog::cmSubviewCode, bfNormal);
  button->HelpCtx = 2028;
  d->Insert(button);
}

// OK, Cancel and Help, each ten columns wide and two rows high, at columns 5, 18 and 31.
void AddButtons(TDialog *d, Integer row, const char *ok = "O~K~") {
  auto *okButton = new TButton(TRect(5, row, 15, row + 2), ok, cmOK, bfDefault);
  okButton->HelpCtx = 1991;
  d->Insert(okButton);
  auto *cancel = new TButton(TRect(18, row, 28, row + 2), "Cancel", cmCancel, bfNormal);
  cancel->HelpCtx = 1992;
  d->Insert(cancel);
  d->Insert(new TButton(TRect(31, row, 41, row + 2), "Help", cmHelp, bfGrabFocus));
}

struct THelpLines {
  TInputLine *Constant, *Text, *Win;
};

// Three lines at rows row, row+2 and row+4, columns 19 to 49, holding at most 30, 70 and 3000
// characters.
THelpLines AddHelpLines(TDialog *d, Integer row, const THelpFields &help,
                        const char *constant = "hcConst~a~nt", const char *text = "~H~elptext",
                        const char *win = "Help~W~indowtext") {
  THelpLines lines;
  lines.Constant = AddLine(d, TRect(19, row, 49, row + 1), 30, constant, 2089);
  lines.Text = AddLine(d, TRect(19, row + 2, 49, row + 3), 70, text, 2072);
  lines.Win = AddLine(d, TRect(19, row + 4, 49, row + 5), 3000, win, 2073);
  lines.Constant->Data = help.hcConstant;
  lines.Text->Data = help.HelpText;
  lines.Win->Data = help.HelpWin;
  return lines;
}

// The reverse of AddHelpLines; callers use it only after OK.
void TakeHelpLines(const THelpLines &lines, THelpFields &help) {
  help.hcConstant = lines.Constant->Data;
  help.HelpText = lines.Text->Data;
  help.HelpWin = lines.Win->Data;
}

// Without a desktop, the result is cmCancel, so every caller treats it as a cancel.
// DesignerDialogLevel is raised only while the dialog runs modally.
Word Run(TDialog *d) {
  if (!Desktop) return cmCancel;
  d->SelectNext(false);
  ++DesignerDialogLevel;
  Word result = Desktop->ExecView(d);
  --DesignerDialogLevel;
  return result;
}

// Allowed characters of integer bounds: the minus sign and the digits.
const char *const Digits = "-0123456789";
} // namespace

// --- validator editors ------------------------------------------------------------

bool RunValidatorEditor(unsigned char kind, THeldValidator &held) {
  // A held validator of the same kind is copied, so its settings show; otherwise the kind's
  // defaults are used. Example: the held one is a range and kind is vnFilter, so a default filter
  // starts. vnNone gives null and returns false.
  TValidator *current = held.Validator.get();
  const bool same = current && GetValidatorNum(current) == kind;
  std::unique_ptr<TValidator> start(same ? CopyValidator(current) : DefaultValidator(kind));
  if (!start) return false;
  // Indexed by kind; entry 0 is never reached because kind vnNone has already returned.
  static const char *const titles[] = {"", "Filter validator", "Range validator", "Real validator",
                                       "Picture validator"};
  static const Word helpCtxs[] = {0, 2183, 2031, 2153, 2152};
  std::string first, min, max, message = held.Message;
  Word boxes = 0;
  switch (kind) {
  case vnFilter:
    first = ValidCharsText(static_cast<TFilterValidator *>(start.get())->ValidChars);
    break;
  case vnRange: {
    auto *r = static_cast<TRangeValidator *>(start.get());
    min = std::to_string(r->Min);
    max = std::to_string(r->Max);
    // Bit 0 is Transfer for range and real; for picture, bit 0 is Autofill and bit 1 is OnAppend.
    boxes = (r->Options & voTransfer) ? 1 : 0;
    break;
  }
  case vnReal: {
    auto *r = static_cast<TRealValidator *>(start.get());
    // Trim drops the blank RealShortText puts before a positive value: 15 gives " 1.5E+01" and
    // shows "1.5E+01".
    min = Trim(RealShortText(r->Min));
    max = Trim(RealShortText(r->Max));
    boxes = (r->Options & voTransfer) ? 1 : 0;
    break;
  }
  case vnPicture: {
    auto *p = static_cast<TPXPictureValidator *>(start.get());
    first = p->Pic;
    boxes = Word(((p->Options & voFill) ? 1 : 0) | ((p->Options & voOnAppend) ? 2 : 0));
    break;
  }
  }
  // The dialog is rebuilt on each pass, so a filter text that fails to parse reopens holding the
  // typed text and message, after the error is shown.
  for (;;) {
    TCheckedDialog d(TRect(0, 0, 53, 14), titles[kind], helpCtxs[kind]);
    TInputLine *firstLine = nullptr, *minLine = nullptr, *maxLine = nullptr;
    TCheckBoxes *options = nullptr;
    if (kind == vnFilter) {
      firstLine = AddLine(&d, TRect(15, 2, 51, 3), 255, "Valid~C~hars", 2184);
    } else if (kind == vnPicture) {
      firstLine = AddLine(&d, TRect(15, 2, 51, 3), 255, "~P~icture", 2186);
      options = AddBoxes(&d, TRect(15, 4, 35, 6), NewSItem("Auto~f~ill", NewSItem("On~A~ppend", nullptr)),
                         "~O~ptions", 2194);
    } else {
      const bool real = kind == vnReal;
      // Real bounds take 20 characters with sign, point and exponent. Integer bounds take 11,
      // enough for "-2147483648".
      minLine = AddLine(&d, TRect(15, 2, 32, 3), real ? 20 : 11, "M~i~n", real ? 2205 : 2030,
                        real ? "-+.0123456789Ee" : Digits);
      maxLine = AddLine(&d, TRect(15, 3, 32, 4), real ? 20 : 11, "M~a~x", real ? 2206 : 2029,
                        real ? "-+.0123456789Ee" : Digits);
      options = AddBoxes(&d, TRect(15, 5, 35, 6), NewSItem("~T~ransfer", nullptr), "~O~ptions", 2154);
    }
    TInputLine *messageLine = AddLine(&d, TRect(15, 8, 51, 9), 40, "~M~essage", 2065);
    AddButtons(&d, 11);
    if (firstLine) firstLine->Data = first;
    if (minLine) minLine->Data = min;
    if (maxLine) maxLine->Data = max;
    if (options) options->Value = boxes;
    messageLine->Data = message;
    const Word result = Run(&d);
    // A cancel returns false and leaves held as it was, even after earlier failed passes.
    if (result != cmOK) return false;
    if (firstLine) first = firstLine->Data;
    if (minLine) min = minLine->Data;
    if (maxLine) max = maxLine->Data;
    if (options) boxes = options->Value;
    message = Trim(messageLine->Data);
    TValidator *made = nullptr;
    switch (kind) {
    case vnFilter: {
      TFilterValidator::TCharSet set;
      std::string error = ParseValidChars(first, set);
      if (!error.empty()) {
        ShowError(error, 0);
        // Back to the top of the loop, reopening the editor.
        continue;
      }
      made = new TFilterValidator(set);
      break;
    }
    case vnRange:
      made = new TRangeValidator(StrToInt(min), StrToInt(max));
      if (boxes & 1) made->Options |= voTransfer;
      break;
    case vnReal: {
      // The bounds start at ±1.0E+38 before ParseReal reads the typed texts into them.
      double lo = -1.0E+38, hi = 1.0E+38;
      ParseReal(min, lo);
      ParseReal(max, hi);
      made = new TRealValidator(lo, hi);
      if (boxes & 1) made->Options |= voTransfer;
      break;
    }
    case vnPicture:
      // The second argument is Autofill from bit 0; OnAppend is bit 1.
      made = new TPXPictureValidator(first, (boxes & 1) != 0);
      if (boxes & 2) made->Options |= voOnAppend;
      break;
    }
    // held takes ownership of the new validator and deletes the previous one.
    held.Validator.reset(made);
    held.Edited = true;
    held.Message = message;
    return true;
  }
}

// --- input line ------------------------------------------------------------------

bool RunInputLineDialog(TInputLineData &data) {
  TCheckedDialog d(TRect(0, 0, 53, 22), "InputLine", 2199);
  // Three digits at most; CheckOK narrows it to 1..255.
  TInputLine *maxLen = AddLine(&d, TRect(19, 2, 24, 3), 3, "~M~axlen", 2200, "0123456789");
  TCheckBoxes *options = AddBoxes(
      &d, TRect(19, 4, 49, 7),
      NewSItem("~S~electable", NewSItem("~V~alidate", NewSItem("~F~ramed", nullptr))), "~O~ptions", 2238);
  auto *pick = new TValidatorPick(
      TRect(19, 8, 31, 9), std::vector<std::string>{"~N~one", "~F~ilter", "~R~ange", "R~e~al", "~P~icture"});
  pick->HelpCtx = 2187;
  d.Insert(pick);
  d.Insert(new TLabel(TRect(2, 8, 18, 9), "~V~alidator", pick));
  // Editing writes into data.Held at once, whatever button closes this dialog later. With None
  // picked, nothing opens.
  pick->OnEdit = [pick, &data]() {
    if (pick->Value != vnNone) RunValidatorEditor((unsigned char)pick->Value, data.Held);
  };
  TInputLine *history = AddLine(&d, TRect(19, 10, 49, 11), 30, "History~I~D", 2244);
  THelpLines help = AddHelpLines(&d, 12, data.Help);
  AddButtons(&d, 19);
  AddCodeButton(&d, 19, 42, &data.CodeCopy);
  maxLen->Data = data.MaxLen;
  options->Value = data.Options;
  pick->SetItem(int(data.Validator));
  history->Data = data.HistoryID;
  // Example: "0" or "300" shows the error and keeps the dialog open; "255" passes.
  d.CheckOK = [maxLen]() {
    const LongInt n = StrToInt(maxLen->Data);
    if (n >= 1 && n <= 255) return true;
    ShowError("Value not in the range 1 to 255", 0);
    return false;
  };
  const bool ok = Run(&d) == cmOK;
  if (ok) {
    data.MaxLen = maxLen->Data;
    data.Options = options->Value;
    data.Validator = pick->Value;
    data.HistoryID = Trim(history->Data);
    TakeHelpLines(help, data.Help);
  }
  return ok;
}

// --- list viewer and memo -----------------------------------------------------------

namespace {
// Shared builder. A list viewer edits Columns (1..99); a memo edits Bufsize (1..65535). Height,
// labels, help contexts and the OK title differ.
bool RunScrollingDialog(TScrollingData &data, bool memo) {
  TCheckedDialog d(TRect(0, 0, 53, memo ? 22 : 21), memo ? "Memo" : "ListViewer", 0);
  TInputLine *count = memo ? AddLine(&d, TRect(19, 2, 26, 3), 5, "~B~ufsize", 2103, "0123456789")
                           : AddLine(&d, TRect(19, 2, 24, 3), 2, "Co~l~umns", 2054, "0123456789");
  TCheckBoxes *options =
      AddBoxes(&d, TRect(19, 4, 49, 7),
               NewSItem("~S~electable", NewSItem("~H~ScrollBar", NewSItem("~V~ScrollBar", nullptr))),
               "~O~ptions", memo ? 2163 : 2055);
  THelpLines help = memo ? AddHelpLines(&d, 9, data.Help)
                         : AddHelpLines(&d, 9, data.Help, "hcC~o~nstant", "~H~elptext", "Help ~W~indow text");
  // The list viewer's OK title is padded with blanks.
  AddButtons(&d, memo ? 18 : 17, memo ? "O~K~" : " O~K~ ");
  AddCodeButton(&d, memo ? 18 : 17, 42, &data.CodeCopy);
  count->Data = data.Count;
  options->Value = data.Options;
  // Upper limit of the count: 65535 for a memo, 99 for a list viewer.
  const LongInt high = memo ? 65535 : 99;
  d.CheckOK = [count, high]() {
    const LongInt n = StrToInt(count->Data);
    if (n >= 1 && n <= high) return true;
    ShowError("Value not in the range 1 to " + std::to_string(high), 0);
    return false;
  };
  const bool ok = Run(&d) == cmOK;
  if (ok) {
    data.Count = count->Data;
    data.Options = options->Value;
    TakeHelpLines(help, data.Help);
  }
  return ok;
}
} // namespace

bool RunListViewerDialog(TScrollingData &data) { return RunScrollingDialog(data, false); }
bool RunMemoDialog(TScrollingData &data) { return RunScrollingDialog(data, true); }

// --- cluster items -------------------------------------------------------------------

bool RunItemDialog(std::string &text, std::string &helpText, std::string &helpWin) {
  // An empty Text shows an error and reopens, holding the values already copied into the
  // parameters.
  for (;;) {
    TCheckedDialog d(TRect(0, 0, 53, 17), "Item", 2122);
    TInputLine *textLine = AddLine(&d, TRect(19, 2, 51, 3), 40, "~T~ext", 2121);
    TInputLine *helpLine = AddLine(&d, TRect(19, 4, 51, 5), 70, "~H~elptext", 2072);
    TInputLine *winLine = AddLine(&d, TRect(19, 6, 51, 7), 3000, "Help~W~indowtext", 2073);
    AddButtons(&d, 14);
    textLine->Data = text;
    helpLine->Data = helpText;
    winLine->Data = helpWin;
    if (Run(&d) != cmOK) return false;
    text = textLine->Data;
    helpText = helpLine->Data;
    helpWin = winLine->Data;
    if (!text.empty()) return true;
    ShowError("You have to specify text for this item.", 0);
  }
}

namespace {
// Commands of the strings dialog's New, Edit and Del buttons.
constexpr Word cmItemNew = 2091, cmItemEdit = 2092, cmItemDel = 2093;
// The end mark after the last item, so that New can add at the end.
const std::string EndMark(1, '\x0C');

// Edits the caller's vector and help context through references, so every change takes effect at
// once, whatever button closes the dialog. Item i uses help context HelpCtx_ + i.
class TStringsDialog : public TCheckedDialog {
public:
  TStringsDialog(std::vector<std::string> &items, Word &helpCtx, size_t maxItems, TSubviewCode *code)
      : TCheckedDialog(TRect(0, 0, 47, 18), "Strings", 0), Items(items), HelpCtx_(helpCtx),
        MaxItems(maxItems) {
    Code = code;
    auto *bar = new TScrollBar(TRect(32, 2, 33, 15));
    Insert(bar);
    List = new TListBox(TRect(2, 2, 32, 15), 1, bar);
    List->HelpCtx = 2090;
    Insert(List);
    Shown = Items;
    // The list shows one more entry than Items: the end mark.
    Shown.push_back(EndMark);
    List->NewList(&Shown);
    const struct {
      const char *Title;
      Word Command, Help;
    } buttons[] = {{"O~K~", cmOK, 1991},
                   {"Cancel", cmCancel, 1992},
                   {"Help", cmHelp, 0},
                   {"~N~ew", cmItemNew, 2091},
                   {"~E~dit", cmItemEdit, 2092},
                   {"~D~el", cmItemDel, 2093},
                   {"~C~ode", code ? cmSubviewCode : Word(0), 2028}};
    Integer row = 2;
    for (const auto &b : buttons) {
      if (b.Command == 0) continue;
      auto *button = new TButton(TRect(34, row, 45, row + 2), b.Title, b.Command,
                                 b.Command == cmOK ? bfDefault : bfNormal);
      button->HelpCtx = b.Help;
      Insert(button);
      row += 2;
    }
  }

  void HandleEvent(TEvent &event) override {
    TCheckedDialog::HandleEvent(event);
    if (event.What != evCommand) return;
    // A negative focus becomes 0. at equals Items.size() when the end mark is focused: New then
    // appends, while Edit and Del ignore it.
    const size_t at = size_t(std::max<Integer>(List->Focused, 0));
    switch (event.Command) {
    case cmItemNew:
      New(at);
      break;
    case cmItemEdit:
      if (at < Items.size()) Edit(at);
      break;
    case cmItemDel:
      if (at < Items.size()) Del(at);
      break;
    default:
      return;
    }
    // After a handled command, the list is rebuilt and focus set to Focus, clamped to the end
    // mark. Example: deleting index 2 of three items gives Focus 2 and two items, so the end mark
    // at 2 is focused.
    ClearEvent(event);
    Shown = Items;
    Shown.push_back(EndMark);
    List->NewList(&Shown);
    List->FocusItem(Integer(std::min(Focus, Items.size())));
    List->DrawView();
  }

private:
  void New(size_t at) {
    // No dialog opens once the list holds MaxItems items.
    if (Items.size() >= MaxItems) {
      ShowError("Sorry, no more items can be added.", 0);
      return;
    }
    std::string text, helpText, helpWin;
    Focus = at;
    if (!RunItemDialog(text, helpText, helpWin)) return;
    Items.insert(Items.begin() + Integer(at), text);
    // The first item only replaces the text at HelpCtx_. Later inserts let InsertRangeHelpText
    // return the range's start, which may change.
    if (HelpCtxs) {
      if (Items.size() == 1)
        HelpCtxs->ReplaceRangeHelpText(HelpCtx_, helpText, helpWin);
      else
        HelpCtx_ = HelpCtxs->InsertRangeHelpText(HelpCtx_, Word(Items.size()), Word(at), helpText, helpWin);
    }
    Focus = at + 1;
  }
  void Edit(size_t at) {
    std::string text = Items[at], helpText, helpWin;
    // The item's context is the range start plus its index.
    const Word ctx = Word(HelpCtx_ + at);
    if (HelpCtxs) {
      helpText = HelpCtxs->GetHelpText(ctx);
      HelpCtxs->FindHelpWin(ctx, helpWin);
    }
    Focus = at;
    if (!RunItemDialog(text, helpText, helpWin)) return;
    Items[at] = text;
    if (HelpCtxs) HelpCtxs->ReplaceRangeHelpText(ctx, helpText, helpWin);
  }
  void Del(size_t at) {
    Items.erase(Items.begin() + Integer(at));
    Focus = at;
    if (!HelpCtxs) return;
    HelpCtxs->RemoveHelpCtx(Word(HelpCtx_ + at));
    // Removing the first of several items moves the start up by one, so the rest keep their
    // contexts. Removing the last remaining item takes a fresh context. Otherwise later items
    // shift down: start 100, four items, delete 1 removes 101, then renumbers 102→101 and 103→102.
    if (at == 0 && !Items.empty()) {
      ++HelpCtx_;
    } else if (Items.empty()) {
      HelpCtx_ = HelpCtxs->NewHelpCtx();
    } else {
      // The items after it keep their texts one number lower.
      for (size_t j = at + 1; j <= Items.size(); ++j)
        HelpCtxs->Renumber(Word(HelpCtx_ + j), Word(HelpCtx_ + j - 1));
    }
  }

  std::vector<std::string> &Items;
  Word &HelpCtx_;
  size_t MaxItems;
  // Backing store handed to NewList by pointer, so it must live as long as List.
  std::vector<std::string> Shown;
  TListBox *List = nullptr;
  // Index to focus after the next rebuild.
  size_t Focus = 0;
};
} // namespace

bool RunStringsDialog(std::vector<std::string> &items, Word &helpCtx, size_t maxItems, TSubviewCode *code) {
  TStringsDialog d(items, helpCtx, maxItems, code);
  return Run(&d) == cmOK;
}

// --- bx edit lines -------------------------------------------------------------------

bool RunEditLineDialog(TEditLineData &data) {
  // Real also counts as numeric; any variant other than Date, Real and Numeric is a plain edit
  // line.
  const bool date = data.Variant == TEditLineVariant::Date, real = data.Variant == TEditLineVariant::Real,
             numeric = data.Variant == TEditLineVariant::Numeric || real;
  std::string title = "EditLine";
  Word helpCtx = 2201;
  if (date) title = "DateLine", helpCtx = 2231;
  // Only the Numeric variant takes its title from the caller.
  if (data.Variant == TEditLineVariant::Numeric) title = data.Title, helpCtx = 2156;
  if (real) title = "bxRealEdit", helpCtx = 2225;
  // Numeric dialogs are wider and one row shorter.
  TCheckedDialog d(TRect(0, 0, numeric ? 66 : 53, numeric ? 22 : 23), title, helpCtx);
  TInputLine *mask = date ? AddLine(&d, TRect(19, 1, 49, 2), 80, "Date~P~ic", 2232)
                          : AddLine(&d, TRect(19, 1, 49, 2), 255, "~M~ask", 2216);
  TCheckBoxes *flags = AddBoxes(
      &d, TRect(19, 2, 49, 5),
      NewSItem("Re~q~uired",
               NewSItem("~R~ight justify",
                        NewSItem("~L~eft justify",
                                 NewSItem("Trim", NewSItem("Hide", NewSItem("Defaults", nullptr)))))),
      "Edit~f~lags", real ? 2263 : 2210);
  TInputLine *tool = AddLine(&d, TRect(19, 5, 49, 6), 30, "~T~VToolID", 2262);
  // Rows below the flags start at 6, or at 8 when Min and Max are present.
  Integer row = 6;
  TInputLine *min = nullptr, *max = nullptr;
  if (numeric) {
    const char *allowed = real ? "-+.0123456789Ee" : Digits;
    min = AddLine(&d, TRect(19, 6, 40, 7), real ? 20 : 11, "M~i~n", 2221, allowed);
    max = AddLine(&d, TRect(19, 7, 40, 8), real ? 20 : 11, "M~a~x", 2220, allowed);
    row = 8;
  }
  TCheckBoxes *options =
      AddBoxes(&d, TRect(19, row, 49, row + 2), NewSItem("~S~electable", NewSItem("~V~alidate", nullptr)),
               "~O~ptions", real ? 2264 : 2238);
  auto *pick =
      new TValidatorPick(TRect(19, row + 2, 31, row + 3),
                         std::vector<std::string>{"~N~one", "~F~ilter", "~R~ange", "R~e~al", "~P~icture"});
  pick->HelpCtx = real ? 2265 : 2187;
  d.Insert(pick);
  d.Insert(new TLabel(TRect(2, row + 2, 18, row + 3), "~V~alidator", pick));
  pick->OnEdit = [pick, &data]() {
    if (pick->Value != vnNone) RunValidatorEditor((unsigned char)pick->Value, data.Line.Held);
  };
  TInputLine *history = AddLine(&d, TRect(19, row + 3, 49, row + 4), 30, "History~I~D", 2244);
  THelpLines help = AddHelpLines(&d, row + 5, data.Line.Help);
  AddButtons(&d, row + 11);
  AddCodeButton(&d, row + 11, 42, &data.Line.CodeCopy);
  mask->Data = data.Mask;
  flags->Value = data.EditFlags;
  tool->Data = data.ToolID;
  if (min) min->Data = data.Min;
  if (max) max->Data = data.Max;
  // Only the low two option bits (Selectable, Validate) are shown; the others are kept when the
  // value is written back.
  options->Value = Word(data.Line.Options & 3);
  pick->SetItem(int(data.Line.Validator));
  history->Data = data.Line.HistoryID;
  // An empty mask is refused except for dates. Integer bounds must first lie in
  // data.Low..data.High, and then both kinds need min ≤ max. Example: Low 0, High 100, min 50, max
  // 20 passes the range test but fails the order test.
  d.CheckOK = [&, mask, min, max]() {
    if (!date && mask->Data.empty()) {
      ShowError("Mask should not be empty.", 0);
      return false;
    }
    if (!min || !max) return true;
    bool ordered;
    if (real) {
      double lo = 0, hi = 0;
      ParseReal(min->Data, lo);
      ParseReal(max->Data, hi);
      ordered = lo <= hi;
    } else {
      const LongInt lo = StrToInt(min->Data), hi = StrToInt(max->Data);
      if (lo < data.Low || lo > data.High || hi < data.Low || hi > data.High) {
        ShowError("Value not in the range " + std::to_string(data.Low) + " to " + std::to_string(data.High),
                  0);
        return false;
      }
      ordered = lo <= hi;
    }
    if (ordered) return true;
    ShowError("The minimum allowed value should be less than or equal to the maximum allowed value.", 0);
    return false;
  };
  const bool ok = Run(&d) == cmOK;
  if (ok) {
    data.Mask = mask->Data;
    data.EditFlags = flags->Value;
    data.ToolID = Trim(tool->Data);
    if (min) data.Min = min->Data;
    if (max) data.Max = max->Data;
    // Replaces only the two shown bits of the line's options.
    data.Line.Options = Word((data.Line.Options & ~3) | (options->Value & 3));
    data.Line.Validator = pick->Value;
    data.Line.HistoryID = Trim(history->Data);
    TakeHelpLines(help, data.Line.Help);
  }
  return ok;
}

// --- subview code ----------------------------------------------------------------------

namespace {
// Commands of the parameter list's New, Edit and Del buttons.
constexpr Word cmParamNew = 2106, cmParamEdit = 2107, cmParamDel = 2108;

// Works on its own copy of the parameters. The caller's code changes only through TakeInto after
// OK.
class TSubviewCodeDialog : public TCheckedDialog {
public:
  explicit TSubviewCodeDialog(const TSubviewCode &code)
      : TCheckedDialog(TRect(0, 0, 64, 18), "Subview code", 2105), Params(code.Params) {
    Lefthand = AddLine(this, TRect(14, 2, 62, 3), 69, "~L~efthand", 2068);
    Pointer = AddLine(this, TRect(14, 3, 62, 4), 69, "~P~ointer", 2070);
    auto *bar = new TScrollBar(TRect(47, 5, 48, 10));
    Insert(bar);
    List = new TListBox(TRect(14, 5, 47, 10), 1, bar);
    List->HelpCtx = 2069;
    Insert(List);
    Insert(new TLabel(TRect(2, 5, 13, 6), "P~a~rams", List));
    const struct {
      const char *Title;
      Word Command;
      Integer Row;
    } buttons[] = {{"~N~ew", cmParamNew, 5}, {"~E~dit", cmParamEdit, 7}, {"~D~el", cmParamDel, 9}};
    for (const auto &b : buttons) {
      auto *button = new TButton(TRect(50, b.Row, 60, b.Row + 2), b.Title, b.Command, bfNormal);
      button->HelpCtx = 2069;
      Insert(button);
    }
    Identifier = AddLine(this, TRect(14, 11, 34, 12), 69, "~I~dentifier", 2176);
    // A plain separator label linked to no view.
    Insert(new TLabel(TRect(34, 11, 36, 12), ":", nullptr));
    Type = AddLine(this, TRect(40, 11, 62, 12), 120, "", 2177);
    Insert(new TLabel(TRect(35, 11, 40, 12), "~T~ype", Type));
    AddButtons(this, 14);
    Lefthand->Data = code.Lefthand;
    Pointer->Data = code.Pointer;
    Identifier->Data = code.HasIdentifier ? code.Identifier : "";
    Type->Data = code.Type;
    // Fills the list before the dialog first draws.
    Show();
  }

  void HandleEvent(TEvent &event) override {
    TCheckedDialog::HandleEvent(event);
    if (event.What != evCommand) return;
    // at may equal Params.size() when the end mark is focused; New then appends.
    const size_t at = size_t(std::max<Integer>(List->Focused, 0));
    std::string text;
    switch (event.Command) {
    case cmParamNew:
      // Empty input and Cancel both leave the list unchanged.
      if (InputBox("Parameter", text, 255, "", 2069) == cmOK && !text.empty())
        Params.insert(Params.begin() + Integer(std::min(at, Params.size())), text);
      break;
    case cmParamEdit:
      if (at >= Params.size()) break;
      text = Params[at];
      if (InputBox("Parameter", text, 255, "", 2069) == cmOK && !text.empty()) Params[at] = text;
      break;
    case cmParamDel:
      if (at < Params.size()) Params.erase(Params.begin() + Integer(at));
      break;
    default:
      return;
    }
    ClearEvent(event);
    Show();
  }

  void TakeInto(TSubviewCode &code) const {
    // An empty Lefthand becomes "P". HasIdentifier follows from whether the trimmed identifier is
    // empty.
    code.Lefthand = Trim(Lefthand->Data).empty() ? "P" : Trim(Lefthand->Data);
    code.Pointer = Trim(Pointer->Data);
    code.Params = Params;
    code.Identifier = Trim(Identifier->Data);
    code.HasIdentifier = !code.Identifier.empty();
    code.Type = Trim(Type->Data);
  }

private:
  // The parameters with the end mark after the last, so New can add there.
  void Show() {
    Shown = Params;
    Shown.push_back(EndMark);
    List->NewList(&Shown);
    List->DrawView();
  }

  TInputLine *Lefthand, *Pointer, *Identifier, *Type;
  TListBox *List;
  std::vector<std::string> Params, Shown;
};
} // namespace

// A cancel leaves code untouched; only OK copies the dialog's values into it.
bool RunSubviewCodeDialog(TSubviewCode &code) {
  TSubviewCodeDialog d(code);
  if (Run(&d) != cmOK) return false;
  d.TakeInto(code);
  return true;
}
