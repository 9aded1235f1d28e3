/*
 * Opens a resource file inside a stream, loads its sorted index into memory and serves Get, Put
 * and Delete from that index, writing the index, back link and header again in Flush. Positions
 * are kept relative to BasePos, which may lie past a DOS program in front of the data. Put writes
 * each new object where the index last began and moves IndexPos to its end, so the index always
 * follows the last object and Flush writes it there.
 */
#include "tv/ResourceFile.h"

#include <algorithm>

#include "tv/Collection.h"

namespace {
constexpr LongInt rSignature = 0x52504246; // "FBPR"
constexpr LongInt rLink = 0x4C424246;      // "FBBL"
constexpr Word exeSignature = 0x5A4D;      // "MZ": resources appended to a DOS program
constexpr LongInt HeaderSize = 12;

bool keyLess(const TResourceItem &a, const std::string &key) {
  return TStringCollection::Compare(a.Key, key) < 0;
}
} // namespace

TResourceFile::TResourceFile(std::unique_ptr<TStream> aStream) : Stream(std::move(aStream)) {
  if (Stream && Stream->Status == stOk) ReadHeader();
}

TResourceFile::~TResourceFile() { Flush(); }

void TResourceFile::ReadHeader() {
  TStream &S = *Stream;
  BasePos = S.GetPos();
  LongInt size = S.GetSize();
  if (S.Status != stOk) return;
  // Walk past a DOS program in front of the resources; each step moves
  // strictly forward, so a hostile chain ends.
  bool stop = false;
  while (!stop && BasePos >= 0 && BasePos <= size - HeaderSize) {
    stop = true;
    S.Seek(BasePos);
    Byte head[HeaderSize];
    S.Read(head, HeaderSize);
    if (S.Status != stOk) return;
    auto word = [&head](int at) { return Word(head[at] | head[at + 1] << 8); };
    auto longint = [&head](int at) {
      return LongInt(uint32_t(head[at]) | uint32_t(head[at + 1]) << 8 | uint32_t(head[at + 2]) << 16 |
                     uint32_t(head[at + 3]) << 24);
    };
    if (word(0) == exeSignature) {
      LongInt pages = word(4), lastPage = word(2);
      // The header gives the page count and the bytes used in the last page: 3 pages with 100
      // bytes in the last make (3 - 1) * 512 + 100 = 1124 bytes, and a last-page value of 0 means
      // full pages, 3 * 512 = 1536.
      LongInt image = lastPage == 0 ? pages * 512 : (pages - 1) * 512 + lastPage;
      if (image > 0) {
        BasePos += image;
        stop = false;
      }
    } else if (longint(0) == rSignature) {
      FFound = true;
      IndexPos = longint(8);
    }
  }
  if (!FFound) {
    // An empty stream (or a program with nothing after it) starts a new
    // resource file; anything else is not ours to overwrite.
    if (size > BasePos) {
      S.Error(stReadError, 0);
      return;
    }
    IndexPos = HeaderSize;
    Limit = 0;
    Delta = 8;
    S.Seek(BasePos);
    return;
  }
  // The index position must lie after the 12-byte header and inside the stream, or nothing is
  // read.
  if (IndexPos < HeaderSize || IndexPos > size - BasePos) {
    S.Error(stReadError, 0);
    return;
  }
  S.Seek(BasePos + IndexPos);
  Integer count;
  if (!LoadCollectionHeader(S, count, Limit, Delta)) return;
  for (Integer i = 0; i < count && S.Status == stOk; ++i) {
    TResourceItem item;
    item.Posn = S.ReadLongInt();
    item.Size = S.ReadLongInt();
    item.Key = S.ReadStr();
    Index.push_back(std::move(item));
  }
  Duplicates = S.ReadByte() != 0;
  // A short or damaged index leaves the index empty rather than half loaded.
  if (S.Status != stOk) {
    Index.clear();
    return;
  }
  // Binary search needs key order; a file written otherwise is sorted here.
  auto less = [](const TResourceItem &a, const TResourceItem &b) {
    return TStringCollection::Compare(a.Key, b.Key) < 0;
  };
  if (!std::is_sorted(Index.begin(), Index.end(), less)) std::stable_sort(Index.begin(), Index.end(), less);
}

std::string TResourceFile::KeyAt(Integer i) const {
  const TResourceItem *item = ItemAt(i);
  return item ? item->Key : std::string();
}

const TResourceItem *TResourceFile::ItemAt(Integer i) const {
  return i >= 0 && i < Count() ? &Index[size_t(i)] : nullptr;
}

bool TResourceFile::Search(const std::string &key, std::size_t &index) const {
  auto it = std::lower_bound(Index.begin(), Index.end(), key, keyLess);
  index = std::size_t(it - Index.begin());
  // On a miss, index still holds where the key would go in order, which Put uses to insert it.
  return it != Index.end() && it->Key == key;
}

std::unique_ptr<TObject> TResourceFile::Get(const std::string &key) {
  std::size_t i;
  // The key is cut as Put cuts it, so a long key finds what was stored under it.
  if (!Stream || Stream->Status != stOk || !Search(key.substr(0, 255), i)) return nullptr;
  const TResourceItem &item = Index[i];
  // A position outside the area between the header and the index is refused with a read error
  // instead of being followed.
  if (item.Posn < HeaderSize || item.Posn >= IndexPos) {
    Stream->Error(stReadError, 0);
    return nullptr;
  }
  Stream->Seek(BasePos + item.Posn);
  return Stream->Get();
}

void TResourceFile::Put(const TObject *item, const std::string &key) {
  if (!Stream || Stream->Status != stOk) return;
  std::string k = key.substr(0, 255);
  std::size_t i;
  bool known = Search(k, i);
  if (!known && Count() >= MaxCollectionSize) {
    Stream->Error(stPutError, 0);
    return;
  }
  // The object goes over the old index; the index in memory stays whole until Flush writes it
  // after the new end.
  Stream->Seek(BasePos + IndexPos);
  Stream->Put(item);
  LongInt end = Stream->GetPos();
  if (Stream->Status != stOk) return;
  if (!known) {
    // A replaced key keeps its entry and only gets the new position and size; the bytes of its
    // earlier object stay in the stream, unindexed.
    Limit = GrowLimit(Count(), Limit, Delta);
    Index.insert(Index.begin() + std::ptrdiff_t(i), TResourceItem{0, 0, k});
  }
  Index[i].Posn = IndexPos;
  IndexPos = end - BasePos;
  Index[i].Size = IndexPos - Index[i].Posn;
  Modified = true;
}

void TResourceFile::Delete(const std::string &key) {
  std::size_t i;
  if (!Search(key.substr(0, 255), i)) return;
  Index.erase(Index.begin() + std::ptrdiff_t(i));
  Modified = true;
}

void TResourceFile::Flush() {
  if (!Modified || !Stream || Stream->Status != stOk) return;
  TStream &S = *Stream;
  S.Seek(BasePos + IndexPos);
  StoreCollectionHeader(S, Count(), Limit, Delta);
  for (const TResourceItem &item : Index) {
    S.WriteLongInt(item.Posn);
    S.WriteLongInt(item.Size);
    S.WriteStr(item.Key);
  }
  S.WriteByte(Duplicates ? 1 : 0);
  // The resource size counts everything from BasePos up to the end of the index, and the back link
  // adds its own 8 bytes.
  LongInt resSize = S.GetPos() - BasePos;
  S.WriteLongInt(rLink);
  S.WriteLongInt(resSize + 8);
  // Truncating after the back link cuts off what a longer earlier file left at the end.
  S.Truncate();
  S.Seek(BasePos);
  S.WriteLongInt(rSignature);
  S.WriteLongInt(resSize);
  S.WriteLongInt(IndexPos);
  S.Flush();
  // Modified stays set after a failed write, so a later Flush tries again.
  if (S.Status == stOk) Modified = false;
}
