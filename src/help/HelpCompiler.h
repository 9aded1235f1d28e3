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
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
//
// A first quick pass over the header lines gives every name the number its
// first definition gives it, so each topic is written once, straight
// through, with its references final. Lines are views into the source;
// each topic is built in one reused buffer and written as one block.
class THelpCompiler {
public:
  // helpFileName is the name the messages carry (empty before it exists).
  explicit THelpCompiler(std::string helpFileName);
  ~THelpCompiler();

  // Reads topics until the first read past the end of the source. The
  // source need not outlive the call.
  void CompileTopics(std::string_view source, THelpFile &helpFile);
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

  // Names compare without regard to the case of ASCII letters.
  struct NoCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
  };
  struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

private:
  struct Symbol {
    std::string Name; // the first definition's spelling, else the first reference's
    Word Number = 0;  // once defined
    Word Final = 0;   // what the first definition gives (first pass)
    bool Defined = false;
    bool HasFinal = false;
    bool Seen = false; // met by the compilation itself, not only the first pass
  };
  using Definition = std::pair<std::string_view, Word>;
  struct Reference {
    std::string_view Name;
    Word Offset;
    Byte Length;
  };

  std::string_view ReadLine();
  size_t NextLineEnd(size_t from);
  void UnreadLine();
  void SkipEmptyLines();
  void NumberDefinitions();
  bool ReadTopic(THelpFile &helpFile);
  bool ReadHeader(std::vector<Definition> &defs);
  bool ReadParagraph(size_t &topicSize);
  void ScanCrossRefs(std::string_view line, size_t topicSize);
  void Define(const Definition &def, THelpFile &helpFile, LongInt topicPos);
  Symbol &SymbolOf(std::string_view name);
  void Report(bool warning, const std::string &text);

  std::string helpFileName_;
  THelpCompileResult result_;

  // Source reading state.
  std::string_view source_;
  size_t sourcePos_ = 0;
  bool atEnd_ = false; // a read went past the end: every further read gives char 26
  std::string_view line_;
  bool pushedBack_ = false;
  size_t nextCR_ = std::string_view::npos, nextLF_ = std::string_view::npos;
  int lineCount_ = 0;

  Word topicCounter_ = 2;
  std::unordered_map<std::string, Symbol, NoCaseHash, NoCaseEqual> symbols_;

  // Reused for every topic: the topic's record as the help file stores it,
  // the paragraph being read, the references of the topic and of one line.
  std::string record_;
  std::string paragraph_;
  std::vector<Reference> refs_;
  std::vector<Definition> defs_;
  size_t lineRefs_ = 0;
  Word paragraphs_ = 0;
};

// The 22 standard names with fixed numbers (Close = 0xFF27, ...). Returns
// false when name (compared case-sensitively) is not one of them.
bool FindStandardHelpName(std::string_view name, Word &number);
