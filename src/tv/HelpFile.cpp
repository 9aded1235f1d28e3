/*
 * Reads and writes a help file laid out as a 12-byte header (signature, a size field, the index
 * position), then topics stored through the stream's Put, then an index that maps 16-bit contexts
 * to topic positions. Opening reads the index. New topic positions are collected in NewEntries_,
 * which Close merges into the index before writing it after the last topic and rewriting the
 * header. Loads check counts against the rest of the stream before allocating, and problems are
 * reported through the stream's error status.
 */
#include "tv/HelpFile.h"

#include <algorithm>
#include <cstdint>

namespace {

const char Signature[4] = {'F', 'B', 'H', 'F'};
constexpr LongInt HeaderSize = 12;
constexpr Word MaxIndexEntries = 65530; // the capacity, a multiple of ten, must fit 16 bits

// While a topic is stored through Put, the handler it was given.
const TCrossRefHandler *activeHandler = nullptr;

} // namespace

// THelpTopic

void THelpTopic::Store(TStream &S) const { StoreWith(S, activeHandler); }

void THelpTopic::StoreWith(TStream &S, const TCrossRefHandler *handler) const {
  // Counts and sizes are 16-bit: whatever lies beyond is not written, so
  // the file always stays consistent.
  Word paragraphs = Word(std::min<size_t>(Paragraphs.size(), 0xFFFF));
  S.WriteWord(paragraphs);
  for (Word i = 0; i < paragraphs; ++i) {
    const TParagraph &p = Paragraphs[i];
    Word size = Word(std::min<size_t>(p.Text.size(), 0xFFFF));
    S.WriteWord(size);
    S.WriteByte(p.Wrap ? 1 : 0);
    S.Write(p.Text.data(), size);
  }
  Word refs = Word(std::min<size_t>(CrossRefs.size(), 0xFFFF));
  S.WriteWord(refs);
  for (Word i = 0; i < refs; ++i) {
    const TCrossRef &r = CrossRefs[i];
    // A set handler replaces the plain integer write of Ref; Offset and Length are written the
    // same way either way.
    if (handler && *handler)
      (*handler)(S, r.Ref);
    else
      S.WriteInteger(r.Ref);
    S.WriteInteger(r.Offset);
    S.WriteByte(r.Length);
  }
}

TObject *THelpTopic::Load(TStream &S) {
  auto topic = std::make_unique<THelpTopic>();
  Word count = S.ReadWord();
  // Every paragraph takes at least three bytes: refuse counts the rest of
  // the stream cannot hold before allocating for them.
  if (S.Status != stOk || LongInt(count) * 3 > S.Remaining()) {
    if (S.Status == stOk) S.Error(stReadError, 0);
    return nullptr;
  }
  topic->Paragraphs.reserve(count);
  for (Word i = 0; i < count && S.Status == stOk; ++i) {
    Word size = S.ReadWord();
    Byte wrap = S.ReadByte();
    std::string text = S.ReadBytes(size);
    topic->Paragraphs.push_back({wrap != 0, std::move(text)});
  }
  Word refs = S.ReadWord();
  // The check counts five bytes per reference.
  if (S.Status != stOk || LongInt(refs) * 5 > S.Remaining()) {
    if (S.Status == stOk) S.Error(stReadError, 0);
    return nullptr;
  }
  topic->CrossRefs.resize(refs);
  for (TCrossRef &r : topic->CrossRefs) {
    r.Ref = S.ReadInteger();
    r.Offset = S.ReadInteger();
    r.Length = S.ReadByte();
  }
  if (S.Status != stOk) return nullptr;
  return topic.release();
}

// THelpIndex

bool THelpIndex::Add(Word context, LongInt pos) {
  auto first = Contexts.begin(), last = Contexts.begin() + Used;
  // Contexts[0..Used) is kept sorted so lookups can binary-search, and a context already present
  // only has its position replaced.
  auto it = std::lower_bound(first, last, context);
  size_t at = size_t(it - first);
  if (it != last && *it == context) {
    Positions[at] = pos;
    return true;
  }
  if (Used >= MaxIndexEntries) return false;
  // Capacity grows ten slots at a time, so Used = Size = 10 makes Size 20. The 65530 limit keeps
  // Size + 10 within 16 bits.
  if (Used == Size) {
    Size = Word(Size + 10);
    Contexts.resize(Size, 0);
    Positions.resize(Size, 0);
  }
  // Entries from `at` onward move one slot right to open a gap.
  std::copy_backward(Contexts.begin() + at, Contexts.begin() + Used, Contexts.begin() + Used + 1);
  std::copy_backward(Positions.begin() + at, Positions.begin() + Used, Positions.begin() + Used + 1);
  Contexts[at] = context;
  Positions[at] = pos;
  ++Used;
  return true;
}

LongInt THelpIndex::Position(Word context) const {
  auto first = Contexts.begin(), last = Contexts.begin() + Used;
  auto it = std::lower_bound(first, last, context);
  // -1 marks a context that has no entry.
  if (it == last || *it != context) return -1;
  return Positions[size_t(it - first)];
}

void THelpIndex::Store(TStream &S) const {
  // Built little-endian in one block: the index of a large file has tens of
  // thousands of fields.
  std::string out;
  // Four bytes of counts, then two context bytes and four position bytes per slot. Slots past Used
  // are written as zeros, so the layout always covers Size slots.
  out.reserve(4 + size_t(Size) * 6);
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(Used, 2);
  put(Size, 2);
  for (Word i = 0; i < Size; ++i)
    put(i < Used && i < Contexts.size() ? Contexts[i] : 0, 2);
  for (Word i = 0; i < Size; ++i)
    put(uint32_t(i < Used && i < Positions.size() ? Positions[i] : 0), 4);
  S.Write(out.data(), LongInt(out.size()));
}

TObject *THelpIndex::Load(TStream &S) {
  auto index = std::make_unique<THelpIndex>();
  index->Used = S.ReadWord();
  index->Size = S.ReadWord();
  // Used must fit within Size, and the Size * 6 bytes of the two arrays must still be in the
  // stream.
  if (S.Status != stOk || index->Used > index->Size || LongInt(index->Size) * 6 > S.Remaining()) {
    if (S.Status == stOk) S.Error(stReadError, 0);
    return nullptr;
  }
  index->Contexts.resize(index->Size);
  index->Positions.resize(index->Size);
  for (Word &c : index->Contexts)
    c = S.ReadWord();
  for (LongInt &p : index->Positions)
    p = S.ReadLongInt();
  if (S.Status != stOk) return nullptr;
  // Lookups search the used part: it must be in ascending order.
  for (Word i = 1; i < index->Used; ++i)
    if (index->Contexts[i - 1] >= index->Contexts[i]) {
      S.Error(stReadError, 0);
      return nullptr;
    }
  return index.release();
}

void RegisterHelpFile() {
  // Registers both types with their load functions so the stream's Get can build topics and
  // indexes.
  RegisterType({otHelpTopic, &typeid(THelpTopic), THelpTopic::Load});
  RegisterType({otHelpIndex, &typeid(THelpIndex), THelpIndex::Load});
}

// THelpFile

THelpFile::THelpFile(TStream &S) : Stream_(S) {
  RegisterHelpFile();
  if (S.Status != stOk) return;
  LongInt size = S.GetSize();
  if (size == 0) {
    // A new file: room for the header, which Close fills in.
    S.Seek(0);
    char zeros[HeaderSize] = {};
    S.Write(zeros, HeaderSize);
    Modified_ = true;
    return;
  }
  S.Seek(0);
  std::string sig = S.ReadBytes(4);
  S.ReadLongInt(); // the size field; the real size is what counts
  LongInt indexPos = S.ReadLongInt();
  if (S.Status != stOk) return;
  // The index must lie after the header and inside the file.
  if (sig != std::string(Signature, 4) || indexPos < HeaderSize || indexPos >= size) {
    S.Error(stReadError, 0);
    return;
  }
  S.Seek(indexPos);
  std::unique_ptr<TObject> obj = S.Get();
  auto *index = dynamic_cast<THelpIndex *>(obj.get());
  if (S.Status != stOk) return;
  if (!index) {
    S.Error(stReadError, 0);
    return;
  }
  // The loaded index is moved out; obj still owns the emptied object and frees it.
  Index_ = std::move(*index);
  IndexPos_ = indexPos;
}

THelpFile::~THelpFile() { Close(); }

std::unique_ptr<THelpTopic> THelpFile::GetTopicAt(LongInt pos) {
  if (Stream_.Status != stOk) return nullptr;
  // Positions inside the header or past the end are refused before seeking.
  if (pos < HeaderSize || pos >= Stream_.GetSize()) {
    Stream_.Error(stReadError, 0);
    return nullptr;
  }
  Stream_.Seek(pos);
  std::unique_ptr<TObject> obj = Stream_.Get();
  if (!obj) {
    if (Stream_.Status == stOk) Stream_.Error(stReadError, 0);
    return nullptr;
  }
  if (!dynamic_cast<THelpTopic *>(obj.get())) {
    Stream_.Error(stReadError, 0);
    return nullptr;
  }
  // Ownership passes from obj only after the type check.
  return std::unique_ptr<THelpTopic>(static_cast<THelpTopic *>(obj.release()));
}

std::unique_ptr<THelpTopic> THelpFile::GetTopic(Word context) {
  LongInt pos = Index_.Position(context);
  if (pos < 0) return nullptr;
  return GetTopicAt(pos);
}

bool THelpFile::RecordPositionInIndex(Word context, LongInt pos) {
  // A flag for each possible 16-bit context, allocated on first use, counts each new context once
  // toward the entry limit, however often it is recorded.
  if (NewContext_.empty()) NewContext_.resize(0x10000);
  if (!NewContext_[context]) {
    if (NewContexts_ + Index_.Used >= MaxIndexEntries) return false;
    NewContext_[context] = true;
    ++NewContexts_;
  }
  NewEntries_.emplace_back(context, pos);
  Modified_ = true;
  return true;
}

void THelpFile::PutTopic(const THelpTopic &topic, const TCrossRefHandler &handler) {
  const TCrossRefHandler *saved = activeHandler;
  // Store takes no handler parameter, so the handler reaches it through activeHandler for this
  // Put. The previous handler is restored afterwards.
  activeHandler = handler ? &handler : nullptr;
  Stream_.Put(&topic);
  activeHandler = saved;
  Modified_ = true;
}

void THelpFile::PutTopicRecord(const std::string &record) {
  if (Stream_.Status != stOk) return;
  Stream_.Write(record.data(), LongInt(record.size()));
  Modified_ = true;
}

void THelpFile::Close() {
  if (Closed_) return;
  // Marked closed first, so the destructor's call does nothing after an explicit Close. An
  // unmodified or failed stream is left untouched.
  Closed_ = true;
  if (!Modified_ || Stream_.Status != stOk) return;
  // In context order; of several entries for one context the last counts.
  std::stable_sort(NewEntries_.begin(), NewEntries_.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (size_t i = 0; i < NewEntries_.size(); ++i) {
    // stable_sort keeps recording order within a context, so skipping all but the last entry of
    // each run keeps the latest position. Once the index is full, the remaining entries are
    // dropped.
    if (i + 1 < NewEntries_.size() && NewEntries_[i + 1].first == NewEntries_[i].first) continue;
    if (!Index_.Add(NewEntries_[i].first, NewEntries_[i].second)) break;
  }
  NewEntries_.clear();
  NewEntries_.shrink_to_fit();
  // Topics end where the stream is now; the index follows them.
  LongInt indexPos = Stream_.GetSize();
  Stream_.Seek(indexPos);
  Stream_.Put(&Index_);
  LongInt size = Stream_.GetSize();
  Stream_.Seek(0);
  Stream_.Write(Signature, 4);
  // The size field counts the bytes after the signature and itself, so a 1000-byte file stores
  // 992.
  Stream_.WriteLongInt(size - 8);
  Stream_.WriteLongInt(indexPos);
  // The position is put back at the end before flushing.
  Stream_.Seek(size);
  Stream_.Flush();
}
