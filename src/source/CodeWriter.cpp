/*
 * Adds indented lines and runs of empty lines to TCodeWriter's buffer.
 */
#include "source/CodeWriter.h"

void TCodeWriter::Line(Integer level, const std::string &text) {
  // Level 3 gives six blanks; zero or a negative level gives none.
  if (level > 0) Buffer.append(static_cast<std::size_t>(level) * 2, ' ');
  Line(text);
}

void TCodeWriter::EmptyLines(Integer count) {
  for (Integer i = 0; i < count; ++i)
    NewLine();
}
