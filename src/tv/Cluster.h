#pragma once
// Clusters: a group of labelled items in columns. TCheckBoxes toggles
// each item's bit of Value; TRadioButtons keeps the number of the one
// chosen item in Value. The data is Value as a Word.
#include <string>
#include <vector>

#include "tv/View.h"

// The item texts as the original built them: a chain made with NewSItem.
struct TSItem {
  std::string Value;
  TSItem *Next = nullptr;
};
TSItem *NewSItem(const std::string &str, TSItem *next);

class TCluster : public TView {
public:
  // Takes the texts from the chain and disposes it.
  TCluster(const TRect &bounds, TSItem *strings);

  Word Value = 0;
  Integer Sel = 0;
  // One bit per item: set means the item can be chosen (items 0..31).
  LongInt EnableMask = -1;
  std::vector<std::string> Strings;

  bool ButtonState(int item) const;
  Word DataSize() override { return sizeof(Word); }
  void DrawBox(const std::string &icon, char marker);
  void GetData(void *rec) override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  virtual bool Mark(int item) { return false; }
  virtual void MovedTo(int item) {}
  virtual void Press(int item) {}
  void SetButtonState(LongInt mask, bool enable);
  void SetData(void *rec) override;
  void SetState(Word aState, bool enable) override;

  // The item under a point of the view, or -1.
  int FindSel(TPoint p);
  int Column(int item);
  int Row(int item) const;

protected:
  void MoveSel(int to);
};

class TCheckBoxes : public TCluster {
public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) override;
  void Press(int item) override;
};

class TRadioButtons : public TCluster {
public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) override;
  void MovedTo(int item) override;
  void Press(int item) override;
  void SetData(void *rec) override;
};
