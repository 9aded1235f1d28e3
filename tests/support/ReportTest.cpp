#include <gtest/gtest.h>

#include "support/Report.h"

namespace {
std::string lastText;
void capture(const std::string &text, Word) { lastText = text; }
} // namespace

TEST(Report, RoutinesAreReplaceable) {
  ShowError = capture;
  ShowError("boom", 0);
  EXPECT_EQ(lastText, "boom");
  ResetReportRoutines();
  EXPECT_EQ(ShowError, &console::ShowError);
}
