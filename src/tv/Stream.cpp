/*
 * Implements the little-endian primitives, object streaming through a global type registry, and a
 * stream held in memory. Every primitive goes through the derived Read and Write; Error records
 * the failure and calls the StreamError hook, and later operations check Status and do nothing or
 * yield zeros. Put writes the object's registered type number and lets the object store itself;
 * Get reads the number, finds the loader and counts nesting against a limit. TMemoryStream keeps a
 * byte string and a position, and a write past the end grows the string.
 */
#include "tv/Stream.h"

#include <cstring>
#include <limits>
#include <map>
#include <typeindex>
#include <unordered_map>

void (*StreamError)(TStream &S) = nullptr;

namespace {
struct Registry {
  // Only types with a Load function are listed by number, while every registered C++ type maps to
  // its number so Put can find it.
  std::map<Word, TStreamRec> byNumber;              // loadable types
  std::unordered_map<std::type_index, Word> byType; // every registered type
};

Registry &registry() {
  static Registry r;
  return r;
}
} // namespace

bool RegisterType(const TStreamRec &rec) {
  // Type 0 marks a missing object, so it cannot be registered.
  if (rec.ObjType == 0 || rec.VmtLink == nullptr) return false;
  Registry &r = registry();
  std::type_index type(*rec.VmtLink);
  auto known = r.byType.find(type);
  // A C++ type already registered under another number is refused.
  if (known != r.byType.end() && known->second != rec.ObjType) return false;
  if (rec.Load != nullptr) {
    auto it = r.byNumber.find(rec.ObjType);
    if (it != r.byNumber.end()) {
      // The same type again under its number is accepted, and a write-only record can share a
      // number with a loadable one, but a different loadable type under a taken number is refused.
      if (*it->second.VmtLink != *rec.VmtLink) return false;
    } else {
      r.byNumber.emplace(rec.ObjType, rec);
    }
  }
  r.byType.emplace(type, rec.ObjType);
  return true;
}

void UnregisterType(Word objType) {
  Registry &r = registry();
  r.byNumber.erase(objType);
  // Every C++ type mapped to the number is removed, including write-only ones that share it.
  for (auto it = r.byType.begin(); it != r.byType.end();)
    it = it->second == objType ? r.byType.erase(it) : std::next(it);
}

void TStream::Error(Integer code, Integer info) {
  Status = code;
  ErrorInfo = info;
  if (StreamError) StreamError(*this);
}

LongInt TStream::Remaining() {
  if (Status != stOk) return 0;
  LongInt size = GetSize(), pos = GetPos();
  // A negative position or one past the end gives 0 rather than a negative count.
  return size > pos && pos >= 0 ? size - pos : 0;
}

Byte TStream::ReadByte() {
  Byte b[1];
  Read(b, 1);
  return b[0];
}

Word TStream::ReadWord() {
  Byte b[2];
  Read(b, 2);
  // Low byte first: the bytes 0x34 and 0x12 give 0x1234.
  return Word(b[0] | b[1] << 8);
}

Integer TStream::ReadInteger() { return Integer(ReadWord()); }

LongInt TStream::ReadLongInt() {
  Byte b[4];
  Read(b, 4);
  return LongInt(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

std::string TStream::ReadStr() {
  // The length byte limits a string to 255 characters.
  Byte len = ReadByte();
  return ReadBytes(len);
}

std::string TStream::ReadBytes(LongInt count) {
  if (count <= 0 || Status != stOk) return std::string();
  // Checking against Remaining before allocating keeps a bad length from allocating a huge string.
  if (count > Remaining()) {
    Error(stReadError, 0);
    return std::string();
  }
  std::string s(size_t(count), '\0');
  Read(s.data(), count);
  // A failed read leaves no partial data.
  if (Status != stOk) s.clear();
  return s;
}

void TStream::WriteByte(Byte b) { Write(&b, 1); }

void TStream::WriteWord(Word w) {
  Byte b[2] = {Byte(w), Byte(w >> 8)};
  Write(b, 2);
}

void TStream::WriteInteger(Integer i) { WriteWord(Word(i)); }

void TStream::WriteLongInt(LongInt l) {
  uint32_t u = uint32_t(l);
  Byte b[4] = {Byte(u), Byte(u >> 8), Byte(u >> 16), Byte(u >> 24)};
  Write(b, 4);
}

void TStream::WriteStr(const std::string &s) {
  // Longer strings are cut to 255 so the length fits its byte.
  size_t len = s.size() > 255 ? 255 : s.size();
  WriteByte(Byte(len));
  Write(s.data(), LongInt(len));
}

void TStream::WriteBytes(const std::string &bytes) {
  if (bytes.size() > size_t(std::numeric_limits<LongInt>::max())) {
    Error(stWriteError, 0);
    return;
  }
  Write(bytes.data(), LongInt(bytes.size()));
}

void TStream::CopyFrom(TStream &S, LongInt count) {
  char buf[4096];
  while (count > 0 && Status == stOk && S.Status == stOk) {
    // Copies in 4096-byte chunks and stops when either stream fails, writing nothing for a chunk
    // whose read failed.
    LongInt n = count < LongInt(sizeof buf) ? count : LongInt(sizeof buf);
    S.Read(buf, n);
    if (S.Status != stOk) break;
    Write(buf, n);
    count -= n;
  }
}

std::unique_ptr<TObject> TStream::Get() {
  Word type = ReadWord();
  // Type 0 is a missing object and returns null without an error.
  if (Status != stOk || type == 0) return nullptr;
  Registry &r = registry();
  auto it = r.byNumber.find(type);
  if (it == r.byNumber.end()) {
    Error(stGetError, Integer(type));
    return nullptr;
  }
  // Loaders that call Get nest at most 64 levels, so deeply nested data ends in a read error and
  // does not exhaust the stack.
  if (GetDepth >= 64) {
    Error(stReadError, 0);
    return nullptr;
  }
  ++GetDepth;
  std::unique_ptr<TObject> obj(it->second.Load(*this));
  --GetDepth;
  // An object whose load set an error is discarded, and unique_ptr frees it.
  if (Status != stOk) return nullptr;
  return obj;
}

void TStream::Put(const TObject *P) {
  if (Status != stOk) return;
  if (P == nullptr) {
    WriteWord(0);
    return;
  }
  Registry &r = registry();
  // The dynamic type is looked up, so a derived object is written under its own number.
  auto it = r.byType.find(std::type_index(typeid(*P)));
  if (it == r.byType.end()) {
    Error(stPutError, 0);
    return;
  }
  WriteWord(it->second);
  P->Store(*this);
}

// TMemoryStream

TMemoryStream::TMemoryStream(std::string data) : Buffer(std::move(data)) {
  // A buffer too large for a LongInt position starts the stream empty and in error.
  if (Buffer.size() > size_t(std::numeric_limits<LongInt>::max())) {
    Buffer.clear();
    Error(stInitError, 0);
  }
}

void TMemoryStream::Read(void *buf, LongInt count) {
  if (count <= 0) return;
  LongInt avail = Status == stOk && Position < LongInt(Buffer.size()) ? LongInt(Buffer.size()) - Position : 0;
  LongInt n = count < avail ? count : avail;
  // A short read fills the whole destination with zeros and fails, so no partial data comes back.
  if (n < count) {
    std::memset(buf, 0, size_t(count));
    if (Status == stOk) Error(stReadError, 0);
    return;
  }
  std::memcpy(buf, Buffer.data() + Position, size_t(n));
  Position += n;
}

void TMemoryStream::Write(const void *buf, LongInt count) {
  if (Status != stOk || count <= 0) return;
  // Guards the position sum against overflowing LongInt.
  if (count > std::numeric_limits<LongInt>::max() - Position) {
    Error(stWriteError, 0);
    return;
  }
  size_t end = size_t(Position) + size_t(count);
  // Writing past the end, even after a Seek beyond it, grows the buffer, and resize fills the gap
  // with zero bytes.
  if (end > Buffer.size()) Buffer.resize(end);
  std::memcpy(Buffer.data() + Position, buf, size_t(count));
  Position += count;
}

LongInt TMemoryStream::GetPos() { return Status == stOk ? Position : -1; }

LongInt TMemoryStream::GetSize() { return Status == stOk ? LongInt(Buffer.size()) : -1; }

void TMemoryStream::Seek(LongInt pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, 0);
    return;
  }
  // Seeking past the end is allowed: a read there fails and a write extends the buffer.
  Position = pos;
}

void TMemoryStream::Truncate() {
  if (Status != stOk) return;
  // Truncating at or past the end changes nothing.
  if (size_t(Position) < Buffer.size()) Buffer.resize(size_t(Position));
}
