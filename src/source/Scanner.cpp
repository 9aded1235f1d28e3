#include "source/Scanner.h"

#include <algorithm>
#include <cstring>

#include "support/Report.h"

std::string yytext;
std::string TokenAsWritten;
std::string ScanLine;
LongInt ScanLineNo = 0;
Integer ScanColNo = 1;
Integer TokenColNo = 1;

namespace {

// The characters still to be scanned are Buf[Pos..]; pushed-back text goes
// in front of them. A line enters the buffer followed by a line-end
// character (10), only when the buffer is empty, so scanning stays linear.
std::unique_ptr<TTextSource> Input;
std::string Buf;
std::size_t Pos = 0;
std::string LineText; // reused for reading

const char *const keywords[] = {"BEGIN", "CONST",  "END",  "IMPLEMENTATION", "INHERITED", "INTERFACE",
                                "NIL",   "STRING", "TYPE", "UNIT",           "USES",      "VAR"};
const Integer keywordCodes[] = {tkBegin, tkConst,    tkEnd,  tkImplementation, tkInherited, tkInterface,
                                tkNil,   tkStringKw, tkType, tkUnit,           tkUses,      tkVar};
constexpr int keywordCount = 12;

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isWordStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isWordChar(unsigned char c) { return isWordStart(c) || isDigit(c); }

// The character i places ahead; 0 past the buffer, which ends every rule.
unsigned char at(std::size_t i) {
  std::size_t p = Pos + i;
  return p < Buf.size() ? static_cast<unsigned char>(Buf[p]) : 0;
}

void advance(std::size_t n) {
  Pos += n;
  ScanColNo = static_cast<Integer>(std::min<LongInt>(ScanColNo + static_cast<LongInt>(n), 0x7FFF));
}

bool fillLine() {
  if (!Input || !Input->ReadLine(LineText)) return false;
  ++ScanLineNo;
  ScanLine = LineText;
  Buf.assign(LineText);
  Buf.push_back('\n');
  Pos = 0;
  ScanColNo = 1;
  return true;
}

Integer endOfInput() {
  if (Input) Input->Close();
  ResetScanner();
  return tkEndOfInput;
}

// Takes n characters from the input as the token's text.
void takeToken(std::size_t n) {
  if (n > MaxTokenLength) {
    FatalMessage("LexLib: yytext overflow", 0);
    yytext.assign(Buf, Pos, MaxTokenLength); // only when the fatal routine returns
  } else {
    yytext.assign(Buf, Pos, n);
  }
  TokenColNo = ScanColNo;
  advance(n);
}

std::size_t digitsFrom(std::size_t i) {
  while (isDigit(at(i)))
    ++i;
  return i;
}

// Length of the exponent form of a real starting at offset i (an optional
// "-", digits, optionally "." digits, "E" or "e", an optional sign, digits),
// or 0.
std::size_t exponentRealAt(std::size_t i) {
  if (at(i) == '-') ++i;
  if (!isDigit(at(i))) return 0;
  i = digitsFrom(i);
  if (at(i) == '.' && isDigit(at(i + 1))) i = digitsFrom(i + 1);
  if (at(i) != 'E' && at(i) != 'e') return 0;
  ++i;
  if (at(i) == '+' || at(i) == '-') ++i;
  if (!isDigit(at(i))) return 0;
  return digitsFrom(i);
}

Integer scanWord() {
  std::size_t n = 1;
  while (isWordChar(at(n)))
    ++n;
  takeToken(n);
  TokenAsWritten = yytext;
  for (char &c : yytext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  int lo = 0, hi = keywordCount - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int cmp = std::strcmp(yytext.c_str(), keywords[mid]);
    if (cmp == 0) return keywordCodes[mid];
    if (cmp < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return tkIdentifier;
}

Integer scanNumber() {
  std::size_t intEnd = digitsFrom(0);
  std::size_t fracEnd = (at(intEnd) == '.' && isDigit(at(intEnd + 1))) ? digitsFrom(intEnd + 1) : 0;
  std::size_t expEnd = exponentRealAt(0);
  if (expEnd > 0) {
    takeToken(expEnd);
    return tkReal;
  }
  if (fracEnd > 0) {
    takeToken(fracEnd);
    return tkReal;
  }
  takeToken(intEnd);
  return tkInteger;
}

// "#" digits: the character whose code the first (at most three) digits
// give, modulo 256.
Integer scanCharConst() {
  std::size_t end = digitsFrom(1);
  unsigned value = 0;
  for (std::size_t i = 1; i < end && i <= 3; ++i)
    value = value * 10 + (at(i) - '0');
  TokenColNo = ScanColNo;
  advance(end);
  yytext.assign(1, static_cast<char>(value % 256));
  return tkCharConst;
}

// A quoted string, repeated directly ('It''s'). Returns false when the first
// part has no closing quote on its line: then the quote starts nothing.
bool scanString() {
  std::size_t i = 0, matchEnd = 0;
  while (at(i) == '\'') {
    std::size_t k = i + 1;
    for (unsigned char c = at(k); c != '\'' && c != 0 && c != '\n'; c = at(++k)) {
    }
    if (at(k) != '\'') break;
    matchEnd = k + 1;
    i = k + 1;
  }
  if (matchEnd == 0) return false;
  takeToken(matchEnd);
  yytext.erase(yytext.size() - 1, 1);
  yytext.erase(0, 1);
  return true;
}

// Skips a "{" comment up to and including the next "}"; false when the
// input ends first.
bool skipBraceComment() {
  advance(1);
  for (;;) {
    if (Pos >= Buf.size() && !fillLine()) return false;
    const char *start = Buf.data() + Pos;
    const void *close = std::memchr(start, '}', Buf.size() - Pos);
    if (close) {
      advance(static_cast<std::size_t>(static_cast<const char *>(close) - start) + 1);
      return true;
    }
    advance(Buf.size() - Pos);
  }
}

// Skips a "(*" comment up to and including the next "*)"; false when the
// input ends first.
bool skipParenComment() {
  advance(2);
  bool star = false;
  for (;;) {
    if (Pos >= Buf.size()) {
      if (!fillLine()) return false;
      star = false; // the line end stands between a "*" and a ")"
    }
    char c = Buf[Pos];
    advance(1);
    if (star && c == ')') return true;
    star = c == '*';
  }
}

} // namespace

void AssignScannerInput(std::unique_ptr<TTextSource> input) {
  Input = std::move(input);
  ResetScanner();
}

TTextSource *ScannerInput() { return Input.get(); }

void CloseScanner() {
  if (Input) Input->Close();
  Input.reset();
  ResetScanner();
}

void ResetScanner() {
  Buf.clear();
  Pos = 0;
  yytext.clear();
}

void PushBackToken() {
  std::size_t n = yytext.size();
  if (n == 0) return;
  if (Buf.size() - Pos + n > InputBufferSize) {
    FatalMessage("LexLib: input buffer overflow", 0);
    yytext.clear(); // only when the fatal routine returns
    return;
  }
  if (Pos >= n) {
    Pos -= n;
    std::memcpy(Buf.data() + Pos, yytext.data(), n);
  } else {
    Buf.replace(0, Pos, yytext);
    Pos = 0;
  }
  ScanColNo = static_cast<Integer>(std::max<LongInt>(1, ScanColNo - static_cast<LongInt>(n)));
  yytext.clear();
}

Integer NextToken() {
  for (;;) {
    if (Pos >= Buf.size() && !fillLine()) return endOfInput();
    unsigned char c = at(0);
    if (isWordStart(c)) return scanWord();
    if (isDigit(c)) return scanNumber();
    switch (c) {
    case '{':
      if (at(1) == '@' && at(2) == '#') {
        takeToken(3);
        return tkDirectiveOpen;
      }
      if (!skipBraceComment()) return endOfInput();
      continue;
    case '(':
      if (at(1) == '*') {
        if (!skipParenComment()) return endOfInput();
        continue;
      }
      takeToken(1);
      return tkLParen;
    case '-':
      if (std::size_t n = exponentRealAt(0)) {
        takeToken(n);
        return tkReal;
      }
      takeToken(1);
      return tkMinus;
    case ':':
      if (at(1) == '=') {
        takeToken(2);
        return tkAssign;
      }
      takeToken(1);
      return tkColon;
    case '.':
      if (at(1) == '.') {
        takeToken(2);
        return tkDotDot;
      }
      takeToken(1);
      return tkDot;
    case '=':
      takeToken(1);
      return tkEqual;
    case ';':
      takeToken(1);
      return tkSemicolon;
    case ')':
      takeToken(1);
      return tkRParen;
    case ',':
      takeToken(1);
      return tkComma;
    case '+':
      takeToken(1);
      return tkPlus;
    case '[':
      takeToken(1);
      return tkLBracket;
    case ']':
      takeToken(1);
      return tkRBracket;
    case '#':
      if (isDigit(at(1))) return scanCharConst();
      break;
    case '\'':
      if (scanString()) return tkString;
      break;
    default:
      break;
    }
    // A character that starts no token is passed over.
    advance(1);
  }
}

bool IsWordToken(Integer token) {
  switch (token) {
  case tkIdentifier:
  case tkConst:
  case tkImplementation:
  case tkInterface:
  case tkType:
  case tkUses:
  case tkVar:
  case tkStringKw:
  case tkBegin:
  case tkEnd:
  case tkUnit:
  case tkNil:
  case tkInherited:
    return true;
  }
  return false;
}
