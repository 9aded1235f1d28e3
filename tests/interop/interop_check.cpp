// The Vexlo side of the Free Pascal interoperability tests; the Pascal side
// is tvrwrite.pas / tvrcheck.pas. Both make and expect the same numbered
// texts (texts.inc describes them).
//   interop_check write all|example FILE  a resource file with "Strings"
//   interop_check check FILE              reads every number 0..65535
//   interop_check source FILE             the texts as vexlo-tool res make input
#include <cstdio>
#include <memory>
#include <string>

#include "tv/Cp437.h"
#include "tv/FileStream.h"
#include "tv/ResourceFile.h"
#include "tv/StringList.h"

namespace {

// Numbers that carry a text in the test resource: 5..40, 100..355, 1000, 1001, the even numbers
// 2000..2200, 40000..40016 and 65535; every other number must read back as an empty string.
bool hasText(long n) {
  return (n >= 5 && n <= 40) || (n >= 100 && n <= 355) || n == 1000 || n == 1001 ||
         (n >= 2000 && n <= 2200 && n % 2 == 0) || (n >= 40000 && n <= 40016) || n == 65535;
}

// Produces the text expected for a number. For example, 355 gives k = 255 and the three bytes 255,
// 0, 219 (255·37 mod 256), and 100 gives two zero bytes, so embedded zeros are covered.
std::string textOf(long n) {
  std::string s = std::to_string(n);
  if (!hasText(n)) return "";
  if (n <= 40) return "T" + s;
  if (n <= 355) {
    long k = n - 100;
    return std::string{char(k), char(255 - k), char(k * 37 % 256)};
  }
  // 1000 has an entry whose text is empty, unlike numbers without an entry.
  if (n == 1000) return "";
  if (n == 1001) {
    std::string t;
    // 1001 gives 255 bytes, i·7+3 mod 256 for i from 1 to 255.
    for (long i = 1; i <= 255; ++i)
      t.push_back(char((i * 7 + 3) % 256));
    return t;
  }
  if (n <= 2200) return "E" + s;
  if (n <= 40015) return "F" + s;
  if (n == 40016) return "G";
  return "last";
}

int write(bool example, const std::string &file) {
  RegisterType(RStrListMaker);
  TStrListMaker maker(20000, 1000);
  if (example) {
    maker.Put(1, "One");
    maker.Put(2, "Two");
    maker.Put(1000, "Thousand");
  } else {
    // The counter is long so the loop can pass 65535 and stop; a Word counter would wrap to 0 and
    // never end.
    for (long n = 0; n <= 65535; ++n)
      if (hasText(n)) maker.Put(Word(n), textOf(n));
  }
  TResourceFile rf(std::make_unique<TBufStream>(file, stCreate, 4096));
  rf.Put(&maker, "Strings");
  rf.Flush();
  // The status is read after Flush, so write errors raised by the flush are caught too.
  if (rf.Stream->Status != stOk) {
    std::printf("stream error %d\n", rf.Stream->Status);
    return 1;
  }
  return 0;
}

int check(const std::string &file) {
  RegisterType(RStringList);
  TResourceFile rf(std::make_unique<TBufStream>(file, stOpenRead, 4096));
  if (rf.Stream->Status != stOk || !rf.Found()) {
    std::printf("cannot open %s: stream status %d\n", file.c_str(), rf.Stream->Status);
    return 1;
  }
  // The file must hold exactly one key, "Strings".
  if (rf.Count() != 1 || rf.KeyAt(0) != "Strings") {
    std::printf("expected exactly the key Strings, found %d keys\n", rf.Count());
    return 1;
  }
  std::unique_ptr<TObject> obj = rf.Get("Strings");
  auto *list = dynamic_cast<TStringList *>(obj.get());
  if (!list) {
    std::printf("cannot load Strings: stream status %d\n", rf.Stream->Status);
    return 1;
  }
  long errors = 0;
  for (long n = 0; n <= 65535; ++n) {
    std::string got = list->Get(Word(n)), want = textOf(n);
    // Every mismatch is counted, but only the first ten are printed.
    if (got != want && ++errors <= 10)
      std::printf("number %ld: got %zu bytes, expected %zu\n", n, got.size(), want.size());
  }
  if (errors) {
    std::printf("%ld numbers read wrong\n", errors);
    return 1;
  }
  std::printf("all 65536 numbers read as expected\n");
  return 0;
}

int source(const std::string &file) {
  std::FILE *f = std::fopen(file.c_str(), "wb");
  if (!f) return 1;
  for (long n = 0; n <= 65535; ++n)
    if (hasText(n)) std::fprintf(f, "%ld\t%s\r\n", n, Cp437ToUtf8(textOf(n)).c_str());
  return std::fclose(f) == 0 ? 0 : 1;
}

} // namespace

// Returns 0 on success, 1 on any failure and 2 when the arguments match no mode.
int main(int argc, char **argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 4) return write(std::string(argv[2]) == "example", argv[3]);
  if (mode == "check" && argc == 3) return check(argv[2]);
  if (mode == "source" && argc == 3) return source(argv[2]);
  std::fprintf(stderr, "usage: interop_check write all|example FILE | check FILE | source FILE\n");
  return 2;
}
