#include "shell/FileCommands.h"

#include <sys/stat.h>
#include <unistd.h>

#include "application/Design.h"
#include "application/LanguageResource.h"
#include "application/Project.h"
#include "design/ObjCollection.h"
#include "shell/Configure.h"
#include "shell/DesignerApp.h"
#include "shell/Seams.h"
#include "source/CodeWriter.h"
#include "source/CompanionFiles.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/DialogRoutines.h"
#include "support/FileUtil.h"
#include "support/Report.h"

std::function<bool(const std::string &)> WriteMainProgramHook;
std::function<bool(const std::string &)> WriteMakeResHook;

namespace {
constexpr Word cmDsgDefineDialog = 2022;
constexpr Word cmDeleteItem = 241;
const char *const NameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

// Save with the name set: an application without a name would give a unit
// typed "T", so Configure runs first (Cancel there cancels the save).
bool SaveAs(const std::string &fileName) {
  if (Project.AppName.empty()) Configure();
  if (Project.AppName.empty()) return false;
  return SaveDesign(fileName);
}

// The dialog object comes with the dialog designer; without it the
// single-dialog mode says so.
bool DialogDesignerThere() {
  if (ObjectHooks.Lookup(tvDialog)) return true;
  ShowError("The dialog designer is not available in this version.", 0);
  return false;
}

bool AskOverwrite(const std::string &name) {
  return AskYesNo("File " + name + " already exists. Overwrite?", 0) == cmYesAnswer;
}
} // namespace

bool SameFile(const std::string &a, const std::string &b) {
  if (a.empty() || b.empty()) return false;
  std::string fa = FindFileNoCase(a), fb = FindFileNoCase(b);
  if (fa.empty() || fb.empty()) return false;
  struct stat sa {
  }, sb{};
  if (stat(fa.c_str(), &sa) != 0 || stat(fb.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SaveQuestion() {
  if (!DesignModified()) return true;
  Word answer = AskYesNo("Application modified. Save?", 0);
  if (answer == cmNoAnswer) return true;
  if (answer != cmYesAnswer) return false;
  for (;;) {
    SaveCommand();
    if (!DesignModified()) return true;
    answer = AskYesNo("Application is not succesfully saved. Try again?", 0);
    if (answer == cmNoAnswer) return true;
    if (answer != cmYesAnswer) return false;
  }
}

bool SaveCommand() {
  if (Project.FileName.empty()) return SaveAsCommand();
  return SaveAs(Project.FileName);
}

bool SaveAsCommand() {
  std::string name = Project.FileName;
  if (!AskFileName("Save file as", "*.PAS", "~N~ame", 101, name)) return false;
  name = DefaultExt(name, ".PAS");
  bool same = SameFile(name, Project.FileName);
  // Any other existing file, even one whose name differs only in case.
  if (!same && FileExists(name) && !AskOverwrite(FindFileNoCase(name))) return false;
  if (!same) {
    // A unit whose name differs from its file's does not compile where it
    // is used: the unit takes the new file's name.
    std::string dir, base, ext;
    FSplit(name, dir, base, ext);
    Project.UnitName = base.substr(0, MaxShortName);
  }
  return SaveAs(name);
}

void NewCommand() {
  if (!SaveQuestion()) return;
  if (Designer) Designer->Lock();
  StartNewDesign();
  if (Designer) {
    if (MenuBar) MenuBar->DrawView();
    if (StatusLine) StatusLine->DrawView();
    Designer->Unlock();
  }
  Project.FileName.clear();
  Configure();
  LoadLanguageResourceFor(Project.Language);
}

bool OpenDesignFile(const std::string &fileName) {
  bool ok = ReadVxlCodeFile(fileName);
  if (ok) SetDesignModified(false);
  if (MenuBar) MenuBar->DrawView();
  return ok;
}

void OpenCommand() {
  if (!SaveQuestion()) return;
  std::string name;
  if (!AskFileName("Open file", "*.PAS", "~N~ame", 100, name)) return;
  OpenDesignFile(DefaultExt(name, ".PAS"));
}

void MainFileCommand() {
  if (Project.FileName.empty()) {
    ShowError("You should save your application first.", 0);
    return;
  }
  std::string name;
  if (!AskFileName("Save file as", "*.PAS", "~N~ame", 101, name)) return;
  name = DefaultExt(name, ".PAS");
  // The main program never replaces the application's own unit.
  if (SameFile(name, Project.FileName)) {
    ShowError("File " + name + " is the application's unit; choose another name for the main program.", 0);
    return;
  }
  if (FileExists(name) && !AskOverwrite(FindFileNoCase(name))) return;
  if (WriteMainProgramHook)
    WriteMainProgramHook(name);
  else
    WriteMainProgram(name);
}

void ResourceFileCommand() {
  if (Project.FileName.empty()) {
    ShowError("You should save your application first.", 0);
    return;
  }
  std::string program;
  if (InputBox("Enter main program name", program, 30, NameChars, 0) != cmOK || program.empty()) return;
  if (WriteMakeResHook)
    WriteMakeResHook(program);
  else
    WriteMakeRes(program);
}

void SingleDialogCommand(bool open) {
  // The design in hand is asked about before it is replaced.
  if (!SaveQuestion()) return;
  StartNewDesign();
  SetApplicationCommands(false);
  LoadLanguageResource("DEFAULT.TVR");
  std::string opened;
  Word id = 0;
  ToDesign();
  if (open) {
    if (!AskFileName("Open dialog", "*.PAS", "~N~ame", 100, opened)) {
      ToDesigner();
      return;
    }
    opened = DefaultExt(opened, ".PAS");
    std::string found = FindFileNoCase(opened);
    if (found.empty() || IsDirectory(found)) {
      ShowError("File " + opened + " does not exist.", 0);
      ToDesigner();
      return;
    }
    opened = found;
    // Only a dialog's marker is read: another kind (the main menu bar, say)
    // would be read into the empty design as if it were the dialog.
    auto isDialog = [](Byte kind) { return kind == tvDialog || kind == tv3DDialog; };
    id = DialogDesignerThere() ? ReadSingleDialogFile(found, isDialog) : 0;
  } else if (DialogDesignerThere()) {
    id = ObjCollection->Create(tvDialog);
    if (id != 0 && Application) {
      TEvent e;
      e.What = evCommand;
      e.Command = cmDsgDefineDialog;
      Application->PutEvent(e);
    }
  }
  if (id == 0) {
    ToDesigner();
    return;
  }
  TView::DisableCommand(cmDeleteItem);
  ObjCollection->Edit(id);
  std::string name = opened;
  for (;;) {
    if (!AskFileName("Save dialog as", "*.PAS", "~N~ame", 101, name)) {
      if (AskYesNo("Loose work on this dialog?", 0) == cmYesAnswer) break;
      continue;
    }
    name = DefaultExt(name, ".PAS");
    if (!SameFile(name, opened) && FileExists(name) &&
        AskYesNo("File already exists. Overwrite?", 0) != cmYesAnswer)
      continue;
    TDesignObject *dialog = ObjCollection->FindObject(id);
    if (!dialog) break;
    TCodeWriter w;
    WriteSingleDialogFile(w, *dialog);
    // The old file stays in place as a copy until the new one is written.
    if (FileExists(name)) CopyFiles(FindFileNoCase(name), ForceExt(FindFileNoCase(name), ".BAK"), 0);
    if (WriteFileAtomically(name, w.Text(), 0)) break;
  }
  TView::EnableCommand(cmDeleteItem);
  ToDesigner();
  ObjCollection->Remove(id);
}

void ChangeDirCommand() { ChangeDirectory(); }
