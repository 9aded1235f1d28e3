/*
 * Builds a Kit submenu and the dialogs behind it: the standard and kit file dialogs, the directory
 * changer, a calculator window, a dialog of validated input lines and a 3D dialog of the kit's
 * masked edit lines and spin button. AddKitGalleryMenu splices the submenu into a menu bar, and
 * KitGalleryCommand carries out its commands, answering false for others. KitGalleryHint gives the
 * status line its text per help context. Each dialog reports its result in a message box.
 * ValidatorData and KitData live for the whole run, so each dialog reopens with the values last
 * confirmed.
 */
#include "gallery/KitGallery.h"

#include <cstring>

#include "kit/Dialog3D.h"
#include "kit/EditLine.h"
#include "kit/SpinButton.h"
#include "kit/bxFileDialog.h"
#include "support/DialogHooks.h"
#include "support/DialogRoutines.h"
#include "support/RealValidator.h"
#include "tv/Calculator.h"
#include "tv/ChDirDialog.h"
#include "tv/Desktop.h"
#include "tv/FileDialog.h"
#include "tv/History.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/MenuView.h"
#include "tv/MsgBox.h"
#include "tv/PictureValidator.h"
#include "tv/Program.h"
#include "tv/Real48.h"
#include "tv/StaticText.h"

namespace {

// Commands above 255 are never disabled, and stay clear of the gallery's.
constexpr Word cmKitOpenFile = 3100, cmKitSaveFile = 3101, cmKitChDir = 3102, cmKitCalculator = 3103,
               cmKitValidators = 3104, cmKit3D = 3105;
constexpr Word hcKit = 1200, hcKitFiles = 1201, hcKitChDir = 1202, hcKitCalculator = 1203,
               hcKitValidators = 1204, hcKit3D = 1205;

// Any code other than the three file answers is named "cmCancel".
std::string AnswerName(Word answer) {
  switch (answer) {
  case cmFileOpen:
    return "cmFileOpen";
  case cmFileReplace:
    return "cmFileReplace";
  case cmFileClear:
    return "cmFileClear";
  default:
    return "cmCancel";
  }
}

void RunStandardFileDialog() {
  // ValidView gives null when the new dialog is not valid, and the function then returns without
  // running it.
  auto *d = static_cast<TFileDialog *>(Application->ValidView(
      new TFileDialog("*.*", "Open a file", "~N~ame", fdOpenButton | fdHelpButton, 10)));
  if (!d) return;
  Word answer = Desktop->ExecView(d);
  // The file name is read before the dialog is deleted. A cancel gives an empty name.
  std::string name = answer == cmCancel ? std::string() : d->GetFileName();
  delete d;
  TFormatArgs args{AnswerName(answer), name};
  ShowMessageBox("\x03TFileDialog answered %s\r\r%s", &args, mfInformation | mfOKButton, 0);
}

void RunKitFileDialog() {
  std::string name = "unit1.pas";
  // RunFileDialog edits name in place, starting from "unit1.pas" under help context 11.
  Word answer = RunFileDialog("*.PAS", "Save file as", "~N~ame", fdOKButton | fdReplaceButton | fdClearButton,
                              11, name);
  TFormatArgs args{AnswerName(answer), answer == cmCancel ? std::string() : name};
  ShowMessageBox("\x03"
                 "bxFileDialog answered %s\r\r%s",
                 &args, mfInformation | mfOKButton, 0);
}

void RunChDir() {
  auto *d = static_cast<TChDirDialog *>(Application->ValidView(new TChDirDialog(cdHelpButton, 12)));
  if (!d) return;
  // The dialog is deleted as soon as it returns. The directory is reported only on OK, read after
  // the change.
  Word answer = Desktop->ExecView(d);
  delete d;
  if (answer == cmOK) {
    TFormatArgs args{CurrentDirectory()};
    ShowMessageBox("\x03The working directory is now\r\r%s", &args, mfInformation | mfOKButton, 0);
  }
}

#pragma pack(push, 1)
// A packed record that follows, in insertion order, the seven input lines' transfer data. Number
// is a LongInt and Real is six bytes because the range and real lines set voTransfer and exchange
// their values in those forms.
struct TValidatorData {
  TShortStr<20> Letters;
  LongInt Number;
  TShortStr<10> Colour;
  TShortStr<14> Phone;
  TShortStr<10> Date;
  TShortStr<10> Code;
  unsigned char Real[6];
};
#pragma pack(pop)
TValidatorData ValidatorData{};

void ValidatorsDialog() {
  auto *d = new TDialog(TRect(0, 0, 64, 20), "Validators");
  d->Options |= ofCentered;
  d->HelpCtx = hcKitValidators;
  auto add = [&](int y, const char *label, const char *hint, int maxLen, TValidator *v) {
    // The line shows at most 20 characters plus 2 columns. For example, maxLen 5 spans columns 20
    // to 27, and maxLen 20 spans 20 to 42, ending before the hint at column 44.
    auto *line = new TInputLine(TRect(20, y, 20 + std::min(maxLen, 20) + 2, y + 1), Integer(maxLen), v);
    d->Insert(line);
    d->Insert(new TLabel(TRect(2, y, 19, y + 1), label, line));
    d->Insert(new TStaticText(TRect(44, y, 63, y + 1), hint));
    return line;
  };
  std::string letters;
  // Each capital letter is followed by its lower-case letter (32 higher in ASCII). With the space
  // added below, the filter allows 53 characters.
  for (char c = 'A'; c <= 'Z'; ++c)
    letters += std::string(1, c) + char(c + 32);
  add(2, "~F~ilter", "letters only", 20, new TFilterValidator(letters + " "));
  auto *range = new TRangeValidator(1, 255);
  range->Options |= voTransfer;
  add(4, "~R~ange", "1 to 255, longint", 5, range);
  add(6, "~L~ookup", "Red, Green, Blue", 10, new TStringLookupValidator({"Red", "Green", "Blue"}));
  // In the picture, # takes a digit. The hint calls the true argument auto-fill.
  add(8, "~P~hone", "auto-fill", 14, new TPXPictureValidator("(###) ###-####", true));
  // The date picture takes one or two digits, a slash, one or two digits, a slash, then two or
  // four digits.
  auto *date = new TPXPictureValidator("{#[#]}/{#[#]}/{##[##]}", true);
  // Per the hint, this line is checked as characters are appended.
  date->Options |= voOnAppend;
  add(10, "~D~ate", "on append", 10, date);
  // The comma separates two alternatives: two & letters, a hyphen and three digits; or a ? letter
  // followed by any number of ! characters.
  add(12, "~C~ode", "&&-### or ?*!", 10, new TPXPictureValidator("&&-###,?*!", false));
  auto *real = new TRealValidator(-10, 10);
  real->Options |= voTransfer;
  add(14, "Re~a~l", "-10 to 10, real", 10, real);
  d->Insert(new TButton(TRect(20, 17, 32, 19), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(34, 17, 46, 19), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  // A zero first byte, as in the zeroed record before the first run, gets the starting value 2.5.
  if (ValidatorData.Real[0] == 0) DoubleToReal48(2.5, ValidatorData.Real);
  if (ValidatorData.Number == 0) ValidatorData.Number = 42;
  if (CheckExecDialog(d, &ValidatorData, sizeof ValidatorData) == cmOK) {
    TFormatArgs args{ValidatorData.Letters.Get(),
                     ValidatorData.Number,
                     ValidatorData.Colour.Get(),
                     ValidatorData.Phone.Get(),
                     ValidatorData.Date.Get(),
                     ValidatorData.Code.Get(),
                     RealToStr(Real48ToDouble(ValidatorData.Real))};
    ShowMessageBox("%s, %d, %s\r%s, %s, %s, %s", &args, mfInformation | mfOKButton, 0);
  }
}

#pragma pack(push, 1)
// A packed record that follows the data views of the 3D dialog in insertion order: the name line,
// the phone mask line, the date, the byte, integer and long edits, the six-byte real and the spin
// button's index.
struct TKitData {
  TShortStr<30> Name;
  TShortStr<14> Phone;
  TbxDateRec Date;
  Byte Age;
  int16_t Level;
  LongInt Count;
  unsigned char Price[6];
  Word Size;
};
#pragma pack(pop)
TKitData KitData{};

void Kit3DDialog() {
  auto *d = new Tbx3DDialog(TRect(0, 0, 72, 21), "3D dialog");
  d->Options |= ofCentered;
  d->HelpCtx = hcKit3D;
  // Each framed view gets its outline; views stand three rows apart so
  // the outlines do not touch.
  auto add = [&](int x, int y, const char *label, TView *v) {
    // Every view gets the framed outline. It starts 11 columns right of its label; with x = 2, the
    // label covers columns 2 to 11 and the view starts at 13.
    v->Options |= ofFramed;
    v->MoveTo(x + 11, y);
    d->Insert(v);
    d->Insert(new TLabel(TRect(x, y, x + 10, y + 1), label, v));
    return v;
  };
  auto *text = new TStaticText(TRect(3, 2, 69, 4), "\x03"
                                                   "Every control of the kit. Tab moves, Enter confirms;\r"
                                                   "\x03"
                                                   "Count is required, an empty date becomes today.");
  text->Options |= ofFramed;
  d->Insert(text);
  auto *name = static_cast<TInputLine *>(add(2, 6, "~N~ame", new TInputLine(TRect(0, 0, 30, 1), 30)));
  // The name line starts at column 13 and is 30 wide, so it ends at 43 and the history button sits
  // just after it.
  d->Insert(new Tbx3DHistory(TRect(44, 6, 47, 7), name, 13));
  add(2, 9, "~P~hone", new bxEditLine(TRect(0, 0, 16, 1), "(999) 999-9999"));
  auto *date = new bxDateEdit(TRect(0, 0, 12, 1), "DD.MM.YYYY");
  // Per the dialog's text, this lets an empty date become today.
  date->SetEditFlag(dfDefaults, true);
  add(2, 12, "~D~ate", date);
  auto *age = new bxByteEdit(TRect(0, 0, 6, 1), "9", 0, 150);
  age->SetEditFlag(dfRJustify, true);
  add(2, 15, "~A~ge", age);
  add(36, 9, "~L~evel", new bxIntegerEdit(TRect(0, 0, 8, 1), "#9", -100, 100));
  auto *count = new bxLongEdit(TRect(0, 0, 13, 1), "9", 0, 0);
  // Per the dialog's text, this makes Count required.
  count->SetEditFlag(dfRequired, true);
  add(36, 12, "~C~ount", count);
  add(36, 15, "P~r~ice", new bxRealEdit(TRect(0, 0, 11, 1), "9999.99", 0, 9999.99));
  add(2, 18, "~S~ize",
      new TSpinButton(TRect(0, 0, 10, 1),
                      NewSItem("Small", NewSItem("Medium", NewSItem("Large", NewSItem("Huge", nullptr))))));
  d->Insert(new Tbx3DButton(TRect(44, 17, 55, 20), "O~K~", cmOK, bfDefault));
  d->Insert(new Tbx3DButton(TRect(57, 17, 68, 20), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  // A record whose name is empty, as on the first opening, starts with a default name.
  if (KitData.Name.Len == 0) KitData.Name.Set("Ada");
  if (CheckExecDialog(d, &KitData, sizeof KitData) == cmOK) {
    static const char *const sizes[] = {"small", "medium", "large", "huge"};
    TFormatArgs args{
        KitData.Name.Get(),      KitData.Phone.Get(),    int(KitData.Date.Day),
        int(KitData.Date.Month), int(KitData.Date.Year), int(KitData.Age),
        int(KitData.Level),      KitData.Count,          RealToStr(Real48ToDouble(KitData.Price)),
        sizes[KitData.Size & 3]};
    ShowMessageBox("%s %s\r%d.%d.%d, age %d, level %d\rcount %d, price %s, %s", &args,
                   mfInformation | mfOKButton, 0);
  }
}

} // namespace

TMenuItem *KitGalleryMenu(TMenuItem *next) {
  return NewSubMenu(
      "~K~it", hcKit,
      NewMenu(NewItem(
          "~O~pen file...", "", 0, cmKitOpenFile, hcKitFiles,
          NewItem("~S~ave file as...", "", 0, cmKitSaveFile, hcKitFiles,
                  NewItem("~C~hange directory...", "", 0, cmKitChDir, hcKitChDir,
                          NewLine(NewItem("C~a~lculator", "", 0, cmKitCalculator, hcKitCalculator,
                                          NewItem("~V~alidators...", "", 0, cmKitValidators, hcKitValidators,
                                                  NewItem("~3~D dialog...", "", 0, cmKit3D, hcKit3D)))))))),
      next);
}

void AddKitGalleryMenu(TMenuView *menuBar) {
  if (!menuBar || !menuBar->Menu) return;
  // Walking a pointer to the link lets the submenu go in front of the item named "~O~ptions", or
  // at the end if there is none, with no special case for the first item.
  TMenuItem **link = &menuBar->Menu->Items;
  while (*link && (*link)->Name != "~O~ptions")
    link = &(*link)->Next;
  *link = KitGalleryMenu(*link);
}

bool KitGalleryCommand(Word command) {
  switch (command) {
  case cmKitOpenFile:
    RunStandardFileDialog();
    return true;
  case cmKitSaveFile:
    RunKitFileDialog();
    return true;
  case cmKitChDir:
    RunChDir();
    return true;
  case cmKitCalculator:
    // The calculator is inserted as a window rather than run modally, so the command returns at
    // once.
    Application->InsertWindow(new TCalculator);
    return true;
  case cmKitValidators:
    ValidatorsDialog();
    return true;
  case cmKit3D:
    Kit3DDialog();
    return true;
  default:
    return false;
  }
}

// Contexts the kit does not know give an empty hint.
std::string KitGalleryHint(Word helpCtx) {
  switch (helpCtx) {
  case hcKit:
    return "File dialogs, calculator, validators and the 3D kit";
  case hcKitFiles:
    return "Walk directories, filter with a wildcard, pick a file";
  case hcKitChDir:
    return "Change the working directory through the directory tree";
  case hcKitCalculator:
    return "A calculator window: type or click";
  case hcKitValidators:
    return "Input lines that check what is typed";
  case hcKit3D:
    return "The kit's 3D look, masked edit lines and the spin button";
  default:
    return std::string();
  }
}
