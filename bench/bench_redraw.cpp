// A full redraw of the screen: desktop, ten windows and a dialog of every
// control, into the screen buffer, and then also out through the (memory)
// driver.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

static void BM_FullRedraw(benchmark::State &state) {
  TBenchScene scene(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    scene.App->DrawView();
    benchmark::DoNotOptimize(ScreenBuffer.At(0, 0));
  }
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}
BENCHMARK(BM_FullRedraw)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMicrosecond);

static void BM_FullRedrawAndFlush(benchmark::State &state) {
  TBenchScene scene(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    ScreenBuffer.MarkAllDirty();
    scene.App->DrawView();
    scene.App->FlushScreen();
  }
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}
BENCHMARK(BM_FullRedrawAndFlush)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
