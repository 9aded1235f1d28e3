/*
 * Implements file streams on a POSIX descriptor. TDosStream keeps its own Position and reads and
 * writes through pread and pwrite at that offset, so the descriptor's file offset is never used.
 * Failures are recorded through Error with a status and a numeric code, after which most
 * operations do nothing or give -1. TBufStream adds one buffer that holds either read-ahead bytes
 * or unwritten bytes, as Dirty says. BufStart is the file offset of the buffer's first byte,
 * BufPtr the current index and BufEnd the count of valid bytes. FlushBuffer writes out or drops
 * the buffer and moves BufStart to the logical position.
 */
#include "tv/FileStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "tv/DosErrors.h"

namespace {
// The ceiling for positions: writes that would pass it fail, and larger file sizes are reported as
// this value.
constexpr LongInt MaxPos = std::numeric_limits<LongInt>::max();
}

// TDosStream

TDosStream::TDosStream(const std::string &fileName, Word mode) {
  int flags;
  // stCreate truncates an existing file. An unknown mode records an error and opens nothing.
  switch (mode) {
  case stCreate:
    flags = O_RDWR | O_CREAT | O_TRUNC;
    break;
  case stOpenRead:
    flags = O_RDONLY;
    break;
  case stOpenWrite:
    flags = O_WRONLY;
    break;
  case stOpen:
    flags = O_RDWR;
    break;
  default:
    Error(stInitError, 12);
    return; // invalid access code
  }
  Handle = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
  if (Handle < 0) {
    Error(stInitError, Integer(DosErrorCode(errno)));
    return;
  }
  struct stat st;
  // A directory opens without error on POSIX, so it is rejected here and the handle is closed.
  if (::fstat(Handle, &st) != 0 || S_ISDIR(st.st_mode)) {
    Error(stInitError, 5);
    ::close(Handle);
    Handle = -1;
  }
}

TDosStream::~TDosStream() {
  if (Handle >= 0) ::close(Handle);
}

// Short reads are retried until count bytes arrive or the end of the file is reached, and
// interrupted calls are repeated. A partial result means the end was hit; -1 means failure with
// errno set.
LongInt TDosStream::RawRead(LongInt pos, void *buf, LongInt count) {
  LongInt done = 0;
  while (done < count) {
    ssize_t n = ::pread(Handle, static_cast<char *>(buf) + done, size_t(count - done), off_t(pos) + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += LongInt(n);
  }
  return done;
}

LongInt TDosStream::RawWrite(LongInt pos, const void *buf, LongInt count) {
  LongInt done = 0;
  while (done < count) {
    ssize_t n =
        ::pwrite(Handle, static_cast<const char *>(buf) + done, size_t(count - done), off_t(pos) + done);
    if (n < 0 && errno == EINTR) continue;
    // A write that stores nothing counts as failure, which keeps the loop from spinning.
    if (n <= 0) return -1;
    done += LongInt(n);
  }
  return done;
}

LongInt TDosStream::RawSize() {
  struct stat st;
  if (::fstat(Handle, &st) != 0) return -1;
  if (st.st_size > MaxPos) return MaxPos;
  return LongInt(st.st_size);
}

void TDosStream::Read(void *buf, LongInt count) {
  if (count <= 0) return;
  LongInt n = 0;
  // Reads are all-or-nothing. A short read zero-fills the whole buffer, records stReadError with
  // code 0 unless an error is already set, and leaves Position unchanged.
  if (Status == stOk) {
    n = RawRead(Position, buf, count);
    if (n < 0) {
      Error(stReadError, Integer(DosErrorCode(errno)));
      n = 0;
    }
  }
  if (n < count) {
    std::memset(buf, 0, size_t(count));
    if (Status == stOk) Error(stReadError, 0);
    return;
  }
  Position += n;
}

void TDosStream::Write(const void *buf, LongInt count) {
  if (Status != stOk || count <= 0) return;
  // Written as a subtraction so the test itself cannot overflow.
  if (count > MaxPos - Position) {
    Error(stWriteError, 101);
    return;
  }
  if (RawWrite(Position, buf, count) < 0) {
    Error(stWriteError, Integer(DosErrorCode(errno, true)));
    return;
  }
  Position += count;
}

LongInt TDosStream::GetPos() { return Status == stOk ? Position : -1; }

LongInt TDosStream::GetSize() {
  if (Status != stOk) return -1;
  LongInt size = RawSize();
  if (size < 0) Error(stError, Integer(DosErrorCode(errno)));
  return size;
}

void TDosStream::Seek(LongInt pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, 25); // seek error
    return;
  }
  // A position past the end is allowed; a later write there extends the file.
  Position = pos;
}

void TDosStream::Truncate() {
  if (Status != stOk) return;
  if (::ftruncate(Handle, off_t(Position)) != 0) Error(stError, Integer(DosErrorCode(errno)));
}

// TBufStream

TBufStream::TBufStream(const std::string &fileName, Word mode, Word size)
    : TDosStream(fileName, mode), Buffer(size ? size : 1) {}

// Runs before the base destructor closes the handle, so pending bytes still reach the file.
TBufStream::~TBufStream() { FlushBuffer(); }

// While Dirty, BufPtr equals BufEnd, because Write keeps them equal and Seek and Read flush first.
// BufStart moves past the written bytes even if the write failed. When clean, the unread
// read-ahead is dropped. Example: 512 bytes read ahead with BufPtr 100 leave BufStart 100 further
// on.
void TBufStream::FlushBuffer() {
  if (Dirty) {
    Dirty = false;
    if (Status == stOk && RawWrite(BufStart, Buffer.data(), BufEnd) < 0)
      Error(stWriteError, Integer(DosErrorCode(errno, true)));
    BufStart += BufEnd;
  } else {
    BufStart += BufPtr;
  }
  BufPtr = BufEnd = 0;
}

void TBufStream::Read(void *buf, LongInt count) {
  if (count <= 0) return;
  char *out = static_cast<char *>(buf);
  if (Dirty) FlushBuffer();
  while (count > 0 && Status == stOk) {
    // Reads at least as large as the buffer, arriving when the buffer is empty, bypass it and go
    // straight into the caller's memory.
    if (BufPtr == BufEnd && count >= LongInt(Buffer.size())) {
      // A block at least as large as the buffer goes straight to the caller.
      FlushBuffer();
      LongInt n = RawRead(BufStart, out, count);
      if (n < 0) {
        Error(stReadError, Integer(DosErrorCode(errno)));
        break;
      }
      if (n == 0) {
        Error(stReadError, 0);
        break;
      }
      BufStart += n;
      out += n;
      count -= n;
      continue;
    }
    if (BufPtr == BufEnd) {
      FlushBuffer();
      LongInt n = RawRead(BufStart, Buffer.data(), LongInt(Buffer.size()));
      if (n < 0) {
        Error(stReadError, Integer(DosErrorCode(errno)));
        break;
      }
      if (n == 0) {
        Error(stReadError, 0);
        break;
      }
      BufEnd = n;
    }
    LongInt n = BufEnd - BufPtr < count ? BufEnd - BufPtr : count;
    std::memcpy(out, Buffer.data() + BufPtr, size_t(n));
    out += n;
    BufPtr += n;
    count -= n;
  }
  // On failure the whole caller buffer is zeroed, including bytes already copied. The position
  // still advances by what was read.
  if (count > 0) std::memset(buf, 0, size_t(out - static_cast<char *>(buf) + count));
}

void TBufStream::Write(const void *buf, LongInt count) {
  if (Status != stOk || count <= 0) return;
  if (count > MaxPos - GetPos()) {
    Error(stWriteError, 101);
    return;
  }
  if (!Dirty) FlushBuffer(); // drop bytes read ahead; writing starts here
  const char *in = static_cast<const char *>(buf);
  // Any buffered bytes are written first so the file keeps the order of writes.
  if (count >= LongInt(Buffer.size())) {
    // A block at least as large as the buffer goes straight to the file,
    // after what the buffer holds.
    FlushBuffer();
    if (Status != stOk) return;
    if (RawWrite(BufStart, in, count) < 0) {
      Error(stWriteError, Integer(DosErrorCode(errno, true)));
      return;
    }
    BufStart += count;
    return;
  }
  while (count > 0 && Status == stOk) {
    LongInt room = LongInt(Buffer.size()) - BufPtr;
    LongInt n = room < count ? room : count;
    std::memcpy(Buffer.data() + BufPtr, in, size_t(n));
    Dirty = true;
    BufPtr += n;
    BufEnd = BufPtr;
    in += n;
    count -= n;
    // A full buffer is written at once, so the copy loop always finds room.
    if (BufPtr == LongInt(Buffer.size())) FlushBuffer();
  }
}

LongInt TBufStream::GetPos() { return Status == stOk ? BufStart + BufPtr : -1; }

LongInt TBufStream::GetSize() {
  if (Status != stOk) return -1;
  LongInt size = RawSize();
  if (size < 0) {
    Error(stError, Integer(DosErrorCode(errno)));
    return -1;
  }
  // Bytes still in the buffer past the end of the file count towards the size.
  if (Dirty && BufStart + BufEnd > size) size = BufStart + BufEnd;
  return size;
}

void TBufStream::Seek(LongInt pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, 25);
    return;
  }
  // Inside a clean read-ahead window only BufPtr moves, so no bytes are read again.
  if (!Dirty && pos >= BufStart && pos <= BufStart + BufEnd) {
    BufPtr = pos - BufStart;
    return;
  }
  FlushBuffer();
  BufStart = pos;
}

void TBufStream::Truncate() {
  if (Status != stOk) return;
  FlushBuffer();
  // The base class truncates at Position, which TBufStream does not keep up to date, so it is set
  // from the buffered position first.
  Position = BufStart;
  TDosStream::Truncate();
}

void TBufStream::Flush() { FlushBuffer(); }
