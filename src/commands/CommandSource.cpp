// The user commands in the generated unit: the constant block that the
// application object writes in the constant stage, and its reader.
#include "commands/Commands.h"
#include "commands/SourceNumbers.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "support/Report.h"
#include "support/StrUtil.h"

void WriteCommandBlock(TCodeWriter &out, const std::string &appName) {
  if (UserCommands.Empty()) return;
  out.Line("{@#" + appName + "#@}");
  for (const TValueName &item : UserCommands) {
    const std::string &name = !item.Name.empty() && item.Name[0] == '&' ? item.Name.substr(1) : item.Name;
    out.Line("  " + name + " = " + UIntToStr(item.Value) + ";");
  }
  out.NewLine();
}

void ReadAppConst() {
  auto unexpected = [] { ShowError("Unexpected input -- ReadAppConst --", 0); };
  Integer token = NextToken();
  for (;;) {
    switch (token) {
    case tkEndOfInput:
    case tkConst:
    case tkType:
      return;
    case tkDirectiveOpen:
      PushBackToken();
      return;
    case tkIdentifier: {
      std::string name = TokenAsWritten;
      Integer equal = NextToken();
      Integer number = equal == tkEqual ? NextToken() : equal;
      Word value = 0;
      if (equal != tkEqual || number != tkInteger || !WordOfDigits(yytext, value)) {
        unexpected();
        // A word that ends the block is not lost with the broken line.
        if (IsSectionEnd(number)) {
          token = number;
          continue;
        }
        token = NextToken();
        continue;
      }
      // A name stands for one command: the links of the unit carry the
      // name, so a second command of that name would lose its links.
      if (const TValueName *known = UserCommands.FindName(name); known && known->Value != value)
        ShowError("Command " + name + " defined twice -- ReadAppConst --", 0);
      else
        UserCommands.AddCommand(value, name);
      token = NextToken();
      // The ";" is taken; without one, the token is the start of what follows.
      if (token == tkSemicolon) token = NextToken();
      continue;
    }
    default:
      unexpected();
      token = NextToken();
      continue;
    }
  }
}
