#pragma once
// The Pascal scanner that takes a marked source unit apart. It finds the
// longest token at the current place over a small Pascal token set, skips
// comments and everything else, and keeps its state in globals that the
// readers of every object kind use directly.
#include <memory>
#include <string>

#include "source/TextSource.h"
#include "tv/Types.h"

// Token codes. The numbers are fixed; 2, 8, 12, 13, 18, 19 and 26 to 29
// are never produced.
constexpr Integer tkEndOfInput = 0;
constexpr Integer tkConst = 1;
constexpr Integer tkIdentifier = 3;
constexpr Integer tkImplementation = 4;
constexpr Integer tkInterface = 5;
constexpr Integer tkInteger = 6;
constexpr Integer tkDirectiveOpen = 7; // "{@#"
constexpr Integer tkType = 9;
constexpr Integer tkUses = 10;
constexpr Integer tkVar = 11;
constexpr Integer tkEqual = 14;
constexpr Integer tkColon = 15;
constexpr Integer tkString = 16;
constexpr Integer tkStringKw = 17;
constexpr Integer tkComma = 20;
constexpr Integer tkLParen = 21;
constexpr Integer tkRParen = 22;
constexpr Integer tkAssign = 23;
constexpr Integer tkDotDot = 24;
constexpr Integer tkSemicolon = 25;
constexpr Integer tkBegin = 30;
constexpr Integer tkDot = 31;
constexpr Integer tkEnd = 32;
constexpr Integer tkPlus = 33;
constexpr Integer tkMinus = 34;
constexpr Integer tkCharConst = 35;
constexpr Integer tkLBracket = 36;
constexpr Integer tkRBracket = 37;
constexpr Integer tkReal = 38;
constexpr Integer tkUnit = 39;
constexpr Integer tkNil = 40;
constexpr Integer tkInherited = 41;

// Limits: a token and a kept source line hold at most 255 characters; at
// most 2048 characters wait in the input buffer.
constexpr std::size_t MaxTokenLength = 255;
constexpr std::size_t InputBufferSize = 2048;

// Text of the last token: words upper-cased, strings without their outer
// quotes (doubled quotes inside stay doubled), a character constant as the
// one character it stands for, anything else as matched; empty at the end.
extern std::string yytext;
// The last identifier or keyword as written.
extern std::string TokenAsWritten;
// The source line read last, without its line end.
extern std::string ScanLine;
// Number of lines read; the reader sets it before it starts.
extern LongInt ScanLineNo;
// Column in ScanLine (1 = first) of the next character to be scanned, and
// the column where the last token started. Readers that take raw text from
// ScanLine (argument lists, record fields) use them.
extern Integer ScanColNo;
extern Integer TokenColNo;

// Makes the scanner read from input, with an empty buffer and token.
void AssignScannerInput(std::unique_ptr<TTextSource> input);
// The current input, or null.
TTextSource *ScannerInput();
// Closes the input and resets the scanner state.
void CloseScanner();

// Scans the next token and returns its code. At the end of the input the
// input is closed, the state reset, and tkEndOfInput returned (again on
// every later call).
Integer NextToken();
// Puts the characters of yytext, as they stand now, back in front of the
// input and empties yytext; the next NextToken scans them again.
void PushBackToken();
// A word: an identifier or a keyword, which a unit may use as a name.
bool IsWordToken(Integer token);
// Drops the rest of the current line and the token; the next NextToken
// starts on the next line.
void ResetScanner();
