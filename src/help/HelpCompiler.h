#pragma once
// The help compiler: turns a help source into a help file (".HLP") in the
// Turbo Vision 2.0 format and a Pascal unit of help-context constants
// (".PAS").
//
// Source language, in short:
//   .topic Name[=Number] {, Name[=Number]}   starts a topic
//   lines starting with a non-blank            wrapped paragraph text
//   lines starting with a blank                preformatted text
//   {Text} or {Text:Name}                      cross reference ("{{" = "{")
//   ; comment                                  counts as an empty line
//
// Messages go through the report routines: errors through ShowError,
// the unresolved-reference warning through ShowWarning, each as
//   Kind ": " HelpFile "(" Line "): " Message CR LF
// so a program that wants them elsewhere swaps those routines.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tv/Types.h"

class TStream;
class THelpFile;
class THelpTopic;

struct THelpCompileResult {
  int Errors = 0;
  int Warnings = 0;
  int Topics = 0;
};

// Compiles the help source in the file sourceName. The unit and the help
// file are written beside it with its base name and the extensions ".PAS"
// and ".HLP"; an output whose stream ended in error is deleted.
THelpCompileResult CompileHelpFile(const std::string &sourceName);

// The compiler proper, for one compilation. The source text is given
// whole; the help file is written to helpFile (whose stream the caller
// owns); the unit text comes back from UnitText. Exposed for the tests,
// the fuzz target and the benchmark.
class THelpCompiler {
public:
  // helpFileName is the name the messages carry (empty before it exists).
  explicit THelpCompiler(std::string helpFileName);
  ~THelpCompiler();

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

// The 22 standard names with fixed numbers (Close = 0xFF27, ...). Returns
// false when name (compared case-sensitively) is not one of them.
bool FindStandardHelpName(const std::string &name, Word &number);
