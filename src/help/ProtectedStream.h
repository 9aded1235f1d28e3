#pragma once
// A buffered file stream that knows its file name, reports its own errors
// and, as an output, deletes its file when it is closed after an error, so
// no half-written help file or unit is left behind.
#include <functional>
#include <string>

#include "tv/FileStream.h"

class TProtectedStream : public TBufStream {
public:
  using TReporter = std::function<void(const std::string &text)>;

  // mode stOpenRead opens an input, stCreate an output. Errors are reported
  // through report as "Could not find NAME" (an input that does not open),
  // "Could not create NAME" (an output that cannot be created), "Disk full
  // encountered writting file NAME" (a write error), "Error encountered in
  // file NAME" (other access errors) or "Internal error."; a read past the
  // end is not reported.
  TProtectedStream(const std::string &fileName, Word mode, Word bufSize, TReporter report);
  ~TProtectedStream() override;

  void Error(Integer code, Integer info) override;
  // Flushes and closes; an output in error is deleted. True when the
  // stream ended without error.
  bool Close();

  const std::string &FileName() const { return fileName_; }

private:
  void ReportError(Integer code);

  std::string fileName_;
  bool output_;
  bool closed_ = false;
  TReporter report_;
};
