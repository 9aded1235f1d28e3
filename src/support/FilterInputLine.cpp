/*
 * Filters typed keys against Allowed before the base input line sees them, then adds word movement
 * and clipboard exchange on top of the base handling. A refused key is cleared, with a bell only
 * when BeepOnError is set and standard output is a terminal. Paste replaces the whole line with
 * clipboard text; copy sends only the selection. When a clipboard hook is null the key or command
 * is still consumed.
 */
#include "support/FilterInputLine.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "support/Report.h"
#include "tv/ClipboardHooks.h"
#include "tv/Keys.h"

TFilterInputLine::TFilterInputLine(const TRect &bounds, Integer maxLen, const std::string &allowed)
    : TInputLine(bounds, maxLen), Allowed(allowed.substr(0, 255)) {}

bool TFilterInputLine::IsSeparator(char c) {
  static const char separators[] = " \"!@#$%^&*()-+=[]{};'`:~\\,./|<>?";
  // The c != 0 test is needed because strchr finds the terminating null for a zero character.
  return c != 0 && std::strchr(separators, c) != nullptr;
}

// Skips separators before the cursor, then the word, so the cursor lands on the word's first
// character: "ab cd" with CurPos 5 moves to 3.
void TFilterInputLine::WordLeft() {
  SelStart = SelEnd = 0;
  while (CurPos > 0 && IsSeparator(Data[size_t(CurPos - 1)]))
    --CurPos;
  while (CurPos > 0 && !IsSeparator(Data[size_t(CurPos - 1)]))
    --CurPos;
  if (CurPos < FirstPos) FirstPos = CurPos;
}

void TFilterInputLine::WordRight() {
  SelStart = SelEnd = 0;
  int n = int(Data.size());
  while (CurPos < n && !IsSeparator(Data[size_t(CurPos)]))
    ++CurPos;
  while (CurPos < n && IsSeparator(Data[size_t(CurPos)]))
    ++CurPos;
  // Scrolls so the cursor stays inside the width less two columns: Size.X 20 and CurPos 30 give
  // FirstPos 12.
  if (CurPos > FirstPos + Size.X - 2) FirstPos = Integer(CurPos - Size.X + 2);
}

void TFilterInputLine::HandleEvent(TEvent &event) {
  // Only printable keys on the focused line are filtered; Alt combinations pass so shortcuts still
  // work.
  if (event.What == evKeyDown && event.CharCode >= 32 && !Allowed.empty() && (State & sfSelected) &&
      GetAltChar(event.KeyCode) == 0) {
    char c = static_cast<char>(event.CharCode);
    if (Allowed.find(c) == std::string::npos) {
      // A refused lower-case letter is tried as upper case: with Allowed "0123456789ABCDEF",
      // typing b enters B.
      char u = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
      if (u != c && Allowed.find(u) != std::string::npos) {
        event.CharCode = Byte(u);
      } else {
        if (BeepOnError && isatty(STDOUT_FILENO)) {
          std::fputc('\a', stdout);
          std::fflush(stdout);
        }
        ClearEvent(event);
        return;
      }
    }
  }
  TInputLine::HandleEvent(event);
  if (!(State & sfSelected)) return;
  bool paste = false, copy = false;
  if (event.What == evKeyDown) {
    switch (event.KeyCode) {
    case kbCtrlLeft:
      WordLeft();
      DrawView();
      ClearEvent(event);
      return;
    case kbCtrlRight:
      WordRight();
      DrawView();
      ClearEvent(event);
      return;
    case kbShiftIns:
      paste = true;
      break;
    case kbCtrlIns:
      copy = true;
      break;
    }
  } else if (event.What == evCommand) {
    paste = event.Command == cmPaste;
    copy = event.Command == cmCopy;
  }
  if (paste) {
    if (ClipboardGetText) {
      std::string s = ClipboardGetText();
      // Pasted text is cut to MaxLen and replaces the line rather than inserting.
      if (s.size() > size_t(MaxLen)) s.resize(size_t(MaxLen));
      Data = s;
      CurPos = Integer(Data.size());
      SelStart = SelEnd = 0;
      ScrollToCursor();
      DrawView();
    }
    ClearEvent(event);
  } else if (copy) {
    if (ClipboardPutText && SelStart < SelEnd)
      ClipboardPutText(Data.substr(size_t(SelStart), size_t(SelEnd - SelStart)));
    ClearEvent(event);
  }
}
