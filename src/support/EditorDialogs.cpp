/*
 * Answers the editors' requests for messages and dialogs. AppEditorDialog switches on the request
 * number. Message requests show a box with a numbered text, formatted with the file name that info
 * points to where one applies. Find and Replace build their dialog and run it through ExecDialog
 * with info as the data record. Save-as calls through SaveAsDialog, which starts out pointing at
 * the kit's file dialog. The replace prompt is placed by ReplacePromptBounds, and unknown requests
 * give cmCancel.
 */
#include "support/EditorDialogs.h"

#include "kit/bxFileDialog.h"
#include "support/DialogHooks.h"
#include "support/DialogRoutines.h"
#include "support/StrRes.h"
#include "tv/Button.h"
#include "tv/Cluster.h"
#include "tv/Dialog.h"
#include "tv/Editors.h"
#include "tv/History.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/Program.h"

namespace {
// The editors' "Save file as" box: the kit's file dialog with an OK button
// and the save history; the whole path comes back in fileName.
Word FileDialogSaveAs(std::string &fileName) {
  return RunFileDialog("*.*", GetStr(3014), GetStr(3015), fdOKButton, 101, fileName);
}

TDialog *Centred(int width, int height, const std::string &title) {
  auto *d = new TDialog(TRect(0, 0, width, height), title);
  d->Options |= ofCentered;
  return d;
}

std::string *AsName(void *info) { return static_cast<std::string *>(info); }
} // namespace

Word (*SaveAsDialog)(std::string &fileName) = FileDialogSaveAs;

TDialog *CreateFindDialog() {
  TDialog *d = Centred(38, 12, GetStr(3000));
  auto *find = new TInputLine(TRect(3, 3, 32, 4), 80);
  d->Insert(find);
  d->Insert(new TLabel(TRect(2, 2, 15, 3), GetStr(3001), find));
  d->Insert(new THistory(TRect(32, 3, 35, 4), find, 10));
  d->Insert(new TCheckBoxes(TRect(3, 5, 35, 7), NewSItem(GetStr(3002), NewSItem(GetStr(3003), nullptr))));
  d->Insert(new TButton(TRect(14, 9, 24, 11), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(26, 9, 36, 11), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  return d;
}

TDialog *CreateReplaceDialog() {
  TDialog *d = Centred(40, 16, GetStr(3004));
  auto *find = new TInputLine(TRect(3, 3, 34, 4), 80);
  d->Insert(find);
  d->Insert(new TLabel(TRect(2, 2, 15, 3), GetStr(3001), find));
  d->Insert(new THistory(TRect(34, 3, 37, 4), find, 10));
  auto *replace = new TInputLine(TRect(3, 6, 34, 7), 80);
  d->Insert(replace);
  d->Insert(new TLabel(TRect(2, 5, 12, 6), GetStr(3005), replace));
  d->Insert(new THistory(TRect(34, 6, 37, 7), replace, 11));
  d->Insert(new TCheckBoxes(
      TRect(3, 8, 37, 12),
      NewSItem(GetStr(3002),
               NewSItem(GetStr(3003), NewSItem(GetStr(3006), NewSItem(GetStr(3007), nullptr))))));
  d->Insert(new TButton(TRect(17, 13, 27, 15), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(28, 13, 38, 15), "Cancel", cmCancel, bfNormal));
  d->SelectNext(false);
  return d;
}

TRect ReplacePromptBounds(const TPoint &cursor) {
  TRect r(0, 1, 40, 8);
  if (!Desktop) return r;
  // The prompt is centred across the desktop; on an 80-column desktop it spans columns 20 to 60.
  r.Move((Desktop->Size.X - r.B.X) / 2, 0);
  TPoint bottom = Desktop->MakeGlobal(r.B);
  // The box's lower edge is turned into global coordinates for comparison with the cursor. When
  // the cursor row is not below that edge plus one, the box moves down to end two rows above the
  // desktop's bottom. With 23 rows it moves by 23 - 8 - 2 = 13, to rows 14 to 21.
  if (cursor.Y <= bottom.Y + 1) r.Move(0, Desktop->Size.Y - r.B.Y - 2);
  return r;
}

Word AppEditorDialog(Integer dialog, void *info) {
  const Word errorBox = mfError | mfOKButton;
  const Word question = mfInformation | mfYesNoCancel;
  switch (dialog) {
  case edOutOfMemory:
    return ShowMessageBox(GetStr(3008), nullptr, errorBox, 0);
  case edReadError:
  case edWriteError:
  case edCreateError: {
    TFormatArgs args{info ? *AsName(info) : std::string()};
    // The text number is 3009 plus the request's distance from edReadError, formatted with the
    // file name or with an empty one.
    return ShowMessageBox(GetStr(Word(3009 + dialog - edReadError)), &args, errorBox, 0);
  }
  case edSaveModify: {
    TFormatArgs args{info ? *AsName(info) : std::string()};
    return ShowMessageBox(GetStr(3012), &args, question, 0);
  }
  case edSaveUntitled:
    return ShowMessageBox(GetStr(3013), nullptr, question, 0);
  case edSaveAs:
    // Without a name to fill in, save-as is cancelled.
    return info ? SaveAsDialog(*AsName(info)) : cmCancel;
  case edFind:
    return ExecDialog(CreateFindDialog(), info);
  case edSearchFailed:
    return ShowMessageBox(GetStr(3016), nullptr, errorBox, 0);
  case edReplace:
    return ExecDialog(CreateReplaceDialog(), info);
  case edReplacePrompt: {
    TPoint cursor = info ? *static_cast<TPoint *>(info) : TPoint();
    return ShowMessageBoxRect(ReplacePromptBounds(cursor), GetStr(3017), nullptr, question, 0);
  }
  default:
    return cmCancel;
  }
}
