/*
 * Writes the companion files of a save beside the unit (STRINGS.TVR, STRINGS.INC, STRRESFS.TVR,
 * VXLRES.INC), writes the main program and MAKERES.PAS on request, and reads STRRESFS.TVR and
 * STRINGS.TVR back around a source read. The save steps share SaveMaker: the string-maker step
 * creates it and routes GeneratedStringPut into it, the STRINGS.TVR step adds the resource files'
 * strings and writes it out, and the dispose step drops it. CompanionFilesOn gates every step and
 * walk hook. Generated text is built in a TCodeWriter and handed to WriteCompanion, which can
 * first copy the old file to a backup name.
 */
#include "source/CompanionFiles.h"

#include <ctime>
#include <filesystem>
#include <memory>

#include "application/Project.h"
#include "application/StringResFiles.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "source/Stages.h"
#include "source/TextSource.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/StrUtil.h"
#include "tv/FileStream.h"
#include "tv/StringList.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "" stays "", so the file lands in the current directory; "PROJ" becomes "PROJ/".
std::string WithSlash(const std::string &dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

// An existing file (any letter case) is copied to its backup name first, so
// that it stays in place until the new one has been written completely.
void KeepCopy(const std::string &path, const std::string &ext) {
  // The copy is made from the spelling found on disk, but the backup name is made by ForceExt from
  // the requested path.
  std::string found = FindFileNoCase(path);
  if (found.empty() || IsDirectory(found)) return;
  CopyFiles(found, ForceExt(path, ext), 0);
}

bool WriteCompanion(const std::string &path, const std::string &text, const char *backupExt) {
  // A null backupExt writes without a backup; the result is that of WriteFileAtomically.
  if (backupExt) KeepCopy(path, backupExt);
  return WriteFileAtomically(path, text, 0);
}

// The two files name the same file on disk (either may be spelled in
// another letter case).
bool SameFile(const std::string &a, const std::string &b) {
  // A file that does not exist yet never counts as the same, so a new target always passes.
  std::string fa = FindFileNoCase(a), fb = FindFileNoCase(b);
  if (fa.empty() || fb.empty()) return false;
  std::error_code ec;
  // The error_code form makes a filesystem error count as "not the same" instead of throwing.
  return std::filesystem::equivalent(fa, fb, ec);
}

int CurrentYear() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t.tm_year + 1900;
}

// --- STRINGS.INC ---------------------------------------------------------------

// The scanner skips "$", so "$10" comes as the integer 10: a hexadecimal
// value must not pass for a decimal one.
bool AfterDollar() {
  // A token starting at column 5 has its "$" at column 4, which is string index 3 = 5 - 2; an
  // index before the start or past the end of the line means no "$".
  long before = long(TokenColNo) - 2; // TokenColNo is the token's first column, from 1
  return before >= 0 && size_t(before) < ScanLine.size() && ScanLine[size_t(before)] == '$';
}

// The constants of every const block of a Pascal file: word "=" integer ";"
// as long as an identifier follows "const" or a declaration.
void ScanConstants(const std::string &path, const std::string &shownName, TCodeWriter &w) {
  // A missing file or a directory of that name adds nothing and shows no error.
  std::string found = FindFileNoCase(path);
  if (found.empty() || IsDirectory(found)) return;
  auto in = std::make_unique<TFileTextSource>();
  if (!in->Open(found)) return;
  // The scanner takes over the file; the line counter restarts so reported line numbers are this
  // file's.
  AssignScannerInput(std::move(in));
  ScanLineNo = 0;
  Integer t = NextToken();
  // Tokens are skipped until "const". A token that is neither an identifier nor a declaration ends
  // the inner loop and is examined again here, so a later "const" starts a new block.
  while (t != tkEndOfInput) {
    if (t != tkConst) {
      t = NextToken();
      continue;
    }
    t = NextToken();
    while (t == tkIdentifier) {
      std::string name = TokenAsWritten;
      std::string value;
      // Short-circuit order: a declaration fails at its first token that does not fit, and fewer
      // tokens are read. "A = 5;" gives "  A = 5;", while "B = 5 + 1;" and "C = $10;" are
      // reported.
      if (NextToken() == tkEqual && NextToken() == tkInteger && !AfterDollar()) {
        value = yytext;
        if (NextToken() != tkSemicolon) value.clear(); // an expression, not a number
      }
      if (!value.empty()) {
        w.Line("  " + name + " = " + value + ";");
        t = NextToken();
      } else {
        ShowError("Unexpected input when parsing " + shownName + " at line " + IntToStr(ScanLineNo), 0);
        // After an error the scanner is reset before reading on, so one bad declaration does not
        // end the scan.
        ResetScanner();
        t = NextToken();
      }
    }
  }
  // Closed only after the end of input is reached.
  CloseScanner();
}

// --- STRINGS.TVR ---------------------------------------------------------------

// Puts the non-empty strings of one resource file, in ascending number.
// A missing file contributes nothing; a damaged one is reported.
void PutStringsOf(const std::string &resourceFile, TStrListMaker &maker, bool &full) {
  // stInitError without a list counts as a missing file and is not reported.
  Integer status = stOk;
  std::unique_ptr<TStringList> list = ReadStringResource(resourceFile, &status);
  if (!list) {
    if (status != stOk && status != stInitError)
      ShowError("Error reading " + resourceFile + ": " + StreamStatusText(status), 0);
    return;
  }
  // full is shared by every file of one collection, so the overflow message shows at most once per
  // collection, and a string that does not fit is dropped.
  for (const auto &[key, text] : list->Entries())
    if (!text.empty() && !maker.Put(key, text) && !full) {
      full = true;
      ShowError("Not all strings fit into STRINGS.TVR.", 0);
    }
}

// The maker of the running save; the writers put their texts into it while
// the unit is written (the help contexts' one-line texts).
std::unique_ptr<TStrListMaker> SaveMaker;
// Cleared at each save's string-maker step, so the overflow message shows at most once per save.
bool SaveMakerFull = false;

// Outside a save SaveMaker is null and generated texts are dropped.
void PutGenerated(Word key, const std::string &text) {
  if (SaveMaker && !SaveMaker->Put(key, text) && !SaveMakerFull) {
    SaveMakerFull = true;
    ShowError("Not all strings fit into STRINGS.TVR.", 0);
  }
}

// The designer's own menu unit lives with the designer's STRINGS.TVR: the
// numbered texts let go of the file while it is rewritten.
bool IsDesignersOwnUnit() { return UpStr(Project.UnitName) == "VXLMENU"; }

} // namespace

std::string StreamStatusText(Integer status) {
  switch (status) {
  case stOk:
    return "no error";
  case stError:
    return "access error";
  case stInitError:
    return "cannot initialize stream";
  case stReadError:
    return "read beyond end of stream";
  case stWriteError:
    return "cannot expand stream";
  case stGetError:
    return "get of unregistered object type";
  case stPutError:
    return "put of unregistered object type";
  }
  // Codes without a case of their own come back as "stream error " and the number.
  return "stream error " + IntToStr(status);
}

// --- main program --------------------------------------------------------------

std::string MainProgramName(const std::string &fileName) {
  std::string dir, name, ext;
  // Only the name part is kept; directory and extension are dropped before LoStr and Capitalize.
  FSplit(fileName, dir, name, ext);
  return Capitalize(LoStr(name));
}

std::string MainProgramHeadingName(const std::string &prog) {
  // Makes a Pascal identifier: "my-prog 2" becomes "my_prog_2", "2go" becomes "_2go", and ""
  // becomes "_". Any byte outside ASCII letters and digits becomes "_".
  std::string heading = prog;
  for (char &c : heading)
    if (!IsLetter(c) && !IsDigit(c) && c != '_') c = '_';
  if (heading.empty() || IsDigit(heading[0])) heading.insert(heading.begin(), '_');
  return heading;
}

void WriteMainProgramText(TCodeWriter &w, const std::string &prog, int year) {
  // The same flag adds HelpFile to the uses clause and the RegisterHelpFile call, so the two
  // always go together.
  const bool helpFile = Project.Help && !Project.TVToys;
  w.Line("program " + MainProgramHeadingName(prog) + ";");
  w.NewLine();
  w.Line("uses Objects, ");
  if (helpFile) w.Line("     HelpFile,");
  w.Line("     KXError, KXStrRes,");
  w.Line("     " + Project.UnitName + ";");
  w.NewLine();
  w.Line("var");
  w.Line("  App : T" + Project.AppName + ";");
  w.NewLine();
  w.Line("begin");
  // DoubleQuotes keeps a quote in the name from ending the Pascal string early.
  w.Line("  writeln('" + DoubleQuotes(prog) + " 1.00  (c) " + IntToStr(year) + " by ... ');");
  w.Line("  InitKXError('" + DoubleQuotes(UpStr(prog)) + ".LOG');");
  w.Line("  RegisterType(RStringList);");
  w.Line("  LoadStrings;");
  if (helpFile) w.Line("  RegisterHelpFile;");
  w.Line("  App.Init;");
  w.Line("  App.Run;");
  w.Line("  App.Done;");
  w.Line("end.");
}

bool DesignHasFile() { return !Project.FileName.empty(); }

bool WriteMainProgram(const std::string &fileName) {
  // The companion files are placed by the unit's file, so a design without one is refused.
  if (!DesignHasFile()) {
    ShowError("You should save your application first.", 0);
    return false;
  }
  // DefaultExt supplies ".PAS" for a name given without an extension.
  std::string path = DefaultExt(fileName, ".PAS");
  // Checked after the extension is added, so "UNIT" is refused when it becomes the design's own
  // "UNIT.PAS", in any letter case.
  if (SameFile(path, Project.FileName)) {
    ShowError("The main program cannot replace the unit " + Project.FileName + ".", 0);
    return false;
  }
  TCodeWriter w;
  WriteMainProgramText(w, MainProgramName(path), CurrentYear());
  return WriteCompanion(path, w.Text(), ".BAK");
}

// --- MAKERES.PAS ---------------------------------------------------------------

bool IsValidMakeResName(const std::string &name) {
  // The name goes into Pascal strings and into the file name "<name>.TVR", so only letters, digits
  // and "_" pass: "App_1" passes, "my app" and "" do not.
  if (name.empty()) return false;
  for (char c : name)
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  return true;
}

void WriteMakeResText(TCodeWriter &w, const std::string &p) {
  const std::string &unit = Project.UnitName;
  // The 3D classes are registered whenever the unit can hold them: the
  // TVTool option puts TV3D into the uses clause itself.
  const bool kit = Project.TVTool || InterfaceUnits->UnitCount("TV3D") != 0 ||
                   ImplementationUnits->UnitCount("TVInput") != 0;
  w.Line("program MakeRes;     { make resources for " + p + " }");
  w.NewLine();
  w.Line("uses Objects, Views, Menus, Dialogs,");
  if (kit) w.Line("     TV3D, TVInput,");
  w.Line("     KXDlg, KXGui, KXStrRes, KXValidate,");
  w.Line("     " + unit + ";");
  w.NewLine();
  w.Line("var");
  w.Line("  App : T" + Project.AppName + ";");
  w.Line("  RezFile: TResourceFile;");
  w.Line("  RezStream: PStream;");
  w.NewLine();
  w.Line("{$I VXLRES.INC}");
  w.NewLine();
  w.Line("begin");
  w.Line("  writeln('Resource File Maker for " + p + " version 1.0');");
  w.Line("  writeln;");
  w.NewLine();
  w.Line("  RezStream := New(PBufStream, Init('" + p + ".TVR', stCreate, 4096));");
  w.Line("  RezFile.Init(RezStream);");
  w.NewLine();
  w.Line("  RegisterObjects;  { registers TStringCollection }");
  w.Line("  RegisterViews;");
  w.Line("  RegisterMenus;");
  w.Line("  RegisterDialogs;");
  w.NewLine();
  if (kit) {
    w.Line("  RegisterTV3D;");
    w.Line("  RegisterTVInput;");
    w.NewLine();
  }
  w.Line("  RegisterKXDlg;");
  w.Line("  RegisterKXValidate;");
  w.NewLine();
  w.Line("  Register" + unit + ";");
  w.Line("  RegisterType(RStringList);");
  w.Line("  KXStrRes.LoadStrings;");
  w.NewLine();
  w.Line("  App.Init;");
  w.NewLine();
  w.Line("{* write Vexlo objects *}");
  w.Line("  PutVexloObjects(RezFile);");
  w.NewLine();
  w.Line("{* put your resource writing code here *}");
  w.Line("  { ... }");
  w.NewLine();
  w.Line("  App.Done;");
  w.NewLine();
  w.Line("{* check results *}");
  w.Line("  if RezFile.Stream^.Status <> stOK then");
  w.Line("    PrintError('Resource creating was not successful.', 0);");
  w.NewLine();
  w.Line("  RezFile.Done");
  w.Line("end.");
}

bool WriteMakeRes(const std::string &programName) {
  if (!DesignHasFile()) {
    ShowError("You should save your application first.", 0);
    return false;
  }
  if (!IsValidMakeResName(programName)) {
    ShowError("A program name holds only letters, digits and \"_\".", 0);
    return false;
  }
  // MAKERES.PAS always goes into the project directory, whatever the program name.
  std::string path = WithSlash(Project.Directory) + "MAKERES.PAS";
  if (SameFile(path, Project.FileName)) {
    ShowError("MAKERES.PAS cannot replace the unit " + Project.FileName + ".", 0);
    return false;
  }
  TCodeWriter w;
  WriteMakeResText(w, programName);
  return WriteCompanion(path, w.Text(), ".BAK");
}

// --- VXLRES.INC ----------------------------------------------------------------

void WriteResIncludeText(TCodeWriter &w) {
  w.Line("procedure PutVexloObjects(var RezFile : TResourceFile);");
  w.Line("var");
  w.Line("  P : PView;");
  w.Line("begin");
  // The design objects' resource code becomes the body of PutVexloObjects, between the begin and
  // end written here.
  ObjCollection->WriteAll(w, ResourceCode);
  w.Line("end;");
}

bool WriteResInclude(const std::string &dir) {
  TCodeWriter w;
  WriteResIncludeText(w);
  return WriteCompanion(WithSlash(dir) + "VXLRES.INC", w.Text(), ".BAK");
}

// --- STRINGS.TVR and STRINGS.INC ---------------------------------------------

void CollectStringResources(TStrListMaker &maker) {
  std::string languageName = LanguageResourceName(Project.Language);
  // An unsupported language is reported and falls back to DEFAULT.TVR, so the save still gets
  // strings.
  if (languageName.empty()) {
    ShowError("Internal error: language not supported -- WriteStringResourceFile --", 0);
    languageName = "DEFAULT.TVR";
  }
  std::string language = SearchFile(languageName);
  // Without the language file nothing at all is collected, not even the list's own files.
  if (language.empty()) {
    ShowError("Resource file " + languageName + " could not be found.", 0);
    return;
  }
  std::string vezavu = SearchFile("VEZAVU.INC");
  if (vezavu.empty()) ShowError("VEZAVU.INC could not be found.", 0);
  bool full = false;
  // The list in its order, then the language pair after it.
  for (const TStrResFilePair &pair : StringResFiles.Pairs())
    PutStringsOf(pair.ResourceFile, maker, full);
  // The language file is added only when VEZAVU.INC was found; because the list's files go in
  // first, they get the room when the maker fills up.
  if (!vezavu.empty()) PutStringsOf(language, maker, full);
}

bool WriteStringResourceFile(const std::string &dir, const TStrListMaker &maker) {
  std::string path = WithSlash(dir) + "STRINGS.TVR";
  // The old STRINGS.TVR is kept as a ".TVB" copy before the new one is written.
  KeepCopy(path, ".TVB");
  return WriteStringResource(path, maker, 0);
}

void WriteStringsIncText(TCodeWriter &w) {
  w.Line("const");
  // All constants share one "const" heading: VEZAVU.INC first, then each pair's identifier file in
  // list order. A missing VEZAVU.INC is reported, but the list's files are still scanned.
  std::string vezavu = SearchFile("VEZAVU.INC");
  if (vezavu.empty())
    ShowError("VEZAVU.INC could not be found.", 0);
  else
    ScanConstants(vezavu, vezavu, w);
  for (const TStrResFilePair &pair : StringResFiles.Pairs())
    ScanConstants(pair.IdentifierFile, pair.IdentifierFile, w);
}

bool WriteStringsInc(const std::string &dir) {
  TCodeWriter w;
  WriteStringsIncText(w);
  // Written without a backup copy.
  return WriteCompanion(WithSlash(dir) + "STRINGS.INC", w.Text(), nullptr);
}

// --- STRRESFS.TVR --------------------------------------------------------------

bool SaveStringResFiles(const std::string &dir) {
  // Registered before Put so the stream can store the list's type.
  RegisterType(RStringResFiles);
  TMemoryStream S;
  S.Put(&StringResFiles);
  // Status is checked before anything is written, so a failed serialisation leaves the old file in
  // place.
  if (S.Status != stOk) {
    ShowError("Error writing STRRESFS.TVR: " + StreamStatusText(S.Status), 0);
    return false;
  }
  return WriteCompanion(WithSlash(dir) + "STRRESFS.TVR", S.Data(), nullptr);
}

bool LoadStringResFiles(const std::string &dir) {
  std::string path = FindFileNoCase(WithSlash(dir) + "STRRESFS.TVR");
  // No file means the current list is kept, and that counts as success.
  if (path.empty() || IsDirectory(path)) return true;
  RegisterType(RStringResFiles);
  TBufStream S(path, stOpenRead, 1024);
  std::unique_ptr<TObject> obj;
  if (S.Status == stOk) obj = S.Get();
  Integer status = S.Status;
  auto *list = dynamic_cast<TStringResFileList *>(obj.get());
  // A null object also ends here as stGetError, since the cast then gives null too.
  if (status == stOk && !list) status = stGetError; // another type, or none
  if (status != stOk) {
    ShowError("Error reading STRRESFS.TVR: " + StreamStatusText(status), 0);
    return false;
  }
  // The current list is replaced only after a successful read; its pairs are copied before obj is
  // freed at return.
  StringResFiles.Clear();
  for (const TStrResFilePair &pair : list->Pairs())
    StringResFiles.Insert(pair);
  return true;
}

bool LoadDesignStrings(const std::string &dir) {
  std::string path = FindFileNoCase(WithSlash(dir) + "STRINGS.TVR");
  // No file keeps the current language strings and counts as success.
  if (path.empty() || IsDirectory(path)) return true;
  Integer status = stOk;
  std::unique_ptr<TStringList> list = ReadStringResource(path, &status);
  if (!list) {
    // A null list with stOk is reported as a get error rather than as "no error".
    ShowError("Error reading STRINGS.TVR: " + StreamStatusText(status == stOk ? stGetError : status), 0);
    return false;
  }
  LanguageStrings = std::move(list);
  return true;
}

// --- the steps of Save and Open ------------------------------------------------

namespace {
// The steps stay registered once added; this switches them (tests that
// save a bare unit switch them off).
bool CompanionFilesOn = false;

void AddCompanionStep(int number, const char *name, bool (*proc)(TSaveContext &)) {
  // When switched off the step does nothing and returns true, so the save goes on.
  AddSaveStep(number, name, [proc](TSaveContext &c) { return !CompanionFilesOn || proc(c); });
}

bool StepStringMaker(TSaveContext &) {
  // A new maker for each save, with the overflow flag cleared and the writers' generated texts
  // routed into it.
  SaveMaker = std::make_unique<TStrListMaker>(15000, 5000);
  SaveMakerFull = false;
  GeneratedStringPut = PutGenerated;
  return true;
}

bool StepStringResource(TSaveContext &c) {
  // Generated texts stop here, before the maker is filled from the resource files and written.
  GeneratedStringPut = nullptr;
  if (!SaveMaker) return true;
  // While STRINGS.TVR is rewritten for the designer's own unit, the loaded numbered texts are
  // released, then loaded again from the program directory.
  const bool ownTexts = IsDesignersOwnUnit() && Strings;
  if (ownTexts) DoneStrings();
  CollectStringResources(*SaveMaker);
  // A failed write is not passed on; the step returns true and the save goes on.
  WriteStringResourceFile(c.Directory, *SaveMaker);
  if (ownTexts) LoadStringsFrom(ExecutableDir());
  return true;
}

bool StepStringsInc(TSaveContext &c) {
  WriteStringsInc(c.Directory);
  return true;
}

bool StepStrResFiles(TSaveContext &c) {
  // The flag is cleared only after a successful write, so a failed write is tried again at the
  // next save, and an unchanged list is never rewritten.
  if (Project.StringResFilesChanged && SaveStringResFiles(c.Directory)) Project.StringResFilesChanged = false;
  return true;
}

bool StepDisposeStringMaker(TSaveContext &) {
  GeneratedStringPut = nullptr;
  // Generated texts are cut off again before the maker is freed, since PutGenerated would
  // otherwise still be called.
  SaveMaker.reset();
  return true;
}

bool StepResInclude(TSaveContext &c) {
  WriteResInclude(c.Directory);
  return true;
}
} // namespace

void InstallCompanionFiles() {
  // Later calls only switch the steps back on; the steps and walk hooks are added only once.
  static bool installed = false;
  CompanionFilesOn = true;
  if (installed) return;
  installed = true;
  AddCompanionStep(svStringMaker, "string maker", StepStringMaker);
  AddCompanionStep(svStringResource, "STRINGS.TVR", StepStringResource);
  AddCompanionStep(svStringsInc, "STRINGS.INC", StepStringsInc);
  AddCompanionStep(svStrResFiles, "STRRESFS.TVR", StepStrResFiles);
  AddCompanionStep(svDisposeStringMaker, "string maker done", StepDisposeStringMaker);
  AddCompanionStep(svResInclude, "VXLRES.INC", StepResInclude);
  // Before a source read, the string resource list and STRINGS.TVR are loaded from the project
  // directory.
  BeforeWalkSteps.push_back([] {
    if (!CompanionFilesOn) return;
    LoadStringResFiles(Project.Directory);
    LoadDesignStrings(Project.Directory);
  });
  // After the read, the help contexts take their one-line texts from LanguageStrings by key.
  AfterWalkSteps.push_back([] {
    if (CompanionFilesOn && LanguageStrings)
      HelpCtxs->TakeHelpTexts([](Word key) { return LanguageStrings->Get(key); });
  });
}

// The steps stay registered but from here on do nothing until InstallCompanionFiles runs again.
void SwitchOffCompanionFiles() { CompanionFilesOn = false; }
