/*
 * Gives a dialog a fixed size, the move and close flags, and the gray palette. Its key handling
 * runs after the window's own. Esc posts cmCancel, and Enter posts a cmDefault broadcast, both
 * through PutEvent. In a modal run, cmOK, cmCancel, cmYes and cmNo end the run with that command
 * as its result.
 */
#include "tv/Dialog.h"

#include "tv/Keys.h"

TDialog::TDialog(const TRect &bounds, const std::string &title) : TWindow(bounds, title, wnNoNumber) {
  // Zero grow mode keeps the dialog's size and place when its owner is resized.
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

const TPalette *TDialog::GetPalette() const {
  switch (Palette) {
  case dpBlueDialog:
    return &cpBlueDialog;
  case dpCyanDialog:
    return &cpCyanDialog;
  default:
    return &cpGrayDialog;
  }
}

void TDialog::HandleEvent(TEvent &event) {
  TWindow::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyCode == kbEsc) {
      TEvent e;
      e.What = evCommand;
      e.Command = cmCancel;
      PutEvent(e);
      ClearEvent(event);
    } else if (event.KeyCode == kbEnter) {
      TEvent e;
      e.What = evBroadcast;
      e.Command = cmDefault;
      PutEvent(e);
      ClearEvent(event);
    }
  } else if (event.What == evCommand) {
    switch (event.Command) {
    case cmOK:
    case cmCancel:
    case cmYes:
    case cmNo:
      if (State & sfModal) {
        EndModal(event.Command);
        ClearEvent(event);
      }
      break;
    default:
      break;
    }
  }
}

// cmCancel is always valid, so a dialog can be cancelled whatever the window's check says.
bool TDialog::Valid(Word command) { return command == cmCancel || TWindow::Valid(command); }
