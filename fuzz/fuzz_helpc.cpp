// Fuzzes the help compiler with arbitrary help sources: every input must
// compile to a help file that our own reader reads back, without a crash,
// a hang or a large allocation.
#include <cstdint>
#include <string>

#include "help/HelpCompiler.h"
#include "support/Report.h"
#include "tv/HelpFile.h"

namespace {
void Quiet(const std::string &, Word) {}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string source(reinterpret_cast<const char *>(data), size);
  TMemoryStream stream;
  {
    THelpCompiler compiler("FUZZ.HLP");
    THelpFile file(stream);
    compiler.CompileTopics(source, file);
    compiler.UnitText("FUZZ");
    file.Close();
  }
  // What was written reads back: the frame, the index and every topic.
  TMemoryStream in(stream.Data());
  THelpFile file(in);
  if (!file.Valid()) __builtin_trap();
  for (Word i = 0; i < file.Index().Used; ++i)
    if (!file.GetTopic(file.Index().Contexts[i])) __builtin_trap();
  ResetReportRoutines();
  return 0;
}
