#pragma once
// TSpinButton (written PSpinButton): a one-row item cycler. It shows one
// item of its list at a time with a small up-down mark at the right end;
// its value (a Word) is the number of the item shown. Up, Left, "-" and
// the wheel up go to the previous item, Down, Right, Space, "+" and the
// wheel down to the next one (both wrap around); Home and End go to the
// first and last; a letter goes to the next item that begins with it. A
// click on the left half goes back, on the right half forward. It serves
// as a one-line pick list too.
#include "tv/Cluster.h"

class TSpinButton : public TCluster {
public:
  // Takes the texts from the chain and disposes it.
  TSpinButton(const TRect &bounds, TSItem *strings);
  // The same from a list of texts.
  TSpinButton(const TRect &bounds, const std::vector<std::string> &strings);

  void Draw() override;
  void HandleEvent(TEvent &event) override;
  void SetData(void *rec) override;
  // Shows item (wrapping around) and makes it the value.
  void SetItem(int item);
};
