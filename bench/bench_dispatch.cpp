// Dispatching 10,000 key events: through an open menu (moving the
// highlight, each move redrawing the box) and through a modal dialog of
// every control (typing, moving the focus, toggling clusters, walking the
// list).
#include <benchmark/benchmark.h>

#include "BenchScene.h"

constexpr int kEvents = 10000;

static void BM_MenuKeys(benchmark::State &state) {
  TBenchScene scene(80, 25);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Driver.QueueKey(kbAltF); // opens the File box
    for (int i = 0; i < kEvents - 3; ++i)
      scene.Driver.QueueKey(i % 7 == 6 ? kbUp : kbDown);
    scene.Driver.QueueKey(kbEsc);
    scene.Driver.QueueKey(kbEsc);
    TEvent e;
    state.ResumeTiming();
    // The program's own dispatch: Alt+F reaches the menu bar, which runs
    // the menu until the two Esc keys.
    scene.App->GetEvent(e);
    scene.App->HandleEvent(e);
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_MenuKeys)->Unit(benchmark::kMillisecond);

static void BM_DialogKeys(benchmark::State &state) {
  TBenchScene scene(80, 25);
  Desktop->Delete(scene.Dialog);
  static const Word cycle[] = {'a',    'b',   'c',    kbLeft, kbBack, kbHome, kbTab, ' ',   kbDown, kbTab,
                               kbDown, kbTab, kbDown, kbDown, kbUp,   kbTab,  kbTab, kbTab, kbCtrlY};
  constexpr int n = sizeof cycle / sizeof cycle[0];
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kEvents - 1; ++i)
      scene.Driver.QueueKey(cycle[i % n]);
    scene.Driver.QueueKey(kbEsc);
    state.ResumeTiming();
    Desktop->ExecView(scene.Dialog);
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  delete scene.Dialog;
  scene.Dialog = nullptr;
}
BENCHMARK(BM_DialogKeys)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
