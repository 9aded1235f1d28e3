/*
 * Builds the designed status line out of the designer's two fixed definitions and the design's own
 * definitions, and turns the design part into the InitStatusLine fragment of the generated unit
 * and back. The keys of each design definition are prefixed by a hidden chain of designer keys
 * that ends in Alt+X. DesignDefs skips the fixed definitions and DesignKeys skips the chain, so
 * the writer, the reader and ReplaceStatusCommand only see what the designer made. The reader
 * rebuilds the chain with AddDesignerKeys on every definition it reads, which keeps that split
 * intact.
 */
#include "menus/StatusLine.h"

#include <string>

#include "commands/Commands.h"
#include "menus/MenuTree.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"

namespace {
// Key codes of the keys the designer binds.
constexpr Word kbF1 = 0x3B00, kbF5 = 0x3F00, kbF10 = 0x4400, kbAltX = 0x2D00, kbIns = 0x5200, kbDel = 0x5300,
               kbCtrlF1 = 0x5E00, kbShiftF5 = 0x5800, kbCtrlF5 = 0x6200, kbAltF5 = 0x6C00, kbCtrlF7 = 0x6400,
               kbCtrlF8 = 0x6500, kbCtrlF9 = 0x6600, kbAltF10 = 0x7100;
constexpr Word cmQuit = 1, cmMenu = 3, cmZoom = 5, cmResize = 6, cmHelp = 9;

TStatusItem *NewDesignKeys(TStatusItem *help, TStatusItem *menu, TStatusItem *quit) {
  help->Next = menu;
  menu->Next = quit;
  return AddDesignerKeys(help);
}

// The three keys of the definitions of a new design; the first definition
// shows all three, the others only F1.
TStatusItem *NewDesignDefKeys(bool shown) {
  // For shown false the menu and exit keys get empty texts but keep their key codes and commands,
  // so F10 and Alt+X still act on those definitions while only F1 is visible.
  return NewDesignKeys(NewStatusKey("~F1~ Help", kbF1, cmHelp),
                       NewStatusKey(shown ? "~F10~ Menu" : "", kbF10, cmMenu),
                       NewStatusKey(shown ? "~Alt+X~ Exit" : "", kbAltX, cmQuit));
}
} // namespace

TStatusItem *AddDesignerKeys(TStatusItem *keys) {
  static const struct {
    Word Key, Command;
  } chain[] = {{kbDel, 241},         {kbIns, 242},    {kbCtrlF1, 109},  {kbF5, cmZoom},  {kbShiftF5, 106},
               {kbCtrlF5, cmResize}, {kbAltF5, 112},  {kbCtrlF7, 2047}, {kbCtrlF8, 240}, {kbCtrlF9, 108},
               {kbF10, cmMenu},      {kbAltF10, 105}, {kbAltX, cmQuit}};
  TStatusItem *result = keys;
  // Walks the table backwards and prepends each key, so the finished chain runs in table order
  // from Del to Alt+X and then continues with keys. Alt+X being the last entry is what DesignKeys
  // relies on to find where the design keys start.
  for (size_t i = std::size(chain); i-- > 0;)
    result = NewStatusKey("", chain[i].Key, chain[i].Command, result);
  return result;
}

// Returns the key after the first Alt+X key, which in a definition built by AddDesignerKeys
// belongs to the chain, so a design key bound to Alt+X further on stays a design key. A definition
// without any Alt+X key yields null, meaning no design keys.
TStatusItem *DesignKeys(TStatusDef *def) {
  for (TStatusItem *key = def->Items; key; key = key->Next)
    if (key->KeyCode == kbAltX) return key->Next;
  return nullptr;
}
const TStatusItem *DesignKeys(const TStatusDef *def) { return DesignKeys(const_cast<TStatusDef *>(def)); }

TStatusDef *DesignDefs(TStatusDef *defs) {
  // Stops early on a shorter list, so fewer than three definitions give null. Example: (1,1),
  // (4000,4000), (0,1899) gives the (0,1899) definition.
  for (int i = 0; i < 2 && defs; ++i)
    defs = defs->Next;
  return defs;
}
const TStatusDef *DesignDefs(const TStatusDef *defs) { return DesignDefs(const_cast<TStatusDef *>(defs)); }

TStatusDef *WithFixedStatusDefs(TStatusDef *designDefs) {
  const std::string dragHint = std::string("~\x18\x19\x1A\x1B~ Move  ~Shift-\x18\x19\x1A\x1B~ Resize  ~") +
                               "\x11\xC4\xD9" + "~ Done  ~Esc~ Cancel";
  return NewStatusDef(1, 1, NewStatusKey(dragHint, 0, 0),
                      NewStatusDef(4000, 4000, NewStatusKey("~F1~ Help", kbF1, cmHelp), designDefs));
}

TStatusDef *NewDesignStatusDefs() {
  return WithFixedStatusDefs(NewStatusDef(0, 1899, NewDesignDefKeys(true),
                                          NewStatusDef(1900, 2999, NewDesignDefKeys(false),
                                                       NewStatusDef(65280, 65535, NewDesignDefKeys(false)))));
}

void WriteStatusLineCode(TCodeWriter &w, const TStatusDef *defs) {
  w.Line("  StatusLine := New(PVezAvuStatusLine, Init(R,");
  size_t defCount = 0;
  for (const TStatusDef *def = DesignDefs(defs); def; def = def->Next) {
    ++defCount;
    w.Line("    NewStatusDef(" + std::to_string(def->Min) + ", " + std::to_string(def->Max) + ",");
    size_t keyCount = 0;
    for (const TStatusItem *key = DesignKeys(def); key; key = key->Next) {
      ++keyCount;
      std::string text = "'" + DoubleQuotesKeepPairs(key->Text) + "'";
      std::string rest = KeyArgument(key->KeyCode) + ", " + CommandArgument(key->Command) + ",";
      std::string line = "      NewStatusKey(" + text + ", " + rest;
      // The reader keeps 255 characters of a line: a longer key has its
      // arguments on a line of their own.
      if (line.size() <= 255) {
        w.Line(line);
      } else {
        w.Line("      NewStatusKey(" + text + ",");
        w.Line("        " + rest);
      }
    }
    // Example: a definition 0..1899 with three keys is written as its NewStatusDef line, three
    // NewStatusKey lines and "      nil)))," with one ")" per NewStatusKey opened. The final "
    // nil" closes each NewStatusDef the same way.
    w.Line("      nil" + std::string(keyCount, ')') + ",");
  }
  w.Line("    nil" + std::string(defCount, ')'));
  w.Line("  ));");
}

namespace {
std::string SecondText(bool asWritten) {
  NextToken();
  if (NextToken() == tkEndOfInput) return "";
  return asWritten ? TokenAsWritten : yytext;
}

// Reads NewStatusKey elements up to the "nil" ending the list. Each value-reading NextToken is
// paired with one that skips the "(" or "," before it, so this works whether a key's arguments
// share one line or are split as WriteStatusLineCode splits them.
TStatusItem *ReadStatusKeys() {
  TStatusItem *first = nullptr;
  TStatusItem **tail = &first;
  for (;;) {
    Integer t = NextToken();
    if (t == tkEndOfInput) break;
    if (t == tkNil) {
      do
        t = NextToken();
      while (t != tkComma && t != tkEndOfInput);
      break;
    }
    std::string text = SecondText(false);
    if (text.size() > MaxMenuTextInUnit) {
      ShowError("Status key text cut to " + std::to_string(MaxMenuTextInUnit) + " characters: " + text, 0);
      text.resize(MaxMenuTextInUnit);
    }
    NextToken();
    Word key = KeyCodeOfToken(NextToken());
    NextToken();
    Word command = CommandOfToken(NextToken());
    NextToken();
    *tail = NewStatusKey(text, key, command);
    tail = &(*tail)->Next;
  }
  return first;
}
} // namespace

void ReadStatusLineCode(TStatusDef *&defs, const std::string &version) {
  ResetScanner();
  NextToken();
  ResetScanner();
  TStatusDef *first = nullptr;
  TStatusDef **tail = &first;
  for (;;) {
    Integer t = NextToken();
    if (t == tkNil || t == tkEndOfInput) break;
    // Each SecondText skips one token and reads the next, so min and max are the first two
    // arguments of NewStatusDef; the NextToken after them skips the comma before the keys.
    Word min = Word(StrToUInt(SecondText(false)));
    Word max = Word(StrToUInt(SecondText(false)));
    NextToken();
    *tail = NewStatusDef(min, max, AddDesignerKeys(ReadStatusKeys()));
    tail = &(*tail)->Next;
  }
  // A format 1.2 file holding no definitions gets one definition over 65280..65535 instead of
  // none.
  if (!first && version == "1.2") first = NewStatusDef(65280, 65535, NewDesignDefKeys(false));
  // Replace the design definitions, keep the fixed ones.
  if (defs && defs->Next) {
    DisposeStatusDefs(defs->Next->Next);
    defs->Next->Next = first;
  } else {
    DisposeStatusDefs(defs);
    defs = WithFixedStatusDefs(first);
  }
}

// Only design keys of design definitions are changed; the chain's commands and the fixed
// definitions stay as they are.
void ReplaceStatusCommand(TStatusDef *defs, Word oldCommand, Word newCommand) {
  for (TStatusDef *def = DesignDefs(defs); def; def = def->Next)
    for (TStatusItem *key = DesignKeys(def); key; key = key->Next)
      if (key->Command == oldCommand) key->Command = newCommand;
}
