/*
 * Two list views share one editing and type-to-find handler. HandleEditListEvent takes the list,
 * its TListSearch state, the item count, a grow flag and three callbacks. Each class's HandleEvent
 * passes lambdas that cast back to itself and call its own NewItem, DeleteItem or EditItem. Only
 * events the handler leaves go on to the base list. TParameterList edits a caller's vector through
 * InputBox and AskYesNo, and its last line is an empty slot where insertions land.
 */
#include "support/EditListBox.h"

#include <algorithm>

#include "support/DialogRoutines.h"
#include "support/Report.h"
#include "tv/Keys.h"

namespace {
// Each item action has a plain and a B command number, and the handler treats both alike.
constexpr Word cmEditItem = 240, cmDeleteItem = 241, cmInsertItem = 242, cmBEditItem = 243,
               cmBDeleteItem = 244, cmBInsertItem = 245;
// TParameterList shows at most this many items and refuses insertion once the count reaches it.
constexpr Integer MaxListItems = 16380;

std::string UpperText(std::string s) {
  for (char &c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}
} // namespace

bool HandleEditListEvent(TListViewer *list, TListSearch &search, TEvent &event, Integer itemCount,
                         bool canGrow, void (*newItem)(TListViewer *), void (*deleteItem)(TListViewer *),
                         void (*editItem)(TListViewer *)) {
  // If the focus moved by other means since the last search, a new search starts, so typed letters
  // are not added to an old prefix.
  if (list->Focused != search.FocusedAt) {
    search.Text.clear();
    search.FocusedAt = list->Focused;
  }
  // The line after the items is not an item, so edit and delete do nothing there.
  bool onItem = list->Focused < itemCount;
  switch (event.What) {
  case evMouseDown:
    if (event.Buttons & mbRightButton) {
      // A right click on a line focuses it and edits it when it is an item. A click elsewhere is
      // still consumed.
      int item = list->ItemAt(list->MakeLocal(event.Where));
      if (item >= 0 && item < list->Range) {
        list->Focus();
        list->FocusItemNum(Integer(item));
        search.Text.clear();
        search.FocusedAt = list->Focused;
        if (item < itemCount) editItem(list);
      }
      list->ClearEvent(event);
      return true;
    }
    return false;
  case evCommand:
    switch (event.Command) {
    case cmEditItem:
    case cmBEditItem:
      if (onItem) editItem(list);
      break;
    case cmDeleteItem:
    case cmBDeleteItem:
      if (onItem) deleteItem(list);
      break;
    case cmInsertItem:
    case cmBInsertItem:
      if (canGrow) newItem(list);
      break;
    default:
      return false;
    }
    // Each handled command resets the search to the now focused line, because the item action may
    // have moved the focus.
    search.Text.clear();
    search.FocusedAt = list->Focused;
    list->ClearEvent(event);
    return true;
  case evBroadcast:
    if (event.InfoPtr == list) {
      if (event.Command == cmReceivedFocus)
        TView::EnableCommands({cmDeleteItem, cmInsertItem});
      else if (event.Command == cmReleasedFocus)
        TView::DisableCommands({cmDeleteItem, cmInsertItem});
    }
    return false; // broadcasts go on
  case evKeyDown:
    if (event.KeyCode == kbBack || event.KeyCode == kbDel) {
      if (!search.Text.empty()) search.Text.pop_back();
      list->ClearEvent(event);
      return true;
    }
    // Printable keys without Alt extend the search. A space with an empty search is returned
    // unhandled, so the base list gets it.
    if (event.CharCode > 31 && event.CharCode != 0x7F && GetAltChar(event.KeyCode) == 0 &&
        !(event.CharCode == ' ' && search.Text.empty())) {
      // When the search is full, further keys are swallowed. Otherwise the first line whose
      // leading characters match, ignoring case, is focused; typing "b", "r" finds the first line
      // starting "BR". When no line matches, the focus stays.
      if (search.Text.size() < search.Capacity) {
        search.Text += UpperText(std::string(1, static_cast<char>(event.CharCode)));
        for (Integer i = 0; i < itemCount; ++i) {
          std::string t = UpperText(list->GetText(i, 255).substr(0, search.Text.size()));
          if (t == search.Text) {
            list->FocusItemNum(i);
            break;
          }
        }
        search.FocusedAt = list->Focused;
      }
      list->ClearEvent(event);
      return true;
    }
    return false;
  }
  return false;
}

// --- TEditListBox -------------------------------------------------------

TEditListBox::TEditListBox(const TRect &bounds, Word numCols, TScrollBar *scrollBar)
    : TListBox(bounds, numCols, scrollBar) {
  // Capacity is one more than the column width: a 30-wide list with 2 columns allows 16
  // characters.
  Search.Capacity = size_t(std::max(1, Size.X / std::max<int>(NumCols, 1))) + 1;
}

void TEditListBox::HandleEvent(TEvent &event) {
  // Counts above 32767 are clamped to fit Integer.
  Integer count = List ? Integer(std::min<size_t>(List->size(), 32767)) : Integer(0);
  if (HandleEditListEvent(
          this, Search, event, count, true, [](TListViewer *l) { static_cast<TEditListBox *>(l)->NewItem(); },
          [](TListViewer *l) { static_cast<TEditListBox *>(l)->DeleteItem(); },
          [](TListViewer *l) { static_cast<TEditListBox *>(l)->EditItem(); }))
    return;
  TListBox::HandleEvent(event);
  // The base handler may move the focus with arrows or the mouse, and that ends the search.
  if (Focused != Search.FocusedAt) {
    Search.Text.clear();
    Search.FocusedAt = Focused;
  }
}

// --- TParameterList -----------------------------------------------------

TParameterList::TParameterList(const TRect &bounds, Word numCols, TScrollBar *scrollBar,
                               std::vector<std::string> *list)
    : TListViewer(bounds, numCols, nullptr, scrollBar), List(list) {
  Search.Capacity = size_t(std::max(1, Size.X / std::max<int>(NumCols, 1))) + 1;
  Update();
}

void TParameterList::Update() {
  // Range is the item count, capped at MaxListItems, plus the empty line; with no list only the
  // empty line remains.
  SetRange(Integer((List ? std::min<size_t>(List->size(), MaxListItems) : 0) + 1));
  DrawView();
}

std::string TParameterList::GetText(Integer item, Integer maxLen) {
  if (!List || item < 0 || item >= Integer(List->size())) return std::string();
  const std::string &s = (*List)[size_t(item)];
  return maxLen >= 0 && s.size() > size_t(maxLen) ? s.substr(0, size_t(maxLen)) : s;
}

void TParameterList::HandleEvent(TEvent &event) {
  Integer count = List ? Integer(std::min<size_t>(List->size(), MaxListItems)) : Integer(0);
  if (HandleEditListEvent(
          this, Search, event, count, List && count < MaxListItems,
          [](TListViewer *l) { static_cast<TParameterList *>(l)->NewItem(); },
          [](TListViewer *l) { static_cast<TParameterList *>(l)->DeleteItem(); },
          [](TListViewer *l) { static_cast<TParameterList *>(l)->EditItem(); }))
    return;
  TListViewer::HandleEvent(event);
  if (Focused != Search.FocusedAt) {
    Search.Text.clear();
    Search.FocusedAt = Focused;
  }
}

void TParameterList::NewItem() {
  if (!List) return;
  std::string text;
  if (InputBox("Parameter", text, 255, "", 0) != cmOK) return;
  // The new item goes before the focused line, and on the empty line it is appended.
  Integer at = std::min<Integer>(Focused, Integer(List->size()));
  List->insert(List->begin() + at, text);
  Update();
  FocusItemNum(Integer(at + 1)); // stays on the line it was on
}

void TParameterList::DeleteItem() {
  if (!List || Focused >= Integer(List->size())) return;
  if (AskYesNo("Remove the selected item?", 0) != cmYes) return;
  List->erase(List->begin() + Focused);
  Update();
  // Refocusing the same index lands on the item that followed the deleted one, or on the empty
  // line.
  FocusItemNum(Focused);
}

void TParameterList::EditItem() {
  if (!List || Focused >= Integer(List->size())) return;
  std::string text = (*List)[size_t(Focused)];
  if (InputBox("Parameter", text, 255, "", 0) != cmOK) return;
  (*List)[size_t(Focused)] = text;
  DrawView();
}
