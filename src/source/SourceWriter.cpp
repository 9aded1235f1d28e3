/*
 * Writes the marked unit as text: a header line naming the version, the language and each option
 * that is set, then a fixed frame of interface and implementation sections in which each stage
 * marker is followed by the code that the application hook and every design object write for that
 * stage. DEFINES.DEF gets one $DEFINE per option that is set. SaveDesign fills a TSaveContext,
 * calls ToDesign, runs the registered steps in ascending number order until one returns false,
 * then calls ToDesigner. The steps share that context: StepUnit sets UnitWritten, and
 * StepMarkSaved and SaveDesign's result depend on it.
 */
#include "source/SourceWriter.h"

#include <map>

#include "application/Project.h"
#include "commands/Constants.h"
#include "design/ObjCollection.h"
#include "design/UnitCol.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/DesignHooks.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"

const char *const VexloFileVersion = "1.31a";
TStringPut GeneratedStringPut;

// With Help and Clock set, the first line reads "{@#Vexlo<version>, <language>, Help, Clock#@}",
// because the options follow in this fixed order whatever order they were set in. With Help, a
// second marked line carries the help file name.
static void WriteHeader(TCodeWriter &w) {
  std::string language = LanguageWord(Project.Language);
  if (language.empty()) {
    ShowError("Internal Error: Unknown language -- WriteVexloCodeFile --", 0);
    language = "Default";
  }
  std::string header = std::string("{@#Vexlo") + VexloFileVersion + ", " + language;
  if (Project.Help) header += ", Help";
  if (Project.Editor) header += ", Editor";
  if (Project.Printer) header += ", Printer";
  if (Project.TVTool) header += ", TVTool";
  if (Project.Clock) header += ", Clock";
  if (Project.HeapViewer) header += ", HeapViewer";
  if (Project.TVToys) header += ", TVToys";
  w.Line(header + "#@}");
  if (Project.Help) w.Line("{@#" + Project.HelpFile + "#@}");
}

// The application object's code reaches the unit only through this hook; when the hook is unset,
// its stages stay empty.
static void WriteApplicationStage(TCodeWriter &w, Byte stage) {
  if (DesignHooks.WriteApplicationStage) DesignHooks.WriteApplicationStage(w, stage);
}

// The names of a unit list separated by ", ", then ", " when there was one.
static std::string UnitsWithComma(const TUnitCol &units) {
  // Units A and B give "A, B, ". An empty list gives "", so the uses line runs straight on to
  // "VezAvu;".
  TCodeWriter names;
  units.WriteUnits(names);
  return names.Text().empty() ? "" : names.Text() + ", ";
}

void WriteVexloCodeFile(TCodeWriter &w, const std::string &date) {
  // The default name is stored in the project, so it also holds after this save, and the header's
  // help line is never empty.
  if (Project.Help && Project.HelpFile.empty()) {
    ShowMessage("No file name specified for helptext. Helptext saved in file HELPHELP.TXT.", 0);
    Project.HelpFile = "HELPHELP.TXT";
  }
  const std::string &unit = Project.UnitName;
  // A unit read before comes back about as large as it was.
  w.Reserve(LastUnitSize + LastUnitSize / 8 + 4096);
  WriteHeader(w);
  w.Line("{ Created : " + date);
  w.NewLine();
  w.Line("Last changes :");
  w.Line("}");
  w.EmptyLines(2);
  w.Line("{$X+,F+,O+,R-,Q-,V-,S-,I-,L-,D-}");
  w.Line("unit " + unit + ";");
  w.Line("{@#Application " + Project.AppName + "#@}");
  w.NewLine();
  w.Line("interface");
  w.NewLine();
  w.Line("uses Objects, Drivers, Views, Dialogs, Menus, App,");
  w.Line(std::string("     KXDlg, ") + (Project.TVTool ? "TV3D, " : "") + UnitsWithComma(*InterfaceUnits) +
         "VezAvu;");
  w.NewLine();

  // In the const section the application hook writes before the objects. The help constants,
  // history IDs and edit line IDs follow them.
  w.Line("{@#Stage InterfaceConst#@}");
  w.Line("const");
  WriteApplicationStage(w, InterfaceConst);
  ObjCollection->WriteAll(w, InterfaceConst);
  w.NewLine();
  // Help texts go to GeneratedStringPut while a step has set it; otherwise a put that discards
  // them stands in its place.
  HelpCtxs->WriteHelpSection(w, GeneratedStringPut ? GeneratedStringPut
                                                   : TStringPut([](Word, const std::string &) {}));
  w.NewLine();
  HistoryIDs.WriteConstants(w);
  EditLineIDs.WriteConstants(w);
  w.NewLine();

  w.Line("{@#Stage InterfaceType#@}");
  w.Line("type");
  // In the type section the objects write before the application hook, which is the reverse of the
  // const section.
  ObjCollection->WriteAll(w, InterfaceType);
  WriteApplicationStage(w, InterfaceType);
  w.EmptyLines(3);
  w.Line("procedure Register" + unit + ";");
  w.EmptyLines(3);
  ObjCollection->WriteAll(w, RegisterRecord);
  w.EmptyLines(3);

  w.Line("implementation");
  w.NewLine();
  std::string uses = "uses " + UnitsWithComma(*ImplementationUnits);
  // User units X and Y give "uses ..., KXUtil, " and then a second line "     X, Y;".
  if (UserUnits->empty()) {
    w.Line(uses + "KXUtil;");
  } else {
    w.Line(uses + "KXUtil, ");
    std::string users = "     ";
    for (size_t i = 0; i < UserUnits->size(); ++i) {
      if (i) users += ", ";
      users += (*UserUnits)[i];
    }
    w.Line(users + ";");
  }
  w.EmptyLines(3);

  w.Line("{@#Stage ImplementationCode#@}");
  w.NewLine();
  ObjCollection->WriteAll(w, ImplementationCode);
  WriteApplicationStage(w, ImplementationCode);
  w.EmptyLines(3);

  w.Line("procedure Register" + unit + ";");
  w.Line("begin");
  ObjCollection->WriteAll(w, RegisterCode);
  w.Line("end;");
  w.EmptyLines(3);
  w.Line("end.  { of " + unit + " }");
}

void WriteDefinesDef(TCodeWriter &w) {
  w.Line("{@# Definition file for " + Project.AppName + " #@}");
  if (Project.Help) w.Line("{$DEFINE Help}");
  if (Project.Editor) w.Line("{$DEFINE Editor}");
  if (Project.Printer) w.Line("{$DEFINE BufferedPrinter}");
  if (Project.TVTool) w.Line("{$DEFINE TVTool}");
  if (Project.HeapViewer) w.Line("{$DEFINE HeapViewer}");
  if (Project.Clock) w.Line("{$DEFINE Clock}");
  if (Project.TVToys) w.Line("{$DEFINE TVToys}");
}

// Only stages 1 and 3 are written, and they are the pair that ReadSingleDialogFile reads back.
void WriteSingleDialogFile(TCodeWriter &w, TDesignObject &dialog) {
  w.Line("{@#Vexlo#@}");
  w.Line("type");
  dialog.WriteStage(w, InterfaceType);
  dialog.WriteStage(w, ImplementationCode);
}

// --- the save ---------------------------------------------------------------

namespace {
struct TSaveStep {
  std::string Name;
  TSaveStepProc Proc;
};
std::map<int, TSaveStep> &SaveSteps();

// A failed copy is reported by CopyFiles, and the save goes on regardless.
bool StepBackup(TSaveContext &c) {
  // The old unit is kept as a copy, so that it stays in place until the new
  // one has been written completely.
  if (FileExists(c.FileName)) {
    std::string bak = ForceExt(c.FileName, ".BAK");
    if (!CopyFiles(FindFileNoCase(c.FileName), bak, 0)) return true; // reported; the save goes on
  }
  return true;
}

bool StepUnit(TSaveContext &c) {
  TCodeWriter w;
  WriteVexloCodeFile(w, DateStr());
  // The unit goes through WriteFileAtomically, so a failed write does not replace the file that is
  // there. The flag it sets decides both StepMarkSaved and SaveDesign's result.
  c.UnitWritten = WriteFileAtomically(c.FileName, w.Text(), 0);
  if (!c.UnitWritten) ShowError("Error creating file " + c.FileName, 0);
  return c.UnitWritten;
}

bool StepDefines(TSaveContext &c) {
  TCodeWriter w;
  WriteDefinesDef(w);
  std::string path = c.Directory + "DEFINES.DEF";
  // An old DEFINES.DEF, found in any letter case, is copied to .BAK unless the name is a
  // directory. Neither the copy nor the write can stop the save.
  if (std::string old = FindFileNoCase(path); !old.empty() && !IsDirectory(old))
    CopyFiles(old, ForceExt(path, ".BAK"), 0);
  WriteFileAtomically(path, w.Text(), 0);
  return true;
}

bool StepMarkSaved(TSaveContext &c) {
  if (c.UnitWritten && DesignHooks.SetModified) DesignHooks.SetModified(false);
  return true;
}

// The built-in steps live in a function-local static that is created on the first call.
// AddSaveStep can therefore run before any save and still find them.
std::map<int, TSaveStep> &SaveSteps() {
  static std::map<int, TSaveStep> steps = {
      {svBackup, {"backup", StepBackup}},
      {svUnit, {"unit", StepUnit}},
      {svDefines, {"defines", StepDefines}},
      {svMarkSaved, {"mark saved", StepMarkSaved}},
  };
  return steps;
}
} // namespace

// A step with a number already taken replaces the old one. Because the map is ordered by key, a
// step at svHelpSource (55) runs between svUnit (50) and svDefines (58).
void AddSaveStep(int number, const std::string &name, TSaveStepProc proc) {
  SaveSteps()[number] = TSaveStep{name, std::move(proc)};
}

void RemoveSaveStep(int number) { SaveSteps().erase(number); }

bool SaveDesign(const std::string &fileName) {
  TSaveContext c;
  c.FileName = fileName;
  std::string dir, name, ext;
  FSplit(fileName, dir, name, ext);
  c.Directory = dir;
  Project.FileName = fileName;
  Project.Directory = dir;
  // A unit name is derived only when none is set, and it is cut to MaxShortName characters of the
  // file name.
  if (Project.UnitName.empty()) Project.UnitName = name.substr(0, MaxShortName);
  // ToDesigner runs whether all steps finished or one stopped the save.
  ToDesign();
  for (auto &[number, step] : SaveSteps())
    if (!step.Proc(c)) break;
  ToDesigner();
  return c.UnitWritten;
}
