/*
 * Builds the change-directory dialog and the tree list inside it. NewDirectory reads the
 * subdirectories through ReadDirectory and only then rebuilds List: a root line, one line per part
 * of the path with a growing indent, then the subdirectories one step deeper, with the focus on
 * the shown directory's own line. Focusing a line broadcasts cmFileFocused carrying FocusRec,
 * which the dialog copies into the name line unless that line is current. Choosing a line or
 * pressing Chdir sends cmDirChange, which becomes ShowDirectory. Valid for cmOK resolves the name
 * line against the shown directory and calls chdir.
 */
#include "tv/ChDirDialog.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tv/Button.h"
#include "tv/History.h"
#include "tv/Label.h"
#include "tv/MsgBox.h"
#include "tv/ScrollBar.h"

namespace {
// Code page 437 tree lines.
constexpr char chCorner = '\xC0', chHoriz = '\xC4', chTee = '\xC2', chSide = '\xC3';
} // namespace

TDirListBox::TDirListBox(const TRect &bounds, TScrollBar *vScrollBar)
    : TListViewer(bounds, 1, nullptr, vScrollBar) {}

std::string TDirListBox::GetText(Integer item, Integer maxLen) {
  // An out-of-range item gives an empty text, and a negative maxLen cuts the text to nothing.
  if (item < 0 || size_t(item) >= List.size()) return std::string();
  std::string s = List[size_t(item)].DisplayText;
  if (int(s.size()) > maxLen) s.resize(size_t(std::max<int>(maxLen, 0)));
  return s;
}

const TDirEntry *TDirListBox::FocusedEntry() const {
  if (Focused < 0 || size_t(Focused) >= List.size()) return nullptr;
  return &List[size_t(Focused)];
}

void TDirListBox::FocusItem(Integer item) {
  TListViewer::FocusItem(item);
  if (const TDirEntry *e = FocusedEntry()) {
    // The record is reset on each focus so no field of an earlier entry survives. It is a member
    // because its address is what the broadcast carries.
    FocusRec = TSearchRec();
    FocusRec.Name = e->Directory;
    FocusRec.IsDir = true;
    Message(Owner, evBroadcast, cmFileFocused, &FocusRec);
  }
}

void TDirListBox::SelectItem(Integer item) {
  // Only a real item sends cmDirChange. The list itself goes as InfoPtr, which lets the dialog
  // tell a tree choice from the Chdir button.
  if (item >= 0 && size_t(item) < List.size()) Message(Owner, evCommand, cmDirChange, this);
}

bool TDirListBox::NewDirectory(const std::string &dir, std::string &error) {
  std::vector<TSearchRec> subdirs;
  // The directory is read before anything is touched, so a failure leaves Dir and List as they
  // were.
  if (!::ReadDirectory(dir, "*", nullptr, &subdirs, error)) return false;
  Dir = dir;
  List.clear();
  List.push_back({"/", "/"});
  // The parts of the path, one level deeper each.
  std::string path = "/";
  int indent = 0;
  // Scanning starts at 1 to skip the leading "/". For "/usr/lib/" this yields "usr" with path
  // "/usr/" and then "lib" indented two more with "/usr/lib/". For "/" alone the loop adds nothing
  // and the root line is the current one.
  size_t i = 1;
  while (i < dir.size()) {
    size_t j = dir.find('/', i);
    if (j == std::string::npos) j = dir.size();
    std::string part = dir.substr(i, j - i);
    path += part + "/";
    List.push_back({std::string(size_t(indent), ' ') + chCorner + chHoriz + chTee + part, path});
    indent += 2;
    i = j + 1;
  }
  // The last path line is the shown directory itself; it gets the focus below.
  int current = int(List.size()) - 1;
  // The count comes first so the last subdirectory gets the corner piece and every earlier one the
  // side piece.
  size_t count = 0;
  for (const TSearchRec &r : subdirs)
    if (r.Name != "..") ++count;
  size_t n = 0;
  for (const TSearchRec &r : subdirs) {
    if (r.Name == "..") continue;
    ++n;
    char first = n == count ? chCorner : chSide;
    List.push_back(
        {std::string(size_t(indent), ' ') + first + chHoriz + chHoriz + r.Name, dir + r.Name + "/"});
  }
  TopItem = 0;
  SetRange(Integer(List.size()));
  // FocusItem also broadcasts cmFileFocused, so the dialog's name line follows the new directory
  // unless it is current.
  FocusItem(Integer(current));
  DrawView();
  return true;
}

TChDirDialog::TChDirDialog(Word options, Word histId) : TDialog(TRect(16, 2, 64, 20), "Change Directory") {
  Options |= ofCentered;
  StartDir = CurrentDirectory();
  DirInput = new TInputLine(TRect(3, 3, 30, 4), 255);
  Insert(DirInput);
  Insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", DirInput));
  if (histId) Insert(new THistory(TRect(30, 3, 33, 4), DirInput, histId));
  auto *sb = new TScrollBar(TRect(32, 6, 33, 16));
  Insert(sb);
  DirList = new TDirListBox(TRect(3, 6, 32, 16), sb);
  Insert(DirList);
  Insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", DirList));
  Insert(new TButton(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmDirChange, bfNormal));
  Insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmDirRevert, bfNormal));
  if (options & cdHelpButton) Insert(new TButton(TRect(35, 15, 45, 17), "~H~elp", cmHelp, bfNormal));
  SelectNext(false);
  // With cdNoLoadDir the tree stays empty until SetData is called. SetData ignores its argument
  // and always shows StartDir.
  if (!(options & cdNoLoadDir)) SetData(nullptr);
}

void TChDirDialog::SetData(void *) { ShowDirectory(StartDir); }

bool TChDirDialog::ShowDirectory(const std::string &dir) {
  std::string error;
  // On failure neither the tree nor the name line changes; only the message box appears.
  if (!DirList->NewDirectory(dir, error)) {
    TFormatArgs args{dir, error};
    MessageBox("Cannot read the directory %s: %s.", &args, mfError | mfOKButton);
    return false;
  }
  DirInput->Data = dir;
  DirInput->SelectAll(DirInput->GetState(sfSelected));
  return true;
}

void TChDirDialog::HandleEvent(TEvent &event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand) {
    if (event.Command == cmDirRevert) {
      ShowDirectory(StartDir);
      ClearEvent(event);
    } else if (event.Command == cmDirChange) {
      // From the tree when it chose a line or has the focus, else the
      // typed name.
      std::string dir;
      const TDirEntry *e = DirList->FocusedEntry();
      // A line chosen in the tree (InfoPtr is the list), or Chdir pressed while the tree is
      // current, uses the focused line's directory. Otherwise the typed text, with a slash
      // appended, is expanded against the shown directory, or against StartDir before any
      // directory has been shown.
      if (e && (event.InfoPtr == DirList || Current == DirList))
        dir = e->Directory;
      else
        dir = FExpand(DirInput->Data + "/", DirList->Dir.empty() ? StartDir : DirList->Dir);
      ShowDirectory(dir);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Command == cmFileFocused && event.InfoPtr &&
             Current != DirInput) {
    // The name line takes the focused line's whole directory, but not while it is the current
    // view, so focus moves in the tree never overwrite typing.
    DirInput->Data = static_cast<const TSearchRec *>(event.InfoPtr)->Name;
    DirInput->SelectAll(false);
  }
}

bool TChDirDialog::Valid(Word command) {
  if (command != cmOK) return TDialog::Valid(command);
  if (!TDialog::Valid(command)) return false;
  // The name line is resolved the same way as for a typed Chdir. A failed chdir reports the errno
  // text and returns false, which keeps the dialog open; commands other than cmOK only go through
  // the base check.
  std::string dir = FExpand(DirInput->Data + "/", DirList->Dir.empty() ? StartDir : DirList->Dir);
  if (::chdir(dir.c_str()) != 0) {
    TFormatArgs args{dir, std::string(std::strerror(errno))};
    MessageBox("Cannot change to the directory %s: %s.", &args, mfError | mfOKButton);
    return false;
  }
  return true;
}
