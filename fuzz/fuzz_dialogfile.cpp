// Reads any bytes as a single-dialog file, writes the dialog read and reads
// that again: no input may crash or hang, and the second write must give
// the bytes of the first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "application/Design.h"
#include "design/ObjCollection.h"
#include "dialogs/DialogObject.h"
#include "source/CodeWriter.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/Report.h"

static void Quiet(const std::string &, Word) {}

// Reads the file into a new design and writes the dialog again; "" when
// nothing was read.
static std::string ReadAndWrite(const std::string &file) {
  StartNewDesign();
  Word id = ReadSingleDialogFile(file);
  // Only dialogs: the frame also reads the marker of any other kind.
  auto *o = id ? dynamic_cast<TDialogObject *>(ObjCollection->FindObject(id)) : nullptr;
  if (!o) return "";
  TCodeWriter w;
  WriteSingleDialogFile(w, *o);
  return w.TakeText();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string file = "/tmp/vexlo-fuzz-dialogfile-" + std::to_string(::getpid()) + ".PAS";
  ShowError = ShowWarning = ShowMessage = Quiet;
  AskYesNo = [](const std::string &, Word) -> Word { return cmNoAnswer; };
  auto put = [](const std::string &name, const void *bytes, size_t n) {
    if (std::FILE *f = std::fopen(name.c_str(), "wb")) {
      if (n != 0) std::fwrite(bytes, 1, n, f);
      std::fclose(f);
    }
  };
  put(file, data, size);
  std::string first = ReadAndWrite(file);
  if (!first.empty()) {
    put(file, first.data(), first.size());
    std::string second = ReadAndWrite(file);
    if (second != first) {
      if (std::getenv("VEXLO_FUZZ_SHOW"))
        std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", first.c_str(), second.c_str());
      std::abort();
    }
  }
  std::remove(file.c_str());
  return 0;
}
