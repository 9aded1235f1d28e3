#pragma once
// Collects what the code under test reports through ShowError and
// ShowWarning, so a test can check the exact messages.
#include <string>
#include <vector>

#include "support/Report.h"

class ReportCapture {
public:
  ReportCapture() {
    Messages().clear();
    ShowError = [](const std::string &text, Word) { Messages().push_back(text); };
    ShowWarning = [](const std::string &text, Word) { Messages().push_back("Warning: " + text); };
  }
  ~ReportCapture() { ResetReportRoutines(); }
  ReportCapture(const ReportCapture &) = delete;
  ReportCapture &operator=(const ReportCapture &) = delete;

  const std::vector<std::string> &messages() const { return Messages(); }
  void clear() { Messages().clear(); }

private:
  static std::vector<std::string> &Messages() {
    static std::vector<std::string> list;
    return list;
  }
};
