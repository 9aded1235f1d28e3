#pragma once
// Progress display: a small dialog with a percentage and a bar while an
// application runs, the console lines otherwise.
#include <string>

#include "tv/Dialog.h"
#include "tv/StaticText.h"

// A bar of character 177: the done part in its second colour.
class TProgressBar : public TView {
public:
  explicit TProgressBar(const TRect &bounds);
  Integer Percentage = 0;
  void Draw() override;
  const TPalette *GetPalette() const override;
};

class TProgressDialog : public TDialog {
public:
  TProgressDialog(const TRect &bounds, const std::string &title, LongInt total);

  LongInt Total;
  LongInt Step;
  LongInt LastCount = 0;
  Integer Percentage = 0;
  TStaticText *PercentText = nullptr;
  TProgressBar *Bar = nullptr;
  TStaticText *InfoText = nullptr;

  // Shows count of Total when it moved on by at least Step.
  void Update(LongInt count);
};

namespace dialogs {
void ProgressStart(const std::string &title, LongInt total);
void ProgressStep(LongInt count);
void ProgressDone();
// The dialog on screen now, or null.
TProgressDialog *CurrentProgress();
} // namespace dialogs
