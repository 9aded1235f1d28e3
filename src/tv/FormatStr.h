#pragma once
// Turbo-Vision-style formatting of a text with arguments.
//
// A format specifier is "%", an optional "-" (left-justify), an optional
// width up to 255 (a leading "0" pads numbers with zeros), and one of:
//   s  a text          d  a signed decimal number
//   x  a hexadecimal number, upper-case digits
//   c  a character     #  sets the index of the next argument to the width
// "%%" gives a single "%". Arguments are taken in order from a small
// variant list; a missing argument formats as nothing, a number asked for
// as %s prints in decimal and a text asked for as %d prints as it is.
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "tv/Types.h"

class TFormatArg {
public:
  TFormatArg(const std::string &s) : value(s) {}
  TFormatArg(const char *s) : value(std::string(s ? s : "")) {}
  TFormatArg(char c) : value(c) {}
  TFormatArg(int n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(long n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(long long n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(unsigned n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(unsigned long n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(Word n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(Integer n) : value(static_cast<LongInt>(n)) {}
  TFormatArg(Byte n) : value(static_cast<LongInt>(n)) {}

  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsChar() const { return std::holds_alternative<char>(value); }
  bool IsNumber() const { return std::holds_alternative<LongInt>(value); }
  const std::string &Text() const { return std::get<std::string>(value); }
  char Char() const { return std::get<char>(value); }
  LongInt Number() const { return std::get<LongInt>(value); }

private:
  std::variant<std::string, LongInt, char> value;
};

using TFormatArgs = std::vector<TFormatArg>;

std::string FormatStr(const std::string &format, const TFormatArgs &params);
// The Pascal form: the result into `result`.
void FormatStr(std::string &result, const std::string &format, const TFormatArgs &params);
