// vexlo-tool res: resource files holding a string list "Strings".
//   res dump [--keys] FILE   every text as "N<TAB>text" (UTF-8), or the keys
//   res make SOURCE OUT      builds OUT from such lines (UTF-8 in, code page
//                            437 stored); blank lines and lines starting
//                            with "#" are skipped
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "support/Report.h"
#include "support/StrRes.h"
#include "tool/ToolCommand.h"
#include "tv/Cp437.h"
#include "tv/FileStream.h"
#include "tv/ResourceFile.h"
#include "tv/StringList.h"

namespace {

// Has the report routine's shape, with the Word ignored, so runRes can install it as ShowError and
// ShowWarning.
void toolError(const std::string &text, Word) {
  std::fprintf(stderr, "vexlo-tool: %s\n", Cp437ToUtf8(text).c_str());
}

int fail(const std::string &text) {
  toolError(text, 0);
  return 1;
}

const char *statusName(Integer status) {
  switch (status) {
  case stError:
    return "access error";
  case stInitError:
    return "cannot initialize stream";
  case stReadError:
    return "read error";
  case stWriteError:
    return "write error";
  case stGetError:
    return "object type not registered";
  case stPutError:
    return "object type not registered for writing";
  default:
    return "error";
  }
}

// An init error carries an I/O error code in ErrorInfo and gets that code's text. Any other status
// is shown by number and name, e.g. stReadError gives "stream error N (read error) in FILE.".
std::string streamError(const TStream &S, const std::string &file) {
  if (S.Status == stInitError) return IOErrorText(Word(S.ErrorInfo), file);
  return "stream error " + std::to_string(S.Status) + " (" + statusName(S.Status) + ") in " + file + ".";
}

int dump(const std::string &file, bool keys) {
  TResourceFile rf(std::make_unique<TBufStream>(file, stOpenRead, 4096));
  TStream &S = *rf.Stream;
  // Checked before Found, so a file that cannot be opened reports the open failure rather than
  // "not a resource file".
  if (S.Status == stInitError) return fail(streamError(S, file));
  if (!rf.Found()) return fail(file + " is not a resource file.");
  if (S.Status != stOk) return fail(streamError(S, file));
  std::string out;
  if (keys) {
    for (Integer i = 0; i < rf.Count(); ++i)
      out += Cp437ToUtf8(rf.KeyAt(i)) + "\n";
  } else {
    // Registered before Get so the stream can build the string list object stored under "Strings".
    RegisterType(RStringList);
    std::unique_ptr<TObject> obj = rf.Get("Strings");
    if (S.Status != stOk) return fail(streamError(S, file));
    if (!obj) return fail(file + " has no resource \"Strings\".");
    auto *list = dynamic_cast<TStringList *>(obj.get());
    if (!list) return fail("the resource \"Strings\" in " + file + " is not a string list.");
    for (const auto &[key, text] : list->Entries())
      out += std::to_string(key) + "\t" + Cp437ToUtf8(text) + "\n";
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  // A failed write to standard output shows up at the flush and gives exit code 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// Reads "N<TAB>text" lines into entries; false after reporting the first
// bad line.
bool parseSource(const std::string &source, std::vector<std::pair<Word, std::string>> &entries) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    toolError("cannot read " + source + ".", 0);
    return false;
  }
  std::string line;
  for (long lineNo = 1; std::getline(in, line); ++lineNo) {
    // Dropping the CR makes files with CR LF line ends read like files with LF ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A UTF-8 byte order mark is removed, only from the first line. This happens before the blank
    // or "#" test, so a marked comment line is skipped too.
    if (lineNo == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    auto bad = [&](const std::string &why) {
      toolError(source + ":" + std::to_string(lineNo) + ": " + why, 0);
      return false;
    };
    size_t tab = line.find('\t');
    // The number must be 1 to 5 digits before the first tab. "70000" passes this test and is
    // refused at 375; "1a<TAB>x" and "<TAB>x" are refused here.
    if (tab == std::string::npos || tab == 0 || tab > 5 ||
        !std::all_of(line.begin(), line.begin() + long(tab), [](char c) { return c >= '0' && c <= '9'; }))
      return bad("expected a number 0 to 65535, a tab and the text.");
    long number = std::stol(line.substr(0, tab));
    if (number > 65535) return bad("expected a number 0 to 65535, a tab and the text.");
    size_t unmapped = 0;
    // unmapped counts the characters with no code page 437 form. Any such character rejects the
    // line.
    std::string text = Utf8ToCp437(line.substr(tab + 1), &unmapped);
    if (unmapped) return bad("the text has characters that code page 437 cannot hold.");
    // The 255 limit applies to the converted bytes, not to the UTF-8 input.
    if (text.size() > 255) return bad("the text is longer than 255 characters.");
    entries.emplace_back(Word(number), std::move(text));
  }
  if (in.bad()) {
    toolError("cannot read " + source + ".", 0);
    return false;
  }
  // The stable sort puts equal numbers next to each other, so one pass finds duplicates. For the
  // numbers 5, 3, 5 the sorted list is 3, 5, 5, and "number 5 appears twice" is reported.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].first == entries[i - 1].first) {
      toolError(source + ": number " + std::to_string(entries[i].first) + " appears twice.", 0);
      return false;
    }
  return true;
}

int make(const std::string &source, const std::string &out) {
  std::vector<std::pair<Word, std::string>> entries;
  if (!parseSource(source, entries)) return 1;
  // The maker is sized at 70 bytes per text, capped at 65535, with room for every entry. For
  // example, 10 entries give 700 bytes.
  TStrListMaker maker(Word(std::min<size_t>(entries.size() * 70, 65535)), Word(entries.size()));
  for (const auto &[key, text] : entries)
    if (!maker.Put(key, text)) return fail(source + ": the texts do not fit in one string list (64 KB).");
  return WriteStringResource(out, maker, 0) ? 0 : 1;
}

const char *const ResUsage = "usage: vexlo-tool res dump [--keys] FILE\n"
                             "       vexlo-tool res make SOURCE OUT\n";

int usage() {
  std::fputs(ResUsage, stderr);
  return 2;
}

// Reports are routed to standard error without beeping before any form is tried. "--keys" is
// recognised only between "dump" and the file, and every other shape prints the usage with exit
// code 2.
int runRes(const std::vector<std::string> &args) {
  ShowError = toolError;
  ShowWarning = toolError;
  BeepOnError = false;
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], false);
  if (args.size() == 3 && args[0] == "dump" && args[1] == "--keys") return dump(args[2], true);
  if (args.size() == 3 && args[0] == "make") return make(args[1], args[2]);
  return usage();
}

ToolCommandRegistrar reg({"res", "dump or make a resource file with numbered texts", runRes, ResUsage});

} // namespace
