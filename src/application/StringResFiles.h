#pragma once
// The design's string resources: the list of pairs of a resource file
// (a resource file holding a string list under "Strings") and the Pascal
// file that names its numbers, and the string list the design's texts come
// from (the language resource of a new design, or the design's own
// STRINGS.TVR after Open).
//
// Stored form of the list (STRRESFS.TVR, a stream holding one object):
// the object type number otStringResFiles (Word), then as a 16-bit sorted
// collection Count, Limit and Delta (Integer each); then per pair the
// resource path and the identifier path as length-prefixed strings (an
// empty path is a length byte of 0); then the Duplicates flag, one byte,
// always 0. Paths are stored as the file dialogs gave them.
#include <memory>
#include <string>
#include <vector>

#include "tv/Stream.h"
#include "tv/StringList.h"

constexpr Word otStringResFiles = 5100;

struct TStrResFilePair {
  std::string ResourceFile;   // the .TVR
  std::string IdentifierFile; // the .INC or unit .PAS naming its numbers
};

// Sorted by resource path (byte order); one pair per resource path.
class TStringResFileList : public TObject {
public:
  TStringResFileList() = default;

  Integer Count() const { return Integer(Items.size()); }
  const TStrResFilePair &At(Integer index) const { return Items.at(size_t(index)); }
  const std::vector<TStrResFilePair> &Pairs() const { return Items; }
  // Inserts in order; false when a pair of that resource path is there.
  bool Insert(const TStrResFilePair &pair);
  // Position of the pair with that resource path, or -1.
  Integer IndexOf(const std::string &resourceFile) const;
  void AtDelete(Integer index);
  void Clear();

  // Replaces the contents with the stored form (a damaged form is a read
  // error on S and leaves the list empty).
  void Load(TStream &S);
  void Store(TStream &S) const override;

private:
  std::vector<TStrResFilePair> Items;
  Integer Limit = 10;
  Integer Delta = 5;
};

extern const TStreamRec RStringResFiles;

// The current design's list; New and Open empty it.
extern TStringResFileList StringResFiles;

// The string list the design's texts come from; null when none is loaded.
extern std::unique_ptr<TStringList> LanguageStrings;
