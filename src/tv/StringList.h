#pragma once
// Numbered texts as Turbo Vision keeps them in a resource file. Stored
// form (object type 52): the string block's size (Word) and the block, the
// texts as length-prefixed strings in the order they were put; then the
// number of index records (Integer) and the records, each first number,
// count and offset in the block (Word each). A record covers at most 16
// consecutive numbers.
#include <string>
#include <vector>

#include "tv/Stream.h"

constexpr Word otStringList = 52;

struct TStrIndexRec {
  Word Key;    // first number of the record
  Word Count;  // how many consecutive numbers follow from Key
  Word Offset; // where the first of them starts in the string block
};

class TStringList : public TObject {
public:
  TStringList() = default;
  // Loads the stored form; a block or index that runs past the end of the
  // stream is a read error and leaves the list empty.
  void Load(TStream &S);
  void Store(TStream &S) const override;

  // The text numbered key; empty when no record covers it. The record test
  // is 16-bit unsigned, as in the original: key - first < count.
  std::string Get(Word key) const;

  // Every number whose text Get finds, in number order with that text.
  // The work is bounded, so a damaged list with huge counts cannot stall
  // a caller; such a list may come back incomplete.
  std::vector<std::pair<Word, std::string>> Entries() const;

  const std::vector<TStrIndexRec> &Index() const { return FIndex; }
  const std::string &Block() const { return FBlock; }

private:
  std::string FBlock;
  std::vector<TStrIndexRec> FIndex;
};

// Collects numbered texts and stores them in exactly the string list's
// form and under its number, so the file holds an ordinary string list.
class TStrListMaker : public TObject {
public:
  // The sizes reserve room up front; the maker grows past them up to the
  // limits of the 16-bit format.
  TStrListMaker(Word aStrSize, Word aIndexSize);

  // A new index record starts when the current one holds 16 texts or key
  // does not follow it. False when the text would not fit the 16-bit format
  // (string block above 65535 bytes); the text is then not stored.
  bool Put(Word key, const std::string &s);
  void Store(TStream &S) const override;

  std::size_t StrPos() const { return Strings.size(); }

private:
  std::string Strings;
  std::vector<TStrIndexRec> Index;
  TStrIndexRec Cur{0, 0, 0};
};

extern const TStreamRec RStringList;
extern const TStreamRec RStrListMaker;
