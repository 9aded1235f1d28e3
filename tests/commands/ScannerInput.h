#pragma once
// Starts the scanner on a text the way the source reader meets a marker:
// the text begins with "{@#" + word, and the reader of that marker is
// entered with the scanner just behind the word. Lines count from 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "source/Scanner.h"
#include "source/TextSource.h"

inline void OpenScanner(const std::string &text) {
  AssignScannerInput(std::make_unique<TStringTextSource>(text));
  ScanLineNo = 0;
}

inline void OpenAtMarker(const std::string &text) {
  OpenScanner(text);
  ASSERT_EQ(NextToken(), tkDirectiveOpen);
  ASSERT_EQ(NextToken(), tkIdentifier);
}

// What the scanner gives next, as "code:text", to check where a reader
// stopped.
inline std::string NextTokenText() {
  Integer code = NextToken();
  return std::to_string(code) + ":" + yytext;
}
