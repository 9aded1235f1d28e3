// Picture validation of a full 255-character input line: what one
// keystroke costs at the end of a long line.
#include <benchmark/benchmark.h>

#include <string>

#include "tv/PictureValidator.h"

namespace {

void BM_PictureDigits(benchmark::State &state) {
  TPXPictureValidator v("*#", false);
  std::string input(255, '7');
  for (auto _ : state) {
    std::string s = input;
    benchmark::DoNotOptimize(v.Picture(s, false));
  }
}
BENCHMARK(BM_PictureDigits);

// Nested repetitions and alternatives: the case a naive backtracking
// matcher takes exponential time on when the last character spoils it.
void BM_PictureNestedError(benchmark::State &state) {
  TPXPictureValidator v("*{*#,*?}", false);
  std::string input(254, '7');
  input += "!";
  for (auto _ : state) {
    std::string s = input;
    benchmark::DoNotOptimize(v.Picture(s, false));
  }
}
BENCHMARK(BM_PictureNestedError);

// A long fixed picture typed with digits only: auto-fill adds every
// literal (the result is 240 characters).
void BM_PictureAutoFill(benchmark::State &state) {
  std::string pic, input;
  for (int i = 0; i < 16; ++i) {
    pic += "(###) ###-####;,";
    input += "5551234567";
  }
  TPXPictureValidator v(pic, true);
  for (auto _ : state) {
    std::string s = input;
    benchmark::DoNotOptimize(v.Picture(s, true));
  }
}
BENCHMARK(BM_PictureAutoFill);

} // namespace

BENCHMARK_MAIN();
