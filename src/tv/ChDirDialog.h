#pragma once
// The change-directory dialog: a name line (with history), the directory
// tree from "/" down to the shown directory with its subdirectories, and
// the buttons OK (changes the working directory), Chdir (shows the tree
// of the typed or focused directory), Revert (back to where it started)
// and Help. A directory that cannot be read or entered is reported in a
// message box and the dialog stays where it was.
#include <string>
#include <vector>

#include "tv/Dialog.h"
#include "tv/FileDialog.h"
#include "tv/ListViewer.h"

constexpr Word cdNormal = 0x0000, cdNoLoadDir = 0x0001, cdHelpButton = 0x0002;

// One line of the directory tree.
struct TDirEntry {
  std::string DisplayText; // indentation and tree lines + name
  std::string Directory;   // absolute, with a trailing "/"
};

// The tree: each part of the path on its own line, indented one step per
// level, then the subdirectories of the shown directory. Focusing a line
// broadcasts cmFileFocused with a TSearchRec whose Name is the line's
// whole directory; choosing it (double click, Space) cmDirChange.
class TDirListBox : public TListViewer {
public:
  TDirListBox(const TRect &bounds, TScrollBar *vScrollBar);

  std::vector<TDirEntry> List;
  std::string Dir; // the directory shown

  void FocusItem(Integer item) override;
  std::string GetText(Integer item, Integer maxLen) override;
  void SelectItem(Integer item) override;
  // Shows dir; false (and nothing changes) when it cannot be read, with
  // the reason in error.
  bool NewDirectory(const std::string &dir, std::string &error);
  const TDirEntry *FocusedEntry() const;

private:
  TSearchRec FocusRec;
};

class TChDirDialog : public TDialog {
public:
  TChDirDialog(Word options, Word histId);

  TInputLine *DirInput = nullptr;
  TDirListBox *DirList = nullptr;
  // The working directory when the dialog was made.
  std::string StartDir;

  Word DataSize() override { return 0; }
  void GetData(void *) override {}
  void SetData(void *) override;
  void HandleEvent(TEvent &event) override;
  // cmOK changes the working directory to the name line's directory.
  bool Valid(Word command) override;
  // Shows dir in the tree and the name line; reports a failure.
  bool ShowDirectory(const std::string &dir);
};
