/*
 * Lays out the file dialog's controls at fixed positions (name line with optional history, file
 * and directory lists with their scroll bars, buttons, info pane), and RunFileDialog runs one
 * modally on the desktop, turning its answer into the caller's file name.
 */
#include "kit/bxFileDialog.h"

#include "tv/Desktop.h"
#include "tv/History.h"
#include "tv/Label.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

bxFileDialog::bxFileDialog(const std::string &wildCard, const std::string &title,
                           const std::string &inputName, Word options, Byte histId)
    : TFileDialog(TRect(9, 1, 71, 22), title, wildCard, options) {
  // The name line takes up to 255 characters and starts out holding the wildcard.
  FileName = new TFileInputLine(TRect(3, 3, 44, 4), 255);
  FileName->WildCard = WildCard;
  FileName->Data = WildCard;
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  if (histId) Insert(new THistory(TRect(44, 3, 47, 4), FileName, histId));

  auto *fileBar = new TScrollBar(TRect(25, 6, 26, 17));
  Insert(fileBar);
  FileList = new TFileList(TRect(3, 6, 25, 17), 1, nullptr, fileBar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));

  auto *dirBar = new TScrollBar(TRect(46, 6, 47, 17));
  Insert(dirBar);
  DirList = new TFileList(TRect(28, 6, 46, 17), 1, nullptr, dirBar);
  Insert(DirList);
  Insert(new TLabel(TRect(27, 5, 40, 6), "~D~irectories", DirList));

  InsertButtons(49, 3, 11, 3, options);
  InfoPane = new TFileInfoPane(TRect(1, 18, 61, 20));
  Insert(InfoPane);
  SelectNext(false);
  // The directory is read at once unless the caller passes fdNoLoadDir.
  if (!(options & fdNoLoadDir)) ReadDirectory();
}

Word RunFileDialog(const std::string &wildCard, const std::string &title, const std::string &inputName,
                   Word options, Byte histId, std::string &fileName) {
  if (!Desktop) return cmCancel;
  auto *d = new bxFileDialog(wildCard, title, inputName, options, histId);
  // An empty name leaves the wildcard in the name line.
  if (!fileName.empty()) d->SetFileName(fileName);
  Word result = Desktop->ExecView(d);
  // The name is read from the dialog before it is deleted; a cancel leaves fileName as it came in.
  if (result == cmFileClear)
    fileName.clear();
  else if (result != cmCancel)
    fileName = d->GetFileName();
  delete d;
  return result;
}
