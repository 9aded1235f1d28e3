#pragma once
// A Turbo Vision resource file: objects stored under text keys in one
// stream. Layout from the stream's start (BasePos): the header "FBPR", the
// resource size and the index position (LongInt each); the resources one
// after another; the index, a sorted collection of (position, size, key);
// and the back link "FBBL" with the size of the whole.
//
// The header and index are written by Flush (and on destruction) when
// something was put or deleted. A stream that holds data but no resource
// header is refused with a read error instead of being overwritten.
// Put and Flush change the stream in place; a file that must never be left
// half-written is built on a TMemoryStream and replaced in one step by the
// caller (support/StrRes.h's WriteStringResource does so for string lists).
#include <memory>
#include <string>
#include <vector>

#include "tv/Stream.h"

struct TResourceItem {
  LongInt Posn; // relative to BasePos
  LongInt Size;
  std::string Key;
};

class TResourceFile : public TObject {
public:
  explicit TResourceFile(std::unique_ptr<TStream> aStream);
  ~TResourceFile() override;
  TResourceFile(const TResourceFile &) = delete;
  TResourceFile &operator=(const TResourceFile &) = delete;

  std::unique_ptr<TStream> Stream;
  bool Modified = false;

  // True when the stream held a resource file; false for a new, empty one.
  bool Found() const { return FFound; }

  Integer Count() const { return Integer(Index.size()); }
  std::string KeyAt(Integer i) const;
  const TResourceItem *ItemAt(Integer i) const;

  // The object stored under key; nullptr when there is none (the stream
  // stays ok) or it could not be read (the stream reports why).
  std::unique_ptr<TObject> Get(const std::string &key);
  // Stores item under key (replacing an earlier one of that key), after the
  // last resource. Keys are cut to 255 characters.
  void Put(const TObject *item, const std::string &key);
  void Delete(const std::string &key);
  // Writes index, back link and header when modified, and cuts off whatever
  // an earlier, longer file left behind.
  void Flush();

  // Index collection numbers as they will be stored (Limit grows by Delta).
  Integer IndexLimit() const { return Limit; }
  Integer IndexDelta() const { return Delta; }

private:
  bool Search(const std::string &key, std::size_t &index) const;
  void ReadHeader();

  std::vector<TResourceItem> Index;
  Integer Limit = 0;
  Integer Delta = 8;
  bool Duplicates = false;
  LongInt BasePos = 0;
  LongInt IndexPos = 12;
  bool FFound = false;
};
