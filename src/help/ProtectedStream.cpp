#include "help/ProtectedStream.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

TProtectedStream::TProtectedStream(const std::string &fileName, Word mode, Word bufSize, TReporter report)
    : TBufStream(fileName, mode, bufSize), fileName_(fileName), output_(mode != stOpenRead),
      report_(std::move(report)) {
  // The base constructor ran before this object's Error existed.
  if (Status != stOk) ReportError(Status);
}

TProtectedStream::~TProtectedStream() { Close(); }

void TProtectedStream::Error(Integer code, Integer info) {
  bool first = Status == stOk;
  TBufStream::Error(code, info);
  if (first) ReportError(code);
}

void TProtectedStream::ReportError(Integer code) {
  if (!report_) return;
  switch (code) {
  case stInitError:
    report_((output_ ? "Could not create " : "Could not find ") + fileName_);
    break;
  case stReadError:
    break; // the end of the source: not an error of the compilation
  case stWriteError:
    report_("Disk full encountered writting file " + fileName_);
    break;
  case stError:
    report_("Error encountered in file " + fileName_);
    break;
  default:
    report_("Internal error.");
  }
}

bool TProtectedStream::Close() {
  if (closed_) return Status == stOk;
  closed_ = true;
  if (Handle < 0) return false;
  if (output_ && Status == stOk) Flush();
  bool ok = Status == stOk;
  if (output_ && !ok) {
    // Nothing half-written stays behind; a stream in error writes no more,
    // so the buffered rest is dropped as well.
    struct stat st;
    bool regular = ::fstat(Handle, &st) == 0 && S_ISREG(st.st_mode);
    ::close(Handle);
    Handle = -1;
    if (regular) std::remove(fileName_.c_str()); // never a device or a pipe
  }
  return ok;
}
