/*
 * Gives view kinds their names and registered creation hooks, finds the kind of a pointer type,
 * kind word or palette command, and builds and reads the string pieces of the generated source.
 * The kind lookups feed the palette and the source reader. TextPieces and WritePieces produce the
 * text literals that ReadPieces and StringText turn back into text. The record helpers hand out
 * field names and types: TakeRecordField consumes the dialog's read record front to back, and
 * WriteRecordField names any field still unnamed from the shared counter.
 */
#include "dialogs/DesignView.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "commands/Commands.h"
#include "dialogs/DesignDialog.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/View.h"

const char *ViewKindName(Byte kind) {
  static const char *const names[ViewKindCount] = {
      "Button",        "Static text", "Input line", "Spin button", "Radio buttons", "Check boxes",
      "Label",         "List viewer", "Memo",       "XInputLine",  "bxEditLine",    "bxByteEdit",
      "bxIntegerEdit", "bxDateEdit",  "History",    "bxLongEdit",  "bxRealEdit"};
  // Any kind at or past ViewKindCount gets the empty name instead of reading past the table.
  return kind < ViewKindCount ? names[kind] : "";
}

void TDesignView::DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const {
  // Shrinking the extent by one on every side keeps a dragged view off the frame; an extent of
  // (0,0)-(40,10) gives limits (1,1)-(39,9).
  limits = dialog.GetExtent();
  limits.Grow(-1, -1);
  minSize = TPoint(1, 1);
}

void TDesignView::ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) {
  // Only a view whose help context equals the old one changes; views with other contexts keep
  // theirs.
  if (View()->HelpCtx == oldHelpCtx) View()->HelpCtx = newHelpCtx;
}

// A dynamic_cast, so any subview not derived from TDesignView yields null.
TDesignView *AsDesignView(TView *view) { return dynamic_cast<TDesignView *>(view); }
const TDesignView *AsDesignView(const TView *view) { return dynamic_cast<const TDesignView *>(view); }

// --- kinds ------------------------------------------------------------------------

namespace {
std::array<TViewKindHooks, ViewKindCount> &KindHooks() {
  // A function-local static is built on first use, so RegisterViewKind works whenever it is first
  // called; every slot starts with both hooks null.
  static std::array<TViewKindHooks, ViewKindCount> hooks{};
  return hooks;
}

struct TKindEntry {
  const char *Word;
  Byte Kind;
};
// Both tables are in ascending byte order for the binary search.
const TKindEntry PointerTypes[19] = {
    {"PBUTTON", 0},      {"PBX3DBUTTON", 0},  {"PBX3DHISTORY", 14},   {"PBXBYTEEDIT", 11},
    {"PBXDATEEDIT", 13}, {"PBXEDITLINE", 10}, {"PBXINTEGEREDIT", 12}, {"PBXLONGEDIT", 15},
    {"PBXREALEDIT", 16}, {"PCHECKBOXES", 5},  {"PHISTORY", 14},       {"PINPUTLINE", 2},
    {"PLABEL", 6},       {"PLISTVIEWER", 7},  {"PMEMO", 8},           {"PRADIOBUTTONS", 4},
    {"PSPINBUTTON", 3},  {"PSTATICTEXT", 1},  {"PXINPUTLINE", 9},
};
const TKindEntry KindWords[13] = {
    {"BXBYTEEDIT", 11},  {"BXDATEEDIT", 13}, {"BXEDITLINE", 10}, {"BXINTEGEREDIT", 12}, {"BXLONGEDIT", 15},
    {"BXREALEDIT", 16},  {"CHECKBOXES", 5},  {"INPUTLINE", 2},   {"LISTVIEWER", 7},     {"MEMO", 8},
    {"RADIOBUTTONS", 4}, {"SPINBUTTON", 3},  {"XINPUTLINE", 9},
};

// lower_bound needs each table sorted in strcmp order. It finds the first entry not less than the
// word, so the exact comparison is still needed: "PMEM" lands on "PMEMO" and yields -1.
template <size_t N> Integer Search(const TKindEntry (&table)[N], const std::string &word) {
  auto it = std::lower_bound(
      std::begin(table), std::end(table), word,
      [](const TKindEntry &e, const std::string &w) { return std::strcmp(e.Word, w.c_str()) < 0; });
  return it != std::end(table) && word == it->Word ? Integer(it->Kind) : Integer(-1);
}
} // namespace

void RegisterViewKind(const TViewKindHooks &hooks) {
  // Kinds out of range are ignored; a later registration of a kind overwrites the earlier one.
  if (hooks.Kind < ViewKindCount) KindHooks()[hooks.Kind] = hooks;
}

const TViewKindHooks *FindViewKind(Byte kind) {
  if (kind >= ViewKindCount) return nullptr;
  const TViewKindHooks &h = KindHooks()[kind];
  // A slot with neither hook counts as unregistered, so unregistered kinds give null.
  return h.FromSource || h.FromPalette ? &h : nullptr;
}

Integer PointerTypeKind(const std::string &upperWord) { return Search(PointerTypes, upperWord); }
Integer ViewKindWordKind(const std::string &upperWord) { return Search(KindWords, upperWord); }

Integer PaletteCommandKind(Word command) {
  // Several palette commands create a button; each other listed command maps to exactly one kind.
  switch (command) {
  case 2014:
  case 2024:
  case 2025:
  case 2026:
  case 2027:
  case 2028:
  case 2036:
  case 2037:
  case 2038:
    return vkButton;
  case 2015:
    return vkStaticText;
  case 2016:
    return vkLabel;
  case 2017:
    return vkMemo;
  case 2018:
    return vkCheckBoxes;
  case 2019:
    return vkRadioButtons;
  case 2020:
    return vkSpinButton;
  case 2021:
    return vkListViewer;
  case 2065:
    return vkInputLine;
  case 2066:
    return vkXInputLine;
  case 2067:
    return vkBxEditLine;
  case 2071:
    return vkBxByteEdit;
  case 2072:
    return vkBxIntegerEdit;
  case 2073:
    return vkBxDateEdit;
  case 2090:
    return vkBxLongEdit;
  case 2091:
    return vkBxRealEdit;
  }
  return -1;
}

// --- code pieces -----------------------------------------------------------------

std::string AssignLine(const TRect &r) {
  // For (2,3)-(12,5) this gives "  R.Assign(2,3, 12,5);".
  return "  R.Assign(" + std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + ", " + std::to_string(r.B.X) +
         "," + std::to_string(r.B.Y) + ");";
}

// The longest piece as written; with the code around it a source line
// stays well within the 255 characters the reader keeps.
static constexpr size_t MaxWrittenPiece = 150;

std::vector<std::string> TextPieces(const std::string &text, bool controls) {
  std::vector<std::string> pieces;
  // The limits count source characters, not written ones: 70 plain characters give pieces of 30
  // and 40.
  size_t pos = 0, size = 30;
  // The do-while makes empty text one empty piece, so the caller still writes a literal.
  do {
    std::string piece;
    size_t taken = 0;
    for (; taken < size && pos + taken < text.size(); ++taken) {
      const char c = text[pos + taken];
      std::string written = c == '\'' ? "''" : std::string(1, c);
      if (controls && Byte(c) < 32) written = "'#" + std::to_string(Byte(c)) + "'";
      // A piece always takes at least one character, so pos advances every round; a doubled quote
      // or a "'#13'" form counts as one taken character but several written ones.
      if (!piece.empty() && piece.size() + written.size() > MaxWrittenPiece) break;
      piece += written;
    }
    pieces.push_back(piece);
    pos += taken;
    size = 60;
  } while (pos < text.size());
  return pieces;
}

void WritePieces(TCodeWriter &out, const std::vector<std::string> &pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      out.Line(" +");
      out.Write("    ");
    }
    // The line is left open for the caller to finish.
    out.Write("'" + pieces[i] + "'");
  }
}

// A string token's text: doubled quotes made single and, with controls,
// "'#3'" and "'#13'" made the characters they stand for.
static std::string StringText(const std::string &text, bool controls) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Two adjacent quotes collapse into one.
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
      out += '\'';
      ++i;
      continue;
    }
    if (controls && text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '#') {
      size_t end = i + 2;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
      // At least one digit and a closing quote are needed; otherwise the characters are copied as
      // they stand.
      if (end > i + 2 && end < text.size() && text[end] == '\'') {
        out += char(StrToUInt(text.substr(i + 2, end - i - 2)));
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string ReadPieces(Integer endToken, bool controls) {
  Integer t;
  // Tokens before the first string are skipped.
  do
    t = NextToken();
  while (t != tkString && t != tkEndOfInput);
  std::string text;
  // String and character tokens are joined, "+" tokens are passed over, and anything else is
  // reported and dropped. The end token is consumed and not part of the text.
  while (t != tkEndOfInput && t != endToken) {
    if (t == tkString)
      text += StringText(yytext, controls);
    else if (t == tkCharConst)
      text += yytext;
    else if (t != tkPlus)
      ShowError("Unexpected input " + ScanLine + " at " + std::to_string(ScanLineNo - 1), 0);
    t = NextToken();
  }
  return text;
}

Integer VisibleLength(const std::string &title) {
  // "~O~K" has visible length 2.
  return Integer(std::count_if(title.begin(), title.end(), [](char c) { return c != '~'; }));
}

Word CommandOfName(const std::string &name) {
  // A leading digit means the name is read as a number.
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') return Word(StrToUInt(name));
  if (const TValueName *v = UserCommands.FindName(name)) return v->Value;
  Word value = 0;
  if (StandardCommands.LookupKnownName(name, value)) return value;
  // An unknown name is defined as a new user command, so it never fails.
  return UserCommands.DefineCommand(name);
}

std::string CommandArgumentText(Word command) {
  // User command names are looked up before standard ones; with neither, the decimal number is
  // written.
  if (const TValueName *v = UserCommands.FindValue(command)) return v->Name;
  std::string standard = StandardCommands.KnownName(command);
  return standard.empty() ? std::to_string(command) : standard;
}

// --- the data record ------------------------------------------------------------

Word UnnamedFieldCounter = 0;

// The pre-increment makes the first name "X1".
std::string NextUnnamedField() { return "X" + std::to_string(++UnnamedFieldCounter); }

void TSubviewCode::WriteRecordField(TCodeWriter &out) {
  // The name is fixed on the first write, so a later write gives the same field.
  if (!HasIdentifier) {
    Identifier = NextUnnamedField();
    HasIdentifier = true;
  }
  out.Line("    " + Identifier + " : " + Type + ";");
}

void TSubviewCode::TakeLabelText(const std::string &text) {
  std::string id;
  for (char c : text) {
    // Other characters are dropped: "~N~ame: " becomes "Name_".
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
      id += c;
    else if (c == ' ')
      id += '_';
  }
  Identifier = id;
  HasIdentifier = true;
}

void TSubviewCode::TakeRecordField(TDesignDialog &dialog, const std::string &defaultType) {
  // Without a record there is no identifier yet; WriteRecordField names it later.
  if (!dialog.RecordFields) {
    HasIdentifier = false;
    Type = defaultType;
    return;
  }
  // A record that ran out before the views did gets the placeholder field and a report.
  if (dialog.RecordFields->empty()) {
    HasIdentifier = true;
    Identifier = "Messed_Up_Dummy";
    Type = defaultType;
    ShowError("Somehow record type definition has been messed up. Dummy field substituted.", 0);
    return;
  }
  HasIdentifier = true;
  Identifier = dialog.RecordFields->front().first;
  Type = dialog.RecordFields->front().second;
  // The front entry is consumed, so views read in order take the fields in order.
  dialog.RecordFields->erase(dialog.RecordFields->begin());
}
