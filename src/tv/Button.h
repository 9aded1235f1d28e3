#pragma once
// TButton: a labelled button with a shadow that sends its command when
// pressed by mouse, Enter (as the default button), Space or its hot key.
#include <string>

#include "tv/View.h"

constexpr Byte bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04, bfGrabFocus = 0x08;

class TButton : public TView {
public:
  TButton(const TRect &bounds, const std::string &title, Word command, Byte flags);

  std::string Title;
  Word Command;
  Byte Flags;
  bool AmDefault = false;

  void Draw() override;
  // Draws the button raised or pushed in.
  virtual void DrawState(bool down);
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  // Makes this button the one Enter presses (or gives that back).
  void MakeDefault(bool enable);
  // Sends the command: as a broadcast to the owner with bfBroadcast, else
  // as a command event; the button is in InfoPtr either way.
  virtual void Press();
  void SetState(Word aState, bool enable) override;
};
