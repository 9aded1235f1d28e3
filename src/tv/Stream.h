#pragma once
// Streams in the 16-bit Turbo Vision layout: every number is little-endian
// with the Pascal widths (Byte, Word, Integer, LongInt), a string is a
// length byte and its characters. All binary files go through the
// primitives below, never through struct dumps.
//
// Errors follow the original's rules: the first error sets Status and
// ErrorInfo, and from then on reads give zeros and writes do nothing, so a
// reader can run to its end and test Status once.
#include <memory>
#include <string>
#include <typeinfo>

#include "tv/Object.h"
#include "tv/Types.h"

// Stream status values.
constexpr Integer stOk = 0;
constexpr Integer stError = -1;      // access error
constexpr Integer stInitError = -2;  // the stream could not be opened or created
constexpr Integer stReadError = -3;  // read past the end, or the data do not make sense
constexpr Integer stWriteError = -4; // the data could not be written
constexpr Integer stGetError = -5;   // Get met an object type that is not registered
constexpr Integer stPutError = -6;   // Put was given an object type that is not registered

// Largest item count a 16-bit collection can hold.
constexpr Integer MaxCollectionSize = 16380;

class TStream;

// Registration of a streamable type: its number on disk, its C++ type (so
// Put can find the number of an object) and the function that builds one
// from a stream (nullptr for types that are only ever written, like the
// string-list maker that shares the string list's number).
struct TStreamRec {
  Word ObjType;
  const std::type_info *VmtLink;
  TObject *(*Load)(TStream &S);
};

// Registers a type. Registering the same record again is harmless; a second
// loadable type under a number that already has one, or type number 0, is
// refused (returns false).
bool RegisterType(const TStreamRec &rec);
// Forgets the registration(s) with this number (tests use this).
void UnregisterType(Word objType);

class TStream : public TObject {
public:
  Integer Status = stOk;
  Integer ErrorInfo = 0;

  ~TStream() override = default;

  virtual void Error(Integer code, Integer info);
  void Reset() {
    Status = stOk;
    ErrorInfo = 0;
  }

  // Raw access; the derived stream types implement these.
  virtual void Read(void *buf, LongInt count) = 0;
  virtual void Write(const void *buf, LongInt count) = 0;
  virtual LongInt GetPos() = 0;  // -1 once the stream is in error
  virtual LongInt GetSize() = 0; // -1 once the stream is in error
  virtual void Seek(LongInt pos) = 0;
  virtual void Truncate() = 0; // cuts the stream at the current position
  virtual void Flush() {}

  // Bytes between the current position and the end (0 in error).
  LongInt Remaining();

  // The primitives of the file formats.
  Byte ReadByte();
  Word ReadWord();
  Integer ReadInteger();
  LongInt ReadLongInt();
  std::string ReadStr(); // a length byte and that many characters
  // count bytes; a count beyond the end of the stream is a read error and
  // allocates nothing.
  std::string ReadBytes(LongInt count);
  void WriteByte(Byte b);
  void WriteWord(Word w);
  void WriteInteger(Integer i);
  void WriteLongInt(LongInt l);
  void WriteStr(const std::string &s); // texts longer than 255 are cut to 255
  void WriteBytes(const std::string &bytes);
  void CopyFrom(TStream &S, LongInt count);

  // Registered objects: a 16-bit type number, then the object's own fields.
  // Type 0 stands for a missing object. Get returns nullptr when the type is
  // not registered (stGetError) or the object did not load.
  std::unique_ptr<TObject> Get();
  void Put(const TObject *P);

private:
  int GetDepth = 0; // objects nested inside objects; bounded against hostile files
};

// Called on every stream error when set (the original's StreamError).
extern void (*StreamError)(TStream &S);

// A stream in memory: what a writer builds before the file is replaced in
// one step, and what tests and the fuzz targets read from.
class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string data);

  void Read(void *buf, LongInt count) override;
  void Write(const void *buf, LongInt count) override;
  LongInt GetPos() override;
  LongInt GetSize() override;
  void Seek(LongInt pos) override;
  void Truncate() override;

  const std::string &Data() const { return Buffer; }

private:
  std::string Buffer;
  LongInt Position = 0;
};
