#include "commands/Commands.h"

#include "design/ObjCollection.h"
#include "support/Report.h"
#include "support/StrUtil.h"

TcmCollection UserCommands;
TcmmainCollection StandardCommands;
Word NextLowCommand = FirstLowCommand;
Word NextHighCommand = FirstHighCommand;
TReplaceCommandProc ReplaceCommandProc = nullptr;

namespace {

struct TCommandRow {
  const char *Name;
  Word Value;
};

const TCommandRow BaseTable[] = {
    {"cmQuit", 1},
    {"cmError", 2},
    {"cmMenu", 3},
    {"cmClose", 4},
    {"cmZoom", 5},
    {"cmResize", 6},
    {"cmNext", 7},
    {"cmPrev", 8},
    {"cmHelp", 9},
    {"cmOK", 10},
    {"cmCancel", 11},
    {"cmYes", 12},
    {"cmNo", 13},
    {"cmDefault", 14},
    {"cmTile", 25},
    {"cmCascade", 26},
    {"cmNew", 30},
    {"cmOpen", 31},
    {"cmSave", 32},
    {"cmSaveAs", 33},
    {"cmSaveAll", 34},
    {"cmChangeDir", 35},
    {"cmDosShell", 36},
    {"cmCloseAll", 37},
    {"cmEditItem", 240},
    {"cmInsertItem", 242},
    {"cmDeleteItem", 241},
    {"cmBEditItem", 243},
    {"cmBInsertItem", 245},
    {"cmBDeleteItem", 244},
    {"cmUnknown", 65535},
    {"cmZoekRecord", 17200},
    {"cmWijzigRecord", 170},
    {"cmNieuwRecord", 171},
    {"cmVerwijderRecord", 172},
    {"cmExitRecord", 17201},
};
static_assert(sizeof(BaseTable) / sizeof(BaseTable[0]) == 36);

const TCommandRow EditorCommands[] = {
    {"cmSave", 32},    {"cmSaveAs", 33},      {"cmCut", 20},    {"cmCopy", 21},
    {"cmPaste", 22},   {"cmClear", 24},       {"cmUndo", 23},   {"cmFind", 82},
    {"cmReplace", 83}, {"cmSearchAgain", 84}, {"cmPrint", 100},
};

// The clipboard commands that Turbo Vision's Views unit declares whatever
// units the program uses. The standard list holds them only while the
// Editor option is on, but the standard edit menu items use them in any
// design, so lookups by name and by value always know them: the unit then
// names them and reads them back to the same values.
const TCommandRow ViewsCommands[] = {
    {"cmCut", 20}, {"cmCopy", 21}, {"cmPaste", 22}, {"cmUndo", 23}, {"cmClear", 24}};

const TCommandRow HelpCommands[] = {
    {"cmPreviousTopic", 9101}, {"cmHelpContents", 9102}, {"cmHelpOnHelp", 9103}};

bool IsDisableable(Word value) { return value <= MaxDisableableCommand; }

// The next value of a class, or 0 when the class has none left. The
// counters only grow; once one has run past its class, the lowest value of
// the class that no user command holds is taken instead, so a long session
// never hands out a value of the wrong class or one that is in use.
Word NewCommandValue(bool disableable) {
  Word &counter = disableable ? NextLowCommand : NextHighCommand;
  Word first = disableable ? FirstLowCommand : FirstHighCommand;
  Word last = disableable ? MaxDisableableCommand : 65534; // 65535 is cmUnknown
  if (counter >= first && counter <= last && !UserCommands.FindValue(counter)) return counter++;
  for (LongInt v = first; v <= last; ++v)
    if (!UserCommands.FindValue(static_cast<Word>(v))) return static_cast<Word>(v);
  return 0;
}

} // namespace

// --- standard commands

void TcmmainCollection::InsertBaseTable() {
  for (const TCommandRow &row : BaseTable)
    Insert(row.Value, row.Name);
}

bool TcmmainCollection::LookupName(const std::string &name, Word &value) const {
  const TValueName *item = FindName(name);
  if (!item) return false;
  value = item->Value;
  return true;
}

bool TcmmainCollection::LookupKnownName(const std::string &name, Word &value) const {
  if (LookupName(name, value)) return true;
  for (const TCommandRow &row : ViewsCommands)
    if (name == row.Name) {
      value = row.Value;
      return true;
    }
  return false;
}

std::string TcmmainCollection::KnownName(Word value) const {
  if (const TValueName *item = FindValue(value)) return item->Name;
  for (const TCommandRow &row : ViewsCommands)
    if (value == row.Value) return row.Name;
  return "";
}

void TcmmainCollection::DeleteReferenc(Word value) {
  if (!Remove(value)) ShowError("Command not found -- TcmmainCollection.DeleteReferenc --", 0);
}

void TcmmainCollection::AddEditorCommands() {
  for (const TCommandRow &row : EditorCommands)
    Insert(row.Value, row.Name);
}

void TcmmainCollection::RemoveEditorCommands() {
  for (const TCommandRow &row : EditorCommands)
    DeleteReferenc(row.Value);
}

void TcmmainCollection::AddHelpCommands() {
  for (const TCommandRow &row : HelpCommands)
    Insert(row.Value, row.Name);
}

void TcmmainCollection::RemoveHelpCommands() {
  for (const TCommandRow &row : HelpCommands)
    DeleteReferenc(row.Value);
}

// --- user commands

Word TcmCollection::DefineCommand(const std::string &text) {
  bool disableable = !text.empty() && text[0] == '&';
  std::string name = disableable ? text.substr(1) : text;
  if (name.empty()) return 0; // a lone "&" names nothing

  if (const TValueName *item = FindName(name)) {
    Word old = item->Value;
    if (IsDisableable(old) == disableable) return old;
    Word moved = NewCommandValue(disableable);
    if (moved == 0) {
      ShowWarning("No free " + std::string(disableable ? "disableable" : "ordinary") +
                      " command value left; " + name + " keeps " + UIntToStr(old) + ".",
                  0);
      return old;
    }
    ReplaceCommandInDesign(old, moved);
    Remove(old);
    Insert(moved, name);
    return moved;
  }

  Word value;
  if (StandardCommands.LookupKnownName(name, value)) return value;

  value = NewCommandValue(disableable);
  if (value == 0) {
    value = NewCommandValue(!disableable);
    ShowWarning("No free " + std::string(disableable ? "disableable" : "ordinary") + " command value left; " +
                    name + " gets " + UIntToStr(value) + ".",
                0);
    if (value == 0) return 0;
  }
  Insert(value, name);
  return value;
}

Word TcmCollection::GetValue(const std::string &name) const {
  if (const TValueName *item = FindName(name)) return item->Value;
  Word value;
  if (StandardCommands.LookupKnownName(name, value)) return value;
  ShowError("Command " + name + " not found -- TcmCollection.GetValue --", 0);
  return 0;
}

std::string TcmCollection::FindCommandStr(Word value) const {
  if (const TValueName *item = FindValue(value)) return IsDisableable(value) ? "&" + item->Name : item->Name;
  std::string standard = StandardCommands.KnownName(value);
  if (!standard.empty()) return standard;
  ShowError("Command not found -- FindCommandStr --", 0);
  return "";
}

std::string TcmCollection::CommandName(Word value) const {
  std::string name = FindCommandStr(value);
  if (!name.empty() && name[0] == '&') name.erase(0, 1);
  return name;
}

void TcmCollection::AddCommand(Word value, const std::string &name) {
  Insert(value, name); // a value listed twice keeps its first name
  if (value > MaxDisableableCommand) {
    if (value >= NextHighCommand) NextHighCommand = static_cast<Word>(value + 1);
  } else if (value >= NextLowCommand) {
    NextLowCommand = static_cast<Word>(value + 1);
  }
}

void TcmCollection::DeleteReferenc(Word value) {
  if (Remove(value)) return;
  bool reserved = value <= 99 || (value >= 256 && value <= 999); // the platform's own ranges
  if (!reserved) ShowError("Command not found -- TcmCollection.DeleteReferenc --", 0);
}

void ReplaceCommandInDesign(Word oldValue, Word newValue) {
  if (ReplaceCommandProc)
    ReplaceCommandProc(oldValue, newValue);
  else if (ObjCollection)
    ObjCollection->ReplaceCommand(oldValue, newValue);
}

void ResetUserCommands() {
  NextLowCommand = FirstLowCommand;
  NextHighCommand = FirstHighCommand;
  UserCommands.Clear();
  UserCommands.DefineCommand("cmAbout");
}

void ResetCommands() {
  StandardCommands.Clear();
  StandardCommands.InsertBaseTable();
  ResetUserCommands();
}
