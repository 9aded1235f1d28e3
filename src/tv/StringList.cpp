#include "tv/StringList.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {
constexpr std::size_t MaxBlock = std::numeric_limits<Word>::max();
constexpr std::size_t MaxRecords = std::numeric_limits<Integer>::max();
constexpr Word RecordTexts = 16;
} // namespace

// TStringList

void TStringList::Load(TStream &S) {
  FBlock.clear();
  FIndex.clear();
  Word size = S.ReadWord();
  std::string block = S.ReadBytes(size);
  Integer count = S.ReadInteger();
  if (S.Status != stOk) return;
  if (count < 0 || LongInt(count) * 6 > S.Remaining()) {
    S.Error(stReadError, 0);
    return;
  }
  std::vector<TStrIndexRec> index(static_cast<size_t>(count));
  for (TStrIndexRec &rec : index) {
    rec.Key = S.ReadWord();
    rec.Count = S.ReadWord();
    rec.Offset = S.ReadWord();
  }
  if (S.Status != stOk) return;
  FBlock = std::move(block);
  FIndex = std::move(index);
}

void TStringList::Store(TStream &S) const {
  S.WriteWord(Word(FBlock.size()));
  S.WriteBytes(FBlock);
  S.WriteInteger(Integer(FIndex.size()));
  for (const TStrIndexRec &rec : FIndex) {
    S.WriteWord(rec.Key);
    S.WriteWord(rec.Count);
    S.WriteWord(rec.Offset);
  }
}

std::string TStringList::Get(Word key) const {
  for (const TStrIndexRec &rec : FIndex) {
    Word skip = Word(key - rec.Key);
    if (skip >= rec.Count) continue;
    std::size_t pos = rec.Offset;
    for (Word i = 0;; ++i) {
      if (pos >= FBlock.size()) return std::string();
      std::size_t len = static_cast<unsigned char>(FBlock[pos]);
      if (pos + 1 + len > FBlock.size()) return std::string();
      if (i == skip) return FBlock.substr(pos + 1, len);
      pos += 1 + len;
    }
  }
  return std::string();
}

std::vector<std::pair<Word, std::string>> TStringList::Entries() const {
  // The first record covering a number decides its text, as in Get; a
  // number whose text lies outside the block reads as empty and is left out.
  // Numbers already decided are skipped with a "next undecided number"
  // table, so each number costs once however the records overlap.
  std::vector<std::pair<Word, std::string>> found;
  if (FIndex.empty()) return found;
  // link[n] == 0: n is undecided; otherwise the search goes on at link[n] - 1.
  std::vector<uint32_t> link(65537);
  auto undecided = [&link](uint32_t n) { // smallest undecided number >= n (65536: none)
    uint32_t root = n;
    while (link[root] != 0)
      root = link[root] - 1;
    while (n != root)
      n = std::exchange(link[n], root + 1) - 1;
    return root;
  };
  auto decide = [&](uint32_t from, uint32_t to) { // [from, to)
    for (uint32_t n = undecided(from); n < to; n = undecided(n))
      link[n] = n + 2;
  };
  long budget = 1L << 18; // a list the maker wrote needs at most 65535 steps
  for (const TStrIndexRec &rec : FIndex) {
    std::size_t pos = rec.Offset;
    uint32_t i = 0;
    for (; i < rec.Count && budget > 0; ++i, --budget) {
      if (pos >= FBlock.size()) break;
      std::size_t len = static_cast<unsigned char>(FBlock[pos]);
      if (pos + 1 + len > FBlock.size()) break;
      Word key = Word(rec.Key + i);
      if (undecided(key) == key) {
        found.emplace_back(key, FBlock.substr(pos + 1, len));
        link[key] = key + 2u;
      }
      pos += 1 + len;
    }
    if (budget <= 0) break;
    // The rest of the record is covered with empty texts (wrapping past 65535).
    uint32_t from = uint32_t(rec.Key) + i, to = uint32_t(rec.Key) + rec.Count;
    if (from < 65536) decide(from, std::min<uint32_t>(to, 65536));
    if (to > 65536) decide(from > 65536 ? from - 65536 : 0, to - 65536);
  }
  std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  return found;
}

// TStrListMaker

TStrListMaker::TStrListMaker(Word aStrSize, Word aIndexSize) {
  Strings.reserve(aStrSize);
  Index.reserve(aIndexSize);
}

bool TStrListMaker::Put(Word key, const std::string &s) {
  std::size_t len = s.size() > 255 ? 255 : s.size();
  if (Strings.size() + 1 + len > MaxBlock) return false;
  bool newRecord = Cur.Count == RecordTexts || key != Word(Cur.Key + Cur.Count);
  if (newRecord && Cur.Count != 0) {
    if (Index.size() + 1 >= MaxRecords) return false; // the current record plus this one must fit
    Index.push_back(Cur);
    Cur.Count = 0;
  }
  if (Cur.Count == 0) {
    Cur.Key = key;
    Cur.Offset = Word(Strings.size());
  }
  ++Cur.Count;
  Strings.push_back(char(len));
  Strings.append(s, 0, len);
  return true;
}

void TStrListMaker::Store(TStream &S) const {
  S.WriteWord(Word(Strings.size()));
  S.WriteBytes(Strings);
  bool open = Cur.Count != 0;
  S.WriteInteger(Integer(Index.size() + (open ? 1 : 0)));
  auto put = [&S](const TStrIndexRec &rec) {
    S.WriteWord(rec.Key);
    S.WriteWord(rec.Count);
    S.WriteWord(rec.Offset);
  };
  for (const TStrIndexRec &rec : Index)
    put(rec);
  if (open) put(Cur);
}

namespace {
TObject *loadStringList(TStream &S) {
  auto *list = new TStringList;
  list->Load(S);
  return list;
}
} // namespace

const TStreamRec RStringList = {otStringList, &typeid(TStringList), loadStringList};
const TStreamRec RStrListMaker = {otStringList, &typeid(TStrListMaker), nullptr};
