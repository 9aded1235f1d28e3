/*
 * Moves the project's application settings into a fixed record, lets the Application Configuration
 * dialog edit it, and applies it back to the project only when the dialog ends with OK.
 * ConfigFromProject packs the name, help file and buffer size into length-counted character
 * fields, and the option flags into one bit mask with one bit per check box in order. ApplyConfig
 * unpacks them, cuts texts to 30 characters, clamps the language and buffer size, and marks the
 * design modified.
 */
#include "shell/Configure.h"

#include <algorithm>
#include <cstring>

#include "application/Design.h"
#include "application/Project.h"
#include "help/HelpContexts.h"
#include "support/DialogRoutines.h"
#include "support/FilterInputLine.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Dialog.h"
#include "tv/Label.h"
#include "tv/Program.h"

namespace {
const char *const NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

// Takes the smaller of len and max characters.
std::string Field(const char *text, Byte len, size_t max) {
  return std::string(text, std::min<size_t>(len, max));
}

template <size_t N> void SetField(char (&text)[N], Byte &len, const std::string &s) {
  // The length is capped at the field size N, and the whole field is zeroed first so no bytes of
  // an older, longer value remain.
  len = Byte(std::min(s.size(), N));
  std::memset(text, 0, N);
  std::memcpy(text, s.data(), len);
}

// Refuses OK while the name is empty.
class TConfigDialog : public TDialog {
public:
  using TDialog::TDialog;
  TInputLine *Name = nullptr;
  bool Valid(Word command) override {
    if (!TDialog::Valid(command)) return false;
    if (command == cmOK && Name && Name->Data.empty()) {
      ShowError("You have to specify an Application name.", 0);
      Name->Select();
      return false;
    }
    return true;
  }
};
} // namespace

TConfigRec ConfigFromProject() {
  TConfigRec rec;
  SetField(rec.Name, rec.NameLen, Project.AppName);
  rec.Language = Project.Language;
  // Bits follow the check boxes' order: Help 1, Editor 2, Printer 4, 3D (TVTool) 8, HeapViewer 16,
  // Clock 32, TVToys 64.
  rec.Options = Word((Project.Help ? 1 : 0) | (Project.Editor ? 2 : 0) | (Project.Printer ? 4 : 0) |
                     (Project.TVTool ? 8 : 0) | (Project.HeapViewer ? 16 : 0) | (Project.Clock ? 32 : 0) |
                     (Project.TVToys ? 64 : 0));
  SetField(rec.HelpFile, rec.HelpFileLen, Project.HelpFile);
  SetField(rec.Buffer, rec.BufferLen,
           Project.BufferSize ? std::to_string(Project.BufferSize) : std::string());
  return rec;
}

void ApplyConfig(const TConfigRec &rec) {
  Project.AppName = Field(rec.Name, rec.NameLen, 30);
  const Word chosen = rec.Language; // a copy: the record is packed
  // The three radio buttons give 0..2; any larger value becomes 2.
  Byte language = Byte(std::min<Word>(chosen, 2));
  bool languageChanged = language != Project.Language;
  Project.Language = language;
  // Help texts are also reset when the help contexts' own language differs from the chosen one,
  // even if the project's did not change.
  if (HelpCtxs && (languageChanged || HelpCtxs->Language() != language)) {
    HelpCtxs->SetLanguage(language);
    HelpCtxs->ResetStandardHelpTexts();
  }
  Project.Help = rec.Options & 1;
  // Project.Editor is read below only after this call, so whatever this call leaves decides
  // whether the buffer size is kept or set to 0.
  SwitchEditorOption((rec.Options & 2) != 0);
  // Digits only; anything above 65535 is kept as 65535.
  unsigned long size = 0;
  // Example: "70000" gives 7, 70, 700, 7000, then 70000, which is held at 65535; non-digit
  // characters are skipped.
  for (char c : Field(rec.Buffer, rec.BufferLen, 5))
    if (c >= '0' && c <= '9') size = std::min<unsigned long>(size * 10 + unsigned(c - '0'), 65535);
  Project.BufferSize = Project.Editor ? Word(size) : 0;
  Project.Printer = rec.Options & 4;
  Project.TVTool = rec.Options & 8;
  Project.HeapViewer = rec.Options & 16;
  Project.Clock = rec.Options & 32;
  SwitchTVToysOption((rec.Options & 64) != 0);
  Project.HelpFile = Field(rec.HelpFile, rec.HelpFileLen, 30);
  SetDesignModified(true);
}

bool Configure() {
  TRect r(0, 0, 56, 18);
  if (Desktop) r.Move((Desktop->Size.X - 56) / 2, (Desktop->Size.Y - 18) / 2);
  auto *d = new TConfigDialog(r, "Application Configuration");
  d->HelpCtx = 2027;
  auto *name = new TFilterInputLine(TRect(15, 2, 47, 3), 30, NameChars);
  name->HelpCtx = 2008;
  d->Name = name;
  d->Insert(name);
  d->Insert(new TLabel(TRect(2, 2, 14, 3), "~N~ame", name));
  auto *language = new TRadioButtons(
      TRect(3, 5, 21, 8), NewSItem("~D~efault", NewSItem("En~g~lish", NewSItem("D~u~tch", nullptr))));
  language->HelpCtx = 2009;
  d->Insert(language);
  d->Insert(new TLabel(TRect(2, 4, 14, 5), "~L~anguage", language));
  auto *options = new TCheckBoxes(
      TRect(24, 5, 42, 12),
      NewSItem("~H~elp",
               NewSItem("~E~ditor",
                        NewSItem("~P~rinter",
                                 NewSItem("~3~D",
                                          NewSItem("Heap~V~iewer",
                                                   NewSItem("~C~lock", NewSItem("TVTo~y~s", nullptr))))))));
  options->HelpCtx = 2272;
  d->Insert(options);
  d->Insert(new TLabel(TRect(23, 4, 33, 5), "~O~ptions", options));
  auto *helpFile = new TInputLine(TRect(15, 12, 47, 13), 30);
  helpFile->HelpCtx = 2041;
  d->Insert(helpFile);
  d->Insert(new TLabel(TRect(2, 12, 14, 13), "Help~f~ile", helpFile));
  auto *buffer = new TFilterInputLine(TRect(15, 13, 22, 14), 5, "0123456789");
  buffer->HelpCtx = 2042;
  d->Insert(buffer);
  d->Insert(new TLabel(TRect(2, 13, 14, 14), "~B~uffersize", buffer));
  struct {
    TRect Bounds;
    const char *Title;
    Word Command;
    Byte Flags;
    Word HelpCtx;
  } buttons[] = {{TRect(9, 15, 19, 17), " O~K~ ", cmOK, bfDefault, 1991},
                 {TRect(23, 15, 33, 17), "Cancel", cmCancel, bfNormal, 1992},
                 {TRect(37, 15, 47, 17), "Help", cmHelp, bfNormal, 0}};
  for (auto &b : buttons) {
    auto *button = new TButton(b.Bounds, b.Title, b.Command, b.Flags);
    button->HelpCtx = b.HelpCtx;
    d->Insert(button);
  }
  d->SelectNext(false);
  TConfigRec rec = ConfigFromProject();
  // The record is filled from the project before the dialog and applied only on OK. Its fields
  // come in the order the data controls are inserted: name, language, options, help file, buffer.
  if (CheckExecDialog(d, &rec, sizeof rec) != cmOK) return false;
  ApplyConfig(rec);
  return true;
}
