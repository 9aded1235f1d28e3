#include "source/SourceReader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "application/Project.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "design/DesignObject.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "source/DesignHooks.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "source/TextSource.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/StrUtil.h"
#include "tv/CtrlBreak.h"

size_t LastUnitSize = 0;
std::vector<std::function<void()>> BeforeWalkSteps;
std::vector<std::function<void()>> AfterWalkSteps;

namespace {
// The kind words in character-code order with their kind numbers.
struct TKindWord {
  const char *Word;
  Byte Kind;
};
const TKindWord KindWords[] = {
    {"tv3DDialog", 0},  {"tvApplication", 1}, {"tvCalculator", 2},       {"tvCardApp", 3},
    {"tvChDir", 4},     {"tvDialog", 5},      {"tvHelpWin", 6},          {"tvMenuBar", 7},
    {"tvPopup", 8},     {"tvReporter", 9},    {"tvStandardFileBox", 10}, {"tvTVToolFileBox", 11},
    {"tvTextView", 12}, {"tvUserCode", 13},   {"tvWindow", 14},
};

std::string LineNo(long n) { return std::to_string(n); }

// The state of one read.
enum TSection { secNone, secInterface, secImplementation };
Byte CurrentStage = InterfaceConst;

// The stage of a stage word; older files wrote words with "Uses" and
// "ImplementationType", which give stage 7 without a message.
Byte StageOfWord(const std::string &word) {
  static const char *const names[] = {"InterfaceConst",     "InterfaceType",   "InterfaceRec",
                                      "ImplementationCode", "MainMenuBarCode", "ImplementationCodeVa",
                                      "SubProcCode",        "Called"};
  for (Byte i = 0; i < 8; ++i)
    if (word == names[i]) return i;
  if (word.find("Uses") == std::string::npos && word != "ImplementationType") ShowError("Unkown stage.", 0);
  return Called;
}

void TraceLine(const std::string &text) {
  if (DebugFlags & 1) WriteLogLine(text);
}

void ReadObjectTraced(Byte stage, Word id, Byte kind) {
  TraceLine("Line : " + LineNo(ScanLineNo) + ". ObjectID: " + std::to_string(id) + ". Started reading.");
  ToDesign();
  ObjCollection->ReadObject(stage, id, kind);
  ToDesigner();
  if (DebugFlags & 1) {
    std::string name;
    if (TDesignObject *o = ObjCollection->FindObject(id)) o->GetName(name);
    TraceLine("Line: " + LineNo(ScanLineNo) + ". ObjectID: " + std::to_string(id) + ". Name: " + name +
              ". Read was succesful.");
  }
}

// The names before KXUtil in the order the file has them: the objects
// bring these units again while they are read, in the order their code
// comes, and the list is put back into the file's order after the walk so
// that a unit resaves with the uses clause it had.
std::vector<std::string> ImplementationUsesOrder;

// The uses clause of the implementation: the names after KXUtil (or Menus)
// up to the ";" are the user units.
void ReadImplementationUses() {
  Integer t;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput || t == tkSemicolon) return;
    if (IsWordToken(t) && (yytext == "KXUTIL" || yytext == "MENUS")) break;
    if (IsWordToken(t)) ImplementationUsesOrder.push_back(TokenAsWritten);
  }
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput || t == tkSemicolon) return;
    if (IsWordToken(t)) UserUnits->push_back(TokenAsWritten);
  }
}

// The walk over the unit; returns at "end." or at the end of the input
// (true), or false when the unit is refused.
bool Walk() {
  TSection section = secNone;
  CurrentStage = InterfaceConst;
  ImplementationUsesOrder.clear();
  for (;;) {
    Integer t = NextToken();
    switch (t) {
    case tkEndOfInput:
      return true;
    case tkDirectiveOpen: {
      Byte kind = 0;
      Word id = 0;
      switch (ReadDirective(kind, id)) {
      case drObject:
        ReadObjectTraced(CurrentStage, id, kind);
        break;
      case drApplication:
        ToDesign();
        DesignHooks.ReadApplicationStage(CurrentStage);
        ToDesigner();
        break;
      case drSTAGE:
        t = NextToken();
        if (IsWordToken(t))
          CurrentStage = StageOfWord(TokenAsWritten);
        else
          ShowError("Error parsing stage at line " + LineNo(ScanLineNo), 0);
        break;
      case drAPPLICATION: {
        // A marker stands on one line: a word of the next line is not its
        // name. Without a usable name the application object's markers
        // cannot be told apart from the unit's own: the unit is refused.
        LongInt line = ScanLineNo;
        t = NextToken();
        std::string name;
        if (ScanLineNo != line)
          PushBackToken();
        else if (IsWordToken(t))
          name = TokenAsWritten;
        if (!IsUsableAppName(name)) {
          ShowError("No usable application name at line " + LineNo(ScanLineNo - 1) + ".", 0);
          return false;
        }
        Project.AppName = name;
        break;
      }
      case drHELP:
        HelpCtxs->ReadHelpSection();
        break;
      case drHSXXXX:
        HistoryIDs.ReadConstants();
        break;
      case drIDXXXX:
        EditLineIDs.ReadConstants();
        break;
      case drError:
        ResetScanner();
        break;
      case drNoNumber:
        break;
      case drNoWord:
        ShowError("Unexpected input when parsing VxlDirective at line " + LineNo(ScanLineNo) +
                      " -- ReadVxlCodeFile --",
                  0);
        break;
      }
      break;
    }
    case tkInterface:
      section = secInterface;
      break;
    case tkImplementation:
      section = secImplementation;
      break;
    case tkUses:
      if (section == secImplementation) ReadImplementationUses();
      break;
    case tkEnd:
      if (NextToken() == tkDot) return true;
      PushBackToken();
      break;
    default:
      ResetScanner();
      break;
    }
    if (CtrlBreakHit) std::exit(0);
  }
}

// Splits the header's text after "{@#" into its blank-separated items; a
// trailing "," is dropped and the text ends before "#@}".
std::vector<std::string> HeaderItems(const std::string &line) {
  std::string text = line.size() > 3 ? line.substr(3) : "";
  size_t close = text.find("#@}");
  if (close != std::string::npos) text.resize(close);
  std::vector<std::string> items;
  size_t pos = 0;
  for (;;) {
    size_t blank = text.find(' ', pos);
    std::string item = text.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
    if (!item.empty() && item.back() == ',') item.pop_back();
    items.push_back(item);
    if (blank == std::string::npos) break;
    pos = blank + 1;
  }
  return items;
}

// An option that adds units and commands goes through its switch; without
// one only the flag is set.
void SwitchOn(void (*switchOption)(bool), bool &flag) {
  if (flag) return;
  if (switchOption)
    switchOption(true);
  else
    flag = true;
}

// Opens a source file whatever the letter case of its name.
std::unique_ptr<TFileTextSource> OpenSource(const std::string &fileName) {
  auto in = std::make_unique<TFileTextSource>();
  std::string found = FindFileNoCase(fileName);
  if (!in->Open(found.empty() ? fileName : found)) return nullptr;
  return in;
}
} // namespace

bool ReadConfiguration(const std::string &headerLine, const std::function<std::string()> &nextLine) {
  size_t digit = headerLine.find_first_of("0123456789");
  size_t comma = headerLine.find(',');
  std::string version;
  if (digit != std::string::npos && (comma == std::string::npos || comma > digit))
    version = headerLine.substr(digit, comma == std::string::npos ? std::string::npos : comma - digit);
  if (version.size() > MaxFileVersion) version.resize(MaxFileVersion);
  Project.FileVersion = version;
  if (version <= "1.1") {
    ShowError("Versions lower than 1.2 not supported anymore!", 0);
    return false;
  }
  std::vector<std::string> items = HeaderItems(headerLine);
  std::string language = items.size() > 1 ? items[1] : "";
  if (language == "English")
    Project.Language = langEnglish;
  else if (language == "Default")
    Project.Language = langDefault;
  else if (language == "Dutch")
    Project.Language = langDutch;
  else
    ShowError("Language not recognized -- ReadConfiguration--", 0);
  HelpCtxs->SetLanguage(Project.Language);
  HelpCtxs->ResetStandardHelpTexts();

  Project.Help = Project.Editor = Project.Printer = Project.TVTool = false;
  for (size_t i = 2; i < items.size() && !items[i].empty(); ++i) {
    const std::string &word = items[i];
    if (word == "Help") {
      Project.Help = true;
    } else if (word == "Editor") {
      SwitchOn(DesignHooks.SwitchEditorOption, Project.Editor);
    } else if (word == "Printer") {
      Project.Printer = true;
    } else if (word == "TVTool") {
      Project.TVTool = true;
    } else if (word == "Clock") {
      Project.Clock = true;
    } else if (word == "HeapViewer") {
      Project.HeapViewer = true;
    } else if (word == "TVToys") {
      SwitchOn(DesignHooks.SwitchTVToysOption, Project.TVToys);
    } else {
      ShowError("Unrecognized Vexlo directive (" + word + ") at line 1.", 0);
    }
  }
  if (Project.Help) {
    std::vector<std::string> helpItems = HeaderItems(nextLine());
    Project.HelpFile = helpItems.empty() ? "" : helpItems[0].substr(0, MaxShortName);
  }
  return true;
}

bool ReadVxlCodeFile(const std::string &fileName) {
  if (!DesignHooks.Installed()) {
    ShowError("Internal error: no design to read into -- ReadVxlCodeFile --", 0);
    return false;
  }
  std::unique_ptr<TFileTextSource> in = OpenSource(fileName);
  if (!in) {
    ShowError("Error opening file " + fileName + ".", 0);
    return false;
  }
  std::string header;
  in->ReadLine(header);
  std::string found = FindFileNoCase(fileName);
  {
    std::error_code ec;
    auto size = std::filesystem::file_size(found.empty() ? fileName : found, ec);
    LastUnitSize = ec ? 0 : size_t(size);
  }
  if (header.compare(0, 8, "{@#Vexlo") != 0) {
    ShowError("Not a Vexlo file", 0);
    return false;
  }
  DesignHooks.StartNewDesign();
  // The file as it is spelled on disk gives the unit its name.
  SetProjectFileName(Project, found.empty() ? fileName : found);
  auto nextLine = [&]() {
    std::string line;
    in->ReadLine(line);
    return line;
  };
  if (!ReadConfiguration(header, nextLine)) {
    if (SetApplicationCommandsProc) SetApplicationCommandsProc(false);
    return false;
  }
  for (auto &step : BeforeWalkSteps)
    step();
  TraceLine("Reading file " + fileName + ".");
  AssignScannerInput(std::move(in));
  ScanLineNo = 2;
  bool read = Walk();
  CloseScanner();
  if (!read) return false;
  ImplementationUnits->OrderAs(ImplementationUsesOrder);
  for (auto &step : AfterWalkSteps)
    step();
  return true;
}

Word ReadSingleDialogFile(const std::string &fileName, const std::function<bool(Byte kind)> &acceptKind) {
  std::unique_ptr<TFileTextSource> in = OpenSource(fileName);
  if (!in) {
    ShowError("Error opening file " + fileName + ".", 0);
    return 0;
  }
  AssignScannerInput(std::move(in));
  ScanLineNo = 0;
  if (NextToken() != tkDirectiveOpen) {
    ShowError("Not a Vexlo file.", 0);
    CloseScanner();
    return 0;
  }
  Integer t;
  do
    t = NextToken();
  while (t != tkDirectiveOpen && t != tkEndOfInput);
  Byte kind = 0;
  Word id = 0;
  Word result = 0;
  if (t == tkDirectiveOpen && ReadDirective(kind, id) == drObject) {
    if (acceptKind && !acceptKind(kind)) {
      ShowError("Not a Vexlo file.", 0);
      CloseScanner();
      return 0;
    }
    ReadObjectTraced(InterfaceType, id, kind);
    ReadObjectTraced(ImplementationCode, id, kind);
    result = id;
  }
  CloseScanner();
  return result;
}

TDirectiveCode ReadDirective(Byte &kind, Word &id) {
  LongInt line = ScanLineNo;
  Integer t = NextToken();
  // A marker stands on one line; a word on a later line is not its word.
  if (ScanLineNo != line && t != tkEndOfInput) {
    PushBackToken();
    return drNoWord;
  }
  if (!IsWordToken(t)) return drNoWord;
  if (TokenAsWritten.compare(0, 2, "tv") == 0) {
    const std::string word = TokenAsWritten;
    auto it = std::lower_bound(std::begin(KindWords), std::end(KindWords), word,
                               [](const TKindWord &k, const std::string &w) { return k.Word < w; });
    if (it == std::end(KindWords) || word != it->Word) {
      ShowError("Unknown Turbo Visiontype '" + word + "'.", 0);
      return drError;
    }
    // The number stands on the marker's own line: a closing marker carries
    // none, and the next line's marker is not its number.
    LongInt kindLine = ScanLineNo;
    Integer t2 = NextToken();
    if (t2 != tkInteger || ScanLineNo != kindLine) {
      ShowError("Number expected after tvXXXX directive.", 0);
      if (ScanLineNo != kindLine && t2 != tkEndOfInput) {
        PushBackToken();
        return drNoNumber;
      }
      return drError;
    }
    kind = it->Kind;
    id = Word(StrToUInt(yytext));
    return drObject;
  }
  if (yytext == "APPLICATION") return drAPPLICATION;
  if (yytext == "HELP") return drHELP;
  if (yytext == "HSXXXX") return drHSXXXX;
  if (yytext == "IDXXXX") return drIDXXXX;
  if (yytext == "STAGE") return drSTAGE;
  if (!Project.AppName.empty() && TokenAsWritten == Project.AppName) return drApplication;
  ShowError("Unknown Vexlo directive " + yytext + " at line " + LineNo(ScanLineNo - 1) + ".", 0);
  return drError;
}

// --- shared fragment readers ----------------------------------------------------

void ReadBounds(TBounds &bounds) {
  // Find the three tokens R . ASSIGN in a row.
  int matched = 0;
  while (matched < 3) {
    Integer t = NextToken();
    if (t == tkEndOfInput) return;
    if (matched == 0 && IsWordToken(t) && yytext == "R")
      matched = 1;
    else if (matched == 1 && t == tkDot)
      matched = 2;
    else if (matched == 2 && IsWordToken(t) && yytext == "ASSIGN")
      matched = 3;
    else
      matched = (IsWordToken(t) && yytext == "R") ? 1 : 0;
  }
  Integer *fields[] = {&bounds.AX, &bounds.AY, &bounds.BX, &bounds.BY};
  for (Integer *f : fields) {
    NextToken();
    NextToken();
    *f = Integer(StrToInt(yytext));
  }
  NextToken();
  NextToken();
}

static bool OptionsLine() {
  std::string up = UpStr(ScanLine);
  // Any variable's options line ("Name^.Options := ..."), not only P's.
  return up.find("^.OPTIONS") != std::string::npos || up.find(" OPTIONS ") != std::string::npos;
}

void ReadOptions(Word &options) {
  static const struct {
    const char *Name;
    Word Bit;
  } flags[] = {{"OFSELECTABLE", 0x0001}, {"OFTOPSELECT", 0x0002}, {"OFFIRSTCLICK", 0x0004},
               {"OFFRAMED", 0x0008},     {"OFTILEABLE", 0x0080},  {"OFCENTERX", 0x0100},
               {"OFCENTERY", 0x0200},    {"OFCENTERED", 0x0300},  {"OFVALIDATE", 0x0400}};
  for (;;) {
    if (!OptionsLine()) {
      ResetScanner();
      Integer t = NextToken();
      if (t == tkEndOfInput) return;
      if (!OptionsLine()) {
        PushBackToken();
        return;
      }
    }
    Integer t;
    do
      t = NextToken();
    while (t != tkAssign && t != tkEndOfInput);
    do
      t = NextToken();
    while (t != tkEndOfInput && !(IsWordToken(t) && yytext == "OPTIONS"));
    if (t == tkEndOfInput) return;
    t = NextToken();
    bool set = IsWordToken(t) && yytext == "OR";
    if (!set) NextToken(); // NOT
    if (NextToken() != tkLParen) PushBackToken();
    do {
      t = NextToken();
      if (t == tkEndOfInput) return;
      if (IsWordToken(t)) {
        auto f =
            std::find_if(std::begin(flags), std::end(flags), [](const auto &f) { return yytext == f.Name; });
        if (f == std::end(flags))
          ShowError(
              "Unknown ofXXXX flag when parsing line " + ScanLine + " at " + LineNo(ScanLineNo - 1) + ".", 0);
        else if (set)
          options |= f->Bit;
        else
          options &= Word(~f->Bit);
      } else {
        ShowError("Error parsing line " + ScanLine + " at " + LineNo(ScanLineNo - 1) + ".", 0);
      }
      t = NextToken();
    } while (t != tkSemicolon && t != tkRParen && t != tkEndOfInput);
    if (t == tkEndOfInput) return;
    ScanLine.clear();
  }
}

Word ReadHelpCtx2() {
  Integer t;
  bool helpCtx = false;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput) return 0;
    if (helpCtx && t == tkAssign) break;
    helpCtx = IsWordToken(t) && yytext == "HELPCTX";
  }
  t = NextToken();
  Word value = 0;
  if (t == tkInteger)
    value = Word(StrToUInt(yytext));
  else if (IsWordToken(t))
    value = HelpCtxs->FindHelpCtxOfhcConstant(TokenAsWritten);
  else
    ShowError("Error reading HelpCtx -- ReadHelpCtx2", 0);
  NextToken();
  return value;
}

void ReadArgumentList(std::vector<std::string> &list) {
  list.clear();
  Integer t;
  do
    t = NextToken();
  while (t != tkLParen && t != tkEndOfInput);
  if (t == tkEndOfInput) return;
  // Arguments are cut from the current line by the columns of the tokens
  // (TokenColNo is 1-based, so it is the 0-based index just past the token).
  auto skipBlanks = [](size_t col) {
    while (col < ScanLine.size() && ScanLine[col] == ' ')
      ++col;
    return col;
  };
  auto argument = [](size_t start) {
    size_t end = std::min(size_t(TokenColNo > 0 ? TokenColNo - 1 : 0), ScanLine.size());
    return TrimRight(start < end ? ScanLine.substr(start, end - start) : "");
  };
  size_t start = skipBlanks(size_t(TokenColNo));
  int depth = 1;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput) return;
    if (IsWordToken(t) && yytext == "NEWSITEM") return;
    if (t == tkComma && depth == 1) {
      list.push_back(argument(start));
      start = skipBlanks(size_t(TokenColNo));
    } else if (t == tkLParen) {
      ++depth;
    } else if (t == tkRParen) {
      if (--depth == 0) {
        list.push_back(argument(start));
        return;
      }
    }
  }
}

// The command of a link marker. The marker carries the name without the
// "&" of a disableable command, so a command that is known already keeps
// its value (taking the name as typed would move a disableable command to
// the ordinary class); only an unknown name defines a new command.
static Word LinkCommandValue(const std::string &name) {
  if (const TValueName *v = UserCommands.FindName(name)) return v->Value;
  Word value = 0;
  if (StandardCommands.LookupKnownName(name, value)) return value;
  return UserCommands.DefineCommand(name);
}

static void ReadHandleEventBody(Word owner) {
  for (;;) {
    Integer t = NextToken();
    if (t == tkEnd || t == tkEndOfInput) return;
    if (t != tkDirectiveOpen) continue;
    // A link marker holds a command's name: a Pascal identifier of at most
    // the 63 characters Pascal tells apart, never a keyword or a kind word,
    // which would not read back as the same.
    if (NextToken() != tkIdentifier || TokenAsWritten.compare(0, 2, "tv") == 0 ||
        TokenAsWritten.size() > 63) {
      ShowError("Source code corrupt? Command expected in reading HandleEvent of " + std::to_string(owner) +
                    " at line " + LineNo(ScanLineNo - 1) + ".",
                0);
      ResetScanner();
      continue;
    }
    Word command = LinkCommandValue(TokenAsWritten);
    if (NextToken() != tkDirectiveOpen) {
      ShowError("Source code corrupt? {@# expected in reading HandleEvent of " + std::to_string(owner) +
                    " at line " + LineNo(ScanLineNo - 1) + ".",
                0);
      continue;
    }
    Byte kind = 0;
    Word id = 0;
    TDirectiveCode code = ReadDirective(kind, id);
    if (code != drObject) {
      ShowError("Source code corrupt? TurboVision directive expected at line " + LineNo(ScanLineNo - 1) + ".",
                0);
      if (code != drNoNumber) ResetScanner();
      continue;
    }
    ObjCollection->ReadObject(SubProcCode, id, kind);
    ObjCollection->AddLink(owner, command, id);
  }
}

void ReadHandleEvent(Word owner) {
  for (;;) {
    Integer t = NextToken();
    if (t == tkDirectiveOpen || t == tkEndOfInput) break;
    if (t == tkDot) {
      t = NextToken();
      if (IsWordToken(t) && yytext == "HANDLEEVENT")
        ReadHandleEventBody(owner);
      else
        PushBackToken();
    }
  }
  if (Project.FileVersion == "1.21" && ScanLine.find(' ') != std::string::npos)
    PushBackToken();
  else
    ResetScanner();
}

std::string SearchFile(const std::string &name) {
  std::string list = ExecutableDir();
  if (const char *v = std::getenv("VXLINPUT")) list += std::string(";") + v;
  if (const char *p = std::getenv("PATH")) {
    // POSIX lists use ":"; the search takes either separator.
    std::string path = p;
    std::replace(path.begin(), path.end(), ':', ';');
    list += ";" + path;
  }
  std::string result;
  size_t pos = 0;
  while (pos <= list.size()) {
    size_t semi = list.find(';', pos);
    std::string dir = list.substr(pos, semi == std::string::npos ? std::string::npos : semi - pos);
    pos = semi == std::string::npos ? list.size() + 1 : semi + 1;
    if (dir.empty()) continue;
    std::string found = FindFileNoCase(PutInDir(name, dir));
    if (!found.empty() && !IsDirectory(found)) {
      result = found;
      break;
    }
  }
  WriteLogLine("Search for " + name + " in " + list + " delivered " + result + ".");
  return result;
}
