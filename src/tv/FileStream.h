#pragma once
// File streams: TDosStream reads and writes a file directly, TBufStream
// through a buffer. The open modes keep the original's values.
#include <string>
#include <vector>

#include "tv/Stream.h"

constexpr Word stCreate = 0x3C00;    // create or empty the file, read and write
constexpr Word stOpenRead = 0x3D00;  // existing file, read only
constexpr Word stOpenWrite = 0x3D01; // existing file, write only
constexpr Word stOpen = 0x3D02;      // existing file, read and write

class TDosStream : public TStream {
public:
  // A stream that fails to open has Status stInitError and ErrorInfo set
  // to the DOS error code.
  TDosStream(const std::string &fileName, Word mode);
  ~TDosStream() override;
  TDosStream(const TDosStream &) = delete;
  TDosStream &operator=(const TDosStream &) = delete;

  void Read(void *buf, LongInt count) override;
  void Write(const void *buf, LongInt count) override;
  LongInt GetPos() override;
  LongInt GetSize() override;
  void Seek(LongInt pos) override;
  void Truncate() override;

protected:
  // Unbuffered access at a file position; the result is the number of bytes
  // moved, -1 on failure (errno kept).
  LongInt RawRead(LongInt pos, void *buf, LongInt count);
  LongInt RawWrite(LongInt pos, const void *buf, LongInt count);
  LongInt RawSize();

  int Handle = -1;
  LongInt Position = 0;
};

class TBufStream : public TDosStream {
public:
  TBufStream(const std::string &fileName, Word mode, Word size);
  ~TBufStream() override;

  void Read(void *buf, LongInt count) override;
  void Write(const void *buf, LongInt count) override;
  LongInt GetPos() override;
  LongInt GetSize() override;
  void Seek(LongInt pos) override;
  void Truncate() override;
  void Flush() override;

private:
  // The buffer holds either bytes read ahead (clean) or bytes waiting to be
  // written (dirty) that start at BufStart in the file.
  void FlushBuffer();
  std::vector<char> Buffer;
  LongInt BufStart = 0; // file position of Buffer[0]
  LongInt BufPtr = 0;   // current position inside the buffer
  LongInt BufEnd = 0;   // valid bytes in the buffer
  bool Dirty = false;
};
