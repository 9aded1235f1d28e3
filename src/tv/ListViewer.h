#pragma once
// TListViewer: a list of Range items in NumCols columns, with a focused
// item, scroll bars and selection by Enter, Space or double click
// (broadcast cmListItemSelected). TListBox shows a list of texts.
#include <string>
#include <vector>

#include "tv/ScrollBar.h"
#include "tv/View.h"

class TListViewer : public TView {
public:
  TListViewer(const TRect &bounds, Word numCols, TScrollBar *hScrollBar, TScrollBar *vScrollBar);

  TScrollBar *HScrollBar;
  TScrollBar *VScrollBar;
  Integer NumCols;
  Integer TopItem = 0;
  Integer Focused = 0;
  Integer Range = 0;

  void ChangeBounds(const TRect &bounds) override;
  void Draw() override;
  virtual void FocusItem(Integer item);
  const TPalette *GetPalette() const override;
  virtual std::string GetText(Integer item, Integer maxLen);
  virtual bool IsSelected(Integer item);
  void HandleEvent(TEvent &event) override;
  virtual void SelectItem(Integer item);
  void SetRange(Integer aRange);
  void SetState(Word aState, bool enable) override;
  // FocusItem within 0..Range-1.
  void FocusItemNum(Integer item);
  // The item under a point of the view (may be past the end), or -1.
  int ItemAt(TPoint local) const;

protected:
  void ShowScrollBar(TScrollBar *s);
};

// The data of a list box: the list it shows and the focused item.
#pragma pack(push, 1)
struct TListBoxRec {
  std::vector<std::string> *List;
  Word Selection;
};
#pragma pack(pop)

class TListBox : public TListViewer {
public:
  TListBox(const TRect &bounds, Word numCols, TScrollBar *scrollBar);

  // The texts shown; the list box does not own them.
  std::vector<std::string> *List = nullptr;

  Word DataSize() override { return sizeof(TListBoxRec); }
  void GetData(void *rec) override;
  std::string GetText(Integer item, Integer maxLen) override;
  virtual void NewList(std::vector<std::string> *list);
  void SetData(void *rec) override;
};
