// Reads any bytes as a marked source unit, then writes the design read and
// reads that again: no input may crash, hang or make memory grow without
// bound, and the second write must give the bytes of the first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
  InstallDesignHooks();
  ShowError = ShowWarning = ShowMessage = Quiet;
  FatalMessage = Quiet; // the designed fatal ends (user code over 4K) are no crash
  AskYesNo = [](const std::string &, Word) -> Word { return cmNoAnswer; };
  if (std::FILE *f = std::fopen(file.c_str(), "wb")) {
    if (size != 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  // Whatever the reader accepts, written and read again, writes the same
  // unit once more.
  if (ReadVxlCodeFile(file)) {
    TCodeWriter first;
    WriteVexloCodeFile(first, "2026-01-01");
    if (std::FILE *f = std::fopen(file.c_str(), "wb")) {
      std::fwrite(first.Text().data(), 1, first.Text().size(), f);
      std::fclose(f);
    }
    if (ReadVxlCodeFile(file)) {
      TCodeWriter second;
      WriteVexloCodeFile(second, "2026-01-01");
      if (second.Text() != first.Text()) std::abort();
    }
  }
  std::remove(file.c_str());
  return 0;
}
