// The "{@#Help#@}" section of the generated unit: one constant per help
// context below 0xFF00, written in the constant stage and read back.
#include "commands/SourceNumbers.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"

namespace {

constexpr Word FirstPlatformHelpCtx = 0xFF00;

// The name an unnamed entry gets in the section only.
std::string SectionName(const ThcItem &item) {
  return item.hcConstant.empty() ? "hcH" + UIntToStr(item.HelpCtx) : item.hcConstant;
}

// "hcH" followed by a number of 2000 and up is the name the writer gives
// an unnamed entry; reading it makes the entry unnamed again. A number
// written with more digits than four (an unnamed 10000) is recognised by
// its whole text.
bool IsGeneratedName(const std::string &name, Word helpCtx) {
  if (name.compare(0, 3, "hcH") != 0) return false;
  if (name == "hcH" + UIntToStr(helpCtx) && helpCtx >= 2000) return true;
  LongInt n = StrToInt(name.substr(3, 4));
  return NumErrorPos == 0 && n >= 2000;
}

void ReadError(const std::string &message) {
  ShowError(message + " at line " + IntToStr(ScanLineNo) + " --ThcCollection.Read --", 0);
}

bool EndsSection(Integer token) {
  return token == tkConst || token == tkDirectiveOpen || token == tkType || token == tkVar ||
         token == tkEndOfInput;
}

} // namespace

void ThcCollection::WriteHelpSection(TCodeWriter &out, const TStringPut &putString) const {
  out.Line("{@#Help#@}");
  for (const ThcItem &item : items) {
    if (item.HelpCtx >= FirstPlatformHelpCtx) break;
    out.Line("  " + SectionName(item) + " = " + UIntToStr(item.HelpCtx) + ";");
  }
  if (putString)
    for (const ThcItem &item : items)
      putString(item.HelpCtx, item.HelpText);
}

void ThcCollection::ReadHelpSection() {
  FreeAll();
  // hcNoContext is always there, even when a file lacks its line.
  Insert(ThcItem{hcNoContext, "hcNoContext", "", ""});
  InsertStandardHelpTexts();

  Integer token = NextToken();
  for (;;) {
    if (EndsSection(token)) {
      if (token != tkEndOfInput) PushBackToken();
      return;
    }
    if (token != tkIdentifier) {
      ReadError("Unexpected input");
      token = NextToken();
      continue;
    }
    std::string name = TokenAsWritten;
    Integer next = NextToken();
    if (next == tkEqual) {
      next = NextToken();
      Word number = 0;
      if (next != tkInteger || !WordOfDigits(yytext, number)) {
        ReadError("Number expected");
        token = EndsSection(next) ? next : NextToken();
        continue;
      }
      if (number == hcNoContext) {
        // Entry 0 is always hcNoContext: under another name every
        // reference to it would change its name on the next read.
        if (name != "hcNoContext") ReadError("hcNoContext expected");
        next = NextToken(); // the ";"
        token = next == tkSemicolon ? NextToken() : next;
        continue;
      }
      if (IsGeneratedName(name, number)) name.clear();
      auto it = Lower(number);
      if (it != items.end() && it->HelpCtx == number) TakeAt(it);
      Insert(ThcItem{number, name, "", ""});
      next = NextToken(); // the ";"
      token = next == tkSemicolon ? NextToken() : next;
      continue;
    }
    if (next == tkColon) {
      next = NextToken();
      if (next != tkStringKw) {
        if (name == "HelpCtxs") return;
        ReadError("Error reading source file. STRING expected");
        token = EndsSection(next) ? next : NextToken();
        continue;
      }
      // An older form carried the one-line text itself, as in
      // "H2000 : String = 'text';": the number is in the name, and of the
      // three tokens from STRING on the third is the text.
      Integer third = tkEndOfInput;
      for (int i = 0; i < 2; ++i) {
        third = NextToken();
        if (EndsSection(third)) break;
      }
      if (EndsSection(third)) {
        token = third;
        continue;
      }
      LongInt n = StrToInt(name.substr(1, 5));
      if (NumErrorPos != 0 || n < 0 || n > 0xFFFF) {
        ReadError("Number expected");
      } else {
        Word number = static_cast<Word>(n);
        if (!Find(number)) Insert(ThcItem{number, "", "", ""});
        FindMutable(number)->HelpText = yytext;
      }
      next = NextToken(); // the ";"
      token = next == tkSemicolon ? NextToken() : next;
      continue;
    }
    ReadError("Unexpected input");
    token = EndsSection(next) ? next : NextToken();
  }
}

void ThcCollection::TakeHelpTexts(const TStringGet &getString) {
  if (!getString) return;
  for (ThcItem &item : items)
    item.HelpText = getString(item.HelpCtx);
}
