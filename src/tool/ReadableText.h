#pragma once
// Help texts printed for a person: code page 437 through the shared codec,
// except control characters other than line feed, which are shown as \xNN so
// that a dump keeps one readable line per line of text.
#include <string>

#include "tv/Cp437.h"

inline std::string ReadableUtf8(const std::string &s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out, run;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if ((c < 0x20 && c != '\n') || c == 0x7F) {
      out += Cp437ToUtf8(run);
      run.clear();
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      run += char(c);
    }
  }
  return out + Cp437ToUtf8(run);
}
