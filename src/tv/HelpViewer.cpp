/*
 * Shows help topics from a THelpFile in a scrolling view. SwitchToTopic loads a topic, or a
 * one-paragraph "no help" topic, and Layout cuts its paragraphs into line spans with
 * WrapParagraph. Layout copies the spans into Shown and maps each cross reference's 1-based offset
 * to a line and column in Refs. Draw paints Shown and colours Refs, and SelectedRef is a 1-based
 * index into Refs shared by drawing, keys and the mouse. History saves context, scroll position
 * and selection for GoBack, and THelpWindow frames a viewer and closes on Esc or cmCancel.
 */
#include "tv/HelpViewer.h"

#include <algorithm>

#include "tv/Keys.h"
#include "tv/ScrollBar.h"

std::string NoHelpText = "No help available in this context.";

namespace {
// Draw reads these as GetColor(1) for plain text, GetColor(2) for references and GetColor(3) for
// the selected reference.
const TPalette cpHelpViewer = "\x06\x07\x08";
// WrapParagraph breaks only at ' ', so a reference written with these never splits across lines;
// Layout turns them into blanks after wrapping.
constexpr char HardSpace = static_cast<char>(255); // a blank inside a reference's text

// Breaks the topic's paragraphs into lines of at most width characters
// (wrapping paragraphs only); each line is [start, start + length) of the
// topic's whole text.
struct TLineSpan {
  size_t Start, Length;
};

// Each '\r' ends a segment and is left out of every span, but it still counts in the offsets
// through base. Example, width 10, "aaaa bbbbbb cc": the blank at 4 ends span [0,4), the next line
// skips that blank and the rest, "bbbbbb cc", fits as span [5,14). A non-wrapping segment gives
// one span however long it is. A '\r' at the very end adds no empty line, while "\r\r" gives a
// zero-length one.
void WrapParagraph(const std::string &text, size_t base, bool wrap, size_t width,
                   std::vector<TLineSpan> &out) {
  size_t i = 0, n = text.size();
  while (i < n) {
    size_t cr = text.find('\r', i);
    size_t segEnd = cr == std::string::npos ? n : cr;
    if (!wrap || segEnd - i <= width) {
      size_t len = segEnd - i;
      if (wrap)
        while (len > 0 && text[i + len - 1] == ' ')
          --len;
      out.push_back({base + i, len});
    } else {
      size_t p = i;
      while (p < segEnd) {
        // Blanks are skipped only after a break (p > i), so indentation at the start of a segment
        // stays.
        while (p < segEnd && text[p] == ' ' && p > i)
          ++p;
        if (p >= segEnd) break;
        if (segEnd - p <= width) {
          size_t len = segEnd - p;
          while (len > 0 && text[p + len - 1] == ' ')
            --len;
          out.push_back({base + p, len});
          break;
        }
        // The last blank within the width ends the line; a word longer
        // than the line is cut.
        size_t brk = p + width;
        // p + width is still inside the segment here, because segEnd - p > width; the blank found
        // ends the line and is not part of it.
        while (brk > p && text[brk] != ' ')
          --brk;
        // No blank within the width, so the word is cut after exactly width characters.
        if (brk == p) brk = p + width;
        size_t len = brk - p;
        while (len > 0 && text[p + len - 1] == ' ')
          --len;
        out.push_back({base + p, len});
        p = brk;
      }
    }
    if (cr == std::string::npos) break;
    i = cr + 1;
  }
}
} // namespace

// SwitchToTopic is called with remember false, so the first topic puts nothing on the back list.
THelpViewer::THelpViewer(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
                         std::unique_ptr<THelpFile> aHelpFile, Word context, std::unique_ptr<TStream> aStream)
    : TScroller(bounds, aHScrollBar, aVScrollBar), OwnedStream(std::move(aStream)),
      HelpFile(std::move(aHelpFile)) {
  Options |= ofSelectable;
  GrowMode = gfGrowHiX | gfGrowHiY;
  SwitchToTopic(context, false);
}

THelpViewer::~THelpViewer() = default;

const TPalette *THelpViewer::GetPalette() const { return &cpHelpViewer; }

void THelpViewer::SwitchToTopic(Word context, bool remember) {
  // Only a topic already shown is saved, which is never the case during construction.
  if (remember && Topic) History.push_back({CurrentContext, Delta, SelectedRef});
  CurrentContext = context;
  Topic.reset();
  if (HelpFile) {
    // The stream's status is reset before and after the lookup, so an earlier failed load does not
    // spoil this one or later ones.
    HelpFile->Stream().Reset();
    Topic = HelpFile->GetTopic(context);
    HelpFile->Stream().Reset();
  }
  // When there is no file or the topic fails to load, a non-wrapping paragraph with NoHelpText is
  // shown instead, so Topic is never null after this.
  if (!Topic) {
    Topic = std::make_unique<THelpTopic>();
    Topic->AddParagraph(false, NoHelpText + "\r");
  }
  Delta = TPoint();
  Layout();
  // The first reference is selected when there is one; 0 means no selection.
  SelectedRef = Refs.empty() ? 0 : 1;
  ScrollTo(0, 0);
  DrawView();
}

bool THelpViewer::GoBack() {
  if (History.empty()) return false;
  THistoryEntry e = History.back();
  History.pop_back();
  SwitchToTopic(e.Context, false);
  // The saved selection is clamped, because the layout may now hold fewer references (for example
  // after a resize); with no references it becomes 0.
  SelectedRef = std::min(e.Selected, RefCount());
  ScrollTo(e.Delta.X, e.Delta.Y);
  DrawView();
  return true;
}

// Rebuilds Shown and Refs from Topic at the current width. The width used is at least 10, even
// when the view is narrower.
void THelpViewer::Layout() {
  Shown.clear();
  Refs.clear();
  std::vector<TLineSpan> spans;
  std::string all;
  size_t width = size_t(std::max<int>(Size.X, 10));
  for (const TParagraph &p : Topic->Paragraphs) {
    WrapParagraph(p.Text, all.size(), p.Wrap, width, spans);
    all += p.Text;
  }
  size_t longest = 0;
  for (const TLineSpan &s : spans) {
    std::string line = all.substr(s.Start, s.Length);
    std::replace(line.begin(), line.end(), HardSpace, ' ');
    longest = std::max(longest, line.size());
    Shown.push_back(std::move(line));
  }
  // Cross references: offsets are 1-based into the whole text.
  for (const TCrossRef &r : Topic->CrossRefs) {
    // An offset below 1 is treated as 1, then made 0-based.
    size_t off = size_t(std::max<int>(r.Offset, 1) - 1);
    // This finds the last span starting at or before off. The reference is skipped when it lies
    // before the first span or in a gap between spans, such as a '\r' or trimmed blanks.
    auto it = std::upper_bound(spans.begin(), spans.end(), off,
                               [](size_t o, const TLineSpan &s) { return o < s.Start; });
    if (it == spans.begin()) continue;
    --it;
    if (off >= it->Start + it->Length) continue;
    TShownRef ref;
    ref.Line = int(it - spans.begin());
    ref.Column = int(off - it->Start);
    // The length is clipped at the end of the line, so a reference split by wrapping is
    // highlighted only on its first line.
    ref.Length = int(std::min<size_t>(r.Length, it->Start + it->Length - off));
    ref.Target = Word(r.Ref);
    // Refs keep the order of CrossRefs; Draw's single forward pass and nearRef's search expect
    // their lines not to decrease.
    Refs.push_back(ref);
  }
  SetLimit(int(std::min<size_t>(longest, 32000)), int(std::min<size_t>(Shown.size(), 32000)));
}

void THelpViewer::ChangeBounds(const TRect &bounds) {
  // Only a width change needs a rewrap; Size still holds the old width until the base call below.
  bool rewrap = bounds.B.X - bounds.A.X != Size.X;
  TScroller::ChangeBounds(bounds);
  if (rewrap && Topic) {
    Layout();
    SelectedRef = std::min(SelectedRef, RefCount());
    MakeSelectedVisible();
    DrawView();
  }
}

void THelpViewer::Draw() {
  Byte normal = Byte(GetColor(1)), keyword = Byte(GetColor(2)), selected = Byte(GetColor(3));
  TDrawBuffer b;
  // refIndex only moves forward, since screen rows go down the lines in order.
  size_t refIndex = 0;
  for (int y = 0; y < Size.Y; ++y) {
    int line = Delta.Y + y;
    b.MoveChar(0, ' ', normal, Size.X);
    if (line >= 0 && size_t(line) < Shown.size()) {
      const std::string &s = Shown[size_t(line)];
      if (size_t(Delta.X) < s.size()) b.MoveStr(0, std::string_view(s).substr(size_t(Delta.X)), normal);
      while (refIndex < Refs.size() && Refs[refIndex].Line < line)
        ++refIndex;
      for (size_t k = refIndex; k < Refs.size() && Refs[k].Line == line; ++k) {
        // SelectedRef is 1-based, so entry k is selected when k + 1 equals it.
        Byte attr = int(k) + 1 == SelectedRef ? selected : keyword;
        for (int c = 0; c < Refs[k].Length; ++c) {
          // Columns are shifted by the horizontal scroll and clipped to the view.
          int x = Refs[k].Column + c - Delta.X;
          if (x >= 0 && x < Size.X) b.PutAttribute(x, attr);
        }
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void THelpViewer::MakeSelectedVisible() {
  if (SelectedRef < 1 || SelectedRef > RefCount()) return;
  const TShownRef &r = Refs[size_t(SelectedRef - 1)];
  int x = Delta.X, y = Delta.Y;
  if (r.Line < y) y = r.Line;
  if (r.Line >= y + Size.Y) y = r.Line - Size.Y + 1;
  if (r.Column < x) x = r.Column;
  if (r.Column + r.Length > x + Size.X) x = std::max(0, r.Column + r.Length - Size.X);
  ScrollTo(x, y);
}

void THelpViewer::SelectRef(int index) {
  if (Refs.empty()) return;
  int n = RefCount();
  // Wraps around in both directions. With 3 references, index 0 becomes 3 and index 4 becomes 1.
  index = ((index - 1) % n + n) % n + 1;
  SelectedRef = index;
  MakeSelectedVisible();
  DrawView();
}

// Returns the 1-based number of the reference under a view point, or 0 when there is none.
int THelpViewer::RefAt(TPoint local) const {
  int line = Delta.Y + local.Y, col = Delta.X + local.X;
  for (size_t k = 0; k < Refs.size(); ++k)
    if (Refs[k].Line == line && col >= Refs[k].Column && col < Refs[k].Column + Refs[k].Length)
      return int(k) + 1;
  return 0;
}

void THelpViewer::HandleEvent(TEvent &event) {
  // The scroller sees the event first; keys it leaves alone fall through to the switch below.
  TScroller::HandleEvent(event);
  auto follow = [&] {
    if (SelectedRef >= 1 && SelectedRef <= RefCount()) SwitchToTopic(Refs[size_t(SelectedRef - 1)].Target);
  };
  // The reference on the nearest line above (dir -1) or below (dir 1) that
  // shows in the view, or 0.
  auto nearRef = [&](int dir) {
    // With no selection, the search starts just outside the view, so any visible line in that
    // direction qualifies.
    int line =
        SelectedRef > 0 ? Refs[size_t(SelectedRef - 1)].Line : (dir > 0 ? Delta.Y - 1 : Delta.Y + Size.Y);
    auto visible = [&](int l) { return l >= Delta.Y && l < Delta.Y + Size.Y; };
    int best = 0;
    if (dir > 0) {
      for (size_t k = 0; k < Refs.size() && best == 0; ++k)
        if (Refs[k].Line > line && visible(Refs[k].Line)) best = int(k) + 1;
    } else {
      for (size_t k = Refs.size(); k-- > 0 && best == 0;)
        if (Refs[k].Line < line && visible(Refs[k].Line)) best = int(k) + 1;
      // Going up lands on the first reference of that line.
      while (best > 1 && Refs[size_t(best - 2)].Line == Refs[size_t(best - 1)].Line)
        --best;
    }
    return best;
  };
  switch (event.What) {
  case evKeyDown:
    switch (event.KeyCode) {
    case kbTab:
    case kbRight:
      SelectRef(SelectedRef + 1);
      break;
    case kbShiftTab:
    case kbLeft:
      SelectRef(SelectedRef - 1);
      break;
    case kbDown:
    case kbUp: {
      int dir = event.KeyCode == kbDown ? 1 : -1;
      int r = nearRef(dir);
      if (r > 0) {
        SelectRef(r);
      } else {
        // No reference is visible that way, so the view scrolls one line instead.
        ScrollTo(Delta.X, Delta.Y + dir);
        // The selection follows into the view when it scrolled out.
        if (SelectedRef > 0) {
          int l = Refs[size_t(SelectedRef - 1)].Line;
          if (l < Delta.Y || l >= Delta.Y + Size.Y) {
            int n = nearRef(dir);
            if (n > 0) SelectedRef = n;
            DrawView();
          }
        }
      }
      break;
    }
    case kbPgDn:
      ScrollTo(Delta.X, Delta.Y + Size.Y - 1);
      break;
    case kbPgUp:
      ScrollTo(Delta.X, Delta.Y - (Size.Y - 1));
      break;
    case kbHome:
    case kbCtrlPgUp:
      ScrollTo(0, 0);
      break;
    case kbEnd:
    case kbCtrlPgDn:
      ScrollTo(0, Limit.Y);
      break;
    case kbEnter:
      follow();
      break;
    case kbAltF1:
      GoBack();
      break;
    default:
      // Other keys return without ClearEvent, so the owner still gets them.
      return;
    }
    ClearEvent(event);
    break;
  case evMouseDown: {
    int r = RefAt(MakeLocal(event.Where));
    if (r > 0) {
      SelectedRef = r;
      DrawView();
      // One click selects the reference and a double click follows it. A click that misses every
      // reference is still consumed.
      if (event.Double) follow();
    }
    ClearEvent(event);
    break;
  }
  default:
    break;
  }
}

// ---------------------------------------------------------------- THelpWindow

THelpWindow::THelpWindow(std::unique_ptr<THelpFile> helpFile, Word context, std::unique_ptr<TStream> stream)
    : TWindow(TRect(0, 0, 50, 18), "Help", wnNoNumber) {
  Options |= ofCentered;
  TRect r(2, 1, 48, 17);
  // The viewer fills the 50 x 18 window inside a two-column, one-row margin, with keyboard-driven
  // scroll bars.
  Viewer = new THelpViewer(r, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                           StandardScrollBar(sbVertical | sbHandleKeyboard), std::move(helpFile), context,
                           std::move(stream));
  Insert(Viewer);
}

const TPalette *THelpWindow::GetPalette() const { return &cpHelpWindow; }

void THelpWindow::HandleEvent(TEvent &event) {
  TWindow::HandleEvent(event);
  bool close = (event.What == evKeyDown && event.KeyCode == kbEsc) ||
               (event.What == evCommand && event.Command == cmCancel);
  if (!close) return;
  ClearEvent(event);
  // A modal help window ends its modal loop with cmCancel; a non-modal one closes itself.
  if (State & sfModal)
    EndModal(cmCancel);
  else
    Close();
}
