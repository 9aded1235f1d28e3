// The constant collections in the generated unit: written under their
// marker word in the constant stage and read back from there.
#include "commands/Constants.h"
#include "commands/SourceNumbers.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"

void TConstantCollection::WriteConstants(TCodeWriter &out) const {
  if (Empty()) return;
  out.Line("{@#" + Name + "#@}");
  out.Line("const");
  for (const TValueName &item : *this)
    out.Line("  " + item.Name + " = " + UIntToStr(item.Value) + ";");
  out.NewLine();
}

void TConstantCollection::ReadConstants() {
  // Up to the "const" of the block; a file that has none here ends the
  // block at the next marker or keyword instead of searching on.
  for (;;) {
    Integer token = NextToken();
    if (token == tkConst) break;
    if (token == tkEndOfInput) return;
    if (token == tkDirectiveOpen) {
      PushBackToken();
      return;
    }
  }

  auto expected = [](const char *what) {
    ShowError(std::string(what) + " expected -- TConstantCollection.Read --", 0);
  };
  for (bool reading = true; reading;) {
    Integer token = NextToken();
    switch (token) {
    case tkEndOfInput:
      reading = false;
      break;
    case tkIdentifier: {
      std::string name = TokenAsWritten;
      Word value = 0;
      if (NextToken() != tkEqual || NextToken() != tkInteger || !WordOfDigits(yytext, value)) {
        expected("=");
        reading = false;
        break;
      }
      AddConstant(value, name);
      if (NextToken() != tkSemicolon) {
        expected("SEMICOLON");
        reading = false;
      }
      break;
    }
    case tkImplementation:
    case tkType:
    case tkConst:
    case tkVar:
    case tkDirectiveOpen:
      PushBackToken();
      reading = false;
      break;
    default:
      ShowError("Identifier expected while reading constants", 0);
      reading = false;
      break;
    }
  }
  if (!Empty()) {
    NextValue = static_cast<Word>(At(Count() - 1).Value + 1);
  }
}

void WriteConstantBlocks(TCodeWriter &out) {
  HistoryIDs.WriteConstants(out);
  EditLineIDs.WriteConstants(out);
}
