#pragma once
// The designer's start-up options: the words of the environment variable
// VEXLO, then the command-line words, each handled the same way. Only the
// last occurrence of an option counts, so the command line overrides the
// environment.
#include <string>
#include <vector>

#include "tv/Types.h"

struct TStartOptions {
  bool blackWhite = false;   // /BW: black-and-white palette
  bool font8x8 = false;      // /50 on, /25 off: the 43/50-line font
  bool graphicMouse = false; // /GM on, /NGM off
  Word debugFlags = 0;       // /D<n>
  std::string startFile;     // the last word that is not an option, with ".PAS" by default
};

enum class TOptionOutcome {
  Continue, // the word was taken; go on
  Help,     // show the help screen, exit code 0
  Unknown,  // reject the word, exit code 1
};

// Handles one word. Options are recognised in any letter case and with "-"
// in place of "/"; a file name keeps its spelling.
TOptionOutcome ApplyOptionWord(const std::string &word, TStartOptions &options);

// The words of the VEXLO variable: trimmed and cut at blanks.
std::vector<std::string> EnvironmentWords(const std::string &value);

// Environment words first, then the command-line words, until a word asks
// for help or is rejected; `word` then holds that word as examined (upper
// case, "/" for "-").
TOptionOutcome ReadStartOptions(const std::string &environment, const std::vector<std::string> &arguments,
                                TStartOptions &options, std::string &word);

// The help screen, one line per item (without line ends).
const std::vector<std::string> &HelpScreenLines();
// "Your commandline option (" + word + ") was not recognized."
std::string RejectionLine(const std::string &word);

// The screen mode after the options: /BW gives the black-and-white mode,
// then the 8x8-font bit is set for /50 and cleared otherwise.
Word ApplyScreenOptions(Word screenMode, const TStartOptions &options);
