// Reading and writing a large marked source unit: n x (5,000 user commands,
// 5,000 help contexts, 2,000 constants, 500 popups of 20 items each opened
// from the main menu). The time should grow linearly with n.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "application/Design.h"
#include "application/DesignedApp.h"
#include "application/Project.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "source/CodeWriter.h"
#include "source/SourceReader.h"
#include "source/SourceWriter.h"
#include "support/Report.h"

namespace {
// Errors, warnings and messages from building and writing go nowhere, so they neither print nor
// slow the timing.
void Quiet(const std::string &, Word) {}

// Everything scales with n: 5000n commands, 5000n help contexts numbered from 3001, 2000n history
// constants numbered from 2000, and 500n popups of 20 items.
void BuildLargeDesign(int n) {
  StartNewDesign();
  Project.AppName = "Big";
  Project.UnitName = "BIG";
  std::vector<Word> commands;
  for (int i = 0; i < 5000 * n; ++i)
    commands.push_back(UserCommands.DefineCommand("cmUser" + std::to_string(i)));
  std::vector<Word> helps;
  for (int i = 0; i < 5000 * n; ++i) {
    Word number = Word(3001 + i);
    // Odd-numbered contexts get a name such as "hcUser1" and even ones stay unnamed, so both forms
    // are written and read.
    HelpCtxs->Insert(ThcItem{number, i % 2 ? "hcUser" + std::to_string(i) : "", "", ""});
    helps.push_back(number);
  }
  for (int i = 0; i < 2000 * n; ++i)
    HistoryIDs.AddConstant(Word(2000 + i), "hsUser" + std::to_string(i));

  TMenuItem *openers = NewEndMark();
  // Popups run from the highest number down and every item is prepended, so the openers list ends
  // up ascending from "Open 0". Likewise each popup's items run from 0 to 19.
  for (int p = 500 * n - 1; p >= 0; --p) {
    Word id = ObjCollection->Create(tvPopup);
    auto *popup = static_cast<TPopupObject *>(ObjCollection->FindObject(id));
    popup->Name = "Popup" + std::to_string(p);
    TMenuItem *items = NewEndMark();
    for (int k = 19; k >= 0; --k) {
      // Item k of popup p takes command (p*20+k) mod the command count, along with the help
      // context at the same index. With n=1, p=300 and k=5 this gives 6005 mod 5000 = 1005.
      size_t c = size_t(p * 20 + k) % commands.size();
      items = NewItem("Item ~" + std::to_string(k) + "~", "", 0, commands[c], helps[c], items);
    }
    popup->SetMenu(NewMenu(items));
    Word opener = commands[size_t(p) % commands.size()];
    // An opener item is added only when AddLink reports success, so the menu names only commands
    // that open a popup.
    if (ObjCollection->AddLink(ApplicationID, opener, id))
      openers = NewItem("Open " + std::to_string(p), "", 0, opener, 0, openers);
  }
  TMenuBarObject *main = DesignedApp->MainMenuBar();
  // The "Popups" submenu is inserted after the main menu's first item.
  main->Menu->Items->Next = NewSubMenu("~P~opups", 0, NewMenu(openers), main->Menu->Items->Next);
}

std::string LargeUnitFile(int n) {
  // One file per n, generated once and reused by every later benchmark in the process. The array
  // has room for n from 0 to 8, and the largest argument used is 8.
  static std::string files[9];
  if (files[n].empty()) {
    ShowError = ShowWarning = ShowMessage = Quiet;
    BuildLargeDesign(n);
    TCodeWriter w;
    WriteVexloCodeFile(w, "2026-01-01");
    // The process id in the name keeps simultaneous runs from writing the same file.
    files[n] = "/tmp/vexlo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".PAS";
    if (std::FILE *f = std::fopen(files[n].c_str(), "wb")) {
      std::fwrite(w.Text().data(), 1, w.Text().size(), f);
      std::fclose(f);
    }
  }
  return files[n];
}

void BM_ReadUnit(benchmark::State &state) {
  std::string file = LargeUnitFile(int(state.range(0)));
  // Each iteration reads the whole unit file again.
  for (auto _ : state)
    ReadVxlCodeFile(file);
  state.counters["objects"] = double(ObjCollection->Count());
}

void BM_WriteUnit(benchmark::State &state) {
  std::string file = LargeUnitFile(int(state.range(0)));
  // Read once before timing, so the writer works on the design as read from the file rather than
  // on the one built in memory.
  ReadVxlCodeFile(file);
  size_t bytes = 0;
  for (auto _ : state) {
    TCodeWriter w;
    WriteVexloCodeFile(w, "2026-01-01");
    bytes = w.Text().size();
  }
  state.counters["bytes"] = double(bytes);
}

// The round trip the designer's Open and Save make: the unit read into a new
// design and written back into memory.
void BM_ReadAndWriteUnit(benchmark::State &state) {
  std::string file = LargeUnitFile(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    ReadVxlCodeFile(file);
    TCodeWriter w;
    WriteVexloCodeFile(w, "2026-01-01");
    bytes = w.Text().size();
  }
  state.counters["MB"] = double(bytes) / 1e6;
}
} // namespace

BENCHMARK(BM_ReadUnit)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUnit)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWriteUnit)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
