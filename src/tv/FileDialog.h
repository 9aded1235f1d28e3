#pragma once
// The file dialog: an input line for a name or a wildcard (with history),
// the list of files matching the wildcard and of the directories to walk
// into, an information pane, and the standard buttons. Its terminal form:
// whole POSIX paths, directories shown with a trailing "/", a wildcard
// such as "*.PAS" matching in any letter case, names beginning with "."
// hidden unless the wildcard begins with ".", and a directory that cannot
// be read reported in the dialog instead of ending anything.
//
// The file list, input line and information pane are separate views so
// that other file dialogs (the kit's, with files and directories in two
// lists) are made of the same parts.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/ListViewer.h"

// Options of a file dialog: which buttons it has, and whether it reads
// the directory when it is made.
constexpr Word fdOKButton = 0x0001, fdOpenButton = 0x0002, fdReplaceButton = 0x0004, fdClearButton = 0x0008,
               fdHelpButton = 0x0010, fdNoLoadDir = 0x0100;
// What the buttons answer; cmCancel ends the dialog without a name.
constexpr Word cmFileOpen = 800, cmFileReplace = 801, cmFileClear = 802, cmFileInit = 803;
// Buttons of the change-directory dialog.
constexpr Word cmDirChange = 804, cmDirRevert = 805;
// Broadcasts between the parts of a file dialog: an entry got the focus
// (InfoPtr: the TSearchRec), an entry was chosen by double click or Space.
constexpr Word cmFileFocused = 102, cmFileDoubleClicked = 103;

// One entry of a directory.
struct TSearchRec {
  std::string Name; // no directory part; a directory has no trailing "/"
  bool IsDir = false;
  uint64_t Size = 0;
  time_t Time = 0;
};

// True when name matches the wildcard ("*" and "?"), ignoring letter case.
// "*.*" also matches names without a dot, as users of the original expect.
bool WildcardMatch(const std::string &name, const std::string &wildcard);
// True when the text holds "*" or "?".
bool HasWildcards(const std::string &s);
// The absolute, normalised form of path ("." and ".." resolved by text),
// relative paths taken from baseDir (an absolute directory). A trailing
// "/" is kept.
std::string FExpand(const std::string &path, const std::string &baseDir);
// The process's working directory, with a trailing "/".
std::string CurrentDirectory();
// Splits an absolute path after its last "/".
void SplitDirName(const std::string &path, std::string &dir, std::string &name);
// The entry of dir whose name matches name: the exact spelling when it
// exists, else the first one equal in any letter case; "" when none.
std::string FindNameNoCase(const std::string &dir, const std::string &name);
// An absolute directory path with each part that does not exist in that
// spelling replaced by an existing one equal in any letter case.
std::string ResolveDirNoCase(const std::string &dir);
// Reads a directory: the files matching the wildcard (when files is not
// null) and the subdirectories (when dirs is not null; ".." first unless
// dir is the root), each sorted by name ignoring letter case. Hidden
// entries (a leading ".") are left out unless the wildcard begins with
// ".". False, with the reason in error, when the directory cannot be read.
bool ReadDirectory(const std::string &dir, const std::string &wildcard, std::vector<TSearchRec> *files,
                   std::vector<TSearchRec> *dirs, std::string &error);

// A list of directory entries; directories are shown with a trailing "/".
// Focusing an entry broadcasts cmFileFocused, choosing it (double click,
// Space) cmFileDoubleClicked; a typed letter jumps to the next entry that
// begins with it.
class TFileList : public TListViewer {
public:
  TFileList(const TRect &bounds, Word numCols, TScrollBar *hScrollBar, TScrollBar *vScrollBar);

  std::vector<TSearchRec> List;

  void FocusItem(Integer item) override;
  const TPalette *GetPalette() const override;
  std::string GetText(Integer item, Integer maxLen) override;
  void HandleEvent(TEvent &event) override;
  void SelectItem(Integer item) override;
  void SetState(Word aState, bool enable) override;
  // Shows new entries with the first one focused.
  void NewList(std::vector<TSearchRec> list);
  const TSearchRec *FocusedEntry() const;
};

// The name line of a file dialog. While it does not have the focus it
// shows the focused entry: a file's name, or a directory's name + "/" +
// the dialog's wildcard, so that Enter walks into it.
class TFileInputLine : public TInputLine {
public:
  TFileInputLine(const TRect &bounds, Integer maxLen);
  // The wildcard appended to a focused directory's name.
  std::string WildCard;
  void HandleEvent(TEvent &event) override;
};

// Two lines under the lists: the directory and wildcard, then the focused
// entry's name, size (or "Directory") and date; or why the directory
// cannot be read.
class TFileInfoPane : public TView {
public:
  explicit TFileInfoPane(const TRect &bounds);
  std::string Directory;
  std::string WildCard;
  std::string Error;
  TSearchRec Entry;
  bool HasEntry = false;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
};

class TFileDialog : public TDialog {
public:
  // wildCard may carry a directory ("src/*.PAS"); inputName labels the
  // name line; histId names its history list (0: none).
  TFileDialog(const std::string &wildCard, const std::string &title, const std::string &inputName,
              Word options, Byte histId);

  std::string WildCard;
  std::string Directory; // absolute, with a trailing "/"
  TFileInputLine *FileName = nullptr;
  TFileList *FileList = nullptr;
  // Directories in a list of their own; null when they share FileList.
  TFileList *DirList = nullptr;
  TFileInfoPane *InfoPane = nullptr;

  // The data is a file name of at most 79 characters (a Pascal string of
  // 80 bytes). A longer whole path does not fit: GetData then gives the
  // path relative to the working directory when that fits, else the empty
  // text; GetFileName always has the whole path.
  Word DataSize() override { return 80; }
  void GetData(void *rec) override;
  void SetData(void *rec) override;
  // The whole path of the name line's text, as Valid accepted it. The
  // Clear answer is not checked: it asks for no file.
  std::string GetFileName() const;
  // Puts a name (any length; relative to Directory) into the name line.
  void SetFileName(const std::string &name);
  void HandleEvent(TEvent &event) override;
  bool Valid(Word command) override;
  // Reads Directory with WildCard into the lists again.
  void ReadDirectory();
  // The command Enter and a double click on a file give.
  Word DefaultCommand() const { return DefaultCmd; }

protected:
  // For dialogs that lay their parts out themselves.
  TFileDialog(const TRect &bounds, const std::string &title, const std::string &wildCard, Word options);
  // Adds the buttons in a column from (x, y), each w wide, step rows apart.
  void InsertButtons(int x, int y, int w, int step, Word options);
  // Takes the directory part of a wildcard given at construction.
  void TakeWildCard(const std::string &wildCard);

private:
  Word DefaultCmd = cmFileOpen;
  std::string Accepted;
  // The typed text expanded; changes directory or wildcard when it names
  // one. True when it is a file name the dialog can end with.
  bool CheckName(const std::string &text, std::string &path);
};
