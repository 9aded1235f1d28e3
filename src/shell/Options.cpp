/*
 * Reads start-up options from an environment value and the command-line arguments and turns them
 * into screen settings. The environment's words come first and the arguments after them, each
 * applied in turn to one TStartOptions, so a later word overrides an earlier one. The first word
 * that asks for help or is not recognised stops the reading, and that word is handed back for the
 * help screen or the rejection line.
 */
#include "shell/Options.h"

#include "support/FileUtil.h"
#include "support/StrUtil.h"

namespace {
// The platform's screen-mode values (black-and-white 80 columns, and the
// bit that asks for the 8x8 font with 43/50 lines).
constexpr Word modeBW80 = 0x0002;
constexpr Word modeFont8x8 = 0x0100;

// An absolute path such as /home/ann/DESIGN.PAS also begins with "/"; a
// further "/" tells it from an option, which never has one.
bool isAbsolutePath(const std::string &word) {
  return word.size() > 1 && word[0] == '/' && word.find('/', 1) != std::string::npos;
}
} // namespace

TOptionOutcome ApplyOptionWord(const std::string &original, TStartOptions &options) {
  if (original.empty()) return TOptionOutcome::Continue;
  std::string word = UpStr(original);
  // Options may start with '-' or '/' and are compared in upper case, so "-bw" and "/BW" are the
  // same; the original spelling is kept for a file name.
  if (word[0] == '-') word[0] = '/';
  // The help test is a substring test, so "/" and "?" alone ask for help too.
  if (std::string("/?/H/h").find(word) != std::string::npos) return TOptionOutcome::Help;
  if (word[0] == '/' && !isAbsolutePath(original)) {
    if (word == "/25")
      options.font8x8 = false;
    else if (word == "/50")
      options.font8x8 = true;
    else if (word == "/BW")
      options.blackWhite = true;
    else if (word == "/GM")
      options.graphicMouse = true;
    else if (word == "/NGM")
      options.graphicMouse = false;
    else if (word.size() > 2 && word[1] == 'D') {
      // /D followed by a number sets the debug flags, e.g. "/D12" gives 12. "/D" alone, a bad
      // number or a value above 0xFFFF is rejected.
      uint32_t n = StrToUInt(word.substr(2));
      if (NumErrorPos != 0 || n > 0xFFFF) return TOptionOutcome::Unknown;
      options.debugFlags = static_cast<Word>(n);
    } else
      return TOptionOutcome::Unknown;
    return TOptionOutcome::Continue;
  }
  // Any other word is the design file to open, with .PAS as its default extension; a later file
  // word replaces an earlier one.
  options.startFile = DefaultExt(original, ".PAS");
  return TOptionOutcome::Continue;
}

std::vector<std::string> EnvironmentWords(const std::string &value) {
  std::vector<std::string> words;
  std::string text = Trim(value);
  size_t pos = 0;
  // Splits on single spaces after trimming and skips empty pieces, so " /50  /BW " gives "/50" and
  // "/BW".
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    if (end > pos) words.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return words;
}

TOptionOutcome ReadStartOptions(const std::string &environment, const std::vector<std::string> &arguments,
                                TStartOptions &options, std::string &word) {
  std::vector<std::string> words = EnvironmentWords(environment);
  words.insert(words.end(), arguments.begin(), arguments.end());
  for (const std::string &w : words) {
    TOptionOutcome outcome = ApplyOptionWord(w, options);
    if (outcome != TOptionOutcome::Continue) {
      // The offending word is returned in upper case with a leading '-' turned into '/', the same
      // form ApplyOptionWord compared.
      word = UpStr(w);
      if (!word.empty() && word[0] == '-') word[0] = '/';
      return outcome;
    }
  }
  return TOptionOutcome::Continue;
}

const std::vector<std::string> &HelpScreenLines() {
  // Built once, on the first call.
  static const std::vector<std::string> lines = {
      "",
      "Welcome to Vexlo. Vexlo is a prototype generator for Turbo Pascal 7.0",
      "and Turbo Vision 2.0. Vexlo contains an online tutorial to show you how",
      "to operate Vexlo. Choose Introduction from the Tutorial menubar to start",
      "with the tutorial.",
      "",
      "Valid commandline options are:",
      "",
      "* filename  - a Vexlo generated pascal file (default extension .PAS)",
      "* /25       - 25 lines (default)",
      "* /50       - VGA 50 or EGA 43 lines",
      "* /BW       - black and white palette for monochrome monitors",
      "* /h        - this help screen",
      "* /GM       - Display a graphical mouse cursor",
      "* /NGM      - No graphical mouse cursor (default)",
      "",
      "Note: the environment variable VEXLO is checked for command line options too.",
      "",
  };
  return lines;
}

std::string RejectionLine(const std::string &word) {
  return "Your commandline option (" + word + ") was not recognized.";
}

Word ApplyScreenOptions(Word screenMode, const TStartOptions &options) {
  // Black-and-white replaces the whole mode, and the font bit is then set or cleared. For example,
  // 0x0103 with /25 and without /BW gives 0x0003, and any mode with /BW and /50 gives 0x0102.
  if (options.blackWhite) screenMode = modeBW80;
  return options.font8x8 ? (screenMode | modeFont8x8) : (screenMode & ~modeFont8x8);
}
