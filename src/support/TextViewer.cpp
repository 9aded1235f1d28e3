/*
 * TTextViewer reads a whole file into Lines in its constructor, sets the scroll limits from the
 * longest line and the number of lines, and Draw paints the slice at the scroll offset Delta.
 * ShowTextFile builds a centred window around one and inserts it.
 */
#include "support/TextViewer.h"

#include <algorithm>
#include <fstream>

#include "support/DialogHooks.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/Window.h"

TTextViewer::TTextViewer(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
                         const std::string &fileName)
    : TScroller(bounds, aHScrollBar, aVScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    ShowMessageBox("Cannot open file " + fileName + ".", nullptr, mfError | mfOKButton, 0);
    IsValid = false;
    // An empty viewer gets zero limits, so its scroll bars have nothing to move over.
    SetLimit(0, 0);
    return;
  }
  size_t longest = 0;
  std::string raw;
  // Lines after MaxLines are left unread.
  while (Lines.size() < MaxLines && std::getline(in, raw)) {
    // Drops the carriage return of CRLF line ends.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line;
    for (char c : raw) {
      if (line.size() >= 255) break;
      if (c == '\t')
        line.append(std::min<size_t>(8 - line.size() % 8, 255 - line.size()), ' ');
      else
        line += c;
    }
    longest = std::max(longest, line.size());
    Lines.push_back(std::move(line));
  }
  // The horizontal limit is the longest line, so the viewer can scroll to show its end.
  SetLimit(int(longest), int(Lines.size()));
}

void TTextViewer::Draw() {
  Byte color = Byte(GetColor(1));
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', color, Size.X);
    size_t line = size_t(Delta.Y + y);
    // Lines past the end of the file, or no longer than the horizontal offset, stay blank.
    if (line < Lines.size() && size_t(Delta.X) < Lines[line].size())
      b.MoveStr(0, std::string_view(Lines[line]).substr(size_t(Delta.X)), color);
    WriteLine(0, y, Size.X, 1, b);
  }
}

TWindow *ShowTextFile(const std::string &fileName) {
  if (!Desktop || !Application) return nullptr;
  TRect r(0, 0, 72, 15);
  // On an 80 x 23 desktop this puts the window at column 4, row 4.
  r.Move((Desktop->Size.X - 72) / 2, (Desktop->Size.Y - 15) / 2);
  auto *w = new TWindow(r, fileName, wnNoNumber);
  w->Options |= ofTileable;
  TScrollBar *hs = w->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar *vs = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect inner = w->GetExtent();
  inner.Grow(-1, -1);
  w->Insert(new TTextViewer(inner, hs, vs, fileName));
  return static_cast<TWindow *>(Application->InsertWindow(w));
}
