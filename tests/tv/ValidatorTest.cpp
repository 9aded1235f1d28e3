/*
 * Checks each validator kind both on its own and inside a TInputLine. The picture grammar is
 * checked case by case from a table, with the text it leaves behind. The range, filter and lookup
 * checks are followed by the range validator's binary data transfer. The last two tests run a
 * dialog from a queued script to see which typed keys the line takes and which error text is
 * shown.
 */
#include <cstring>

#include "TvFixture.h"

#include "tv/Button.h"
#include "tv/InputLine.h"
#include "tv/PictureValidator.h"
#include "tv/Validator.h"

namespace {

// Results are compared by name, so a failure prints a readable word instead of an enum number.
const char *ResultName(TPicResult r) {
  switch (r) {
  case prComplete:
    return "complete";
  case prIncomplete:
    return "incomplete";
  case prEmpty:
    return "empty";
  case prError:
    return "error";
  case prSyntax:
    return "syntax";
  default:
    return "other";
  }
}

struct PictureCase {
  const char *pic;
  bool fill;
  const char *input;
  TPicResult result;
  const char *output; // the input as the validator leaves it
};

TEST(PictureValidator, GrammarTable) {
  const PictureCase cases[] = {
      // # digits, and the length of the picture
      {"###", false, "", prEmpty, ""},
      {"###", false, "12", prIncomplete, "12"},
      {"###", false, "123", prComplete, "123"},
      {"###", false, "1234", prError, "1234"},
      {"###", false, "12a", prError, "12a"},
      // ? letters, & letters made upper case, ! anything upper, @ anything
      {"??", false, "aB", prComplete, "aB"},
      {"??", false, "a1", prError, "a1"},
      {"&&&", false, "abc", prComplete, "ABC"},
      {"&&&", false, "ab1", prError, "ab1"},
      {"!!", false, "a1", prComplete, "A1"},
      {"@@", false, "%$", prComplete, "%$"},
      // literals match in any case and show as written; ; quotes a special
      {"ABC", false, "abc", prComplete, "ABC"},
      {";*#", false, "*1", prComplete, "*1"},
      {";*#", false, "1", prError, "1"},
      // repetition
      {"*#", false, "1234567890", prComplete, "1234567890"},
      {"*#", false, "12a", prError, "12a"},
      {"*3#", false, "12", prIncomplete, "12"},
      {"*3#", false, "123", prComplete, "123"},
      {"*3#", false, "1234", prError, "1234"},
      {"*&", false, "abc", prComplete, "ABC"},
      {"*{#,?}", false, "a1b2", prComplete, "a1b2"},
      {"*2{#-}", false, "1-2-", prComplete, "1-2-"},
      // optional parts and alternatives
      {"#[#]", false, "1", prComplete, "1"},
      {"#[#]", false, "12", prComplete, "12"},
      {"#[#]", false, "123", prError, "123"},
      {"#,??", false, "1", prComplete, "1"},
      {"#,??", false, "ab", prComplete, "ab"},
      {"#,??", false, "a", prIncomplete, "a"},
      {"{Red,Green,Blue}", false, "green", prComplete, "Green"},
      {"{Red,Green,Blue}", false, "gr", prIncomplete, "Gr"},
      {"{Red,Green,Blue}", false, "x", prError, "x"},
      // auto-fill adds the literals that must come next
      {"{Red,Green,Blue}", true, "g", prComplete, "Green"},
      {"{Red,Green,Blue}", true, "b", prComplete, "Blue"},
      {"{Red,Rose}", true, "r", prIncomplete, "R"},
      {"{Red,Rose}", true, "ro", prComplete, "Rose"},
      {"(###) ###-####", true, "5", prIncomplete, "(5"},
      {"(###) ###-####", true, "555", prIncomplete, "(555) "},
      {"(###) ###-####", true, "5551234567", prComplete, "(555) 123-4567"},
      {"(###) ###-####", false, "5", prError, "5"},
      {"(###) ###-####", false, "(555) 123-4567", prComplete, "(555) 123-4567"},
      {"{#[#]}/{#[#]}/{##[##]}", true, "1", prIncomplete, "1"},
      {"{#[#]}/{#[#]}/{##[##]}", true, "12", prIncomplete, "12/"},
      {"{#[#]}/{#[#]}/{##[##]}", false, "1/2/1993", prComplete, "1/2/1993"},
      {"*2{#-}", true, "1", prIncomplete, "1-"},
      {"#*-", true, "1", prComplete, "1"},
      // pictures that are not well formed
      {"{##", false, "1", prSyntax, "1"},
      {"##]", false, "1", prSyntax, "1"},
      {"*", false, "1", prSyntax, "1"},
      {"#;", false, "1", prSyntax, "1"},
      {"*,#", false, "1", prSyntax, "1"},
  };
  // The fill flag goes both to the constructor and to Picture. Picture may rewrite s in place, for
  // example by upper-casing or adding literals. Status becomes vsSyntax only for malformed
  // pictures.
  for (const auto &c : cases) {
    TPXPictureValidator v(c.pic, c.fill);
    std::string s = c.input;
    TPicResult r = v.Picture(s, c.fill);
    EXPECT_STREQ(ResultName(r), ResultName(c.result)) << c.pic << " <- \"" << c.input << "\"";
    EXPECT_EQ(s, c.output) << c.pic << " <- \"" << c.input << "\"";
    EXPECT_EQ(v.Status, c.result == prSyntax ? vsSyntax : vsOk) << c.pic;
  }
}

// IsValid accepts a complete or an empty text, while IsValidInput also lets a correct prefix such
// as "123" through.
TEST(PictureValidator, ValidMeansCompleteOrEmpty) {
  TPXPictureValidator v("###-##", false);
  EXPECT_TRUE(v.IsValid("123-45"));
  EXPECT_TRUE(v.IsValid(""));
  EXPECT_FALSE(v.IsValid("123-4"));
  std::string partial = "123";
  EXPECT_TRUE(v.IsValidInput(partial, false));
  std::string wrong = "12x";
  EXPECT_FALSE(v.IsValidInput(wrong, false));
}

TEST(PictureValidator, LongInputAgainstNestedRepetitionsStaysQuick) {
  TPXPictureValidator v("*{*#,*?}", false);
  // Both inputs are 255 characters long, the 254 digits plus "!" and the 255 letters, so the
  // nested repetitions must work through a full-length field.
  std::string s(254, '7');
  s += "!";
  EXPECT_EQ(v.Picture(s, false), prError);
  std::string ok(255, 'a');
  EXPECT_EQ(v.Picture(ok, false), prComplete);
}

TEST(Validators, FilterRangeAndLookup) {
  TFilterValidator filter(std::string("abc"));
  std::string s = "abca";
  EXPECT_TRUE(filter.IsValidInput(s, false));
  EXPECT_FALSE(filter.IsValid("abd"));

  struct RangeCase {
    LongInt min, max;
    const char *text;
    bool valid;
  } ranges[] = {
      {1, 255, "255", true},  {1, 255, "0", false},           {1, 255, "-1", false},
      {-10, 10, "-10", true}, {-10, 10, "+7", true},          {-10, 10, "", false},
      {-10, 10, "-", false},  {0, 100, "99999999999", false}, {-2147483647, 2147483647, "-2147483647", true},
  };
  for (const auto &c : ranges) {
    TRangeValidator v(c.min, c.max);
    EXPECT_EQ(v.IsValid(c.text), c.valid) << c.min << ".." << c.max << " \"" << c.text << "\"";
  }
  TRangeValidator positive(0, 9);
  std::string minus = "-1";
  EXPECT_FALSE(positive.IsValidInput(minus, false)) << "no minus sign when the minimum is not negative";

  TStringLookupValidator lookup({"Red", "Green"});
  EXPECT_TRUE(lookup.IsValid("Green"));
  EXPECT_FALSE(lookup.IsValid("green"));
  TLookupValidator none;
  EXPECT_FALSE(none.IsValid("x"));
}

TEST(Validators, RangeTransferMovesALongInt) {
  TRangeValidator v(-100000, 100000);
  std::string s;
  // The data size is 0 until voTransfer is set, and then it is 4. With voTransfer, vtSetData
  // writes the number into the text and vtGetData parses the text back into the LongInt.
  EXPECT_EQ(v.Transfer(s, nullptr, vtDataSize), 0) << "without voTransfer the line moves its text";
  v.Options |= voTransfer;
  EXPECT_EQ(v.Transfer(s, nullptr, vtDataSize), 4);
  LongInt value = -54321;
  v.Transfer(s, &value, vtSetData);
  EXPECT_EQ(s, "-54321");
  s = "77777";
  v.Transfer(s, &value, vtGetData);
  EXPECT_EQ(value, 77777);
}

using ValidatorLineTest = TvTest;

// Each case runs a fresh dialog: the typed text and any extra keys go through the line's
// validator, and Esc ends ExecView so Data can be read afterwards. In the backspace case, "12"
// with auto-fill becomes "12-", Backspace removes the dash and the fill does not add it back. In
// the range case, the minimum of 0 refuses the minus sign and the letter is refused too, which
// leaves "123".
TEST_F(ValidatorLineTest, InputLinesUseTheirValidators) {
  struct Case {
    const char *name;
    TValidator *(*make)();
    const char *typed;
    std::vector<Word> keys;
    const char *expected;
  } cases[] = {
      {"auto-fill while typing",
       [] { return (TValidator *)new TPXPictureValidator("(###) ###-####", true); },
       "5551234567",
       {},
       "(555) 123-4567"},
      {"a refused character is not taken",
       [] { return (TValidator *)new TPXPictureValidator("###", false); },
       "1a2",
       {},
       "12"},
      {"Backspace does not fill the literal again",
       [] { return (TValidator *)new TPXPictureValidator("##-##", true); },
       "12",
       {kbBack},
       "12"},
      {"without voOnAppend a middle insert is checked",
       [] { return (TValidator *)new TPXPictureValidator("###", false); },
       "12",
       {kbHome, 'x'},
       "12"},
      {"voOnAppend checks only text added at the end",
       [] {
         auto *v = new TPXPictureValidator("###", false);
         v->Options |= voOnAppend;
         return (TValidator *)v;
       },
       "12",
       {kbHome, 'x'},
       "x12"},
      {"range filter", [] { return (TValidator *)new TRangeValidator(0, 999); }, "-12a3", {}, "123"},
  };
  for (const auto &c : cases) {
    auto *d = new TDialog(TRect(0, 0, 40, 8), "V");
    auto *line = new TInputLine(TRect(2, 2, 30, 3), 30, c.make());
    d->Insert(line);
    d->SelectNext(false);
    Driver.QueueText(c.typed);
    for (Word k : c.keys)
      Driver.QueueKey(k);
    Driver.QueueKey(kbEsc);
    Desktop->ExecView(d);
    EXPECT_EQ(line->Data, c.expected) << c.name;
    delete d;
  }
}

TEST_F(ValidatorLineTest, ErrorsUseTheNumberedTextWhenSet) {
  // Only id 4000 has a text. Any other id gets an empty string, which leaves the validator to its
  // own wording.
  ValidatorTextHook = [](Word id) {
    return id == 4000 ? std::string("Give %d to %d, please") : std::string();
  };
  struct Case {
    Word resStrId;
    const char *shown;
  } cases[] = {
      {0, "Value not in the range 1 to 9"}, {4000, "Give 1 to 9, please"}, {4001, "Value not in the range"}};
  for (const auto &c : cases) {
    auto *d = new TDialog(TRect(0, 0, 40, 8), "V");
    auto *v = new TRangeValidator(1, 9);
    v->ResStrID = c.resStrId;
    auto *line = new TInputLine(TRect(2, 2, 30, 3), 5, v);
    d->Insert(line);
    d->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
    d->SelectNext(false);
    Driver.QueueText("12");
    Driver.QueueKey(kbEnter);
    // The check runs while the error box for "12", which is out of 1 to 9, is on screen. It
    // captures c by reference, which is safe because ExecView runs the call before the loop moves
    // on. For 4001 the default wording is found as a substring.
    Driver.QueueCall(
        [&] { EXPECT_NE(ScreenText(TRect(0, 0, 80, 25)).find(c.shown), std::string::npos) << c.resStrId; });
    Driver.QueueKey(kbEnter); // closes the error box
    Driver.QueueKey(kbEsc);
    EXPECT_EQ(Desktop->ExecView(d), cmCancel);
    delete d;
  }
  // The hook is global, so it is cleared here to keep it out of later tests.
  ValidatorTextHook = nullptr;
}

} // namespace
