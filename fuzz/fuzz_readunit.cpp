// Reads any bytes as a marked source unit, then writes the design read and
// reads that again: no input may crash, hang or make memory grow without
// bound.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "application/Design.h"
#include "source/CodeWriter.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/Report.h"

static void Quiet(const std::string &, Word) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string file = "/tmp/vexlo-fuzz-readunit-" + std::to_string(::getpid()) + ".PAS";
  ShowError = ShowWarning = ShowMessage = Quiet;
  AskYesNo = [](const std::string &, Word) -> Word { return cmNoAnswer; };
  if (std::FILE *f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  if (ReadVxlCodeFile(file)) {
    TCodeWriter w;
    WriteVexloCodeFile(w, "2026-01-01");
    if (std::FILE *f = std::fopen(file.c_str(), "wb")) {
      std::fwrite(w.Text().data(), 1, w.Text().size(), f);
      std::fclose(f);
    }
    ReadVxlCodeFile(file);
  }
  std::remove(file.c_str());
  return 0;
}
