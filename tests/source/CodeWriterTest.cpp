/*
 * Checks TCodeWriter: Line and NewLine end with CRLF, Line(2, …) indents four spaces, Write adds
 * no line end, and TakeText empties the writer.
 */
#include <gtest/gtest.h>

#include "source/CodeWriter.h"

namespace {

TEST(CodeWriter, LinesEndWithCRLF) {
  TCodeWriter out;
  out.Line("unit Demo;");
  out.EmptyLines(2);
  out.Line(2, "Init;");
  out.Write("      cmAbout : ");
  out.Line("Call;");
  out.NewLine();
  EXPECT_EQ(out.Text(), "unit Demo;\r\n\r\n\r\n    Init;\r\n      cmAbout : Call;\r\n\r\n");
  std::string text = out.TakeText();
  EXPECT_TRUE(out.Empty());
  EXPECT_EQ(text.substr(0, 12), "unit Demo;\r\n");
}

} // namespace
