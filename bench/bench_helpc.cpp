// Compiling generated help sources: every topic refers forward to the next
// topic and back to the one before it. The pairs at the end measure the
// compiler against the one it replaced (bench/OldHelpCompiler.h).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "OldHelpCompiler.h"

#include "help/HelpCompiler.h"
#include "support/Report.h"
#include "tv/HelpFile.h"

namespace {

void Quiet(const std::string &, Word) {}

std::string GenerateSource(int topics) {
  std::string s;
  s.reserve(size_t(topics) * 260);
  for (int i = 0; i < topics; ++i) {
    std::string n = std::to_string(i);
    s += ".topic Topic" + n + (i % 10 == 0 ? " = " + std::to_string(2000 + i) : "") + ", Alias" + n + "\r\n";
    s += "This is topic " + n + ". It explains one thing of the design and leads to\r\n";
    s += "{the next topic:Topic" + std::to_string(i + 1) + "} and back to {Topic" +
         std::to_string(i ? i - 1 : 0) + "}.\r\n\r\n";
    s += "  A preformatted line with {a reference:Alias" + n + "}\r\n  and a second line.\r\n\r\n";
  }
  return s;
}

void BM_CompileHelp(benchmark::State &state) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string source = GenerateSource(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    TMemoryStream stream;
    THelpCompiler compiler("BENCH.HLP");
    {
      THelpFile file(stream);
      compiler.CompileTopics(source, file);
      benchmark::DoNotOptimize(compiler.UnitText("BENCH"));
      file.Close();
    }
    bytes = stream.Data().size();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
  state.counters["hlp_bytes"] = double(bytes);
  ResetReportRoutines();
}
BENCHMARK(BM_CompileHelp)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same source with LF line ends, as an editor on Linux saves it.
void BM_CompileHelpLF(benchmark::State &state) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string source;
  for (char c : GenerateSource(int(state.range(0))))
    if (c != '\r') source += c;
  for (auto _ : state) {
    TMemoryStream stream;
    THelpCompiler compiler("BENCH.HLP");
    THelpFile file(stream);
    compiler.CompileTopics(source, file);
    file.Close();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  ResetReportRoutines();
}
BENCHMARK(BM_CompileHelpLF)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The whole command, as vexlo-tool helpc runs it: source file in, unit and
// help file out through buffered file streams (fix-ups seek in the file).
void BM_CompileHelpFile(benchmark::State &state) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string dir =
      std::filesystem::temp_directory_path() / ("vexlo-bench-helpc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string src = dir + "/BENCH.TXT";
  std::ofstream(src, std::ios::binary) << GenerateSource(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(CompileHelpFile(src));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(dir);
  ResetReportRoutines();
}
BENCHMARK(BM_CompileHelpFile)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// CPU time of this thread, so that other work on the machine counts less.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The compiler against the one it replaced, in the same run on the same
// source: each iteration compiles once with each, and the counters give
// both times per compilation and their ratio (new / old).
void BM_CompileHelpAgainstOld(benchmark::State &state) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string source = GenerateSource(int(state.range(0)));
  double oldTime = 0, newTime = 0;
  for (auto _ : state) {
    double t0 = CpuSeconds();
    {
      TMemoryStream stream;
      oldhelpc::TOldHelpCompiler compiler("BENCH.HLP");
      THelpFile file(stream);
      compiler.CompileTopics(source, file);
      benchmark::DoNotOptimize(compiler.UnitText("BENCH"));
      file.Close();
    }
    double t1 = CpuSeconds();
    {
      TMemoryStream stream;
      THelpCompiler compiler("BENCH.HLP");
      THelpFile file(stream);
      compiler.CompileTopics(source, file);
      benchmark::DoNotOptimize(compiler.UnitText("BENCH"));
      file.Close();
    }
    double t2 = CpuSeconds();
    oldTime += t1 - t0;
    newTime += t2 - t1;
  }
  double n = double(state.iterations());
  state.counters["old_ms"] = oldTime / n * 1e3;
  state.counters["new_ms"] = newTime / n * 1e3;
  state.counters["ratio"] = newTime / oldTime;
  ResetReportRoutines();
}
BENCHMARK(BM_CompileHelpAgainstOld)->Arg(16000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same for the whole command, files in and out.
void BM_CompileHelpFileAgainstOld(benchmark::State &state) {
  ShowError = Quiet;
  ShowWarning = Quiet;
  std::string dir =
      std::filesystem::temp_directory_path() / ("vexlo-bench-helpc-pair-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string src = dir + "/BENCH.TXT";
  std::ofstream(src, std::ios::binary) << GenerateSource(int(state.range(0)));
  double oldTime = 0, newTime = 0;
  for (auto _ : state) {
    double t0 = CpuSeconds();
    benchmark::DoNotOptimize(oldhelpc::OldCompileHelpFile(src));
    double t1 = CpuSeconds();
    benchmark::DoNotOptimize(CompileHelpFile(src));
    double t2 = CpuSeconds();
    oldTime += t1 - t0;
    newTime += t2 - t1;
  }
  double n = double(state.iterations());
  state.counters["old_ms"] = oldTime / n * 1e3;
  state.counters["new_ms"] = newTime / n * 1e3;
  state.counters["ratio"] = newTime / oldTime;
  std::filesystem::remove_all(dir);
  ResetReportRoutines();
}
BENCHMARK(BM_CompileHelpFileAgainstOld)->Arg(16000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
