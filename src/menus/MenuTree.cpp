/*
 * Keeps design menu trees in the form the editor and code writer share, and converts them to and
 * from the Pascal source of the unit. Every design list ends with the end mark item, separators
 * carry SeparatorName and cmSeparatorLine, and submenus are named items with Command 0.
 * WriteMenuItems turns a list into nested NewSubMenu, NewItem and NewLine calls closed by nil.
 * ReadMenuItems parses them back in the same argument order and adds the end mark again. Commands
 * and keys are written by name where one exists, else as numbers.
 */
#include "menus/MenuTree.h"

#include "commands/Commands.h"
#include "commands/KeyTable.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"

const std::string EndMarkName(1, '\x0C');
const std::string SeparatorName(8, '\xC4');

TMenuItem *NewEndMark() { return NewItem(EndMarkName, "", 0, cmEndMark, 0); }
TMenu *NewDesignMenu() { return NewMenu(NewEndMark()); }

TMenuItem *NewDesignSeparator(TMenuItem *next) {
  TMenuItem *item = NewItem(SeparatorName, "", 0, cmSeparatorLine, 0, next);
  return item;
}

// Name and command must both match, so another item carrying cmEndMark is not taken for the mark;
// the item must not be null.
bool IsEndMark(const TMenuItem *item) { return item->Name == EndMarkName && item->Command == cmEndMark; }
bool IsDesignSeparator(const TMenuItem *item) {
  // Any nameless item counts, whatever its command, which is why IsDesignSubMenu also demands a
  // name.
  return item->Name.empty() || item->Command == cmSeparatorLine;
}
bool IsDesignSubMenu(const TMenuItem *item) { return item->Command == 0 && !item->Name.empty(); }

void ReplaceMenuCommand(TMenu *menu, Word oldCommand, Word newCommand) {
  if (!menu) return;
  for (TMenuItem *item = menu->Items; item; item = item->Next) {
    if (item->Command == oldCommand) item->Command = newCommand;
    if (item->Command == 0) ReplaceMenuCommand(item->SubMenu, oldCommand, newCommand);
  }
}

void ReplaceMenuHelpCtx(TMenu *menu, Word oldHelpCtx, Word newHelpCtx) {
  if (!menu) return;
  for (TMenuItem *item = menu->Items; item; item = item->Next) {
    if (item->HelpCtx == oldHelpCtx) item->HelpCtx = newHelpCtx;
    if (item->Command == 0) ReplaceMenuHelpCtx(item->SubMenu, oldHelpCtx, newHelpCtx);
  }
}

// A key with no name is written as its decimal code, which KeyCodeOfToken reads back as a
// tkInteger.
std::string KeyArgument(Word keyCode) {
  std::string name = KeyNameOf(keyCode);
  return name.empty() ? std::to_string(keyCode) : name;
}

Word KeyCodeOfToken(Integer token) {
  if (token == tkInteger) return Word(StrToUInt(yytext));
  return KeyCodeOf(TokenAsWritten);
}

std::string CommandArgument(Word command) {
  std::string name = UserCommands.CommandName(command);
  return name.empty() ? std::to_string(command) : name;
}

Word CommandOfToken(Integer token) {
  if (token == tkInteger) return Word(StrToUInt(yytext));
  return UserCommands.GetValue(TokenAsWritten);
}

// The longest line the scanner keeps whole.
constexpr size_t MaxWrittenLine = 255;

// A text read from a unit, cut to what a menu carries.
static std::string MenuText(std::string text) {
  // Overlong texts are reported and cut rather than rejected, so reading goes on.
  if (text.size() > MaxMenuTextInUnit) {
    ShowError("Menu text cut to " + std::to_string(MaxMenuTextInUnit) + " characters: " + text, 0);
    text.resize(MaxMenuTextInUnit);
  }
  return text;
}

// k is the indent in spaces, 2 more per submenu level. Items before the end mark each open one
// call. The last line is nil with one ')' per item, left unterminated for the caller. Example: two
// items at k=4 end in "    nil))".
void WriteMenuItems(TCodeWriter &w, const TMenuItem *items, int k) {
  const std::string indent(size_t(k), ' ');
  size_t count = 0;
  for (const TMenuItem *item = items; item && !IsEndMark(item); item = item->Next) {
    ++count;
    if (IsDesignSeparator(item)) {
      w.Line(indent + "NewLine(");
    } else if (item->Command == 0) {
      std::string name = "'" + DoubleQuotesKeepPairs(item->Name) + "'";
      std::string helpCtx = HelpCtxs->WritehcConstant(item->HelpCtx);
      std::string line = indent + "NewSubMenu(" + name + ", " + helpCtx + ", NewMenu(";
      // When the call is too long for the scanner's line, it is split after the name.
      if (line.size() <= MaxWrittenLine) {
        w.Line(line);
      } else {
        w.Line(indent + "NewSubMenu(" + name + ",");
        w.Line(indent + "  " + helpCtx + ", NewMenu(");
      }
      WriteMenuItems(w, item->SubMenu ? item->SubMenu->Items : nullptr, k + 2);
      w.Line("),");
    } else {
      const std::string arguments[] = {"'" + DoubleQuotesKeepPairs(item->Name) + "'",
                                       "'" + DoubleQuotesKeepPairs(item->Param) + "'",
                                       KeyArgument(item->KeyCode), CommandArgument(item->Command),
                                       HelpCtxs->WritehcConstant(item->HelpCtx)};
      std::string line = indent + "NewItem(";
      for (const std::string &a : arguments)
        line += (&a == arguments ? "" : ", ") + a;
      line += ",";
      // The split form puts each argument on its own line, keeping ReadMenuItems's order of name,
      // Param, key, command and help context.
      if (line.size() <= MaxWrittenLine) {
        w.Line(line);
      } else {
        w.Line(indent + "NewItem(" + arguments[0] + ",");
        for (size_t i = 1; i < 5; ++i)
          w.Line(indent + "  " + arguments[i] + ",");
      }
    }
  }
  w.Write(indent + "nil" + std::string(count, ')'));
}

// The help context of a menu element: a number, or a constant's name.
static Word ReadMenuHelpCtx() {
  // The first token is passed over; a number is taken as it stands, an identifier goes through
  // HelpCtxs, and anything else gives 0.
  NextToken();
  Integer t = NextToken();
  if (t == tkInteger) return Word(StrToUInt(yytext));
  if (t == tkIdentifier) return HelpCtxs->FindHelpCtxOfhcConstant(TokenAsWritten);
  return 0;
}

// Two tokens; the second one's text.
static std::string SecondToken(bool asWritten) {
  NextToken();
  Integer t = NextToken();
  if (t == tkEndOfInput) return "";
  return asWritten ? TokenAsWritten : yytext;
}

// Two tokens; the second is a key argument.
static Word SecondKey() {
  NextToken();
  return KeyCodeOfToken(NextToken());
}

// Menus nest a few levels deep; a source that nests deeper than this is
// read flat, so that no input can exhaust the stack.
constexpr int MaxMenuDepth = 32;

static TMenuItem *ReadMenuItems(int depth);

TMenuItem *ReadMenuItems() { return ReadMenuItems(0); }

// tail is the address of the last Next, so items append in source order. Reading stops at nil or
// at end of input, and the end mark is always added, so empty or cut-off input still gives a
// design list.
static TMenuItem *ReadMenuItems(int depth) {
  TMenuItem *first = nullptr;
  TMenuItem **tail = &first;
  for (;;) {
    ResetScanner();
    Integer t = NextToken();
    if (t == tkNil || t == tkEndOfInput) break;
    TMenuItem *item = nullptr;
    if (t == tkIdentifier && yytext == "NEWSUBMENU") {
      std::string name = MenuText(SecondToken(false));
      Word helpCtx = ReadMenuHelpCtx();
      if (depth < MaxMenuDepth) {
        item = NewSubMenu(name, helpCtx, NewMenu(ReadMenuItems(depth + 1)));
      } else {
        // Too deep: the nested lists are passed over and the submenu is
        // kept empty, so that what is written reads back the same.
        ShowError("Menu nested too deeply: " + ScanLine, 0);
        // level counts open submenu lists: each nested NEWSUBMENU opens one and each nil closes
        // one, so the scan ends after this submenu's own nil.
        for (int level = 1; level > 0;) {
          ResetScanner();
          Integer n = NextToken();
          if (n == tkEndOfInput) break;
          if (n == tkIdentifier && yytext == "NEWSUBMENU") ++level;
          if (n == tkNil) --level;
        }
        item = NewSubMenu(name, helpCtx, NewDesignMenu());
      }
    } else if (t == tkIdentifier && yytext == "NEWITEM") {
      std::string name = MenuText(SecondToken(false));
      std::string param = MenuText(SecondToken(false));
      Word key = SecondKey();
      // Passes over the token before the command.
      NextToken();
      Word command = CommandOfToken(NextToken());
      Word helpCtx = ReadMenuHelpCtx();
      item = NewItem(name, param, key, command, helpCtx);
    } else if (t == tkIdentifier && yytext == "NEWLINE") {
      item = NewDesignSeparator();
    } else {
      // Reported and kept as a default item so that reading goes on.
      ShowError("Unknown menu function: " + ScanLine, 0);
      item = new TMenuItem;
    }
    *tail = item;
    tail = &item->Next;
  }
  *tail = NewEndMark();
  return first;
}
