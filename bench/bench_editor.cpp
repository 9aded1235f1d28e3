// The editor on a 10 MB text: loading the file into an editor window, and
// one typed character in the middle of the text with the redraw it causes
// (into the screen buffer and out through the memory driver). Also a jump
// to the end of the text and a page down there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "tv/Desktop.h"
#include "tv/Editors.h"
#include "tv/Keys.h"
#include "tv/Program.h"
#include "tv/terminal/MemoryDriver.h"

namespace {

// About 10 MB of program-like lines of varied length, CR LF ended.
const std::string &TenMegabyteFile() {
  static std::string path;
  if (path.empty()) {
    char tmpl[] = "/tmp/vexlo-bench-XXXXXX";
    int fd = ::mkstemp(tmpl);
    if (fd >= 0) ::close(fd);
    path = tmpl;
    std::ofstream out(path, std::ios::binary);
    std::string text;
    text.reserve(10u << 20);
    for (long i = 0; text.size() < (10u << 20); ++i) {
      text += std::string(size_t(i % 7) * 2, ' ');
      text +=
          "Line " + std::to_string(i) + ": R.Assign(" + std::to_string(i % 80) + ", 2, 40, 3); { comment }";
      text += std::string(size_t(i % 23), '.');
      text += "\r\n";
    }
    out << text;
    std::atexit([] { std::remove(path.c_str()); });
  }
  return path;
}

struct TEditorScene {
  TMemoryDriver Driver{80, 25};
  std::unique_ptr<TApplication> App;
  TEditWindow *Window = nullptr;
  TEditorScene() {
    ActiveDriver = &Driver;
    App = std::make_unique<TApplication>();
    App->InitViews();
    Window = new TEditWindow(Desktop->GetExtent(), TenMegabyteFile(), 1);
    Desktop->Insert(Window);
    App->DrawView();
    App->FlushScreen();
  }
  ~TEditorScene() {
    App.reset();
    ActiveDriver = nullptr;
  }
};

void Key(TView *v, Word code) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyCode = code;
  v->HandleEvent(e);
}

} // namespace

static void BM_EditorLoad10MB(benchmark::State &state) {
  const std::string &file = TenMegabyteFile();
  TMemoryDriver driver(80, 25);
  ActiveDriver = &driver;
  auto app = std::make_unique<TApplication>();
  app->InitViews();
  for (auto _ : state) {
    auto *w = new TEditWindow(Desktop->GetExtent(), file, 1);
    Desktop->Insert(w);
    benchmark::DoNotOptimize(w->Editor->LineCount);
    state.PauseTiming();
    delete w;
    state.ResumeTiming();
  }
  app.reset();
  ActiveDriver = nullptr;
}
BENCHMARK(BM_EditorLoad10MB)->Unit(benchmark::kMillisecond);

static void BM_EditorKeystroke(benchmark::State &state) {
  TEditorScene scene;
  TEditor *e = scene.Window->Editor;
  e->SetCurPtr(e->BufLen() / 2, false);
  e->TrackCursor(true);
  scene.App->FlushScreen();
  for (auto _ : state) {
    Key(scene.Window, 'x');
    scene.App->FlushScreen();
  }
}
BENCHMARK(BM_EditorKeystroke)->Unit(benchmark::kMicrosecond);

static void BM_EditorEndAndPageUp(benchmark::State &state) {
  TEditorScene scene;
  for (auto _ : state) {
    Key(scene.Window, kbCtrlPgUp);
    Key(scene.Window, kbCtrlPgDn);
    Key(scene.Window, kbPgUp);
    scene.App->FlushScreen();
  }
}
BENCHMARK(BM_EditorEndAndPageUp)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
