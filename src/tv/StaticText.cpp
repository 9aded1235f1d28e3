/*
 * Draws a text wrapped to the view's width, one laid-out row per screen row, filling the rest with
 * blanks. WrapStaticText does the layout as a free function, so other code can measure text the
 * same way. It breaks at line-break characters, at the width, or at the last blank before the
 * width, and character 3 turns centring on for the remaining rows.
 */
#include "tv/StaticText.h"

TStaticText::TStaticText(const TRect &bounds, const std::string &text) : TView(bounds), Text(text) {
  GrowMode |= gfFixed;
}

const TPalette *TStaticText::GetPalette() const { return &cpStaticText; }

std::string TStaticText::GetText() { return Text; }

std::vector<TTextLine> WrapStaticText(const std::string &s, int width, int maxLines) {
  std::vector<TTextLine> lines;
  if (width <= 0) return lines;
  const size_t n = s.size();
  size_t i = 0;
  bool center = false;
  while (i < n && static_cast<int>(lines.size()) < maxLines) {
    // Character 3 takes no column and centres every later row.
    if (s[i] == '\x03') {
      center = true;
      ++i;
      continue;
    }
    size_t start = i, p = i;
    size_t lastSpace = std::string::npos;
    // Scans at most width characters, stopping early at a line break and remembering the last
    // blank.
    while (p < n && s[p] != '\r' && s[p] != '\n' && p - start < static_cast<size_t>(width)) {
      if (s[p] == ' ') lastSpace = p;
      ++p;
    }
    size_t end = p, next = p;
    // Only a row cut by the width, not by a line break or the text's end, looks for a word break;
    // a word longer than the width with no blank is split at the width.
    if (p < n && p - start == static_cast<size_t>(width) && s[p] != '\r' && s[p] != '\n') {
      if (s[p] == ' ') {
        next = p + 1; // the blank at the break disappears
      } else if (lastSpace != std::string::npos && lastSpace > start) {
        end = lastSpace;
        next = lastSpace + 1;
      }
    }
    if (next < n && s[next] == '\r') ++next;
    // A CR LF pair counts as one break: with width 5, "ab" CR LF "cd" gives the rows "ab" and
    // "cd".
    if (next < n && s[next] == '\n' && (next == 0 || next == end || s[next - 1] == '\r')) ++next;
    std::string line = s.substr(start, end - start);
    // Centring puts the odd free column on the right: a 3-character row in width 10 starts at
    // column 3.
    int x = center ? (width - static_cast<int>(line.size())) / 2 : 0;
    lines.push_back({x < 0 ? 0 : x, std::move(line)});
    i = next;
  }
  return lines;
}

void TStaticText::Draw() {
  Byte color = Byte(GetColor(1));
  auto lines = WrapStaticText(GetText(), Size.X, Size.Y);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', color, Size.X);
    if (y < static_cast<int>(lines.size())) b.MoveStr(lines[size_t(y)].X, lines[size_t(y)].Text, color);
    WriteLine(0, y, Size.X, 1, b);
  }
}
