#include "help/HelpSource.h"

#include <fstream>
#include <iterator>

#include "help/HelpContexts.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"

std::string HelpTopicName(const std::string &hcConstant, Word helpCtx) {
  if (hcConstant.empty()) return "H" + UIntToStr(helpCtx);
  if (hcConstant.compare(0, 2, "hc") == 0) return hcConstant.substr(2);
  return hcConstant;
}

bool WriteHelpSource(const std::string &fileName, const ThcCollection &helpCtxs) {
  std::string out;
  for (const ThcItem &item : helpCtxs) {
    if (item.HelpWin.empty()) continue;
    out +=
        ".topic " + HelpTopicName(item.hcConstant, item.HelpCtx) + " = " + UIntToStr(item.HelpCtx) + "\r\n";
    out += item.HelpWin;
    out += "\r\n\r\n";
  }
  MakeBackup(fileName, 0);
  return WriteFileAtomically(fileName, out, 0);
}

namespace {

// A header line: its upper-cased text holds ".TOPIC " somewhere. Gives the
// topic name and, when the line has "=", the number after it (false when
// those digits do not make a 16-bit number).
bool ParseHeader(const std::string &line, std::string &name, bool &hasNumber, Word &number) {
  size_t at = UpStr(line).find(".TOPIC ");
  if (at == std::string::npos) return false;
  size_t i = at + 7;
  while (i < line.size() && line[i] == ' ')
    ++i;
  size_t start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '=')
    ++i;
  name = line.substr(start, i - start);
  size_t eq = line.find('=');
  hasNumber = eq != std::string::npos;
  if (!hasNumber) return true;
  i = eq + 1;
  while (i < line.size() && line[i] == ' ')
    ++i;
  unsigned value = 0;
  size_t digits = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 6; ++i, ++digits)
    value = value * 10 + unsigned(line[i] - '0');
  if (digits == 0 || value > 0xFFFF) return false;
  number = Word(value);
  return true;
}

} // namespace

bool ReadHelpSource(const std::string &fileName, ThcCollection &helpCtxs) {
  std::string path = FindFileNoCase(fileName);
  if (path.empty()) {
    ShowError("Helpfile " + fileName + " not found.", 0);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    ShowError("Error encountered in file " + path, 0);
    return false;
  }

  // Topic numbers without "=" follow the one before, from 3 on for the
  // first, as the help compiler numbers them.
  Word previous = 2;
  bool inTopic = false;
  Word current = 0;
  std::string currentName, body;
  auto finish = [&]() {
    if (!inTopic) return;
    // Each line was joined with CR LF; the writer ends a text with CR LF and
    // an empty line, which are dropped again. A hand-edited file without the
    // empty line keeps all of its text.
    for (int k = 0; k < 2; ++k)
      if (body.size() >= 2 && body.compare(body.size() - 2, 2, "\r\n") == 0) body.resize(body.size() - 2);
    if (body.size() > MaxHelpWin)
      ShowWarning(
          "Help text of topic " + currentName + " is cut to " + UIntToStr(MaxHelpWin) + " characters.", 0);
    helpCtxs.ReplaceHelpWin(current, body);
    inTopic = false;
  };

  size_t pos = 0;
  while (pos < data.size()) {
    size_t end = data.find('\n', pos);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();

    std::string name;
    bool hasNumber = false;
    Word number = 0;
    if (UpStr(line).find(".TOPIC ") != std::string::npos) {
      finish();
      if (!ParseHeader(line, name, hasNumber, number)) continue; // skipped: its lines are examined as headers
      if (!hasNumber) number = Word(previous + 1);
      previous = number;
      if (!helpCtxs.Find(number)) {
        ThcItem item;
        item.HelpCtx = number;
        item.hcConstant = "hc" + name;
        helpCtxs.Insert(item);
      }
      inTopic = true;
      current = number;
      currentName = name;
      body.clear();
      continue;
    }
    if (inTopic) {
      body += line;
      body += "\r\n";
    }
  }
  finish();
  return true;
}

THelpCompileResult CompileHelp(const std::string &sourceName, const ThcCollection &helpCtxs) {
  std::string dir, name, ext;
  SplitPath(sourceName, dir, name, ext);
  if (name.empty() && ext.empty()) {
    ShowError("No help file name is set for this application.", 0);
    THelpCompileResult r;
    r.Errors = 1;
    return r;
  }
  if (!WriteHelpSource(sourceName, helpCtxs)) {
    THelpCompileResult r;
    r.Errors = 1;
    return r;
  }
  return CompileHelpFile(sourceName);
}
