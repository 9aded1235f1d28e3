#include "source/SourceReader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "application/Design.h"
#include "application/DesignedApp.h"
#include "application/Project.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"

std::string ProgramDirectory;
volatile bool BreakFlag = false;
Word ReaderDebugFlags = 0;

namespace {
// The kind words in character-code order with their kind numbers.
struct TKindWord {
  const char *Word;
  Byte Kind;
};
const TKindWord KindWords[] = {
    {"tv3DDialog", 0},  {"tvApplication", 1},      {"tvCalculator", 2},     {"tvCardApp", 3},
    {"tvChDir", 4},     {"tvDialog", 5},           {"tvHelpWin", 6},        {"tvMenuBar", 7},
    {"tvPopup", 8},     {"tvReporter", 9},         {"tvStandardFileBox", 10}, {"tvTVToolFileBox", 11},
    {"tvTextView", 12}, {"tvUserCode", 13},        {"tvWindow", 14},
};

bool IsWord(int token) { return token == tkIdentifier || IsKeywordToken(token); }

std::string LineNo(long n) { return std::to_string(n); }

// The state of one read.
enum TSection { secNone, secInterface, secImplementation };
Byte CurrentStage = InterfaceConst;

// The stage of a stage word; older files wrote words with "Uses" and
// "ImplementationType", which give stage 7 without a message.
Byte StageOfWord(const std::string &word) {
  static const char *const names[] = {"InterfaceConst", "InterfaceType", "InterfaceRec",
                                      "ImplementationCode", "MainMenuBarCode", "ImplementationCodeVa",
                                      "SubProcCode", "Called"};
  for (Byte i = 0; i < 8; ++i)
    if (word == names[i]) return i;
  if (word.find("Uses") == std::string::npos && word != "ImplementationType") ShowError("Unkown stage.", 0);
  return Called;
}

void TraceLine(const std::string &text) {
  if (ReaderDebugFlags & 1) WriteLogLine(text);
}

void ReadObjectTraced(Byte stage, Word id, Byte kind) {
  TraceLine("Line : " + LineNo(ScanLineNo) + ". ObjectID: " + std::to_string(id) + ". Started reading.");
  ToDesign();
  ObjCollection->ReadObject(stage, id, kind);
  ToDesigner();
  if (ReaderDebugFlags & 1) {
    std::string name;
    if (TDesignObject *o = ObjCollection->FindObject(id)) o->GetName(name);
    TraceLine("Line: " + LineNo(ScanLineNo) + ". ObjectID: " + std::to_string(id) + ". Name: " + name +
              ". Read was succesful.");
  }
}

// The uses clause of the implementation: the names after KXUtil (or Menus)
// up to the ";" are the user units.
void ReadImplementationUses() {
  int t;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput || t == tkSemicolon) return;
    if (IsWord(t) && (yytext == "KXUTIL" || yytext == "MENUS")) break;
  }
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput || t == tkSemicolon) return;
    if (IsWord(t)) Project.UserUnits.push_back(TokenAsWritten);
  }
}

// The walk over the unit; returns at "end." or at the end of the input.
void Walk() {
  TSection section = secNone;
  CurrentStage = InterfaceConst;
  for (;;) {
    int t = NextToken();
    switch (t) {
    case tkEndOfInput: return;
    case tkDirectiveOpen: {
      Byte kind = 0;
      Word id = 0;
      switch (ReadDirective(kind, id)) {
      case drObject: ReadObjectTraced(CurrentStage, id, kind); break;
      case drApplication:
        ToDesign();
        DesignedApp->ReadStage(CurrentStage);
        ToDesigner();
        break;
      case drSTAGE:
        t = NextToken();
        if (IsWord(t))
          CurrentStage = StageOfWord(TokenAsWritten);
        else
          ShowError("Error parsing stage at line " + LineNo(ScanLineNo), 0);
        break;
      case drAPPLICATION:
        if (IsWord(NextToken())) Project.AppName = TokenAsWritten.substr(0, MaxShortName);
        break;
      case drHELP: HelpCtxs->ReadHelpSection(); break;
      case drHSXXXX: HistoryIds->Read(); break;
      case drIDXXXX: EditLineIds->Read(); break;
      case drError: ResetScanner(); break;
      case drNoWord:
        ShowError("Unexpected input when parsing VxlDirective at line " + LineNo(ScanLineNo) +
                      " -- ReadVxlCodeFile --",
                  0);
        break;
      }
      break;
    }
    case tkInterface: section = secInterface; break;
    case tkImplementation: section = secImplementation; break;
    case tkUses:
      if (section == secImplementation) ReadImplementationUses();
      break;
    case tkEnd:
      if (NextToken() == tkDot) return;
      PushBackToken();
      break;
    default: ResetScanner(); break;
    }
    if (BreakFlag) std::exit(0);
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

// Reads the file into lines; a CR before the LF is dropped.
bool SplitFirstLine(const std::string &data, size_t &pos, std::string &line) {
  if (pos >= data.size()) return false;
  size_t lf = data.find('\n', pos);
  size_t end = lf == std::string::npos ? data.size() : lf;
  line = data.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > 255) line.resize(255);
  pos = lf == std::string::npos ? data.size() : lf + 1;
  return true;
}

bool LoadFile(const std::string &fileName, std::string &data) {
  std::string found = FindFileNoCase(fileName);
  std::ifstream in(found.empty() ? fileName : found, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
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
      if (!Project.Editor) SwitchEditorOption(true);
    } else if (word == "Printer") {
      Project.Printer = true;
    } else if (word == "TVTool") {
      Project.TVTool = true;
    } else if (word == "Clock") {
      Project.Clock = true;
    } else if (word == "HeapViewer") {
      Project.HeapViewer = true;
    } else if (word == "TVToys") {
      if (!Project.TVToys) SwitchTVToysOption(true);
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
  std::string data;
  if (!LoadFile(fileName, data)) {
    ShowError("Error opening file " + fileName + ".", 0);
    return false;
  }
  size_t pos = 0;
  std::string header;
  SplitFirstLine(data, pos, header);
  if (header.compare(0, 8, "{@#Vexlo") != 0) {
    ShowError("Not a Vexlo file", 0);
    return false;
  }
  StartNewDesign();
  SetProjectFileName(Project, fileName);
  auto nextLine = [&]() {
    std::string line;
    SplitFirstLine(data, pos, line);
    return line;
  };
  if (!ReadConfiguration(header, nextLine)) {
    SetApplicationCommands(false);
    return false;
  }
  LoadCompanionFilesForRead();
  TraceLine("Reading file " + fileName + ".");
  AssignScannerText(data.substr(pos));
  ScanLineNo = 2;
  Walk();
  CloseScanner();
  AfterRead();
  return true;
}

Word ReadSingleDialogFile(const std::string &fileName) {
  std::string data;
  if (!LoadFile(fileName, data)) {
    ShowError("Error opening file " + fileName + ".", 0);
    return 0;
  }
  AssignScannerText(data);
  ScanLineNo = 0;
  if (NextToken() != tkDirectiveOpen) {
    ShowError("Not a Vexlo file.", 0);
    CloseScanner();
    return 0;
  }
  int t;
  do t = NextToken();
  while (t != tkDirectiveOpen && t != tkEndOfInput);
  Byte kind = 0;
  Word id = 0;
  Word result = 0;
  if (t == tkDirectiveOpen && ReadDirective(kind, id) == drObject) {
    ReadObjectTraced(InterfaceType, id, kind);
    ReadObjectTraced(ImplementationCode, id, kind);
    result = id;
  }
  CloseScanner();
  return result;
}

TDirectiveCode ReadDirective(Byte &kind, Word &id) {
  int t = NextToken();
  if (!IsWord(t)) return drNoWord;
  if (TokenAsWritten.compare(0, 2, "tv") == 0) {
    const std::string word = TokenAsWritten;
    auto it = std::lower_bound(std::begin(KindWords), std::end(KindWords), word,
                               [](const TKindWord &k, const std::string &w) { return k.Word < w; });
    if (it == std::end(KindWords) || word != it->Word) {
      ShowError("Unknown Turbo Visiontype '" + word + "'.", 0);
      return drError;
    }
    if (NextToken() != tkInteger) {
      ShowError("Number expected after tvXXXX directive.", 0);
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
    int t = NextToken();
    if (t == tkEndOfInput) return;
    if (matched == 0 && IsWord(t) && yytext == "R")
      matched = 1;
    else if (matched == 1 && t == tkDot)
      matched = 2;
    else if (matched == 2 && IsWord(t) && yytext == "ASSIGN")
      matched = 3;
    else
      matched = (IsWord(t) && yytext == "R") ? 1 : 0;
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
  return up.find("P^.OPTIONS") != std::string::npos || up.find(" OPTIONS ") != std::string::npos;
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
      int t = NextToken();
      if (t == tkEndOfInput) return;
      if (!OptionsLine()) {
        PushBackToken();
        return;
      }
    }
    int t;
    do t = NextToken();
    while (t != tkAssign && t != tkEndOfInput);
    do t = NextToken();
    while (t != tkEndOfInput && !(IsWord(t) && yytext == "OPTIONS"));
    if (t == tkEndOfInput) return;
    t = NextToken();
    bool set = IsWord(t) && yytext == "OR";
    if (!set) NextToken(); // NOT
    if (NextToken() != tkLParen) PushBackToken();
    do {
      t = NextToken();
      if (t == tkEndOfInput) return;
      if (IsWord(t)) {
        auto f = std::find_if(std::begin(flags), std::end(flags),
                              [](const auto &f) { return yytext == f.Name; });
        if (f == std::end(flags))
          ShowError("Unknown ofXXXX flag when parsing line " + ScanLine + " at " + LineNo(ScanLineNo - 1) + ".",
                    0);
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
  int t;
  bool helpCtx = false;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput) return 0;
    if (helpCtx && t == tkAssign) break;
    helpCtx = IsWord(t) && yytext == "HELPCTX";
  }
  t = NextToken();
  Word value = 0;
  if (t == tkInteger)
    value = Word(StrToUInt(yytext));
  else if (IsWord(t))
    value = HelpCtxs->FindHelpCtxOfhcConstant(TokenAsWritten);
  else
    ShowError("Error reading HelpCtx -- ReadHelpCtx2", 0);
  NextToken();
  return value;
}

void ReadArgumentList(std::vector<std::string> &list) {
  list.clear();
  int t;
  do t = NextToken();
  while (t != tkLParen && t != tkEndOfInput);
  if (t == tkEndOfInput) return;
  // Columns of the current line: the scanner tells where the last token
  // stood (ScanColumn, 0-based).
  auto skipBlanks = [](size_t col) {
    while (col < ScanLine.size() && ScanLine[col] == ' ') ++col;
    return col;
  };
  size_t start = skipBlanks(ScanColumn + 1);
  int depth = 1;
  for (;;) {
    t = NextToken();
    if (t == tkEndOfInput) return;
    if (IsWord(t) && yytext == "NEWSITEM") return;
    if (t == tkComma && depth == 1) {
      size_t end = std::min(ScanColumn, ScanLine.size());
      list.push_back(TrimRight(start < end ? ScanLine.substr(start, end - start) : ""));
      start = skipBlanks(ScanColumn + 2);
    } else if (t == tkLParen) {
      ++depth;
    } else if (t == tkRParen) {
      if (--depth == 0) {
        size_t end = std::min(ScanColumn, ScanLine.size());
        list.push_back(TrimRight(start < end ? ScanLine.substr(start, end - start) : ""));
        return;
      }
    }
  }
}

static void ReadHandleEventBody(Word owner) {
  for (;;) {
    int t = NextToken();
    if (t == tkEnd || t == tkEndOfInput) return;
    if (t != tkDirectiveOpen) continue;
    NextToken();
    Word command = UserCommands->DefineCommand(TokenAsWritten);
    if (NextToken() != tkDirectiveOpen) {
      ShowError("Source code corrupt? {@# expected in reading HandleEvent of " + std::to_string(owner) +
                    " at line " + LineNo(ScanLineNo - 1) + ".",
                0);
      continue;
    }
    Byte kind = 0;
    Word id = 0;
    if (ReadDirective(kind, id) != drObject) {
      ShowError("Source code corrupt? TurboVision directive expected at line " + LineNo(ScanLineNo - 1) + ".", 0);
      ResetScanner();
      continue;
    }
    ObjCollection->ReadObject(SubProcCode, id, kind);
    Links->AddLink(owner, command, id);
  }
}

void ReadHandleEvent(Word owner) {
  for (;;) {
    int t = NextToken();
    if (t == tkDirectiveOpen || t == tkEndOfInput) break;
    if (t == tkDot) {
      t = NextToken();
      if (IsWord(t) && yytext == "HANDLEEVENT")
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
  std::string list = ProgramDirectory;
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
