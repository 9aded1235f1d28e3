/*
 * Drives the scanner through its global interface. Each test sets a text as input with
 * AssignScannerInput, calls NextToken repeatedly and checks each code together with the shared
 * globals yytext, TokenAsWritten, ScanLine, ScanLineNo, TokenColNo and ScanColNo. The fixture
 * routes FatalMessage into a vector, so an overflow report is counted instead of ending the
 * program. TearDown closes the input and restores the report routines, so no test sees another
 * test's input or handler. PushBackToken and ResetScanner are tested in call sequences, because
 * what they do depends on what NextToken last left in yytext.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "source/Scanner.h"
#include "support/Report.h"

namespace {

// A token code paired with a copy of yytext, so EXPECT_EQ can compare whole token lists and print
// both sides when they differ.
struct Tok {
  Integer code;
  std::string text;
  bool operator==(const Tok &o) const { return code == o.code && text == o.text; }
};

// Prints a token as {code, "text"}, which is how gtest shows a mismatched Tok in its failure
// messages.
std::ostream &operator<<(std::ostream &os, const Tok &t) {
  return os << "{" << t.code << ", \"" << t.text << "\"}";
}

// Every text handed to the fatal handler during a test. SetUp clears it, and tests expect it to
// stay empty to show that no overflow was reported.
std::vector<std::string> fatalTexts;
// The second argument is ignored. Recording the text instead of halting lets an overflow test go
// on and inspect the scanner's state afterwards.
void captureFatal(const std::string &text, Word) { fatalTexts.push_back(text); }

class Scanner : public ::testing::Test {
protected:
  // The capture is installed before any token is read. ScanLineNo is global, so it is reset here
  // to stop a count from carrying over from the previous test.
  void SetUp() override {
    fatalTexts.clear();
    FatalMessage = captureFatal;
    ScanLineNo = 0;
  }
  void TearDown() override {
    // Closing the input leaves the next test with no input of its own. ResetReportRoutines undoes
    // the FatalMessage assignment made in SetUp.
    CloseScanner();
    ResetReportRoutines();
  }
  static void Open(const std::string &text) {
    AssignScannerInput(std::make_unique<TStringTextSource>(text));
    // This is set after the input is assigned, so reading the first line makes the count 1, as
    // LineNumbersAndRawLines expects.
    ScanLineNo = 0;
  }
  // Every token up to the end of the input.
  static std::vector<Tok> ScanAll(const std::string &text) {
    Open(text);
    std::vector<Tok> tokens;
    // The cap of 10000 calls makes a scanner that never returns tkEndOfInput fail the test instead
    // of hanging it.
    for (int guard = 0; guard < 10000; ++guard) {
      Integer code = NextToken();
      if (code == tkEndOfInput) break;
      // yytext is copied here because the next NextToken overwrites it. For words it holds the
      // upper-cased spelling.
      tokens.push_back({code, yytext});
    }
    return tokens;
  }
};

// Each input is scanned from a fresh Open. Characters that start no token are skipped without a
// token or a fatal report: the "< > * ..." case yields nothing. "#300" gives "," because 300 − 256
// = 44.
TEST_F(Scanner, TokenTable) {
  const std::string cr(1, '\r');
  const struct {
    const char *input;
    std::vector<Tok> tokens;
  } cases[] = {
      // words and keywords, any letter case
      {"tvDialog", {{tkIdentifier, "TVDIALOG"}}},
      {"_a1_b2", {{tkIdentifier, "_A1_B2"}}},
      {"Begin bEGIN", {{tkBegin, "BEGIN"}, {tkBegin, "BEGIN"}}},
      {"const implementation interface type uses var string end unit nil inherited",
       {{tkConst, "CONST"},
        {tkImplementation, "IMPLEMENTATION"},
        {tkInterface, "INTERFACE"},
        {tkType, "TYPE"},
        {tkUses, "USES"},
        {tkVar, "VAR"},
        {tkStringKw, "STRING"},
        {tkEnd, "END"},
        {tkUnit, "UNIT"},
        {tkNil, "NIL"},
        {tkInherited, "INHERITED"}}},
      {"Beginning ends", {{tkIdentifier, "BEGINNING"}, {tkIdentifier, "ENDS"}}},
      {"A\x84"
       "B",
       {{tkIdentifier, "A"}, {tkIdentifier, "B"}}}, // code page 437 letters start no word
      // numbers
      {"0042", {{tkInteger, "0042"}}},
      {"-1", {{tkMinus, "-"}, {tkInteger, "1"}}},
      {"-1E5", {{tkReal, "-1E5"}}},
      {"1..5", {{tkInteger, "1"}, {tkDotDot, ".."}, {tkInteger, "5"}}},
      {"3.14", {{tkReal, "3.14"}}},
      {"1.5e-3 2E+7 7e1", {{tkReal, "1.5e-3"}, {tkReal, "2E+7"}, {tkReal, "7e1"}}},
      {"-1.5E3", {{tkReal, "-1.5E3"}}},
      {"-1.5", {{tkMinus, "-"}, {tkReal, "1.5"}}},
      {"1.E5", {{tkInteger, "1"}, {tkDot, "."}, {tkIdentifier, "E5"}}},
      {"1e", {{tkInteger, "1"}, {tkIdentifier, "E"}}},
      {"1e+x", {{tkInteger, "1"}, {tkIdentifier, "E"}, {tkPlus, "+"}, {tkIdentifier, "X"}}},
      {"1.5.3", {{tkReal, "1.5"}, {tkDot, "."}, {tkInteger, "3"}}},
      {"$FF", {{tkIdentifier, "FF"}}}, // "$" starts nothing
      // punctuation, longest match
      {"= : := ; . .. ... , ( ) + - [ ]",
       {{tkEqual, "="},
        {tkColon, ":"},
        {tkAssign, ":="},
        {tkSemicolon, ";"},
        {tkDot, "."},
        {tkDotDot, ".."},
        {tkDotDot, ".."},
        {tkDot, "."},
        {tkComma, ","},
        {tkLParen, "("},
        {tkRParen, ")"},
        {tkPlus, "+"},
        {tkMinus, "-"},
        {tkLBracket, "["},
        {tkRBracket, "]"}}},
      {"a:=b", {{tkIdentifier, "A"}, {tkAssign, ":="}, {tkIdentifier, "B"}}},
      {"P^.Options", {{tkIdentifier, "P"}, {tkDot, "."}, {tkIdentifier, "OPTIONS"}}},
      {"< > * / @ ^ } ! \\", {}},
      // strings
      {"'It''s'", {{tkString, "It''s"}}},
      {"''", {{tkString, ""}}},
      {"''''", {{tkString, "''"}}},
      {"'a' 'b'", {{tkString, "a"}, {tkString, "b"}}},
      {"'~N~ame', x", {{tkString, "~N~ame"}, {tkComma, ","}, {tkIdentifier, "X"}}},
      {"'abc", {{tkIdentifier, "ABC"}}},                      // no closing quote: the quote starts nothing
      {"'a''b", {{tkString, "a"}, {tkIdentifier, "B"}}},      // the longest complete string wins
      {"'a\nb'", {{tkIdentifier, "A"}, {tkIdentifier, "B"}}}, // a string never runs past its line
      {"'{not a comment}'", {{tkString, "{not a comment}"}}},
      // character constants
      {"#13#10", {{tkCharConst, "\r"}, {tkCharConst, "\n"}}},
      {"#300", {{tkCharConst, ","}}},
      {"#65", {{tkCharConst, "A"}}},
      {"#1234", {{tkCharConst, "{"}}}, // first three digits: 123
      {"#999", {{tkCharConst, std::string(1, static_cast<char>(999 % 256))}}},
      {"#0", {{tkCharConst, std::string(1, '\0')}}},
      {"#3'x'", {{tkCharConst, "\x03"}, {tkString, "x"}}},
      {"# 5", {{tkInteger, "5"}}},
      // markers and comments
      {"{@#Stage InterfaceType#@}",
       {{tkDirectiveOpen, "{@#"}, {tkIdentifier, "STAGE"}, {tkIdentifier, "INTERFACETYPE"}}},
      {"{@#tvDialog 1003#@}", {{tkDirectiveOpen, "{@#"}, {tkIdentifier, "TVDIALOG"}, {tkInteger, "1003"}}},
      {"{@ x} y", {{tkIdentifier, "Y"}}},
      {"{ a comment } x { another }", {{tkIdentifier, "X"}}},
      {"a{ spans\nlines\n}b", {{tkIdentifier, "A"}, {tkIdentifier, "B"}}},
      {"(* x *) y", {{tkIdentifier, "Y"}}},
      {"(* x **) y", {{tkIdentifier, "Y"}}},
      {"(* spans\nlines *) y", {{tkIdentifier, "Y"}}},
      {"(* { *) y }", {{tkIdentifier, "Y"}}},
      {"{ (* } y *)", {{tkIdentifier, "Y"}, {tkRParen, ")"}}},
      {"(*) still a comment *) y", {{tkIdentifier, "Y"}}},
      {"(* star at end *\n) y *) z", {{tkIdentifier, "Z"}}},
      {"( *x", {{tkLParen, "("}, {tkIdentifier, "X"}}},
      // line ends
      {"a\r\nb\r\n", {{tkIdentifier, "A"}, {tkIdentifier, "B"}}},
      {"a\nb", {{tkIdentifier, "A"}, {tkIdentifier, "B"}}},
      {"a\rb", {{tkIdentifier, "A"}, {tkIdentifier, "B"}}},
      {"", {}},
      {"\n\n\n", {}},
  };
  // A fresh input per case keeps an unclosed comment or string in one case from swallowing the
  // next case.
  for (const auto &c : cases)
    EXPECT_EQ(ScanAll(c.input), c.tokens) << "input: " << c.input;
  // Checked once after the whole table, so any stray report from any case fails the test.
  EXPECT_TRUE(fatalTexts.empty());
}

// yytext is upper-cased, while TokenAsWritten keeps the last word as it was typed. Punctuation
// leaves TokenAsWritten unchanged.
TEST_F(Scanner, WordsKeepTheirSpellingAsWritten) {
  Open("tvDialog := Begin;");
  EXPECT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "TVDIALOG");
  EXPECT_EQ(TokenAsWritten, "tvDialog");
  EXPECT_EQ(NextToken(), tkAssign);
  EXPECT_EQ(TokenAsWritten, "tvDialog"); // only words change it
  EXPECT_EQ(NextToken(), tkBegin);
  EXPECT_EQ(TokenAsWritten, "Begin");
}

TEST_F(Scanner, LineNumbersAndRawLines) {
  Open("first line\r\n  second(x)\n\n{ comment\nover lines }third");
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(ScanLine, "first line");
  EXPECT_EQ(ScanLineNo, 1);
  EXPECT_EQ(TokenColNo, 1);
  EXPECT_EQ(ScanColNo, 6);
  // Skips the identifier LINE on the first line.
  NextToken();
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "SECOND");
  EXPECT_EQ(ScanLine, "  second(x)");
  EXPECT_EQ(ScanLineNo, 2);
  EXPECT_EQ(TokenColNo, 3);
  ASSERT_EQ(NextToken(), tkLParen);
  EXPECT_EQ(TokenColNo, 9);
  EXPECT_EQ(ScanColNo, 10);
  // These two calls skip X and ")", and the next token comes after the blank line and the comment.
  NextToken();
  NextToken();
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "THIRD");
  EXPECT_EQ(ScanLine, "over lines }third");
  EXPECT_EQ(ScanLineNo, 5);
  EXPECT_EQ(NextToken(), tkEndOfInput);
  // Hitting the end of input does not advance the line count.
  EXPECT_EQ(ScanLineNo, 5);
}

// PushBackToken puts yytext back in front of the input and empties it. A second push in a row
// therefore puts nothing back. Because yytext holds processed text, a string comes back as its
// inner text It''s, which rescans as IT, an empty string '' and S. A character constant comes back
// as its character A.
TEST_F(Scanner, PushBack) {
  Open("Begin x := 'It''s' #65 BC; 12");
  ASSERT_EQ(NextToken(), tkBegin);
  PushBackToken();
  EXPECT_EQ(yytext, "");
  ASSERT_EQ(NextToken(), tkBegin);
  // The pushed-back text is the upper-cased yytext, so the rescan also sets TokenAsWritten to the
  // upper-cased form.
  EXPECT_EQ(TokenAsWritten, "BEGIN") << "a pushed-back word comes back upper-cased";
  PushBackToken();
  PushBackToken(); // yytext is empty now: nothing more goes back
  ASSERT_EQ(NextToken(), tkBegin);
  ASSERT_EQ(NextToken(), tkIdentifier);
  ASSERT_EQ(NextToken(), tkAssign);
  ASSERT_EQ(NextToken(), tkString);
  PushBackToken(); // the text without its quotes goes back
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "IT");
  ASSERT_EQ(NextToken(), tkString);
  EXPECT_EQ(yytext, "");
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "S");
  ASSERT_EQ(NextToken(), tkCharConst);
  PushBackToken(); // the character it stands for goes back
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "A");
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "BC");
  ASSERT_EQ(NextToken(), tkSemicolon);
  ASSERT_EQ(NextToken(), tkInteger);
  PushBackToken();
  ASSERT_EQ(NextToken(), tkInteger);
  EXPECT_EQ(yytext, "12");
  EXPECT_EQ(NextToken(), tkEndOfInput);
  EXPECT_TRUE(fatalTexts.empty());
}

TEST_F(Scanner, PushBackOfAnAssignedText) {
  // Readers may put a text of their own back.
  Open("x\ny");
  ASSERT_EQ(NextToken(), tkIdentifier);
  // Any text assigned to yytext is pushed back and scanned ahead of the remaining input. It gives
  // FOO, := and 1, and only then y from the next line.
  yytext = "Foo := 1";
  PushBackToken();
  EXPECT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "FOO");
  EXPECT_EQ(NextToken(), tkAssign);
  EXPECT_EQ(NextToken(), tkInteger);
  EXPECT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "Y");
}

TEST_F(Scanner, ResetDropsTheRestOfTheLine) {
  Open("a b c\nd e\n(* open\nstill *) f");
  ASSERT_EQ(NextToken(), tkIdentifier);
  ResetScanner();
  EXPECT_EQ(yytext, "");
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "D");
  EXPECT_EQ(ScanLineNo, 2);
  ResetScanner();
  ResetScanner(); // twice drops no more than once
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "F");
  EXPECT_EQ(ScanLineNo, 4);
}

// An unclosed comment or directive consumes the rest of the input. After the end, every further
// call returns tkEndOfInput with an empty yytext. After CloseScanner, a call with no input at all
// behaves the same.
TEST_F(Scanner, EndOfInput) {
  const char *inputs[] = {"x { never closed", "x (* never closed *", "x", "x\n", "x {@"};
  for (const char *input : inputs) {
    Open(input);
    EXPECT_EQ(NextToken(), tkIdentifier) << input;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(NextToken(), tkEndOfInput) << input;
      EXPECT_EQ(yytext, "") << input;
    }
    EXPECT_TRUE(ScannerInput()->Eof()) << "the input is closed at its end";
  }
  CloseScanner();
  EXPECT_EQ(NextToken(), tkEndOfInput) << "without an input";
}

// Lines are cut to 255 characters before scanning. After the scan, ScanLine is the last line "b",
// hence its size of 1.
TEST_F(Scanner, LongLinesAreCutAt255) {
  // A line of 300 characters is scanned as its first 255.
  std::string word(300, 'a');
  auto tokens = ScanAll(word + "\nb");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].text, std::string(255, 'A'));
  EXPECT_EQ(tokens[1].text, "B");
  EXPECT_EQ(ScanLine.size(), 1u);

  // A token cut by the limit ends at it; the rest of the line is gone.
  Open(std::string(250, ' ') + "abcdefghij");
  // The 250 spaces leave room for 5 letters, so the word is cut to ABCDE.
  ASSERT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "ABCDE");
  EXPECT_EQ(ScanLine.size(), 255u);

  // A string whose closing quote lies beyond the limit is no string.
  tokens = ScanAll("'" + std::string(260, 'x') + "'");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].code, tkIdentifier);
  EXPECT_EQ(tokens[0].text.size(), 254u);

  // A line of a million characters costs no more than its 255.
  tokens = ScanAll(std::string(1000000, '(') + "\nz");
  // 255 LParen tokens from the cut line plus Z from the next line make 256.
  EXPECT_EQ(tokens.size(), 256u);
  EXPECT_TRUE(fatalTexts.empty());
}

TEST_F(Scanner, OverflowsAreFatal) {
  Open("x");
  ASSERT_EQ(NextToken(), tkIdentifier);
  // More than 2048 characters waiting in the buffer.
  for (int i = 0; i < 10 && fatalTexts.empty(); ++i) {
    yytext = std::string(255, 'q');
    PushBackToken();
  }
  ASSERT_EQ(fatalTexts.size(), 1u);
  EXPECT_EQ(fatalTexts[0], "LexLib: input buffer overflow");

  // A token longer than 255 characters.
  fatalTexts.clear();
  Open("x");
  ASSERT_EQ(NextToken(), tkIdentifier);
  // The two pushed texts are letters with nothing between them. They rescan as one 400-letter
  // word, which passes the 255 limit, and yytext is cut to 255.
  yytext = std::string(200, 'q');
  PushBackToken();
  yytext = std::string(200, 'r');
  PushBackToken();
  EXPECT_EQ(NextToken(), tkIdentifier);
  ASSERT_EQ(fatalTexts.size(), 1u);
  EXPECT_EQ(fatalTexts[0], "LexLib: yytext overflow");
  EXPECT_EQ(yytext.size(), 255u);
}

TEST(ScannerDeathTest, OverflowEndsTheProgram) {
  // With the console routines the overflow ends the program with exit code 1.
  EXPECT_EXIT(
      {
        ResetReportRoutines();
        AssignScannerInput(std::make_unique<TStringTextSource>("x"));
        NextToken();
        for (int i = 0; i < 10; ++i) {
          // With the default routines the overflow halts the program. The std::exit(0) after the
          // loop is reached only if it does not, and then the exit-code check fails.
          yytext = std::string(255, 'q');
          PushBackToken();
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(Scanner, ReadsFilesWithEitherLineEnd) {
  // The process id in the name keeps concurrent test runs from sharing the file.
  auto path =
      std::filesystem::temp_directory_path() / ("vexlo_scanner_" + std::to_string(::getpid()) + ".pas");
  {
    // Binary mode writes "\r\n" as given, so the file really mixes CR LF and LF line ends.
    std::ofstream f(path, std::ios::binary);
    f << "unit Demo;\r\n{@#tvDialog 1003#@}\nend.";
  }
  auto file = std::make_unique<TFileTextSource>();
  ASSERT_TRUE(file->Open(path.string()));
  AssignScannerInput(std::move(file));
  std::vector<Integer> codes;
  for (Integer code; (code = NextToken()) != tkEndOfInput;)
    codes.push_back(code);
  EXPECT_EQ(codes, (std::vector<Integer>{tkUnit, tkIdentifier, tkSemicolon, tkDirectiveOpen, tkIdentifier,
                                         tkInteger, tkEnd, tkDot}));
  // Three lines were read, whichever line end closed each one.
  EXPECT_EQ(ScanLineNo, 3);
  std::filesystem::remove(path);
}

} // namespace
