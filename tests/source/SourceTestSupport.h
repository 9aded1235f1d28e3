#pragma once
// Helpers shared by the source, menu and application tests: recording the
// report routines, scanning a text, golden files, and a rich design that
// uses every part the unit carries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "application/Design.h"
#include "application/DesignedApp.h"
#include "application/Project.h"
#include "commands/Commands.h"
#include "design/ObjCollection.h"
#include "help/HelpContexts.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "menus/StatusLine.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/SourceWriter.h"
#include "source/Stages.h"
#include "source/TextSource.h"
#include "support/Report.h"

// The test programs that read and write designs install the reader's hooks
// before the first test, as the programs do at start-up.
class DesignHooksEnvironment : public ::testing::Environment {
public:
  void SetUp() override { InstallDesignHooks(); }
};
inline ::testing::Environment *const InstalledDesignHooks =
    ::testing::AddGlobalTestEnvironment(new DesignHooksEnvironment);

// Every message of ShowError, ShowWarning and ShowMessage, in order.
inline std::vector<std::string> &RecordedReports() {
  static std::vector<std::string> reports;
  return reports;
}

class ReportRecorder {
public:
  ReportRecorder() {
    RecordedReports().clear();
    ShowError = Record;
    ShowWarning = Record;
    ShowMessage = Record;
    AskYesNo = [](const std::string &text, Word) -> Word {
      RecordedReports().push_back(text);
      return cmYesAnswer;
    };
  }
  ~ReportRecorder() { ResetReportRoutines(); }
  const std::vector<std::string> &Reports() const { return RecordedReports(); }

private:
  static void Record(const std::string &text, Word) { RecordedReports().push_back(text); }
};

// Lets the scanner read a text held in memory.
inline void ScanText(const std::string &text, LongInt lineNo = 0) {
  AssignScannerInput(std::make_unique<TStringTextSource>(text));
  ScanLineNo = lineNo;
}

inline std::string ReadWholeFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string &path, const std::string &data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
}

// Compares text with the golden file tests/golden/<name>; with the
// environment variable VEXLO_UPDATE_GOLDEN set, writes the file instead.
inline void ExpectGolden(const std::string &name, const std::string &text) {
  std::string path = std::string(VEXLO_GOLDEN_DIR) + "/" + name;
  if (std::getenv("VEXLO_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteWholeFile(path, text);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
  EXPECT_EQ(ReadWholeFile(path), text) << "differs from " << path;
}

// The unit of the current design, written with a fixed date.
inline std::string UnitText() {
  TCodeWriter w;
  WriteVexloCodeFile(w, "2026-01-01");
  return w.Text();
}

// A fresh directory under the build's test area, removed at the end.
class TempDir {
public:
  TempDir() {
    static int counter = 0;
    Path = std::filesystem::temp_directory_path() /
           ("vexlo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(Path, ec);
  }
  std::string File(const std::string &name) const { return (Path / name).string(); }
  std::filesystem::path Path;
};

// A new design named Demo with the settings of a new application.
inline void NewDemoDesign(const std::string &unit = "DEMO") {
  StartNewDesign();
  Project.AppName = "Demo";
  Project.UnitName = unit;
}

// A design with user commands of both classes, a second menu bar and a
// popup linked from menu items and status keys, and named and unnamed help
// contexts; returns nothing, the design is current.
inline void BuildRichDesign() {
  NewDemoDesign();
  Word cmBar = UserCommands.DefineCommand("cmShowBar");  // ordinary: 2001
  Word cmPop = UserCommands.DefineCommand("&cmShowPop"); // disableable: 130
  Word cmBack = UserCommands.DefineCommand("cmMainBar"); // 2002
  Word cmNote = UserCommands.DefineCommand("&cmNote");   // 131
  Word hcTopic = HelpCtxs->ReplaceHelpText(0, "hcTopic", "A named topic", "Line one\r\nLine two");
  Word hcPlain = HelpCtxs->ReplaceHelpText(0, "", "An unnamed one", "");

  Word barId = ObjCollection->Create(tvMenuBar);
  auto *bar = static_cast<TMenuBarObject *>(ObjCollection->FindObject(barId));
  bar->Name = "SecondBar";
  bar->SetMenu(NewMenu(NewSubMenu(
      "~F~ile", hcTopic,
      NewMenu(NewItem("~P~opup", "F4", 0x3E00, cmPop, hcPlain,
                      NewDesignSeparator(NewItem("~B~ack", "", 0, cmBack, 0,
                                                 NewItem("It's", "'x'", 0, cmNote, 0, NewEndMark()))))),
      NewItem("~Q~uit", "Alt+X", 0x2D00, 1, 0, NewEndMark()))));

  Word popId = ObjCollection->Create(tvPopup);
  auto *pop = static_cast<TPopupObject *>(ObjCollection->FindObject(popId));
  pop->Name = "MyPopup";
  pop->Bounds = {5, 3, 25, 9};
  pop->SetMenu(NewMenu(
      NewItem("~O~ne", "", 0, cmNote, hcTopic, NewItem("~M~ain bar", "", 0, cmBack, 0, NewEndMark()))));

  // The main menu gets a submenu of its own with items for both objects.
  TMenuBarObject *main = DesignedApp->MainMenuBar();
  TMenuItem *last = main->Menu->Items;
  while (!IsEndMark(last->Next))
    last = last->Next;
  last->Next =
      NewSubMenu("~O~bjects", 0,
                 NewMenu(NewItem("Second ~b~ar", "", 0, cmBar, hcTopic,
                                 NewItem("~P~opup", "Ctrl+F9", 0x6600, cmPop, hcPlain, NewEndMark()))),
                 last->Next);

  // A status key that opens the popup.
  TStatusDef *first = DesignDefs(DesignedApp->StatusDefs);
  TStatusItem *key = DesignKeys(first);
  while (key->Next)
    key = key->Next;
  key->Next = NewStatusKey("~F4~ Pop", 0x3E00, cmPop);
  first->Next = NewStatusDef(3000, 3100, AddDesignerKeys(nullptr), first->Next);

  ObjCollection->AddLink(ApplicationID, cmBar, barId);
  ObjCollection->AddLink(ApplicationID, cmPop, popId);
  ObjCollection->AddLink(barId, cmPop, popId);
  ObjCollection->AddLink(barId, cmBack, MainMenuBarID);
  ObjCollection->AddLink(popId, cmBack, MainMenuBarID);
}
