#pragma once
// The help compiler as it was before lines became views into the source,
// references were numbered by a first pass over the header lines and topics
// were written as one block: kept unchanged beside the benchmark so that
// one run measures both on the same machine and load. Not used by the
// product.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "help/HelpCompiler.h"
#include "help/ProtectedStream.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/HelpFile.h"

namespace oldhelpc {
class TOldHelpCompiler {
public:
  // helpFileName is the name the messages carry (empty before it exists).
  explicit TOldHelpCompiler(std::string helpFileName);
  ~TOldHelpCompiler();

  // Reads topics until the first read past the end of the source.
  void CompileTopics(const std::string &source, THelpFile &helpFile);
  // The constants unit; gives the warnings for unresolved references.
  std::string UnitText(const std::string &unitName);

  // Reports in the compiler's message form (used for stream errors too).
  void Error(const std::string &text);
  void Warning(const std::string &text);
  void SetHelpFileName(const std::string &name) { helpFileName_ = name; }

  const THelpCompileResult &Result() const { return result_; }
  int LineCount() const { return lineCount_; }

  // Longest source line kept; the rest of a longer line is skipped. A
  // paragraph holds at most ParagraphLimit characters, so such a line
  // could never be stored anyway.
  static constexpr size_t MaxLineLength = 65535;
  static constexpr size_t ParagraphLimit = 4096;
  // Cross-reference offsets are 16-bit signed in the help viewer, so a
  // topic's whole text stays below this size.
  static constexpr size_t TopicLimit = 32767;

private:
  struct Symbol {
    std::string Name;
    bool Resolved = false;
    Word Number = 0;
    std::vector<LongInt> Fixups; // help file positions holding -1 until resolved
  };
  struct Definition {
    std::string Name;
    Word Number;
  };

  std::string ReadLine();
  void UnreadLine();
  void SkipEmptyLines();
  bool ReadTopic(THelpFile &helpFile);
  bool ReadHeader(std::vector<Definition> &defs);
  bool ReadParagraph(THelpTopic &topic, size_t &topicSize, std::vector<std::string> &refNames);
  void ScanCrossRefs(std::string &line, size_t base, std::vector<std::string> &names,
                     std::vector<std::pair<Word, Byte>> &refs);
  void Define(const Definition &def, THelpFile &helpFile, LongInt topicPos);
  void Report(bool warning, const std::string &text);

  std::string helpFileName_;
  THelpCompileResult result_;

  // Source reading state.
  const std::string *source_ = nullptr;
  size_t sourcePos_ = 0;
  bool atEnd_ = false; // a read went past the end: every further read gives char 26
  std::string line_;
  bool pushedBack_ = false;
  int lineCount_ = 0;

  Word topicCounter_ = 2;
  // Keyed by the upper-cased name (names compare case-insensitively); put in
  // name order only once, for the unit.
  std::unordered_map<std::string, Symbol> symbols_;
  TStream *helpStream_ = nullptr;
};

namespace {

struct StandardName {
  const char *Name;
  Word Number;
};

// Sorted by name, compared case-sensitively (byte order).
const StandardName standardNames[] = {
    {"Cascade", 0xFF21},  {"ChangeDir", 0xFF06}, {"Clear", 0xFF14},  {"Close", 0xFF27},
    {"CloseAll", 0xFF22}, {"Copy", 0xFF12},      {"Cut", 0xFF11},    {"DosShell", 0xFF07},
    {"Dragging", 1},      {"Exit", 0xFF08},      {"New", 0xFF01},    {"Next", 0xFF25},
    {"Open", 0xFF02},     {"Paste", 0xFF13},     {"Prev", 0xFF26},   {"Resize", 0xFF23},
    {"Save", 0xFF03},     {"SaveAll", 0xFF05},   {"SaveAs", 0xFF04}, {"Tile", 0xFF20},
    {"Undo", 0xFF10},     {"Zoom", 0xFF24},
};

const char EndOfSource = 26;

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Blanks and backspaces are skipped; a word is a run of letters, digits
// and "_", or else one other character. Empty at the end of the line.
std::string GetWord(const std::string &line, size_t &pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == 8))
    ++pos;
  if (pos >= line.size()) return std::string();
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
bool ParseNumber(const std::string &word, Word &value) {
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

bool EndsParagraph(const std::string &line, bool wrapping) {
  if (line.empty() || line[0] == '.') return true;
  if (line.size() == 1 && line[0] == EndOfSource) return true;
  return wrapping ? line[0] == ' ' : line[0] != ' ';
}

} // namespace

static bool FindStandardHelpName(const std::string &name, Word &number) {
  auto it =
      std::lower_bound(std::begin(standardNames), std::end(standardNames), name,
                       [](const StandardName &s, const std::string &n) { return n.compare(s.Name) > 0; });
  if (it == std::end(standardNames) || name != it->Name) return false;
  number = it->Number;
  return true;
}

TOldHelpCompiler::TOldHelpCompiler(std::string helpFileName) : helpFileName_(std::move(helpFileName)) {}
TOldHelpCompiler::~TOldHelpCompiler() = default;

void TOldHelpCompiler::Report(bool warning, const std::string &text) {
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

void TOldHelpCompiler::Error(const std::string &text) { Report(false, text); }
void TOldHelpCompiler::Warning(const std::string &text) { Report(true, text); }

// One line of the source. Reading stops at CR (a following LF is skipped)
// or at a lone LF; a comment line counts as empty; past the end every read
// gives the single character 26.
std::string TOldHelpCompiler::ReadLine() {
  ++lineCount_;
  if (pushedBack_) {
    pushedBack_ = false;
    return line_;
  }
  const std::string &src = *source_;
  if (sourcePos_ >= src.size()) {
    atEnd_ = true;
    line_.assign(1, EndOfSource);
    return line_;
  }
  size_t start = sourcePos_;
  size_t end = size_t(
      std::find_if(src.begin() + long(start), src.end(), [](char c) { return c == '\r' || c == '\n'; }) -
      src.begin());
  sourcePos_ = end;
  if (sourcePos_ < src.size()) {
    if (src[sourcePos_] == '\r' && sourcePos_ + 1 < src.size() && src[sourcePos_ + 1] == '\n')
      sourcePos_ += 2;
    else
      sourcePos_ += 1;
  }
  line_.assign(src, start, std::min(end - start, MaxLineLength));
  if (!line_.empty() && line_[0] == ';') line_.clear();
  return line_;
}

void TOldHelpCompiler::UnreadLine() {
  pushedBack_ = true;
  --lineCount_;
}

void TOldHelpCompiler::SkipEmptyLines() {
  while (ReadLine().empty()) {
  }
  UnreadLine();
}

// Parses the header line into defs. Returns false when the line was not a
// header at all (it is pushed back and becomes the topic's first text).
bool TOldHelpCompiler::ReadHeader(std::vector<Definition> &defs) {
  std::string line = ReadLine();
  size_t pos = 0;
  if (GetWord(line, pos) != ".") {
    // A literal end-of-file character line is dropped, so reading goes on.
    if (!(line.size() == 1 && line[0] == EndOfSource)) UnreadLine();
    return false;
  }
  if (UpStr(GetWord(line, pos)) != "TOPIC") {
    Error("TOPIC expected");
    return true;
  }
  for (;;) {
    std::string name = GetWord(line, pos);
    // A name becomes a Pascal identifier ("hc" + name): a lone other
    // character is no name either.
    if (name.empty() || !IsWordChar(name[0])) {
      Error("Expected topic definition");
      defs.clear();
      return true;
    }
    std::string word = GetWord(line, pos);
    Word number = 0;
    bool numbered = false;
    if (word == "=") {
      if (ParseNumber(GetWord(line, pos), number))
        numbered = true;
      else
        Error("Expected numeric");
      word = GetWord(line, pos);
    }
    if (numbered)
      topicCounter_ = number;
    else if (!FindStandardHelpName(name, number))
      number = ++topicCounter_;
    defs.push_back({name, number});
    if (word != ",") break;
  }
  return true;
}

// Blanks inside shown text become character 255 so the viewer keeps the
// words together; base is the 1-based offset of the line's first character
// minus one.
void TOldHelpCompiler::ScanCrossRefs(std::string &line, size_t base, std::vector<std::string> &names,
                                     std::vector<std::pair<Word, Byte>> &refs) {
  if (line.find('{') == std::string::npos) return;
  // One pass building the new line, so a line full of braces costs no more
  // than its length; close caches the next "}" still ahead.
  std::string out;
  out.reserve(line.size());
  size_t close = 0;
  bool noClose = false;
  size_t i = 0, n = line.size();
  while (i < n) {
    char c = line[i];
    if (c != '{') {
      out += c;
      ++i;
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
      noClose = close == std::string::npos;
    }
    if (noClose) {
      Error("Unterminated topic reference.");
      out += c;
      ++i;
      continue;
    }
    size_t shownEnd =
        size_t(std::find(line.begin() + long(i) + 1, line.begin() + long(close), ':') - line.begin());
    std::string shown = line.substr(i + 1, shownEnd - i - 1);
    std::string name = shownEnd == close ? shown : line.substr(shownEnd + 1, close - shownEnd - 1);
    std::replace(shown.begin(), shown.end(), ' ', static_cast<char>(255));
    refs.emplace_back(static_cast<Word>(base + out.size() + 1),
                      static_cast<Byte>(std::min<size_t>(shown.size(), 255)));
    names.push_back(std::move(name));
    out += shown;
    i = close + 1;
  }
  line = std::move(out);
}

// Reads one paragraph into topic; false when it came back empty (the end
// of the topic).
bool TOldHelpCompiler::ReadParagraph(THelpTopic &topic, size_t &topicSize,
                                     std::vector<std::string> &refNames) {
  std::string buf;
  std::string line = ReadLine();
  bool tooLarge = false;
  while (line.empty()) {
    if (buf.size() + 1 < ParagraphLimit && topicSize + buf.size() + 1 < TopicLimit)
      buf += '\r';
    else if (!tooLarge) {
      Error("Topic too large.");
      tooLarge = true;
    }
    line = ReadLine();
  }
  if (line[0] == '.' || (line.size() == 1 && line[0] == EndOfSource)) {
    UnreadLine();
    return false;
  }
  bool wrapping = line[0] != ' ';
  std::vector<std::string> names;
  std::vector<std::pair<Word, Byte>> refs;
  for (;;) {
    names.clear();
    refs.clear();
    ScanCrossRefs(line, topicSize + buf.size(), names, refs);
    if (line.size() + buf.size() >= ParagraphLimit || topicSize + buf.size() + line.size() + 1 > TopicLimit ||
        refNames.size() + names.size() > TopicLimit) {
      Error("Topic too large.");
    } else {
      buf += line;
      buf += wrapping ? ' ' : '\r';
      for (size_t k = 0; k < names.size(); ++k) {
        refNames.push_back(std::move(names[k]));
        topic.AddCrossRef(
            {static_cast<Integer>(refNames.size()), static_cast<Integer>(refs[k].first), refs[k].second});
      }
    }
    line = ReadLine();
    if (EndsParagraph(line, wrapping)) {
      UnreadLine();
      break;
    }
  }
  topicSize += buf.size();
  topic.AddParagraph(wrapping, std::move(buf));
  return true;
}

void TOldHelpCompiler::Define(const Definition &def, THelpFile &helpFile, LongInt topicPos) {
  Symbol &sym = symbols_[UpStr(def.Name)];
  if (sym.Resolved) {
    Error("Redefinition of " + def.Name);
  } else {
    if (!sym.Fixups.empty()) {
      TStream &s = helpFile.Stream();
      LongInt here = s.GetPos();
      for (LongInt p : sym.Fixups) {
        s.Seek(p);
        s.WriteWord(def.Number);
      }
      s.Seek(here);
      sym.Fixups.clear();
      sym.Fixups.shrink_to_fit();
    }
    sym.Name = def.Name;
    sym.Resolved = true;
    sym.Number = def.Number;
  }
  if (!helpFile.RecordPositionInIndex(def.Number, topicPos)) Error("Too many topics.");
}

bool TOldHelpCompiler::ReadTopic(THelpFile &helpFile) {
  SkipEmptyLines();
  // Only the end of the source is left: no further topic.
  if (atEnd_) return false;
  std::vector<Definition> defs;
  ReadHeader(defs);
  THelpTopic topic;
  std::vector<std::string> refNames;
  size_t topicSize = 0;
  while (ReadParagraph(topic, topicSize, refNames)) {
  }
  LongInt topicPos = helpFile.Stream().GetPos();
  for (auto it = defs.rbegin(); it != defs.rend(); ++it)
    Define(*it, helpFile, topicPos);
  helpFile.PutTopic(topic, [this, &refNames](TStream &s, Integer ref) {
    Symbol &sym = symbols_[UpStr(refNames[static_cast<size_t>(ref) - 1])];
    if (sym.Name.empty()) sym.Name = refNames[static_cast<size_t>(ref) - 1];
    if (sym.Resolved) {
      s.WriteWord(sym.Number);
    } else {
      sym.Fixups.push_back(s.GetPos());
      s.WriteWord(0xFFFF);
    }
  });
  ++result_.Topics;
  SkipEmptyLines();
  return true;
}

void TOldHelpCompiler::CompileTopics(const std::string &source, THelpFile &helpFile) {
  source_ = &source;
  sourcePos_ = 0;
  atEnd_ = false;
  while (!atEnd_ && helpFile.Stream().Status == stOk)
    if (!ReadTopic(helpFile)) break;
  source_ = nullptr;
}

std::string TOldHelpCompiler::UnitText(const std::string &unitName) {
  std::string out;
  out.reserve(128 + symbols_.size() * 40);
  out += "unit " + unitName + ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n";
  std::vector<const std::pair<const std::string, Symbol> *> sorted;
  sorted.reserve(symbols_.size());
  for (const auto &entry : symbols_)
    sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](auto *a, auto *b) { return a->first < b->first; });
  for (const auto *entry : sorted) {
    const Symbol &sym = entry->second;
    if (!sym.Resolved) {
      Warning("Unresolved forward reference \"" + sym.Name + "\"");
      continue;
    }
    Word dummy;
    if (FindStandardHelpName(sym.Name, dummy)) continue;
    out += "  hc" + PadRight(sym.Name, 20) + " = " + UIntToStr(sym.Number) + ";\r\n";
  }
  out += "\r\nimplementation\r\n\r\nend.\r\n";
  return out;
}

// The whole command as it was: the source read through a 1024-byte buffer
// into a cleared string, the outputs written through 1024-byte buffers.
inline THelpCompileResult OldCompileHelpFile(const std::string &sourceName) {
  TOldHelpCompiler compiler("");
  auto report = [&compiler](const std::string &text) { compiler.Error(text); };
  std::string source;
  {
    TProtectedStream in(sourceName, stOpenRead, 1024, report);
    if (in.Status == stOk) source = in.ReadBytes(in.GetSize());
  }
  std::string unitName = ForceExt(sourceName, ".PAS");
  std::string helpName = ForceExt(sourceName, ".HLP");
  TProtectedStream unit(unitName, stCreate, 1024, report);
  TProtectedStream help(helpName, stCreate, 1024, report);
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

} // namespace oldhelpc
