#pragma once
// Lists that edit their items through New/Edit/Delete commands (from keys,
// menus or the dialog's buttons) and find a line by typing its start.
#include <string>
#include <vector>

#include "tv/ListViewer.h"

// The incremental search both lists share: typed characters (upper-cased)
// find the first line that starts with them.
class TListSearch {
public:
  std::string Text;
  size_t Capacity = 0;
  Integer FocusedAt = -1; // the line the search last focused
};

class TEditListBox : public TListBox {
public:
  TEditListBox(const TRect &bounds, Word numCols, TScrollBar *scrollBar);

  TListSearch Search;

  void HandleEvent(TEvent &event) override;
  virtual void NewItem() {}
  virtual void DeleteItem() {}
  virtual void EditItem() {}
};

// A list of texts with one extra empty line after the last, where new
// items are added. The texts belong to the caller.
class TParameterList : public TListViewer {
public:
  TParameterList(const TRect &bounds, Word numCols, TScrollBar *scrollBar, std::vector<std::string> *list);

  std::vector<std::string> *List;
  TListSearch Search;

  std::string GetText(Integer item, Integer maxLen) override;
  void HandleEvent(TEvent &event) override;
  virtual void NewItem();
  virtual void DeleteItem();
  virtual void EditItem();
  // Sets Range from the list (items plus the extra line) and redraws.
  void Update();
};

// The common event handling of both lists: right click edits, item
// commands, focus broadcasts (enable or disable cmDeleteItem and
// cmInsertItem) and the search. canGrow tells whether NewItem may run.
// True when the event was handled here.
bool HandleEditListEvent(TListViewer *list, TListSearch &search, TEvent &event, Integer itemCount,
                         bool canGrow, void (*newItem)(TListViewer *), void (*deleteItem)(TListViewer *),
                         void (*editItem)(TListViewer *));
