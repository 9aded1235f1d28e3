#pragma once
// Collections that own their items and store themselves in the 16-bit
// layout: Count, Limit and Delta as 16-bit integers, then the items.
// Limit grows by Delta when an insert finds the collection full, as the
// original's did, so a file we write carries the numbers it would.
#include <memory>
#include <string>
#include <vector>

#include "tv/Stream.h"

// Registration numbers of the standard collection types.
constexpr Word otCollection = 50;
constexpr Word otStringCollection = 51;

// Count, Limit and Delta of a stored collection, read and checked: a count
// outside 0..MaxCollectionSize is a read error. The limit comes back raised
// to the count and cut to MaxCollectionSize, as SetLimit would.
bool LoadCollectionHeader(TStream &S, Integer &count, Integer &limit, Integer &delta);
void StoreCollectionHeader(TStream &S, Integer count, Integer limit, Integer delta);
// The limit after one more item is inserted into a collection of count items.
Integer GrowLimit(Integer count, Integer limit, Integer delta);

// A collection of objects; stored items go through Put/Get, so each item's
// type must be registered.
class TCollection : public TObject {
public:
  TCollection(Integer aLimit, Integer aDelta);

  Integer GetCount() const { return Integer(Items.size()); }
  Integer Limit() const { return FLimit; }
  Integer Delta() const { return FDelta; }
  TObject *At(Integer index) const;
  // Inserts at index; false when the collection is full (MaxCollectionSize).
  bool AtInsert(Integer index, std::unique_ptr<TObject> item);
  std::unique_ptr<TObject> AtDelete(Integer index);
  void AtFree(Integer index) { AtDelete(index); }
  void FreeAll() { Items.clear(); }
  virtual bool Insert(std::unique_ptr<TObject> item) { return AtInsert(GetCount(), std::move(item)); }
  Integer IndexOf(const TObject *item) const; // -1 when absent
  void SetLimit(Integer aLimit);

  // Replaces the contents with what the stream holds.
  virtual void Load(TStream &S);
  void Store(TStream &S) const override;

protected:
  virtual std::unique_ptr<TObject> GetItem(TStream &S) { return S.Get(); }
  virtual void PutItem(TStream &S, const TObject *item) const { S.Put(item); }

  std::vector<std::unique_ptr<TObject>> Items;
  Integer FLimit;
  Integer FDelta;
};

// Texts kept sorted in byte order (a text before a longer one it begins);
// with Duplicates false an equal text is not inserted twice. The stored
// form is the collection's, each item a length-prefixed string, then the
// Duplicates flag as one byte.
class TStringCollection : public TObject {
public:
  TStringCollection(Integer aLimit, Integer aDelta) : FLimit(aLimit < 0 ? 0 : aLimit), FDelta(aDelta) {}

  bool Duplicates = false;

  Integer GetCount() const { return Integer(Items.size()); }
  Integer Limit() const { return FLimit; }
  Integer Delta() const { return FDelta; }
  const std::string &At(Integer index) const { return Items.at(size_t(index)); }
  // True when found; index is the position of the first equal text, or
  // where the text would be inserted.
  bool Search(const std::string &key, Integer &index) const;
  // False when the text is already there (and Duplicates is off) or the
  // collection is full.
  bool Insert(const std::string &item);
  void AtDelete(Integer index);
  void FreeAll() { Items.clear(); }
  static int Compare(const std::string &a, const std::string &b);

  void Load(TStream &S);
  void Store(TStream &S) const override;

private:
  std::vector<std::string> Items;
  Integer FLimit;
  Integer FDelta;
};

extern const TStreamRec RCollection;
extern const TStreamRec RStringCollection;
