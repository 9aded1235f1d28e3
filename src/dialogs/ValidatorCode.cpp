/*
 * Supports input-line validators in the designer: it maps a validator to a number and Pascal class
 * name, makes defaults and copies, and writes and reads the validator's lines of generated code. A
 * filter's character set is turned into Pascal set text by ValidCharsText and parsed back by
 * ParseValidChars, which is also used by ReadFilter on scanned source. Reals are printed with the
 * fewest digits that read back exactly. WriteValidatorLines emits the SetValidator line, an
 * optional option line and an optional ResStrID line. ReadValidatorLines, called with the scanner
 * positioned on the validator line, reads that line and then consumes any option or ResStrID lines
 * that follow.
 */
#include "dialogs/ValidatorCode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "support/RealValidator.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/PictureValidator.h"

Byte GetValidatorNum(const TValidator *validator) {
  if (!validator) return vnNone;
  // The derived classes first: a range validator is a filter too.
  if (dynamic_cast<const TRangeValidator *>(validator)) return vnRange;
  if (dynamic_cast<const TRealValidator *>(validator)) return vnReal;
  if (dynamic_cast<const TFilterValidator *>(validator)) return vnFilter;
  if (dynamic_cast<const TPXPictureValidator *>(validator)) return vnPicture;
  // An unrecognized validator is reported and treated as none.
  ShowError("Validator not recognized -- GetValidatorNum --", 0);
  return vnNone;
}

const char *ValidatorClassName(Byte num) {
  static const char *const names[] = {"", "PFilterValidator", "PRangeValidator", "PRealValidator",
                                      "PPXPictureValidator"};
  // A number past vnPicture gives an empty name, the same as vnNone.
  return num <= vnPicture ? names[num] : "";
}

TValidator *DefaultValidator(Byte num) {
  switch (num) {
  // The filter starts with an empty set and the range and real validators with wide bounds. Any
  // other number gives nullptr.
  case vnFilter:
    return new TFilterValidator(TFilterValidator::TCharSet());
  case vnRange:
    return new TRangeValidator(-2147483647, 2147483647);
  case vnReal:
    return new TRealValidator(-1.0E+38, 1.0E+38);
  case vnPicture:
    return new TPXPictureValidator("@", false);
  }
  return nullptr;
}

// A null or unrecognized validator gives nullptr. For the others, Options and ResStrID are copied
// after the kind-specific construction.
TValidator *CopyValidator(const TValidator *validator) {
  TValidator *copy = nullptr;
  switch (GetValidatorNum(validator)) {
  case vnFilter:
    copy = new TFilterValidator(static_cast<const TFilterValidator *>(validator)->ValidChars);
    break;
  case vnRange: {
    auto *r = static_cast<const TRangeValidator *>(validator);
    copy = new TRangeValidator(r->Min, r->Max);
    break;
  }
  case vnReal: {
    auto *r = static_cast<const TRealValidator *>(validator);
    copy = new TRealValidator(r->Min, r->Max);
    break;
  }
  case vnPicture: {
    auto *p = static_cast<const TPXPictureValidator *>(validator);
    copy = new TPXPictureValidator(p->Pic, (p->Options & voFill) != 0);
    break;
  }
  default:
    return nullptr;
  }
  copy->Options = validator->Options;
  copy->ResStrID = validator->ResStrID;
  return copy;
}

// --- filter sets -------------------------------------------------------------------

namespace {
// Example: 9 gives "#9", x gives "'x'", and a quote gives four quotes.
std::string CharItem(unsigned char c) {
  if (c < 32) return "#" + std::to_string(c);
  if (c == '\'') return "''''";
  return std::string("'") + char(c) + "'";
}
} // namespace

// A range is collapsed only when A-Z, a-z or 0-9 is complete. Everything else is listed one
// character at a time in code order. Example: A-Z plus '_' gives "'A'..'Z','_'", and an empty set
// gives "".
std::string ValidCharsText(const TFilterValidator::TCharSet &set) {
  TFilterValidator::TCharSet rest = set;
  std::string text;
  auto add = [&text](const std::string &item) {
    if (!text.empty()) text += ",";
    text += item;
  };
  for (auto range : {std::pair<char, char>('A', 'Z'), {'a', 'z'}, {'0', '9'}}) {
    bool whole = true;
    for (int c = range.first; c <= range.second; ++c)
      whole = whole && rest.test(size_t(c));
    if (!whole) continue;
    for (int c = range.first; c <= range.second; ++c)
      rest.reset(size_t(c));
    add(std::string("'") + range.first + "'..'" + range.second + "'");
  }
  for (int c = 0; c < 256; ++c)
    if (rest.test(size_t(c))) add(CharItem((unsigned char)c));
  return text;
}

// It returns "" on success or an error message. The set is cleared first, so on error it holds
// what was parsed so far. Commas, spaces and brackets between items are skipped.
std::string ParseValidChars(const std::string &source, TFilterValidator::TCharSet &set) {
  const std::string text = Trim(source);
  set.reset();
  size_t i = 0;
  // One item: a quoted text (two quotes inside stand for one) or #n; its
  // characters, or the message.
  auto item = [&](std::string &chars) -> std::string {
    chars.clear();
    if (i < text.size() && text[i] == '#') {
      size_t end = i + 1;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
      // A "#" without digits, or with a value above 255, is rejected.
      if (end == i + 1 || StrToUInt(text.substr(i + 1, end - i - 1)) > 255)
        return "Unexpected input in ValidChars.";
      chars += char(StrToUInt(text.substr(i + 1, end - i - 1)));
      i = end;
      return "";
    }
    if (i >= text.size() || text[i] != '\'') return "Unexpected input in ValidChars.";
    ++i;
    for (;;) {
      if (i >= text.size()) return "Missing corresponding ' in ValidChars.";
      if (text[i] == '\'') {
        if (i + 1 < text.size() && text[i + 1] == '\'') {
          chars += '\'';
          i += 2;
          continue;
        }
        ++i;
        return "";
      }
      chars += text[i++];
    }
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == ',' || c == ' ' || c == '[' || c == ']') {
      ++i;
      continue;
    }
    std::string chars;
    std::string error = item(chars);
    if (!error.empty()) return error;
    for (char ch : chars)
      set.set((unsigned char)ch);
    while (i < text.size() && text[i] == ' ')
      ++i;
    if (i < text.size() && text[i] == '.') {
      if (i + 1 >= text.size() || text[i + 1] != '.')
        return "Two dots expected in ValidChars instead of one.";
      i += 2;
      while (i < text.size() && text[i] == ' ')
        ++i;
      std::string upper;
      error = item(upper);
      if (!error.empty()) return error;
      // A range from the last character of the lower item to the first of the upper. "'a'..'f'"
      // sets six characters, and "'z'..'a'" adds nothing beyond 'z'.
      if (chars.empty() || upper.empty()) return "Unexpected input in ValidChars.";
      for (int ch = (unsigned char)chars.back(); ch <= (unsigned char)upper.front(); ++ch)
        set.set(size_t(ch));
    }
  }
  return "";
}

// --- reals -----------------------------------------------------------------------

namespace {
// A positive value gets a leading space, so signs line up: 1.5 with 1 digit gives " 1.5E+00".
std::string ExponentForm(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*E", digits, value);
  std::string text = buffer;
  return text[0] == '-' ? text : " " + text;
}
} // namespace

// It tries 1 to 9 decimals and keeps the first that reads back to exactly the same double.
// Example: 1.0E+38 gives " 1.0E+38" at one digit. It falls back to 10 decimals.
std::string RealShortText(double value) {
  for (int digits = 1; digits < 10; ++digits) {
    std::string text = ExponentForm(value, digits);
    if (std::strtod(text.c_str(), nullptr) == value) return text;
  }
  return ExponentForm(value, 10);
}

std::string RealTenDigitsText(double value) { return ExponentForm(value, 10); }

// --- code --------------------------------------------------------------------------

void WriteValidatorLines(TCodeWriter &out, const std::string &lefthand, const TValidator *validator,
                         const std::string &message) {
  // Nothing is written without a recognized validator. Example: "
  // PInputLine(P)^.SetValidator(New(PRangeValidator, Init(0, 100)));".
  const Byte num = GetValidatorNum(validator);
  if (num == vnNone) return;
  const std::string line = "  PInputLine(" + lefthand + ")^.";
  const std::string set = line + "SetValidator(New(" + ValidatorClassName(num);
  const std::string option =
      line + "Validator^.Options := PInputLine(" + lefthand + ")^.Validator^.Options or ";
  switch (num) {
  case vnFilter:
    out.Line(set + ", Init([" + ValidCharsText(static_cast<const TFilterValidator *>(validator)->ValidChars) +
             "])));");
    break;
  case vnRange: {
    auto *r = static_cast<const TRangeValidator *>(validator);
    out.Line(set + ", Init(" + std::to_string(r->Min) + ", " + std::to_string(r->Max) + ")));");
    if (r->Options & voTransfer) out.Line(option + "voTransfer;");
    break;
  }
  case vnReal: {
    auto *r = static_cast<const TRealValidator *>(validator);
    out.Line(set + ", Init(" + RealShortText(r->Min) + ", " + RealShortText(r->Max) + ")));");
    if (r->Options & voTransfer) out.Line(option + "voTransfer;");
    break;
  }
  case vnPicture: {
    auto *p = static_cast<const TPXPictureValidator *>(validator);
    // The picture call is split over two lines, with the picture's quotes doubled.
    out.Line(set + ", ");
    out.Line("    Init('" + DoubleQuotes(p->Pic) + "', " + ((p->Options & voFill) ? "TRUE" : "FALSE") +
             ")));");
    if (p->Options & voOnAppend) out.Line(option + "voOnAppend;");
    break;
  }
  }
  // ResStrID is assigned through a cast to the validator's class when a message is given.
  if (!message.empty())
    out.Line(std::string("  ") + ValidatorClassName(num) + "(PInputLine(" + lefthand +
             ")^.Validator)^.ResStrID := " + message + ";");
}

namespace {
std::string LineNumber() { return std::to_string(ScanLineNo - 1); }

// A whole number, negated when a minus precedes it.
LongInt NextInteger() {
  Integer t;
  bool minus = false;
  do {
    t = NextToken();
    if (t == tkMinus) minus = true;
  } while (t != tkInteger && t != tkEndOfInput);
  LongInt value = LongInt(std::strtoll(yytext.c_str(), nullptr, 10));
  return minus ? -value : value;
}

// An integer token is accepted as a real too.
double NextReal() {
  Integer t;
  bool minus = false;
  do {
    t = NextToken();
    if (t == tkMinus) minus = true;
  } while (t != tkInteger && t != tkReal && t != tkEndOfInput);
  double value = std::strtod(yytext.c_str(), nullptr);
  return minus ? -value : value;
}

// It rebuilds ParseValidChars text from the set's tokens: strings are requoted, character
// constants become #n, and ".." and commas are kept. A parse error yields an empty set.
TFilterValidator *ReadFilter() {
  Integer t;
  do
    t = NextToken();
  while (t != tkLBracket && t != tkEndOfInput);
  std::string text;
  bool afterItem = false;
  for (;;) {
    t = NextToken();
    if (t == tkRBracket || t == tkEndOfInput) break;
    // Two items without a comma between them must not run together.
    if ((t == tkString || t == tkCharConst) && afterItem) text += ",";
    if (t == tkString || t == tkCharConst || t == tkDotDot || t == tkComma)
      afterItem = t == tkString || t == tkCharConst;
    if (t == tkString)
      text += "'" + yytext + "'";
    else if (t == tkCharConst)
      text += "#" + std::to_string((unsigned char)(yytext.empty() ? 0 : yytext[0]));
    else if (t == tkDotDot || t == tkComma)
      text += yytext;
    else
      ShowError("Unexpected input (" + yytext + ") at line " + LineNumber(), 0);
  }
  TFilterValidator::TCharSet set;
  if (!ParseValidChars(text, set).empty()) set.reset();
  return new TFilterValidator(set);
}
} // namespace

TValidator *ReadValidatorLines(std::string &message) {
  Integer t;
  do
    t = NextToken();
  while (t != tkEndOfInput && !(t == tkIdentifier && yytext == "NEW"));
  // The two tokens after NEW reach the class name; it is compared upper-cased, with TokenAsWritten
  // kept for the message.
  NextToken();
  NextToken();
  const std::string cls = yytext, written = TokenAsWritten;
  TValidator *validator = nullptr;
  if (cls == "PFILTERVALIDATOR") {
    validator = ReadFilter();
  } else if (cls == "PRANGEVALIDATOR") {
    LongInt min = NextInteger();
    LongInt max = NextInteger();
    validator = new TRangeValidator(min, max);
  } else if (cls == "PREALVALIDATOR") {
    double min = NextReal();
    double max = NextReal();
    validator = new TRealValidator(min, max);
  } else if (cls == "PPXPICTUREVALIDATOR") {
    do
      t = NextToken();
    while (t != tkString && t != tkEndOfInput);
    std::string pic = UndoubleQuotes(yytext);
    do
      t = NextToken();
    while (t != tkComma && t != tkEndOfInput);
    NextToken();
    // The fill flag is true only when the token after the comma is TRUE.
    validator = new TPXPictureValidator(pic, yytext == "TRUE");
  } else {
    ShowError("Unknown validator " + written + " when reading InputLine.", 0);
    ResetScanner();
    return nullptr;
  }
  ResetScanner();
  // Option lines and the ResStrID line follow the validator line.
  for (;;) {
    t = NextToken();
    if (t != tkIdentifier) break;
    const std::string up = UpStr(ScanLine);
    // An option line is recognized by PInputLine plus OPTIONS anywhere on it, and its option is
    // the token after OR.
    if (yytext == "PINPUTLINE" && up.find("OPTIONS") != std::string::npos) {
      do
        t = NextToken();
      while (t != tkEndOfInput && !(t == tkIdentifier && yytext == "OPTIONS"));
      do
        t = NextToken();
      while (t != tkEndOfInput && !(t == tkIdentifier && yytext == "OR"));
      NextToken();
      if (yytext == "VOTRANSFER")
        validator->Options |= voTransfer;
      else if (yytext == "VOONAPPEND")
        validator->Options |= voOnAppend;
      else
        ShowError("Unknown validator option " + TokenAsWritten + " in input at line " + LineNumber(), 0);
      ResetScanner();
      continue;
    }
    // A ResStrID line starts with the validator's class name. The message keeps an identifier's
    // spelling as written, otherwise the scanned text.
    if (yytext == cls && up.find("RESSTRID") != std::string::npos) {
      do
        t = NextToken();
      while (t != tkAssign && t != tkEndOfInput);
      t = NextToken();
      message = t == tkIdentifier ? TokenAsWritten : yytext;
      ResetScanner();
      continue;
    }
    break;
  }
  // The token that ended the loop belongs to the next line, so it is handed back to the caller's
  // scan.
  PushBackToken();
  return validator;
}
