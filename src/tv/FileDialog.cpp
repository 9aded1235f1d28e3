/*
 * Lists directories into TSearchRec vectors, turns typed text into absolute paths, and builds the
 * file dialog from a name line, a file list and an information pane. TFileDialog::ReadDirectory
 * reads Directory with WildCard and hands the entries to the lists with NewList. Focusing a list
 * entry broadcasts cmFileFocused with a pointer into the list. TFileInputLine and TFileInfoPane
 * react to that broadcast. Choosing an entry broadcasts cmFileDoubleClicked, and the dialog copies
 * the entry into the name line and ends. Valid runs CheckName, which either changes directory or
 * wildcard and keeps the dialog open, or stores the accepted path that GetFileName returns.
 */
#include "tv/FileDialog.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tv/Button.h"
#include "tv/History.h"
#include "tv/Keys.h"
#include "tv/Label.h"
#include "tv/MsgBox.h"
#include "tv/ScrollBar.h"

namespace {

// Folds only ASCII capitals; every other byte, including non-ASCII ones, is compared as it stands.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// star remembers the latest '*' and resume the name position it began to cover. On a mismatch the
// '*' takes one more character and matching restarts after it. Example: "ab.c" against "*.c": '.'
// fails on 'a', then on 'b', then matches at '.', and 'c' matches 'c'.
bool MatchFrom(const char *n, const char *w) {
  // Iterative glob with one backtrack point: linear enough for names.
  const char *star = nullptr, *resume = nullptr;
  while (*n) {
    if (*w == '*') {
      star = w++;
      resume = n;
    } else if (*w && (*w == '?' || Lower(*w) == Lower(*n))) {
      ++w;
      ++n;
    } else if (star) {
      w = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  // Stars left in the pattern after the name is used up match the empty rest.
  while (*w == '*')
    ++w;
  return *w == 0;
}

// Case-insensitive order in which a prefix sorts first. Names equal in any case fall back to exact
// byte order ("A" before "a"), so the order is strict and the sort gives a fixed result.
bool LessNoCase(const TSearchRec &a, const TSearchRec &b) {
  size_t n = std::min(a.Name.size(), b.Name.size());
  for (size_t i = 0; i < n; ++i) {
    char x = Lower(a.Name[i]), y = Lower(b.Name[i]);
    if (x != y) return x < y;
  }
  if (a.Name.size() != b.Name.size()) return a.Name.size() < b.Name.size();
  return a.Name < b.Name;
}

bool EqualNoCase(const std::string &a, const std::string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// A path cut from the left to fit width, marked with "...".
std::string FitLeft(const std::string &s, int width) {
  // Example: "/usr/local/" at width 8 gives "..." plus the last 5 characters, "...ocal/". At width
  // 3 or less no marker fits, only the tail is kept, and a negative width gives "".
  if (int(s.size()) <= width) return s;
  if (width <= 3) return s.substr(s.size() - size_t(std::max(width, 0)));
  return "..." + s.substr(s.size() - size_t(width - 3));
}

} // namespace

bool WildcardMatch(const std::string &name, const std::string &wildcard) {
  // Without this shortcut, "*.*" would reject names that have no dot.
  if (wildcard == "*.*") return true;
  if (MatchFrom(name.c_str(), wildcard.c_str())) return true;
  // "NAME.*" also matches a name without an extension.
  if (wildcard.size() >= 2 && wildcard.compare(wildcard.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos)
    return MatchFrom(name.c_str(), wildcard.substr(0, wildcard.size() - 2).c_str());
  return false;
}

bool HasWildcards(const std::string &s) { return s.find_first_of("*?") != std::string::npos; }

std::string CurrentDirectory() {
  // When getcwd fails, for example because the path is longer than the buffer, the root "/" is
  // used. The resize cuts the NUL padding after the path.
  std::string buf(4096, '\0');
  if (!getcwd(buf.data(), buf.size())) return "/";
  buf.resize(std::strlen(buf.c_str()));
  if (buf.empty() || buf.back() != '/') buf += '/';
  return buf;
}

std::string FExpand(const std::string &path, const std::string &baseDir) {
  std::string full;
  // Picks the base: an absolute path as given, "~" or "~/..." under HOME, otherwise relative to
  // baseDir or the working directory. "~name" is not expanded; it becomes a relative part.
  if (!path.empty() && path[0] == '/')
    full = path;
  else if (path.size() >= 1 && path[0] == '~' && (path.size() == 1 || path[1] == '/') && getenv("HOME"))
    full = std::string(getenv("HOME")) + "/" + path.substr(std::min<size_t>(path.size(), 2));
  else
    full = (baseDir.empty() ? CurrentDirectory() : baseDir) + "/" + path;
  bool trailing = !full.empty() && full.back() == '/';
  std::vector<std::string> parts;
  size_t i = 0;
  // "<=" lets the text after the last "/" count as a part; at the very end it is empty and
  // skipped. Example: base "/home/u/" and "../x/./y" leave the parts home, x, y, so the result is
  // "/home/x/y". ".." at the root is dropped.
  while (i <= full.size()) {
    size_t j = full.find('/', i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const auto &p : parts)
    out += "/" + p;
  // Every part was popped or empty, so the path is the root.
  if (out.empty()) return "/";
  // "dir/." and "dir/.." name directories too.
  if (trailing || path == "." || path == ".." ||
      (path.size() >= 2 && (path.compare(path.size() - 2, 2, "/.") == 0 ||
                            (path.size() >= 3 && path.compare(path.size() - 3, 3, "/..") == 0))))
    out += '/';
  return out;
}

// dir keeps its trailing "/". "/a/b" gives "/a/" and "b", "/a/" gives "/a/" and "", and text with
// no "/" gives an empty dir.
void SplitDirName(const std::string &path, std::string &dir, std::string &name) {
  size_t p = path.rfind('/');
  if (p == std::string::npos) {
    dir.clear();
    name = path;
  } else {
    dir = path.substr(0, p + 1);
    name = path.substr(p + 1);
  }
}

// dir must end with "/", because the name is appended to it directly. The exact spelling is tried
// with stat first. Otherwise the first case-insensitive match in readdir order wins. An unreadable
// directory gives "".
std::string FindNameNoCase(const std::string &dir, const std::string &name) {
  struct stat st;
  if (::stat((dir + name).c_str(), &st) == 0) return name;
  DIR *d = opendir(dir.c_str());
  if (!d) return std::string();
  std::string found;
  while (dirent *e = readdir(d)) {
    if (EqualNoCase(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// A path that exists as spelled comes back unchanged. Otherwise each part from the root is
// replaced by a spelling that exists, or kept as typed when none does. The rest of the walk then
// simply fails to find matches. Example: "/Home/U/" becomes "/home/u/" when those exist. dir must
// begin with "/".
std::string ResolveDirNoCase(const std::string &dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return dir;
  std::string out = "/";
  size_t i = 1;
  while (i < dir.size()) {
    size_t j = dir.find('/', i);
    if (j == std::string::npos) j = dir.size();
    std::string part = dir.substr(i, j - i);
    std::string found = FindNameNoCase(out, part);
    out += (found.empty() ? part : found) + "/";
    i = j + 1;
  }
  // The result ends in "/" only when the input did.
  if (!dir.empty() && dir.back() != '/') out.pop_back();
  return out;
}

bool ReadDirectory(const std::string &dir, const std::string &wildcard, std::vector<TSearchRec> *files,
                   std::vector<TSearchRec> *dirs, std::string &error) {
  // The outputs are emptied first, so a failed read leaves empty lists rather than old entries.
  if (files) files->clear();
  if (dirs) dirs->clear();
  error.clear();
  DIR *d = opendir(dir.c_str());
  if (!d) {
    error = std::strerror(errno);
    return false;
  }
  // A wildcard such as ".*" shows hidden files and hidden directories alike.
  bool showHidden = !wildcard.empty() && wildcard[0] == '.';
  while (dirent *e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (name[0] == '.' && !showHidden) continue;
    struct stat st;
    // stat follows symbolic links, so a link to a directory is listed as a directory.
    if (::stat((dir + name).c_str(), &st) != 0) continue; // a dangling link
    TSearchRec r;
    r.Name = name;
    r.IsDir = S_ISDIR(st.st_mode);
    r.Size = uint64_t(st.st_size);
    r.Time = st.st_mtime;
    if (r.IsDir) {
      if (dirs) dirs->push_back(r);
    } else if (files && S_ISREG(st.st_mode) && WildcardMatch(name, wildcard)) {
      files->push_back(r);
    }
  }
  closedir(d);
  if (files) std::sort(files->begin(), files->end(), LessNoCase);
  if (dirs) {
    std::sort(dirs->begin(), dirs->end(), LessNoCase);
    // ".." is inserted after sorting so it stays first. The root test is textual, so dir must be
    // in FExpand's form. Its Time stays 0, because it is never stat'ed.
    if (dir != "/") {
      TSearchRec up;
      up.Name = "..";
      up.IsDir = true;
      dirs->insert(dirs->begin(), up);
    }
  }
  return true;
}

// --- TFileList ---------------------------------------------------------------

TFileList::TFileList(const TRect &bounds, Word numCols, TScrollBar *hScrollBar, TScrollBar *vScrollBar)
    : TListViewer(bounds, numCols, hScrollBar, vScrollBar) {}

const TPalette *TFileList::GetPalette() const { return &cpListViewer; }

// Out-of-range items give "". A directory gets "/" before truncation to maxLen, and a negative
// maxLen gives "".
std::string TFileList::GetText(Integer item, Integer maxLen) {
  if (item < 0 || size_t(item) >= List.size()) return std::string();
  const TSearchRec &r = List[size_t(item)];
  std::string s = r.IsDir ? r.Name + "/" : r.Name;
  if (int(s.size()) > maxLen) s.resize(size_t(std::max<int>(maxLen, 0)));
  return s;
}

const TSearchRec *TFileList::FocusedEntry() const {
  if (Focused < 0 || size_t(Focused) >= List.size()) return nullptr;
  return &List[size_t(Focused)];
}

// The broadcast pointer stays valid only until NewList replaces List. Its receivers copy what they
// need at once.
void TFileList::FocusItem(Integer item) {
  TListViewer::FocusItem(item);
  if (const TSearchRec *r = FocusedEntry())
    Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec *>(r));
}

// Only printable, non-space, non-Alt keys on a non-empty focused list are taken. The search starts
// after Focused and wraps. With k == n it reaches the focused entry last, so repeated presses
// cycle. Example: entries a1, b1, a2 with a1 focused: 'a' focuses a2, and 'a' again focuses a1. A
// key that matches nothing goes to TListViewer.
void TFileList::HandleEvent(TEvent &event) {
  // A letter or digit jumps to the next entry that begins with it.
  if (event.What == evKeyDown && (State & sfFocused) && event.CharCode > ' ' && event.CharCode != 0x7F &&
      GetAltChar(event.KeyCode) == 0 && !List.empty()) {
    char c = Lower(static_cast<char>(event.CharCode));
    int n = int(List.size());
    for (int k = 1; k <= n; ++k) {
      int i = (Focused + k) % n;
      if (Lower(List[size_t(i)].Name[0]) == c) {
        FocusItemNum(Integer(i));
        DrawView();
        ClearEvent(event);
        return;
      }
    }
  }
  TListViewer::HandleEvent(event);
}

void TFileList::SetState(Word aState, bool enable) {
  TListViewer::SetState(aState, enable);
  // The name line shows the focused entry as soon as the list has the focus.
  if (aState == sfSelected && enable)
    if (const TSearchRec *r = FocusedEntry())
      Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec *>(r));
}

// The receiver must use the pointer during the broadcast, because it points into List.
void TFileList::SelectItem(Integer item) {
  if (item >= 0 && size_t(item) < List.size())
    Message(Owner, evBroadcast, cmFileDoubleClicked, &List[size_t(item)]);
}

// The focus broadcast is sent only when the list is selected. Otherwise TFileDialog::ReadDirectory
// fills the info pane itself.
void TFileList::NewList(std::vector<TSearchRec> list) {
  List = std::move(list);
  Focused = 0;
  TopItem = 0;
  SetRange(Integer(List.size()));
  if (!List.empty() && (State & sfSelected)) FocusItem(0);
  DrawView();
}

// --- TFileInputLine ------------------------------------------------------------

TFileInputLine::TFileInputLine(const TRect &bounds, Integer maxLen) : TInputLine(bounds, maxLen) {
  // Needed to receive the cmFileFocused broadcasts from the lists.
  EventMask |= evBroadcast;
}

void TFileInputLine::HandleEvent(TEvent &event) {
  TInputLine::HandleEvent(event);
  // Changing only while unselected keeps text the user is typing. A directory gets "/" plus the
  // wildcard, so accepting that text makes CheckName walk into the directory and keep the
  // wildcard.
  if (event.What == evBroadcast && event.Command == cmFileFocused && !(State & sfSelected) && event.InfoPtr) {
    const auto *r = static_cast<const TSearchRec *>(event.InfoPtr);
    Data = r->IsDir ? r->Name + "/" + WildCard : r->Name;
    if (Data.size() > size_t(MaxLen)) Data.resize(size_t(MaxLen));
    SelectAll(false);
    CurPos = 0;
    DrawView();
  }
}

// --- TFileInfoPane -------------------------------------------------------------

TFileInfoPane::TFileInfoPane(const TRect &bounds) : TView(bounds) { EventMask |= evBroadcast; }

static const TPalette cpInfoPane = "\x1E";

const TPalette *TFileInfoPane::GetPalette() const { return &cpInfoPane; }

// Row 0 shows the directory and wildcard, cut from the left so their end stays visible. Row 1
// shows the error or the entry, and any further rows are blanked.
void TFileInfoPane::Draw() {
  Byte color = Byte(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(1, FitLeft(Directory + WildCard, Size.X - 2), color);
  WriteLine(0, 0, Size.X, 1, b);
  b.MoveChar(0, ' ', color, Size.X);
  if (!Error.empty()) {
    b.MoveStr(1, FitLeft("Cannot read this directory: " + Error, Size.X - 2), color);
  } else if (HasEntry) {
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string size = Entry.IsDir ? std::string("Directory") : std::to_string(Entry.Size);
    std::string date;
    // "..." has no time of its own (Time 0), so it shows "Parent directory" and no date.
    if (Entry.Name != "..") {
      struct tm t {};
      localtime_r(&Entry.Time, &t);
      // Converts to a 12-hour clock: hour 0 shows as 12 with 'a', and hour 13 shows as 1 with 'p'.
      int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
      char buf[40];
      std::snprintf(buf, sizeof buf, "%s %2d, %4d  %2d:%02d%c", months[t.tm_mon % 12], t.tm_mday,
                    t.tm_year + 1900, hour, t.tm_min, t.tm_hour < 12 ? 'a' : 'p');
      date = buf;
    } else {
      size = "Parent directory";
    }
    std::string right = size + "  " + date;
    // The size and date are right-aligned, and the name is cut to leave 2 columns before them.
    // Example: width 47 and a 20-character right part give rightX 26, so at most 24 name
    // characters are shown.
    int rightX = std::max(1, Size.X - 1 - int(right.size()));
    b.MoveStr(1, Entry.Name.substr(0, size_t(std::max(0, rightX - 2))), color);
    b.MoveStr(rightX, right, color);
  }
  WriteLine(0, 1, Size.X, 1, b);
  for (int y = 2; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', color, Size.X);
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TFileInfoPane::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Command == cmFileFocused && event.InfoPtr) {
    // The entry is copied, so the pane never keeps the list's pointer.
    Entry = *static_cast<const TSearchRec *>(event.InfoPtr);
    HasEntry = true;
    DrawView();
  }
}

// --- TFileDialog ---------------------------------------------------------------

TFileDialog::TFileDialog(const TRect &bounds, const std::string &title, const std::string &wildCard,
                         Word options)
    : TDialog(bounds, title) {
  Options |= ofCentered;
  TakeWildCard(wildCard);
  // The default command follows priority: OK or Open, then Replace, then Clear. With none of these
  // it stays cmFileOpen.
  if (options & (fdOKButton | fdOpenButton))
    DefaultCmd = cmFileOpen;
  else if (options & fdReplaceButton)
    DefaultCmd = cmFileReplace;
  else if (options & fdClearButton)
    DefaultCmd = cmFileClear;
}

TFileDialog::TFileDialog(const std::string &wildCard, const std::string &title, const std::string &inputName,
                         Word options, Byte histId)
    : TFileDialog(TRect(15, 1, 64, 20), title, wildCard, options) {
  FileName = new TFileInputLine(TRect(3, 3, 31, 4), 255);
  FileName->WildCard = WildCard;
  FileName->Data = WildCard;
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  if (histId) Insert(new THistory(TRect(31, 3, 34, 4), FileName, histId));
  auto *sb = new TScrollBar(TRect(3, 14, 34, 15));
  Insert(sb);
  // DirList stays null, so ReadDirectory puts the directories after the files in this one list.
  FileList = new TFileList(TRect(3, 6, 34, 14), 2, sb, nullptr);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));
  InsertButtons(35, 3, 11, 3, options);
  InfoPane = new TFileInfoPane(TRect(1, 16, 48, 18));
  Insert(InfoPane);
  SelectNext(false);
  // With fdNoLoadDir the lists stay empty until ReadDirectory is called.
  if (!(options & fdNoLoadDir)) ReadDirectory();
}

void TFileDialog::TakeWildCard(const std::string &wildCard) {
  std::string full = FExpand(wildCard.empty() ? std::string("*") : wildCard, CurrentDirectory());
  if (!full.empty() && full.back() == '/') {
    Directory = full;
    WildCard = "*";
  } else {
    SplitDirName(full, Directory, WildCard);
  }
}

void TFileDialog::InsertButtons(int x, int y, int w, int step, Word options) {
  struct Def {
    Word Flag;
    const char *Title;
    Word Command;
  };
  const Def defs[] = {{fdOKButton, "O~K~", cmFileOpen},
                      {fdOpenButton, "~O~pen", cmFileOpen},
                      {fdReplaceButton, "~R~eplace", cmFileReplace},
                      {fdClearButton, "~C~lear", cmFileClear}};
  // The first button inserted, in the fixed order OK, Open, Replace, Clear, is the default. Cancel
  // becomes the default only when none of those is asked for. Help always comes last.
  bool first = true;
  for (const Def &d : defs) {
    if (!(options & d.Flag)) continue;
    Insert(new TButton(TRect(x, y, x + w, y + 2), d.Title, d.Command, first ? bfDefault : bfNormal));
    first = false;
    y += step;
  }
  Insert(new TButton(TRect(x, y, x + w, y + 2), "Cancel", cmCancel, first ? bfDefault : bfNormal));
  y += step;
  if (options & fdHelpButton) Insert(new TButton(TRect(x, y, x + w, y + 2), "~H~elp", cmHelp, bfNormal));
}

void TFileDialog::ReadDirectory() {
  std::vector<TSearchRec> files, dirs;
  std::string error;
  ::ReadDirectory(Directory, WildCard, &files, &dirs, error);
  if (DirList) {
    FileList->NewList(std::move(files));
    DirList->NewList(std::move(dirs));
  } else {
    files.insert(files.end(), dirs.begin(), dirs.end());
    FileList->NewList(std::move(files));
  }
  if (FileName) FileName->WildCard = WildCard;
  // The pane is filled here directly, because NewList broadcasts the focus only for a selected
  // list. FileList's focused entry is preferred over DirList's.
  if (InfoPane) {
    InfoPane->Directory = Directory;
    InfoPane->WildCard = WildCard;
    InfoPane->Error = error;
    const TSearchRec *r = FileList->FocusedEntry();
    if (!r && DirList) r = DirList->FocusedEntry();
    InfoPane->HasEntry = r != nullptr;
    if (r) InfoPane->Entry = *r;
    InfoPane->DrawView();
  }
}

void TFileDialog::GetData(void *rec) {
  auto *p = static_cast<Byte *>(rec);
  std::string name = GetFileName();
  // The record holds 79 characters. A longer path is tried relative to the working directory by a
  // plain text prefix. Example: with cwd "/home/u/", an 85-character path under it becomes 77
  // characters and fits. Anything still too long becomes "".
  if (name.size() > 79) {
    std::string cwd = CurrentDirectory();
    if (name.compare(0, cwd.size(), cwd) == 0) name = name.substr(cwd.size());
  }
  if (name.size() > 79) name.clear();
  p[0] = Byte(name.size());
  std::memcpy(p + 1, name.data(), name.size());
  // The rest of the 80 bytes is zero-filled, so the record has the same content whatever was in it
  // before.
  std::memset(p + 1 + name.size(), 0, 79 - name.size());
}

void TFileDialog::SetData(void *rec) {
  const auto *p = static_cast<const Byte *>(rec);
  // The length byte is capped at 79 so it never reads past the record. An empty name leaves the
  // name line unchanged.
  std::string name(reinterpret_cast<const char *>(p + 1), std::min<size_t>(p[0], 79));
  if (!name.empty()) SetFileName(name);
}

void TFileDialog::SetFileName(const std::string &name) {
  if (!FileName) return;
  FileName->Data = name.substr(0, size_t(FileName->MaxLen));
  // The text is selected only when the line is focused.
  FileName->SelectAll(FileName->GetState(sfSelected));
}

std::string TFileDialog::GetFileName() const {
  // Before Valid accepts a name, this is the line's text expanded against Directory.
  if (!Accepted.empty()) return Accepted;
  if (!FileName) return std::string();
  return FExpand(FileName->Data, Directory);
}

bool TFileDialog::CheckName(const std::string &text, std::string &path) {
  // Text made only of spaces, or empty text, becomes the current wildcard, so Enter just reads the
  // directory again.
  std::string typed = text;
  while (!typed.empty() && typed.back() == ' ')
    typed.pop_back();
  while (!typed.empty() && typed.front() == ' ')
    typed.erase(0, 1);
  if (typed.empty()) typed = WildCard;
  std::string full = FExpand(typed, Directory);
  std::string dir, name;
  SplitDirName(full, dir, name);
  dir = ResolveDirNoCase(dir);
  // The directory is probed before anything changes. On failure a message box appears and
  // Directory and WildCard stay as they were.
  auto changeTo = [&](const std::string &newDir, const std::string &newWild) {
    std::vector<TSearchRec> probe;
    std::string error;
    if (!::ReadDirectory(newDir, "*", nullptr, &probe, error)) {
      TFormatArgs args{newDir, error};
      MessageBox("Cannot read the directory %s: %s.", &args, mfError | mfOKButton);
      return;
    }
    Directory = newDir;
    WildCard = newWild;
    ReadDirectory();
    FileName->Data = WildCard;
    FileName->SelectAll(FileName->GetState(sfSelected));
    // A list with the focus shows its entry in the name line again.
    for (TFileList *list : {FileList, DirList})
      if (list && list->GetState(sfSelected) && list->Range > 0) list->FocusItem(list->Focused);
  };
  struct stat st;
  // Checked after the case correction, so "/Home/u/x" is accepted when "/home/u/" exists.
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    MessageBox("Invalid drive or directory", nullptr, mfError | mfOKButton);
    return false;
  }
  if (HasWildcards(name)) {
    changeTo(dir, name);
    return false;
  }
  if (name.empty()) { // a directory given with a trailing "/"
    changeTo(dir, WildCard);
    return false;
  }
  // When the name exists in another case, that spelling is used. Symbolic links to directories
  // count as directories.
  std::string existing = FindNameNoCase(dir, name);
  if (!existing.empty()) name = existing;
  if (::stat((dir + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    changeTo(dir + name + "/", WildCard);
    return false;
  }
  // The file need not exist: any name in an existing directory is accepted.
  path = dir + name;
  return true;
}

bool TFileDialog::Valid(Word command) {
  // Cancel and cmValid skip the name check, so cancelling never shows a message about the name.
  if (command == cmValid || command == cmCancel) return TDialog::Valid(command);
  if (!TDialog::Valid(command)) return false;
  if (!FileName) return true;
  // Cleared on every check, so a rejected name never leaves an older accepted path behind.
  Accepted.clear();
  // Clear asks for no file: whatever the line holds is not checked.
  if (command == cmFileClear) return true;
  std::string path;
  // A change of directory or wildcard also returns false, which keeps the dialog open.
  if (!CheckName(FileName->Data, path)) return false;
  Accepted = path;
  return true;
}

void TFileDialog::HandleEvent(TEvent &event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Command) {
    case cmFileOpen:
    case cmFileReplace:
    case cmFileClear:
      // These commands end the dialog only when it runs modally. Otherwise the event stays
      // uncleared.
      if (State & sfModal) {
        EndModal(event.Command);
        ClearEvent(event);
      }
      break;
    default:
      break;
    }
  } else if (event.What == evBroadcast && event.Command == cmFileDoubleClicked && event.InfoPtr) {
    if (State & sfModal) {
      const auto *r = static_cast<const TSearchRec *>(event.InfoPtr);
      // The entry is copied into the name line, with a directory getting its "/" and the wildcard,
      // and the dialog ends with the default command.
      FileName->Data = r->IsDir ? r->Name + "/" + WildCard : r->Name;
      EndModal(DefaultCmd);
      ClearEvent(event);
    }
  }
}
