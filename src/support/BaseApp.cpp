/*
 * Base of the application. Construction stops the program when the resource strings are not
 * loaded. InitOtherViews adds a clock and an available-memory view, which Idle refreshes, and a
 * hidden editor window that serves as the clipboard. GetEvent answers cmHelp by finding the help
 * file and showing it in a modal window; InHelp keeps that from happening twice at once. Both
 * small views redraw only when their text changes.
 */
#include "support/BaseApp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>

#include "support/EditorDialogs.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "tv/FileStream.h"
#include "tv/HelpViewer.h"
#include "tv/StatusLine.h"

namespace {
const TPalette cpClockView = "\x02";

// Available memory in kilobytes, as the kernel estimates it.
long AvailableKilobytes() {
  // Each line is read as key, number and unit; the result is 0 when no MemAvailable line is found.
  std::ifstream in("/proc/meminfo");
  std::string key;
  long value = 0;
  std::string unit;
  while (in >> key >> value >> unit)
    if (key == "MemAvailable:") return value;
  return 0;
}

std::string RightAligned(const std::string &s, int width) {
  // A text too long keeps its rightmost characters: "123456K" in width 5 gives "3456K".
  if (int(s.size()) >= width) return s.substr(s.size() - size_t(width));
  return std::string(size_t(width) - s.size(), ' ') + s;
}
} // namespace

TClockView::TClockView(const TRect &bounds) : TView(bounds) { GrowMode = gfGrowLoX | gfGrowHiX; }

const TPalette *TClockView::GetPalette() const { return &cpClockView; }

void TClockView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(GetColor(1)), Size.X);
  b.MoveStr(0, RightAligned(Shown, Size.X), Byte(GetColor(1)));
  WriteLine(0, 0, Size.X, 1, b);
}

void TClockView::Update() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  // Update runs at every idle pass, so the clock redraws only when the text changes.
  if (Shown != buf) {
    Shown = buf;
    DrawView();
  }
}

THeapView::THeapView(const TRect &bounds) : TView(bounds) { GrowMode = gfGrowAll; }

const TPalette *THeapView::GetPalette() const { return &cpClockView; }

void THeapView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', Byte(GetColor(1)), Size.X);
  b.MoveStr(0, RightAligned(Shown, Size.X), Byte(GetColor(1)));
  WriteLine(0, 0, Size.X, 1, b);
}

void THeapView::Update() {
  std::string s = std::to_string(AvailableKilobytes()) + "K";
  if (Shown != s) {
    Shown = s;
    DrawView();
  }
}

TBaseApp::TBaseApp() {
  // The strings must be loaded before construction; without them the program exits with status 1.
  if (!Strings) {
    std::fputs("You should load the resource strings first using KXStrRes.LoadStrings. Program halts.\n",
               stdout);
    std::fflush(stdout);
    std::exit(1);
  }
  // The editing commands start disabled.
  DisableCommands(TCommandSet{cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace,
                              cmSearchAgain});
  EditorDialog = AppEditorDialog;
}

TBaseApp::~TBaseApp() {
  // Clears Clipboard when it refers to the editor of the clip window.
  if (ClipWindow && Clipboard == ClipWindow->Editor) Clipboard = nullptr;
}

// The clock, the memory view and the clipboard need the desktop and must
// lie in front of the menu bar and the status line.
void TBaseApp::InitOtherViews() {
  TRect r = GetExtent();
  // The clock takes the last 9 columns of the top row. The memory view takes 9 columns of the
  // bottom row, one column in from the right.
  Clock = new TClockView(TRect(r.B.X - 9, 0, r.B.X, 1));
  Insert(Clock);
  Heap = new THeapView(TRect(r.B.X - 10, r.B.Y - 1, r.B.X - 1, r.B.Y));
  Insert(Heap);
  // The memory view lies over the status line's right end: the hint stops
  // before it instead of showing a stray letter beyond it.
  if (StatusLine) StatusLine->HintMargin = Integer(r.B.X - Heap->Origin.X);
  // Both show their text at once instead of waiting for the first idle pass.
  Clock->Update();
  Heap->Update();
  // The clipboard is an unnamed, hidden editor window with undo turned off.
  ClipWindow = OpenEditor(std::string(), false);
  if (ClipWindow) {
    Clipboard = ClipWindow->Editor;
    Clipboard->CanUndo = false;
  }
}

void TBaseApp::Idle() {
  TApplication::Idle();
  if (Clock) Clock->Update();
  if (Heap) Heap->Update();
}

std::string TBaseApp::FindHelpFile() const {
  if (HelpFileName.empty()) return std::string();
  std::string found = FindFileNoCase(HelpFileName);
  // A name that contains '/' is a path and is looked up only as given.
  if (!found.empty() || HelpFileName.find('/') != std::string::npos) return found;
  std::string dir = ExecutableDir();
  if (!dir.empty()) {
    found = FindFileNoCase(dir + HelpFileName);
    if (!found.empty()) return found;
  }
  const char *path = std::getenv("PATH");
  if (!path) return std::string();
  // Falls back to the directories in PATH, separated by ':'.
  std::string where = FSearch(HelpFileName, path, ':');
  return where;
}

void TBaseApp::GetEvent(TEvent &event) {
  TApplication::GetEvent(event);
  // InHelp keeps a cmHelp that arrives while help is open from opening a second help window.
  if (event.What != evCommand || event.Command != cmHelp || InHelp) return;
  InHelp = true;
  std::string path = FindHelpFile();
  if (!path.empty()) {
    ShowHelp(path, GetHelpCtx());
  } else {
    TFormatArgs args{HelpFileName};
    ShowError(FormatStr(GetStr(3019), args), 0);
  }
  ClearEvent(event);
  InHelp = false;
}

TEditWindow *OpenEditor(const std::string &fileName, bool visible) {
  if (!Desktop || !Application) return nullptr;
  auto *w = new TEditWindow(Desktop->GetExtent(), fileName, wnNoNumber);
  w->HelpCtx = 2700;
  if (!visible) w->Hide();
  return static_cast<TEditWindow *>(Application->InsertWindow(w));
}

void ShowHelp(const std::string &fileName, Word context) {
  // The stream is read with a 1024-byte buffer.
  auto stream = std::make_unique<TBufStream>(fileName, stOpenRead, 1024);
  auto file = std::make_unique<THelpFile>(*stream);
  if (stream->Status != stOk) {
    // The stream's status number selects the error message from the strings.
    Word number = Word(stream->Status);
    file.reset();
    TFormatArgs args{fileName};
    ShowError(FormatStr(GetStr(number), args), 0);
    return;
  }
  if (!Application) return;
  // The window takes ownership of both the help file and its stream.
  auto *w = new THelpWindow(std::move(file), context, std::move(stream));
  if (!Application->ValidView(w)) return;
  Application->ExecView(w);
  // The window is run modally and deleted here afterwards.
  delete w;
}
