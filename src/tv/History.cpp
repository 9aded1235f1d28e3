/*
 * Keeps history lists of entered texts keyed by a byte id, newest first, plus the views that show
 * them. THistory is a button beside a TInputLine; OpenList records the line's current text, runs a
 * THistoryWindow (framing a THistoryViewer) modally over the line, and copies the chosen text
 * back, cut to the line's MaxLen. The line's text is also recorded when its view broadcasts
 * cmReleasedFocus, or on any cmRecordHistory broadcast.
 */
#include "tv/History.h"

#include <algorithm>
#include <deque>
#include <map>

#include "tv/Group.h"
#include "tv/Keys.h"

Integer HistoryLimit = 32;

namespace {
std::map<Byte, std::deque<std::string>> &Lists() {
  // The map is a function-local static, so it exists on first use whatever the order of static
  // initialisation.
  static std::map<Byte, std::deque<std::string>> lists;
  return lists;
}
} // namespace

void HistoryAdd(Byte id, const std::string &str) {
  if (str.empty()) return;
  // operator[] creates an empty list the first time an id is used.
  auto &list = Lists()[id];
  // Any earlier copy is removed before the text goes to the front, so a list holds each text once.
  list.erase(std::remove(list.begin(), list.end(), str), list.end());
  list.push_front(str);
  // The limit is at least 1, so a HistoryLimit of 0 or less still keeps the newest text. With the
  // limit at 32, a 33rd distinct text drops the oldest.
  while (int(list.size()) > std::max<int>(HistoryLimit, 1))
    list.pop_back();
}

Integer HistoryCount(Byte id) {
  auto it = Lists().find(id);
  return it == Lists().end() ? Integer(0) : Integer(it->second.size());
}

std::string HistoryStr(Byte id, Integer index) {
  auto it = Lists().find(id);
  // An unknown id or an index out of range gives an empty string.
  if (it == Lists().end() || index < 0 || index >= Integer(it->second.size())) return std::string();
  return it->second[size_t(index)];
}

void ClearHistory() { Lists().clear(); }

// --- THistoryViewer -----------------------------------------------------

THistoryViewer::THistoryViewer(const TRect &bounds, TScrollBar *hScrollBar, TScrollBar *vScrollBar,
                               Word historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  SetRange(HistoryCount(Byte(historyId)));
  if (Range > 1) FocusItem(1); // the newest text is usually in the line already
  // The horizontal range is the longest text minus the view width plus 3, and never below 0.
  if (HScrollBar) HScrollBar->SetRange(0, Integer(std::max(0, HistoryWidth() - Size.X + 3)));
}

const TPalette *THistoryViewer::GetPalette() const { return &cpHistoryViewer; }

std::string THistoryViewer::GetText(Integer item, Integer) { return HistoryStr(Byte(HistoryId), item); }

Integer THistoryViewer::HistoryWidth() {
  int w = 0;
  for (int i = 0; i < HistoryCount(Byte(HistoryId)); ++i)
    w = std::max(w, int(HistoryStr(Byte(HistoryId), Integer(i)).size()));
  return Integer(w);
}

void THistoryViewer::HandleEvent(TEvent &event) {
  // A double click or Enter accepts the focused text (cmOK); Esc or cmCancel dismisses; anything
  // else goes to the list.
  if ((event.What == evMouseDown && event.Double) || (event.What == evKeyDown && event.KeyCode == kbEnter)) {
    EndModal(cmOK);
    ClearEvent(event);
    return;
  }
  if ((event.What == evKeyDown && event.KeyCode == kbEsc) ||
      (event.What == evCommand && event.Command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

// --- THistoryWindow -----------------------------------------------------

THistoryWindow::THistoryWindow(const TRect &bounds, Word historyId) : TWindow(bounds, "", wnNoNumber) {
  // Only the close flag is set, so the window cannot be moved, resized or zoomed.
  Flags = wfClose;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  Viewer = new THistoryViewer(r, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                              StandardScrollBar(sbVertical | sbHandleKeyboard), historyId);
  Insert(Viewer);
}

const TPalette *THistoryWindow::GetPalette() const { return &cpHistoryWindow; }

std::string THistoryWindow::GetSelection() {
  // An empty list gives an empty string instead of a lookup on Focused.
  return Viewer && Viewer->Range > 0 ? Viewer->GetText(Viewer->Focused, 255) : std::string();
}

// --- THistory -----------------------------------------------------------

THistory::THistory(const TRect &bounds, TInputLine *link, Word historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // Post-processing lets the button see keys the focused input line leaves; broadcasts carry the
  // line's cmReleasedFocus.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette *THistory::GetPalette() const { return &cpHistory; }

void THistory::Draw() {
  TDrawBuffer b;
  // The character between the tildes takes the second colour of the pair.
  b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));
  WriteLine(0, 0, Size.X, Size.Y, b);
}

THistoryWindow *THistory::InitHistoryWindow(const TRect &bounds) {
  auto *w = new THistoryWindow(bounds, HistoryId);
  w->HelpCtx = Link ? Link->HelpCtx : HelpCtx;
  return w;
}

void THistory::RecordHistory(const std::string &s) { HistoryAdd(Byte(HistoryId), s); }

void THistory::OpenList() {
  if (!Link || !Owner) return;
  // When the line cannot take the focus, no list opens.
  if (!Link->Focus()) return;
  // The current text is recorded first, so it heads the list.
  RecordHistory(Link->Data);
  // The list covers the line one column wider on each side, from one line above it to seven below,
  // clipped to the owner, less the last line. Example: a line at (3,2)-(23,3) in a large owner
  // gives (2,1)-(24,9).
  TRect r = Link->GetBounds();
  r.A.X--;
  r.B.X++;
  r.B.Y += 7;
  r.A.Y--;
  TRect p = Owner->GetExtent();
  r.Intersect(p);
  r.B.Y--;
  THistoryWindow *w = InitHistoryWindow(r);
  Word c = Owner->ExecView(w);
  if (c == cmOK) {
    std::string s = w->GetSelection();
    if (s.size() > size_t(Link->MaxLen)) s.resize(size_t(Link->MaxLen));
    Link->Data = s;
    Link->SelectAll(true);
    Link->DrawView();
  }
  // ExecView returns with the window still allocated; it is freed here, after its selection has
  // been read.
  delete w;
}

void THistory::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  // A click anywhere on the button opens the list; Down (or its control-key equivalent) opens it
  // only while the line has the focus.
  if (event.What == evMouseDown || (event.What == evKeyDown && CtrlToArrow(event.KeyCode) == kbDown && Link &&
                                    (Link->State & sfFocused))) {
    ClearEvent(event);
    OpenList();
  } else if (event.What == evBroadcast && Link) {
    if ((event.Command == cmReleasedFocus && event.InfoPtr == Link) || event.Command == cmRecordHistory)
      RecordHistory(Link->Data);
  }
}
