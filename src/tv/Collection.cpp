/*
 * Implements the stored collection header and two owning collections. Both Load methods read the
 * header through LoadCollectionHeader, which rejects an impossible count. They then read items
 * until the count is reached or the stream fails. Inserts raise the limit through GrowLimit, so
 * the stored Limit keeps growing by Delta. The two loader functions at the end make an empty
 * collection and fill it from the stream for the registration records.
 */
#include "tv/Collection.h"

#include <algorithm>

bool LoadCollectionHeader(TStream &S, Integer &count, Integer &limit, Integer &delta) {
  count = S.ReadInteger();
  limit = S.ReadInteger();
  delta = S.ReadInteger();
  // A failed read returns here without raising a second error.
  if (S.Status != stOk) return false;
  if (count < 0 || count > MaxCollectionSize) {
    S.Error(stReadError, 0);
    return false;
  }
  // The delta is taken as stored. Example: count 10 with a stored limit of 4 comes back with limit
  // 10.
  limit = std::clamp<Integer>(limit, count, MaxCollectionSize);
  return true;
}

void StoreCollectionHeader(TStream &S, Integer count, Integer limit, Integer delta) {
  S.WriteInteger(count);
  S.WriteInteger(limit);
  S.WriteInteger(delta);
}

Integer GrowLimit(Integer count, Integer limit, Integer delta) {
  // Examples: count 8, limit 10 keeps 10; count 10, limit 10, delta 4 gives 14; a delta of 0 or
  // less grows by 1, to 11.
  if (count < limit) return limit;
  int grown = count + (delta > 0 ? delta : 1);
  return Integer(grown > MaxCollectionSize ? MaxCollectionSize : grown);
}

// TCollection

TCollection::TCollection(Integer aLimit, Integer aDelta) : FLimit(0), FDelta(aDelta) { SetLimit(aLimit); }

TObject *TCollection::At(Integer index) const {
  // An out-of-range index gives nullptr instead of throwing.
  return index >= 0 && index < GetCount() ? Items[size_t(index)].get() : nullptr;
}

bool TCollection::AtInsert(Integer index, std::unique_ptr<TObject> item) {
  // An index equal to the count appends.
  if (index < 0 || index > GetCount() || GetCount() >= MaxCollectionSize) return false;
  FLimit = GrowLimit(GetCount(), FLimit, FDelta);
  Items.insert(Items.begin() + index, std::move(item));
  return true;
}

std::unique_ptr<TObject> TCollection::AtDelete(Integer index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  // The item is moved out before the erase, so the caller receives ownership.
  std::unique_ptr<TObject> item = std::move(Items[size_t(index)]);
  Items.erase(Items.begin() + index);
  return item;
}

Integer TCollection::IndexOf(const TObject *item) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == item) return Integer(i);
  return -1;
}

void TCollection::SetLimit(Integer aLimit) {
  FLimit = std::clamp<Integer>(aLimit, GetCount(), MaxCollectionSize);
}

void TCollection::Load(TStream &S) {
  Items.clear();
  Integer count;
  if (!LoadCollectionHeader(S, count, FLimit, FDelta)) return;
  // A stream error stops the loop early and keeps the items read so far.
  for (Integer i = 0; i < count && S.Status == stOk; ++i)
    Items.push_back(GetItem(S));
}

void TCollection::Store(TStream &S) const {
  StoreCollectionHeader(S, GetCount(), FLimit, FDelta);
  for (const auto &item : Items)
    PutItem(S, item.get());
}

// TStringCollection

int TStringCollection::Compare(const std::string &a, const std::string &b) {
  int c = a.compare(b); // byte order: std::string compares as unsigned char
  // Folds the compare result to -1, 0 or 1.
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool TStringCollection::Search(const std::string &key, Integer &index) const {
  // lower_bound gives the first element not less than the key. That is the first equal text when
  // one exists, otherwise the insertion point.
  auto it = std::lower_bound(Items.begin(), Items.end(), key,
                             [](const std::string &a, const std::string &b) { return Compare(a, b) < 0; });
  index = Integer(it - Items.begin());
  return it != Items.end() && *it == key;
}

bool TStringCollection::Insert(const std::string &item) {
  Integer index;
  // A duplicate is refused only when Duplicates is off. With it on, the new text goes in before
  // the equal ones.
  if ((Search(item, index) && !Duplicates) || GetCount() >= MaxCollectionSize) return false;
  FLimit = GrowLimit(GetCount(), FLimit, FDelta);
  Items.insert(Items.begin() + index, item.size() > 255 ? item.substr(0, 255) : item);
  return true;
}

void TStringCollection::AtDelete(Integer index) {
  if (index >= 0 && index < GetCount()) Items.erase(Items.begin() + index);
}

void TStringCollection::Load(TStream &S) {
  Items.clear();
  Integer count;
  if (!LoadCollectionHeader(S, count, FLimit, FDelta)) return;
  for (Integer i = 0; i < count && S.Status == stOk; ++i)
    Items.push_back(S.ReadStr());
  // The Duplicates byte is read even after a short item read; the status check right after stops
  // the sort in that case.
  Duplicates = S.ReadByte() != 0;
  if (S.Status != stOk) return;
  // A file sorted some other way would defeat the binary search; sort it.
  auto less = [](const std::string &a, const std::string &b) { return Compare(a, b) < 0; };
  // Sorting happens only when needed. stable_sort keeps equal texts in their file order.
  if (!std::is_sorted(Items.begin(), Items.end(), less)) std::stable_sort(Items.begin(), Items.end(), less);
}

void TStringCollection::Store(TStream &S) const {
  StoreCollectionHeader(S, GetCount(), FLimit, FDelta);
  for (const std::string &item : Items)
    S.WriteStr(item);
  S.WriteByte(Duplicates ? 1 : 0);
}

namespace {
TObject *loadCollection(TStream &S) {
  // Starts with a zero limit and delta; Load replaces both from the stream.
  auto *c = new TCollection(0, 0);
  c->Load(S);
  return c;
}
TObject *loadStringCollection(TStream &S) {
  auto *c = new TStringCollection(0, 0);
  c->Load(S);
  return c;
}
} // namespace

const TStreamRec RCollection = {otCollection, &typeid(TCollection), loadCollection};
const TStreamRec RStringCollection = {otStringCollection, &typeid(TStringCollection), loadStringCollection};
