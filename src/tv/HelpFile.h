#pragma once
// Help files (".HLP") in the Turbo Vision 2.0 layout:
//
//   0   4  signature "FBHF"
//   4   4  size of the file minus 8
//   8   4  position of the index
//   12     topics (object type 10000), one after the other
//   ...    the index (object type 10001)
//
// A topic: paragraph count (16-bit); per paragraph its size (16-bit), wrap
// flag (8-bit, 1 = wrapping) and text; cross-reference count (16-bit); per
// reference the topic number (16-bit), offset (16-bit), length (8-bit).
// The index: used (16-bit), capacity (16-bit, steps of ten), capacity's
// worth of context numbers (16-bit, ascending, the first "used" valid,
// the rest zero), as many topic positions (32-bit).
//
// THelpFile reads such a file for the help viewer and writes one for the
// help compiler. Reading trusts nothing: a truncated file, a count or
// position that does not fit the file gives a stream error, never a crash
// or an allocation larger than the file.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tv/Stream.h"
#include "tv/Types.h"

constexpr Word otHelpTopic = 10000;
constexpr Word otHelpIndex = 10001;

struct TParagraph {
  bool Wrap = true;
  std::string Text; // at most 65535 characters
};

struct TCrossRef {
  Integer Ref = 0;    // the topic (context) it leads to; -1 unresolved
  Integer Offset = 0; // 1-based position of the shown text in the topic's text
  Byte Length = 0;    // length of the shown text
};

// Writes a cross reference's topic number; the help compiler installs one
// that resolves names and records fix-ups.
using TCrossRefHandler = std::function<void(TStream &S, Integer ref)>;

class THelpTopic : public TObject {
public:
  std::vector<TParagraph> Paragraphs;
  std::vector<TCrossRef> CrossRefs;

  void AddParagraph(bool wrap, std::string text) { Paragraphs.push_back({wrap, std::move(text)}); }
  void AddCrossRef(const TCrossRef &ref) { CrossRefs.push_back(ref); }

  // Writes the fields; cross references go through handler when given,
  // else their Ref is written as it is.
  void Store(TStream &S) const override;
  void StoreWith(TStream &S, const TCrossRefHandler *handler) const;
  static TObject *Load(TStream &S);
};

class THelpIndex : public TObject {
public:
  Word Used = 0;
  Word Size = 0;                  // capacity, a multiple of ten
  std::vector<Word> Contexts;     // Size entries, the first Used valid
  std::vector<LongInt> Positions; // Size entries

  // Enters context at pos; an existing context keeps the later position.
  // False when the index is full (65530 contexts).
  bool Add(Word context, LongInt pos);
  // The topic position of context, or -1.
  LongInt Position(Word context) const;

  void Store(TStream &S) const override;
  static TObject *Load(TStream &S);
};

// Registers the topic and index types (done by THelpFile itself; harmless
// to call again).
void RegisterHelpFile();

class THelpFile {
public:
  // Opens a help file on S, which the caller keeps alive. An empty stream
  // starts a new file (topics from position 12, index and header written by
  // Close); otherwise the frame and the index are read and checked, and a
  // bad file leaves S in error (Valid() false).
  explicit THelpFile(TStream &S);
  ~THelpFile();
  THelpFile(const THelpFile &) = delete;
  THelpFile &operator=(const THelpFile &) = delete;

  bool Valid() const { return Stream_.Status == stOk; }
  TStream &Stream() { return Stream_; }
  const THelpIndex &Index() const { return Index_; }
  // Where the index starts: the topics lie between 12 and here.
  LongInt IndexPosition() const { return IndexPos_; }

  // The topic for a context, or nullptr when the context is not in the
  // index or the topic does not load (the stream is then in error).
  std::unique_ptr<THelpTopic> GetTopic(Word context);
  // The topic stored at a position (for listing a whole file).
  std::unique_ptr<THelpTopic> GetTopicAt(LongInt pos);

  // Writing: enters context with the topic position pos.
  bool RecordPositionInIndex(Word context, LongInt pos);
  // Writes a topic at the current position (the end of the topics).
  void PutTopic(const THelpTopic &topic, const TCrossRefHandler &handler);
  void PutTopic(const THelpTopic &topic) { PutTopic(topic, nullptr); }
  // Writes a topic record built elsewhere, object type first, exactly as
  // PutTopic lays it out (the help compiler builds each in one buffer).
  void PutTopicRecord(const std::string &record);
  // Writes the index and the header when the file was written to. Done by
  // the destructor as well; a second call does nothing.
  void Close();

private:
  TStream &Stream_;
  THelpIndex Index_;
  // Writing: the entries as they come in (a later one for the same context
  // wins), sorted when the index is written; which contexts are among them.
  std::vector<std::pair<Word, LongInt>> NewEntries_;
  std::vector<bool> NewContext_;
  size_t NewContexts_ = 0;
  LongInt IndexPos_ = 0;
  bool Modified_ = false;
  bool Closed_ = false;
};
