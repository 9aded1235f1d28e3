/*
 * Converts texts to and from the doubled-quote form of Pascal string literals, one character at a
 * time.
 */
#include "source/Quotes.h"

std::string DoubleQuotes(const std::string &text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

std::string UndoubleQuotes(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') ++i;
  }
  return out;
}

std::string DoubleQuotesKeepPairs(const std::string &text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\'') {
      out += text[i];
    } else {
      out += "''";
      // So "It''s" stays "It''s" and "It's" becomes "It''s"; a run of three quotes gives four.
      if (i + 1 < text.size() && text[i + 1] == '\'') ++i;
    }
  }
  return out;
}
