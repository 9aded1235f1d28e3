#pragma once
// Compiles a help source in memory and keeps everything a test looks at:
// the messages (without their CR LF), the unit text and the help file,
// read back topic by topic.
#include <memory>
#include <string>
#include <vector>

#include "help/HelpCompiler.h"
#include "support/Report.h"
#include "tv/HelpFile.h"

struct CompiledHelp {
  std::vector<std::string> Messages;
  std::string Unit;
  std::string HelpBytes;
  THelpCompileResult Result;

  // The topic of a context, read back from the written file.
  std::unique_ptr<THelpTopic> Topic(Word context) const {
    TMemoryStream s(HelpBytes);
    THelpFile file(s);
    return file.GetTopic(context);
  }
  LongInt Position(Word context) const {
    TMemoryStream s(HelpBytes);
    THelpFile file(s);
    return file.Index().Position(context);
  }
};

inline std::vector<std::string> &CapturedHelpMessages() {
  static std::vector<std::string> list;
  return list;
}

inline void CaptureHelpMessage(const std::string &text, Word) {
  std::string t = text;
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
  CapturedHelpMessages().push_back(t);
}

inline CompiledHelp CompileInMemory(const std::string &source, const std::string &helpName = "T.HLP",
                                    const std::string &unitName = "T") {
  CompiledHelp out;
  CapturedHelpMessages().clear();
  TReportProc savedError = ShowError, savedWarning = ShowWarning;
  ShowError = CaptureHelpMessage;
  ShowWarning = CaptureHelpMessage;
  {
    TMemoryStream stream;
    THelpCompiler compiler(helpName);
    {
      THelpFile file(stream);
      compiler.CompileTopics(source, file);
      out.Unit = compiler.UnitText(unitName);
      file.Close();
    }
    out.HelpBytes = stream.Data();
    out.Result = compiler.Result();
  }
  ShowError = savedError;
  ShowWarning = savedWarning;
  out.Messages = CapturedHelpMessages();
  return out;
}

// The whole text of a topic, its paragraphs joined.
inline std::string TopicText(const THelpTopic &t) {
  std::string s;
  for (const TParagraph &p : t.Paragraphs)
    s += p.Text;
  return s;
}
