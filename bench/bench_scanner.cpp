// Scanning speed over a generated source unit the size of a large design.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "source/Scanner.h"

namespace {

// Builds the unit text: a marker line, then one constructor block per object, then "end.". Each
// block contains a directive marker, a string with doubled quotes, a brace comment and a string
// joined with #13#10, so every pass meets each of these forms. Lines end in CR LF.
std::string makeUnit(int objects) {
  std::string text =
      "{@#Vexlo1.31a, Default#@}\r\nunit Big;\r\ninterface\r\n{@#Stage ImplementationCode#@}\r\n";
  for (int i = 0; i < objects; ++i) {
    // Numbers start at 1000, so each object's identifiers differ: object 0 gives TDialog1000 and
    // hcDialog1000.
    std::string id = std::to_string(1000 + i);
    text += "{@#tvDialog " + id + "#@}\r\n";
    text += "constructor TDialog" + id + ".Init;\r\n";
    text += "var\r\n  R : TRect;\r\n  P : PView;\r\nbegin\r\n";
    text += "  R.Assign(10, 5, 50, 15);\r\n";
    text += "  inherited Init(R, 'Dialog ''" + id + "''');\r\n";
    text += "  { a comment that the scanner skips }\r\n";
    text += "  P^.Options := P^.Options or (ofSelectable + ofFramed);\r\n";
    text += "  HelpCtx := hcDialog" + id + ";\r\n";
    text += "  Insert(New(PStaticText, Init(R, 'Text'#13#10'more')));\r\n";
    text += "end;\r\n\r\n";
  }
  return text + "end.\r\n";
}

void BM_ScanUnit(benchmark::State &state) {
  std::string text = makeUnit(static_cast<int>(state.range(0)));
  int64_t tokens = 0;
  for (auto _ : state) {
    // A fresh source restarts scanning each iteration. ScanLineNo is reset by hand so the "lines"
    // counter reports one pass, not the sum of all passes.
    AssignScannerInput(std::make_unique<TStringTextSource>(text));
    ScanLineNo = 0;
    // tokens adds up over all iterations; the kIsRate counter divides it by the elapsed time to
    // give tokens per second.
    while (NextToken() != tkEndOfInput)
      ++tokens;
  }
  // Text size times iterations gives the throughput in bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["lines"] = static_cast<double>(ScanLineNo);
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
// 700 and 7000 objects make units of about 10 000 and 100 000 lines.
BENCHMARK(BM_ScanUnit)->Arg(700)->Arg(7000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
