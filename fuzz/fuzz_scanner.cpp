// Scans arbitrary bytes as a source unit. The first byte steers how often
// the reader-style calls PushBackToken and ResetScanner come in between, so
// their interplay with the buffer is exercised too. Every input must end
// in tkEndOfInput within a bounded number of tokens, with the texts inside
// their limits.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "source/Scanner.h"
#include "support/Report.h"

namespace {
void ignoreFatal(const std::string &, Word) {}
void check(bool ok) {
  if (!ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FatalMessage = ignoreFatal;
  uint8_t steer = size > 0 ? data[0] : 0;
  std::string text(reinterpret_cast<const char *>(data), size);
  AssignScannerInput(std::make_unique<TStringTextSource>(text));
  ScanLineNo = 0;
  // Each token takes at least one character, a push back gives back at most
  // one token, and a reset only drops characters.
  std::size_t limit = 2 * size + 16;
  std::size_t steps = 0;
  for (;; ++steps) {
    check(steps <= limit);
    Integer code = NextToken();
    check(yytext.size() <= MaxTokenLength && ScanLine.size() <= TTextSource::MaxLineLength);
    check(code >= tkEndOfInput && code <= tkInherited);
    if (code == tkEndOfInput) break;
    unsigned pick = (steer + steps) % 7;
    if (pick == 3 && steps % 2 == 0) {
      PushBackToken();
      check(yytext.empty());
      Integer again = NextToken();
      check(again != tkEndOfInput || code == tkCharConst || code == tkString);
    } else if (pick == 5 && (steer & 0x80)) {
      ResetScanner();
    }
  }
  check(NextToken() == tkEndOfInput);
  CloseScanner();
  return 0;
}
