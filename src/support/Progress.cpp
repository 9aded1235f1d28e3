/*
 * Shows one progress display at a time, kept in the file's progressDialog and consoleProgress.
 * dialogs::ProgressStart closes any earlier one, then builds a centred 40x8 dialog when an
 * application and desktop exist, or starts the console lines otherwise. ProgressStep forwards
 * counts to whichever is active, and ProgressDone removes and deletes the dialog and ends the
 * console progress.
 */
#include "support/Progress.h"

#include <cmath>

#include "support/Report.h"
#include "tv/Program.h"

namespace {
const TPalette cpProgressBar = "\x13\x14";
TProgressDialog *progressDialog = nullptr;
bool consoleProgress = false;
} // namespace

TProgressBar::TProgressBar(const TRect &bounds) : TView(bounds) {}

const TPalette *TProgressBar::GetPalette() const { return &cpProgressBar; }

void TProgressBar::Draw() {
  int n = Size.X;
  // Done columns scale with the width: 32 columns at 50% give 16.
  int done = Percentage >= 100 ? n : n * Percentage / 100;
  TDrawBuffer b;
  // The whole bar is drawn in the first colour, then the done part overdrawn in the second.
  b.MoveChar(0, '\xB1', Byte(GetColor(1)), n);
  b.MoveChar(0, '\xB1', Byte(GetColor(2)), done);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

TProgressDialog::TProgressDialog(const TRect &bounds, const std::string &title, LongInt total)
    : TDialog(bounds, title.substr(0, 80)), Total(total < 1 ? 1 : total) {
  // Redraws come about every 2.5%: Total 1000 gives Step 25, while a Total under 20 rounds to 0.
  Step = static_cast<LongInt>(std::lround(double(Total) * 0.025));
  int w = Size.X;
  PercentText = new TStaticText(TRect(w - 8, 3, w - 4, 4), "  0%");
  Insert(PercentText);
  Bar = new TProgressBar(TRect(4, 4, w - 4, 5));
  Insert(Bar);
  InfoText = new TStaticText(TRect(3, 2, w - 3, 3), "");
  Insert(InfoText);
}

void TProgressDialog::Update(LongInt count) {
  if (count - LastCount < Step) return;
  LastCount = count;
  if (count >= Total) {
    PercentText->Text = "100%";
    Percentage = 100;
  } else {
    // The 64-bit product keeps large counts from overflowing: 30,000,000 * 100 exceeds 32 bits.
    Percentage = Integer(int64_t(count) * 100 / Total);
    PercentText->Text = " " + std::to_string(Percentage) + "%";
  }
  Bar->Percentage = Percentage;
  Lock();
  DrawView();
  Unlock();
  // Pushes the redraw to the screen at once rather than waiting for the next screen update.
  if (Application) Application->FlushScreen();
}

namespace dialogs {
TProgressDialog *CurrentProgress() { return progressDialog; }

void ProgressStart(const std::string &title, LongInt total) {
  ProgressDone();
  if (!Application || !Desktop) {
    consoleProgress = true;
    console::ProgressStart(title, total);
    return;
  }
  TRect r(0, 0, 40, 8);
  r.Move((Desktop->Size.X - 40) / 2, (Desktop->Size.Y - 8) / 2);
  progressDialog = new TProgressDialog(r, title, total);
  Desktop->Insert(progressDialog);
  if (Application) Application->FlushScreen();
}

void ProgressStep(LongInt count) {
  if (progressDialog)
    progressDialog->Update(count);
  else if (consoleProgress)
    console::ProgressStep(count);
}

void ProgressDone() {
  if (progressDialog) {
    // The dialog leaves its owner before it is deleted, so the desktop holds no pointer to freed
    // memory.
    if (progressDialog->Owner) progressDialog->Owner->Delete(progressDialog);
    delete progressDialog;
    progressDialog = nullptr;
    if (Application) Application->FlushScreen();
  }
  if (consoleProgress) {
    console::ProgressDone();
    consoleProgress = false;
  }
}
} // namespace dialogs
