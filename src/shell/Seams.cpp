#include "shell/Seams.h"

#include <fstream>
#include <memory>

#include "kit/bxFileDialog.h"
#include "support/DialogRoutines.h"
#include "support/Report.h"
#include "tv/Button.h"
#include "tv/ChDirDialog.h"
#include "tv/Dialog.h"
#include "tv/FileStream.h"
#include "tv/HelpFile.h"
#include "tv/StaticText.h"
#include "tv/Window.h"

bool AskFileName(const std::string &title, const std::string &wildcard, const std::string &label,
                 Byte history, std::string &name) {
  std::string chosen = name;
  if (RunFileDialog(wildcard, title, label, fdOKButton | fdHelpButton, history, chosen) == cmCancel)
    return false;
  if (chosen.empty()) return false;
  name = chosen;
  return true;
}

void ChangeDirectory() {
  if (!Application) return;
  auto *d = new TChDirDialog(cdNormal | cdHelpButton, 0);
  d->HelpCtx = 0xFF06;
  ExecDialog(d, nullptr);
}

namespace {
// A framed box with a text and an OK button, for the help topic and the
// text file until the scrolling windows are there.
void ShowTextBox(const std::string &title, const std::string &text) {
  if (!Desktop) return;
  TRect r(0, 0, 72, 18);
  r.Move((Desktop->Size.X - 72) / 2, (Desktop->Size.Y - 18) / 2);
  auto *d = new TDialog(r, title);
  d->Insert(new TStaticText(TRect(2, 1, 70, 14), text));
  d->Insert(new TButton(TRect(31, 15, 41, 17), "O~K~", cmOK, bfDefault));
  d->SelectNext(false);
  ExecDialog(d, nullptr);
}
} // namespace

void ShowHelpFile(const std::string &fileName, Word helpCtx) {
  TDosStream s(fileName, stOpenRead);
  if (s.Status != stOk) {
    ShowError("Cannot open file " + fileName + ".", 0);
    return;
  }
  THelpFile help(s);
  std::unique_ptr<THelpTopic> topic;
  if (help.Valid()) topic = help.GetTopic(helpCtx);
  if (!topic) topic = help.GetTopic(0);
  std::string text;
  if (topic)
    for (const TParagraph &p : topic->Paragraphs)
      text += p.Text;
  if (text.empty()) text = "No help is available in this context.";
  ShowTextBox("Help", text);
}

void ShowTextFileWindow(const std::string &fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    ShowError("Cannot open file " + fileName + ".", 0);
    return;
  }
  std::string text, line;
  for (int n = 0; n < 200 && std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\r";
  }
  ShowTextBox(fileName, text);
}
