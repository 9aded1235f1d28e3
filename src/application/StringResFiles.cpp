/*
 * Keeps the design's string-resource file list sorted by resource path with one pair per path, and
 * reads and writes the stored form. Load reads every pair before inserting any, then sends each
 * through Insert so that order and uniqueness hold. The stream record lets the list be loaded from
 * a stream as an object.
 */
#include "application/StringResFiles.h"

#include <algorithm>

#include "tv/Collection.h"

TStringResFileList StringResFiles;
std::unique_ptr<TStringList> LanguageStrings;

bool TStringResFileList::Insert(const TStrResFilePair &pair) {
  // The search uses the string collection's comparison, so the vector stays in the order a sorted
  // string collection would keep.
  auto it = std::lower_bound(Items.begin(), Items.end(), pair.ResourceFile,
                             [](const TStrResFilePair &p, const std::string &key) {
                               return TStringCollection::Compare(p.ResourceFile, key) < 0;
                             });
  if (it != Items.end() && it->ResourceFile == pair.ResourceFile) return false;
  // Once the list holds MaxCollectionSize pairs, further inserts fail.
  if (Count() >= MaxCollectionSize) return false;
  // Limit grows from Count and Delta as a collection's capacity would, so Store writes a plausible
  // header.
  Limit = GrowLimit(Count(), Limit, Delta);
  Items.insert(it, pair);
  return true;
}

Integer TStringResFileList::IndexOf(const std::string &resourceFile) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].ResourceFile == resourceFile) return Integer(i);
  return -1;
}

void TStringResFileList::AtDelete(Integer index) {
  if (index >= 0 && index < Count()) Items.erase(Items.begin() + index);
}

void TStringResFileList::Clear() {
  Items.clear();
  Limit = 10;
  Delta = 5;
}

void TStringResFileList::Load(TStream &S) {
  Clear();
  Integer count = 0, limit = 0, delta = 0;
  if (!LoadCollectionHeader(S, count, limit, delta)) return;
  std::vector<TStrResFilePair> items;
  for (Integer i = 0; i < count && S.Status == stOk; ++i) {
    TStrResFilePair pair;
    pair.ResourceFile = S.ReadStr();
    pair.IdentifierFile = S.ReadStr();
    items.push_back(pair);
  }
  S.ReadByte(); // Duplicates
  // A read error during the pairs or the Duplicates byte leaves the list empty.
  if (S.Status != stOk) return;
  // A list written by hand may be out of order or repeat a path: insert
  // one by one so the list keeps its rules.
  for (const TStrResFilePair &pair : items)
    Insert(pair);
  // The stored Limit is kept unless the inserts have already grown past it.
  Limit = std::max(limit, Limit);
  Delta = delta;
}

void TStringResFileList::Store(TStream &S) const {
  StoreCollectionHeader(S, Count(), Limit, Delta);
  for (const TStrResFilePair &pair : Items) {
    S.WriteStr(pair.ResourceFile);
    S.WriteStr(pair.IdentifierFile);
  }
  // The Duplicates flag is always written as 0.
  S.WriteByte(0);
}

namespace {
TObject *loadStringResFiles(TStream &S) {
  auto *list = new TStringResFileList;
  list->Load(S);
  return list;
}
} // namespace

const TStreamRec RStringResFiles = {otStringResFiles, &typeid(TStringResFileList), loadStringResFiles};
