#include "help/HelpCompiler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "help/ProtectedStream.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/HelpFile.h"

namespace {

struct StandardName {
  std::string_view Name;
  Word Number;
};

// Sorted by name, compared case-sensitively (byte order).
constexpr StandardName standardNames[] = {
    {"Cascade", 0xFF21},  {"ChangeDir", 0xFF06}, {"Clear", 0xFF14},  {"Close", 0xFF27},
    {"CloseAll", 0xFF22}, {"Copy", 0xFF12},      {"Cut", 0xFF11},    {"DosShell", 0xFF07},
    {"Dragging", 1},      {"Exit", 0xFF08},      {"New", 0xFF01},    {"Next", 0xFF25},
    {"Open", 0xFF02},     {"Paste", 0xFF13},     {"Prev", 0xFF26},   {"Resize", 0xFF23},
    {"Save", 0xFF03},     {"SaveAll", 0xFF05},   {"SaveAs", 0xFF04}, {"Tile", 0xFF20},
    {"Undo", 0xFF10},     {"Zoom", 0xFF24},
};

const char EndOfSource = 26;
// The buffer of the file streams: topics of a few hundred bytes each reach
// the file in large writes.
constexpr Word IOBufferSize = 32768;
const std::string_view EndOfSourceLine(&EndOfSource, 1);

// Letters, digits and "_", as a table.
struct TWordChars {
  bool Is[256] = {};
  constexpr TWordChars() {
    for (int c = 0; c < 256; ++c)
      Is[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
};
constexpr TWordChars WordChars;

inline bool IsWordChar(char c) { return WordChars.Is[static_cast<unsigned char>(c)]; }

inline unsigned char Fold(char c) {
  return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Eight bytes of a name with the ASCII lower-case letters made upper-case,
// all at once; bytes past the end of the name are zero.
inline uint64_t FoldedWord(std::string_view name, size_t at) {
  uint64_t x = 0;
  size_t n = name.size() - at;
  if (n >= 8) {
    std::memcpy(&x, name.data() + at, 8);
  } else if (name.size() >= 8) {
    // The last eight bytes of the name, shifted down to the n wanted.
    std::memcpy(&x, name.data() + name.size() - 8, 8);
    x >>= 8 * (8 - n);
  } else {
    for (size_t i = 0; i < n; ++i)
      x |= uint64_t(static_cast<unsigned char>(name[at + i])) << (8 * i);
  }
  constexpr uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
  uint64_t low7 = x & ~high;
  uint64_t geA = low7 + ones * (0x80 - 'a');     // high bit: byte >= 'a'
  uint64_t gtZ = low7 + ones * (0x80 - 'z' - 1); // high bit: byte > 'z'
  uint64_t lower = (geA & ~gtZ) & ~x & high;     // 'a'..'z', not above 127
  return x ^ (lower >> 2);                       // clears the 0x20 bit
}

// Blanks and backspaces are skipped; a word is a run of letters, digits
// and "_", or else one other character. Empty at the end of the line.
std::string_view GetWord(std::string_view line, size_t &pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == 8))
    ++pos;
  if (pos >= line.size()) return std::string_view();
  size_t start = pos;
  if (IsWordChar(line[pos])) {
    while (pos < line.size() && IsWordChar(line[pos]))
      ++pos;
  } else {
    ++pos;
  }
  return line.substr(start, pos - start);
}

// A 16-bit number written in decimal digits only.
bool ParseNumber(std::string_view word, Word &value) {
  if (word.empty() || word.size() > 5) return false;
  unsigned v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  if (v > 0xFFFF) return false;
  value = static_cast<Word>(v);
  return true;
}

bool IsEndOfSourceLine(std::string_view line) { return line.size() == 1 && line[0] == EndOfSource; }

bool EndsParagraph(std::string_view line, bool wrapping) {
  if (line.empty() || line[0] == '.') return true;
  if (IsEndOfSourceLine(line)) return true;
  return wrapping ? line[0] == ' ' : line[0] != ' ';
}

// A line that ends a topic: the next header, or the end of the source.
bool EndsTopic(std::string_view line) { return !line.empty() && (line[0] == '.' || IsEndOfSourceLine(line)); }

// Parses a header line (".topic Name[=Number] {, Name[=Number]}") into
// defs, numbering with counter; every fault goes to error (when given).
// False when the line is no header at all.
bool ParseHeader(std::string_view line, Word &counter, std::vector<std::pair<std::string_view, Word>> &defs,
                 THelpCompiler *reporter) {
  auto error = [reporter](const char *text) {
    if (reporter) reporter->Error(text);
  };
  size_t pos = 0;
  if (GetWord(line, pos) != ".") return false;
  std::string_view topic = GetWord(line, pos);
  auto isTopic = [](std::string_view w) {
    static const char upper[] = "TOPIC";
    if (w.size() != 5) return false;
    for (size_t i = 0; i < 5; ++i)
      if (Fold(w[i]) != static_cast<unsigned char>(upper[i])) return false;
    return true;
  };
  if (!isTopic(topic)) {
    error("TOPIC expected");
    return true;
  }
  for (;;) {
    std::string_view name = GetWord(line, pos);
    // A name becomes a Pascal identifier ("hc" + name): a lone other
    // character is no name either.
    if (name.empty() || !IsWordChar(name[0])) {
      error("Expected topic definition");
      defs.clear();
      return true;
    }
    std::string_view word = GetWord(line, pos);
    Word number = 0;
    bool numbered = false;
    if (word == "=") {
      if (ParseNumber(GetWord(line, pos), number))
        numbered = true;
      else
        error("Expected numeric");
      word = GetWord(line, pos);
    }
    if (numbered)
      counter = number;
    else if (!FindStandardHelpName(name, number))
      number = ++counter;
    defs.emplace_back(name, number);
    if (word != ",") break;
  }
  return true;
}

void PutWord(std::string &out, Word w) {
  out += static_cast<char>(w & 0xFF);
  out += static_cast<char>(w >> 8);
}

void PatchWord(std::string &out, size_t at, Word w) {
  out[at] = static_cast<char>(w & 0xFF);
  out[at + 1] = static_cast<char>(w >> 8);
}

// Whether two names lead to the same file (both must exist for that).
bool SameFile(const std::string &a, const std::string &b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// A unit the designer wrote: its first line is the marker line the source
// writer puts first ("{@#Vexlo" and the version).
bool IsDesignUnit(const std::string &fileName) {
  std::FILE *f = std::fopen(fileName.c_str(), "rb");
  if (!f) return false;
  char head[8];
  size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return n == sizeof head && std::memcmp(head, "{@#Vexlo", sizeof head) == 0;
}

} // namespace

bool FindStandardHelpName(std::string_view name, Word &number) {
  // Most names are none of them: reject by length and first letter first.
  if (name.size() < 3 || name.size() > 9) return false;
  switch (name[0]) {
  case 'C':
  case 'D':
  case 'E':
  case 'N':
  case 'O':
  case 'P':
  case 'R':
  case 'S':
  case 'T':
  case 'U':
  case 'Z':
    break;
  default:
    return false;
  }
  auto it = std::lower_bound(std::begin(standardNames), std::end(standardNames), name,
                             [](const StandardName &s, std::string_view n) { return s.Name < n; });
  if (it == std::end(standardNames) || name != it->Name) return false;
  number = it->Number;
  return true;
}

size_t THelpCompiler::NoCaseHash::operator()(std::string_view name) const {
  uint64_t h = name.size() * 0x9E3779B97F4A7C15ull;
  for (size_t at = 0; at < name.size(); at += 8) {
    h ^= FoldedWord(name, at);
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  return size_t(h);
}

bool THelpCompiler::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (size_t at = 0; at < a.size(); at += 8)
    if (FoldedWord(a, at) != FoldedWord(b, at)) return false;
  return true;
}

THelpCompiler::THelpCompiler(std::string helpFileName) : helpFileName_(std::move(helpFileName)) {}
THelpCompiler::~THelpCompiler() = default;

void THelpCompiler::Report(bool warning, const std::string &text) {
  std::string msg = warning ? "Warning: " : "Error: ";
  msg += helpFileName_;
  if (lineCount_ > 0)
    msg += "(" + IntToStr(lineCount_) + "): ";
  else
    msg += " ";
  msg += text;
  msg += "\r\n";
  if (warning) {
    ++result_.Warnings;
    ShowWarning(msg, 0);
  } else {
    ++result_.Errors;
    ShowError(msg, 0);
  }
}

void THelpCompiler::Error(const std::string &text) { Report(false, text); }
void THelpCompiler::Warning(const std::string &text) { Report(true, text); }

// One line of the source. Reading stops at CR (a following LF is skipped)
// or at a lone LF; a comment line counts as empty; past the end every read
// gives the single character 26.
std::string_view THelpCompiler::ReadLine() {
  ++lineCount_;
  if (pushedBack_) {
    pushedBack_ = false;
    return line_;
  }
  if (sourcePos_ >= source_.size()) {
    atEnd_ = true;
    line_ = EndOfSourceLine;
    return line_;
  }
  size_t start = sourcePos_;
  size_t end = NextLineEnd(start);
  sourcePos_ = end;
  if (sourcePos_ < source_.size()) {
    if (source_[sourcePos_] == '\r' && sourcePos_ + 1 < source_.size() && source_[sourcePos_ + 1] == '\n')
      sourcePos_ += 2;
    else
      sourcePos_ += 1;
  }
  line_ = source_.substr(start, std::min(end - start, MaxLineLength));
  if (!line_.empty() && line_[0] == ';') line_ = std::string_view();
  return line_;
}

// The first CR or LF at or after from (the size of the source when none).
// The next CR and the next LF are each searched once and kept until passed,
// so a source with only one kind of line end costs no more than its length.
size_t THelpCompiler::NextLineEnd(size_t from) {
  auto next = [this, from](char c, size_t &cached) {
    if (cached == std::string_view::npos || cached < from) {
      const void *p = std::memchr(source_.data() + from, c, source_.size() - from);
      cached = p ? size_t(static_cast<const char *>(p) - source_.data()) : source_.size();
    }
    return cached;
  };
  return std::min(next('\r', nextCR_), next('\n', nextLF_));
}

void THelpCompiler::UnreadLine() {
  pushedBack_ = true;
  --lineCount_;
}

void THelpCompiler::SkipEmptyLines() {
  while (ReadLine().empty()) {
  }
  UnreadLine();
}

THelpCompiler::Symbol &THelpCompiler::SymbolOf(std::string_view name) {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) {
    // Stored upper-cased, so that the unit sorts the keys as they are.
    std::string key(name);
    for (char &c : key)
      c = static_cast<char>(Fold(c));
    it = symbols_.emplace(std::move(key), Symbol()).first;
  }
  return it->second;
}

// The first pass gives every defined name the number of its first
// definition, and reports nothing. It reads only the header lines: a topic's
// text runs up to the next line that starts with "." (a header) or is the
// end character alone (dropped where a header belongs), so every line that
// starts with "." is a header, and so is the first line that is not empty
// when its first word is ".".
void THelpCompiler::NumberDefinitions() {
  std::vector<Definition> all, defs;
  Word counter = 2;
  bool first = true;
  size_t pos = 0;
  while (pos < source_.size()) {
    size_t end = NextLineEnd(pos);
    std::string_view line = source_.substr(pos, std::min(end - pos, MaxLineLength));
    pos = end;
    if (pos < source_.size())
      pos += source_[pos] == '\r' && pos + 1 < source_.size() && source_[pos + 1] == '\n' ? 2 : 1;
    if (line.empty() || line[0] == ';') continue; // empty lines
    if (line[0] != '.' && !first) continue;
    first = false;
    defs.clear();
    if (ParseHeader(line, counter, defs, nullptr))
      // Defined from the last name of the line to the first, as Define runs.
      all.insert(all.end(), defs.rbegin(), defs.rend());
  }
  symbols_.reserve(all.size() + all.size() / 4 + 16);
  for (const auto &[name, number] : all) {
    Symbol &sym = SymbolOf(name);
    if (!sym.HasFinal) {
      sym.HasFinal = true;
      sym.Final = number;
    }
  }
  nextCR_ = nextLF_ = std::string_view::npos;
}

// Parses the header line into defs. Returns false when the line was not a
// header at all (it is pushed back and becomes the topic's first text).
bool THelpCompiler::ReadHeader(std::vector<Definition> &defs) {
  std::string_view line = ReadLine();
  if (!ParseHeader(line, topicCounter_, defs, this)) {
    // A literal end-of-file character line is dropped, so reading goes on.
    if (!IsEndOfSourceLine(line)) UnreadLine();
    return false;
  }
  return true;
}

// Appends the line to the paragraph with its cross references taken out.
// Blanks inside shown text become character 255 so the viewer keeps the
// words together. A reference's offset is 1-based in the topic's text.
void THelpCompiler::ScanCrossRefs(std::string_view line, size_t topicSize) {
  lineRefs_ = refs_.size();
  std::string &out = paragraph_;
  size_t first = line.find('{');
  if (first == std::string_view::npos) {
    out.append(line);
    return;
  }
  out.append(line.substr(0, first));
  // close caches the next "}" still ahead, so a line full of braces costs
  // no more than its length.
  size_t close = 0;
  bool noClose = false;
  size_t i = first, n = line.size();
  while (i < n) {
    char c = line[i];
    if (c != '{') {
      size_t next = line.find('{', i);
      if (next == std::string_view::npos) next = n;
      out.append(line.substr(i, next - i));
      i = next;
      continue;
    }
    if (i + 1 < n && line[i + 1] == '{') {
      // "{{" is one brace; scanning resumes two characters after it.
      out += '{';
      if (i + 2 < n) out += line[i + 2];
      i += 3;
      continue;
    }
    if (!noClose && close <= i) {
      close = line.find('}', i + 1);
      noClose = close == std::string_view::npos;
    }
    if (noClose) {
      Error("Unterminated topic reference.");
      out += c;
      ++i;
      continue;
    }
    size_t colon = line.substr(i + 1, close - i - 1).find(':');
    size_t shownEnd = colon == std::string_view::npos ? close : i + 1 + colon;
    std::string_view shown = line.substr(i + 1, shownEnd - i - 1);
    std::string_view name = shownEnd == close ? shown : line.substr(shownEnd + 1, close - shownEnd - 1);
    refs_.push_back({name, static_cast<Word>(topicSize + out.size() + 1),
                     static_cast<Byte>(std::min<size_t>(shown.size(), 255))});
    for (char s : shown)
      out += s == ' ' ? static_cast<char>(255) : s;
    i = close + 1;
  }
}

// Reads one paragraph into the topic's record; false when it came back
// empty (the end of the topic).
bool THelpCompiler::ReadParagraph(size_t &topicSize) {
  paragraph_.clear();
  std::string_view line = ReadLine();
  bool tooLarge = false;
  while (line.empty()) {
    if (paragraph_.size() + 1 < ParagraphLimit && topicSize + paragraph_.size() + 1 < TopicLimit)
      paragraph_ += '\r';
    else if (!tooLarge) {
      Error("Topic too large.");
      tooLarge = true;
    }
    line = ReadLine();
  }
  if (EndsTopic(line)) {
    UnreadLine();
    return false;
  }
  bool wrapping = line[0] != ' ';
  for (;;) {
    size_t start = paragraph_.size();
    ScanCrossRefs(line, topicSize);
    size_t lineRefs = refs_.size() - lineRefs_;
    if (paragraph_.size() >= ParagraphLimit || topicSize + paragraph_.size() + 1 > TopicLimit ||
        refs_.size() > TopicLimit) {
      Error("Topic too large.");
      paragraph_.resize(start);
      refs_.resize(refs_.size() - lineRefs);
    } else {
      paragraph_ += wrapping ? ' ' : '\r';
    }
    line = ReadLine();
    if (EndsParagraph(line, wrapping)) {
      UnreadLine();
      break;
    }
  }
  topicSize += paragraph_.size();
  // The count is 16-bit: paragraphs beyond (only empty ones can come after
  // a full topic) are not stored.
  if (paragraphs_ < 0xFFFF) {
    PutWord(record_, static_cast<Word>(paragraph_.size()));
    record_ += static_cast<char>(wrapping ? 1 : 0);
    record_ += paragraph_;
    ++paragraphs_;
  }
  return true;
}

void THelpCompiler::Define(const Definition &def, THelpFile &helpFile, LongInt topicPos) {
  const auto &[name, number] = def;
  Symbol &sym = SymbolOf(name);
  sym.Seen = true;
  if (sym.Defined) {
    Error("Redefinition of " + std::string(name));
  } else {
    sym.Name.assign(name);
    sym.Defined = true;
    sym.Number = number;
  }
  if (!helpFile.RecordPositionInIndex(number, topicPos)) Error("Too many topics.");
}

bool THelpCompiler::ReadTopic(THelpFile &helpFile) {
  SkipEmptyLines();
  // Only the end of the source is left: no further topic.
  if (atEnd_) return false;
  std::vector<Definition> &defs = defs_;
  defs.clear();
  ReadHeader(defs);
  // The record: object type, paragraph count (filled in below), the
  // paragraphs, then the references.
  record_.clear();
  refs_.clear();
  paragraphs_ = 0;
  PutWord(record_, otHelpTopic);
  PutWord(record_, 0);
  size_t topicSize = 0;
  while (ReadParagraph(topicSize)) {
  }
  PatchWord(record_, 2, paragraphs_);
  LongInt topicPos = helpFile.Stream().GetPos();
  for (auto it = defs.rbegin(); it != defs.rend(); ++it)
    Define(*it, helpFile, topicPos);
  PutWord(record_, static_cast<Word>(refs_.size()));
  for (const Reference &ref : refs_) {
    Symbol &sym = SymbolOf(ref.Name);
    sym.Seen = true;
    if (sym.Name.empty()) sym.Name.assign(ref.Name);
    // Every definition is known from the first pass: a reference to a
    // topic further on gets its number now.
    PutWord(record_, sym.HasFinal ? sym.Final : Word(0xFFFF));
    PutWord(record_, ref.Offset);
    record_ += static_cast<char>(ref.Length);
  }
  helpFile.PutTopicRecord(record_);
  ++result_.Topics;
  SkipEmptyLines();
  return true;
}

void THelpCompiler::CompileTopics(std::string_view source, THelpFile &helpFile) {
  source_ = source;
  sourcePos_ = 0;
  atEnd_ = false;
  pushedBack_ = false;
  nextCR_ = nextLF_ = std::string_view::npos;
  NumberDefinitions();
  while (!atEnd_ && helpFile.Stream().Status == stOk)
    if (!ReadTopic(helpFile)) break;
  // Names live on in the symbols; the views into the source end here.
  source_ = std::string_view();
  line_ = std::string_view();
  refs_.clear();
}

std::string THelpCompiler::UnitText(const std::string &unitName) {
  // In the order of the upper-cased names (the keys). Each carries its
  // first eight bytes as a number in that order, which decides most
  // comparisons without reading the names.
  struct TSortEntry {
    uint64_t Prefix;
    const std::pair<const std::string, Symbol> *Entry;
  };
  std::vector<TSortEntry> sorted;
  sorted.reserve(symbols_.size());
  size_t length = 0;
  for (const auto &entry : symbols_)
    if (entry.second.Seen) {
      uint64_t prefix = 0;
      for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < entry.first.size() ? static_cast<unsigned char>(entry.first[i]) : 0);
      sorted.push_back({prefix, &entry});
      length += std::max<size_t>(entry.second.Name.size(), 20) + 16;
    }
  std::sort(sorted.begin(), sorted.end(), [](const TSortEntry &a, const TSortEntry &b) {
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
    return a.Entry->first < b.Entry->first;
  });
  std::string out;
  out.reserve(128 + unitName.size() + length);
  out += "unit " + unitName + ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n";
  for (const TSortEntry &entry : sorted) {
    const Symbol &sym = entry.Entry->second;
    if (!sym.Defined) {
      Warning("Unresolved forward reference \"" + sym.Name + "\"");
      continue;
    }
    Word dummy;
    if (FindStandardHelpName(sym.Name, dummy)) continue;
    out += "  hc";
    out += sym.Name;
    if (sym.Name.size() < 20) out.append(20 - sym.Name.size(), ' ');
    out += " = ";
    char digits[8];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, unsigned(sym.Number));
    out.append(digits, size_t(end - digits));
    out += ";\r\n";
  }
  out += "\r\nimplementation\r\n\r\nend.\r\n";
  return out;
}

THelpCompileResult CompileHelpFile(const std::string &sourceName) {
  THelpCompiler compiler("");
  auto report = [&compiler](const std::string &text) { compiler.Error(text); };

  std::string found = FindFileNoCase(sourceName);
  // The source is read whole into memory that is not cleared first.
  std::unique_ptr<char[]> text;
  size_t size = 0;
  {
    std::string name = found.empty() ? sourceName : found;
    TProtectedStream in(name, stOpenRead, IOBufferSize, report);
    // Without a source there is nothing to compile: every output stays as
    // it was (the unit beside it may be a user's design).
    if (in.Status != stOk) return compiler.Result();
    LongInt length = in.GetSize();
    if (length > 0) {
      text.reset(new char[size_t(length)]);
      in.Read(text.get(), length);
      size = size_t(length);
    }
    if (in.Status != stOk) {
      compiler.Error("Could not read " + name);
      return compiler.Result();
    }
  }
  std::string_view source(text.get(), size);
  std::string unitName = ForceExt(sourceName, ".PAS");
  std::string helpName = ForceExt(sourceName, ".HLP");
  // Outputs that exist under another letter case are the ones rewritten.
  if (std::string f = FindFileNoCase(unitName); !f.empty()) unitName = f;
  if (std::string f = FindFileNoCase(helpName); !f.empty()) helpName = f;
  if (!found.empty() && (SameFile(found, unitName) || SameFile(found, helpName))) {
    // Creating the output would destroy the source being read.
    compiler.Error("Could not create " + (SameFile(found, unitName) ? unitName : helpName));
    return compiler.Result();
  }

  if (IsDesignUnit(unitName)) {
    compiler.Error(unitName + " is a Vexlo design unit; the help constants are not written over it");
    return compiler.Result();
  }

  TProtectedStream unit(unitName, stCreate, IOBufferSize, report);
  TProtectedStream help(helpName, stCreate, IOBufferSize, report);
  compiler.SetHelpFileName(helpName);
  {
    THelpFile helpFile(help);
    if (!source.empty()) compiler.CompileTopics(source, helpFile);
    std::string dir, base, ext;
    SplitPath(unitName, dir, base, ext);
    unit.WriteBytes(compiler.UnitText(base));
    helpFile.Close();
  }
  help.Close();
  unit.Close();
  return compiler.Result();
}
