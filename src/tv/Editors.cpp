/*
 * Provides a text editor view over a TEditBuffer, together with its line and column indicator, a
 * memo control for dialogs, a file-backed editor and the window that holds it. TEditor keeps the
 * cursor as a byte offset CurPtr plus cached CurLine and CurCol, and the top line as DrawPtr and
 * DeltaY. Every text change goes through ReplaceRange, which records undo, moves these cached
 * positions and the selection, and redraws. Keys pass through ConvertEvent, which turns cursor
 * keys, control keys and the Ctrl+K and Ctrl+Q two-key sequences into commands for DoCommand.
 * Prompts and error messages go through the replaceable EditorDialog hook. One TEditor can act as
 * the Clipboard that cut, copy and paste use.
 */
#include "tv/Editors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tv/ClipboardHooks.h"
#include "tv/Frame.h"
#include "tv/Group.h"
#include "tv/Keys.h"
#include "tv/ScrollBar.h"
#include "tv/terminal/ScreenDriver.h"

// Answers every request with cmCancel. Without a real hook, Find and Replace do nothing, SaveAs is
// refused, and Valid refuses to close a modified editor.
Word DefEditorDialog(Integer, void *) { return cmCancel; }

TEditorDialog EditorDialog = DefEditorDialog;
Word EditorFlags = efBackupFiles | efPromptOnReplace;
// FindStr and ReplaceStr are shared by all editors, so Search Again in any editor repeats the last
// search.
std::string FindStr;
std::string ReplaceStr;
// Null when no editor serves as clipboard. An editor clears it when it is destroyed while it is
// the clipboard.
TEditor *Clipboard = nullptr;

namespace {
const TPalette cpEditor = "\x06\x07";
const TPalette cpMemo = "\x1A\x1B";
const TPalette cpIndicator = "\x02\x03";

bool IsWordChar(char c) {
  auto u = static_cast<unsigned char>(c);
  // Bytes 0x80 and above count as word characters, so code page 437 letters join words.
  return std::isalnum(u) || c == '_' || u >= 0x80;
}

char UpCase(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string ClipboardText() { return Clipboard ? Clipboard->SelectedText() : std::string(); }

// Selects all of the clipboard's new text, because paste reads the clipboard's SelectedText. The
// text is also passed to the driver's system clipboard when a driver is active.
void PutClipboardText(const std::string &text) {
  if (!Clipboard) return;
  Clipboard->SetText(text);
  Clipboard->SetSelect(0, Clipboard->BufLen(), false);
  if (ActiveDriver) ActiveDriver->SetSystemClipboard(text);
}

// The number of '\n' among the first n bytes, with n cut to the string's size.
long CountNL(const std::string &s, size_t n) {
  return long(std::count(s.begin(), s.begin() + long(std::min(n, s.size())), '\n'));
}
} // namespace

// ---------------------------------------------------------------- TIndicator

TIndicator::TIndicator(const TRect &bounds) : TView(bounds) { GrowMode = gfGrowLoY | gfGrowHiY; }

const TPalette *TIndicator::GetPalette() const { return &cpIndicator; }

void TIndicator::Draw() {
  bool active = GetState(sfActive) && !GetState(sfDragging);
  Byte color = Byte(GetColor(active ? 2 : 1));
  // The frame character and colour both depend on active, which is why SetState redraws on
  // sfActive and sfDragging.
  char frame = static_cast<char>(active ? 0xCD : 0xC4);
  TDrawBuffer b;
  b.MoveChar(0, frame, color, Size.X);
  if (Modified) b.PutChar(0, '\x0F');
  std::string left = " " + std::to_string(Line + 1);
  std::string s = left + ":" + std::to_string(Column + 1) + " ";
  int x = std::max(0, 8 - int(left.size()));
  b.MoveStr(x, s, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TIndicator::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState == sfDragging || aState == sfActive) DrawView();
}

void TIndicator::SetValue(long line, long column, bool modified) {
  // Skips the redraw when nothing changed, since this runs after every cursor move.
  if (line == Line && column == Column && modified == Modified) return;
  Line = line;
  Column = column;
  Modified = modified;
  DrawView();
}

// ------------------------------------------------------------------- TEditor

TEditor::TEditor(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
                 TIndicator *aIndicator, long aBufSize)
    : TView(bounds), HScrollBar(aHScrollBar), VScrollBar(aVScrollBar), Indicator(aIndicator),
      BufSize(aBufSize) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evMouseWheel | evKeyDown | evCommand | evBroadcast;
  ShowCursor();
  // Points the shared clipboard hooks at this file's clipboard functions.
  ClipboardGetText = ClipboardText;
  ClipboardPutText = PutClipboardText;
  UpdateScrollBars();
}

TEditor::~TEditor() {
  if (Clipboard == this) Clipboard = nullptr;
  // An editor that held the focus turns its commands off, so they do not stay enabled after it is
  // gone.
  if (GetState(sfActive | sfSelected))
    SetCmdState(TCommandSet{cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain},
                false);
}

const TPalette *TEditor::GetPalette() const { return &cpEditor; }

void TEditor::SetText(std::string text) {
  size_t nl = text.find('\n');
  // The line break for new lines is taken from the first line end in the text. A text without '\n'
  // keeps the previous LineBreak.
  if (nl != std::string::npos) LineBreak = (nl > 0 && text[nl - 1] == '\r') ? "\r\n" : "\n";
  Buffer.Assign(std::move(text));
  // One more line than newlines, so an empty text has one line.
  LineCount = Buffer.CountNewlines(0, Buffer.Length()) + 1;
  CurPtr = SelStart = SelEnd = Anchor = 0;
  CurLine = CurCol = DeltaX = DeltaY = 0;
  DrawPtr = 0;
  UndoRec.reset();
  UndoOpen = false;
  Selecting = false;
  Modified = false;
  UpdateScrollBars();
  UpdateIndicator();
  UpdateCommands();
  DrawView();
}

// --- geometry

long TEditor::LineEnd(long p) const {
  // For a CR LF line end this returns the position of the '\r'.
  long nl = Buffer.FindNewline(p);
  if (nl < Buffer.Length() && nl > 0 && Buffer.At(nl - 1) == '\r') return nl - 1;
  return nl;
}

// NextChar steps over CR LF as one unit, so this returns the start of the next line.
long TEditor::NextLine(long p) const { return NextChar(LineEnd(p)); }

long TEditor::PrevLine(long p) const { return LineStart(PrevChar(LineStart(p))); }

long TEditor::NextChar(long p) const {
  long len = Buffer.Length();
  if (p >= len) return len;
  // A CR LF pair is one step, so the cursor never lands between the two bytes.
  if (Buffer.At(p) == '\r' && p + 1 < len && Buffer.At(p + 1) == '\n') return p + 2;
  return p + 1;
}

long TEditor::PrevChar(long p) const {
  if (p <= 0) return 0;
  if (Buffer.At(p - 1) == '\n' && p >= 2 && Buffer.At(p - 2) == '\r') return p - 2;
  return p - 1;
}

// Skips the rest of the current word, then the separators, and ends at the next word's start.
long TEditor::NextWord(long p) const {
  long len = Buffer.Length();
  while (p < len && IsWordChar(Buffer.At(p)))
    p = NextChar(p);
  while (p < len && !IsWordChar(Buffer.At(p)))
    p = NextChar(p);
  return p;
}

long TEditor::PrevWord(long p) const {
  while (p > 0 && !IsWordChar(Buffer.At(PrevChar(p))))
    p = PrevChar(p);
  while (p > 0 && IsWordChar(Buffer.At(PrevChar(p))))
    p = PrevChar(p);
  return p;
}

// A tab moves to the next multiple of TabSize. With TabSize 8, the 'c' in "ab\tc" is at column 8.
long TEditor::CharPos(long lineStart, long p) const {
  long col = 0;
  for (long i = lineStart; i < p; ++i)
    col = Buffer.At(i) == '\t' ? (col / TabSize + 1) * TabSize : col + 1;
  return col;
}

// Returns the first byte that would pass the column, so a column inside a tab lands on the tab.
// With "\tx" and column 3, it returns lineStart. It never goes past LineEnd.
long TEditor::CharPtr(long lineStart, long column) const {
  long end = LineEnd(lineStart);
  long col = 0, p = lineStart;
  while (p < end) {
    long next = Buffer.At(p) == '\t' ? (col / TabSize + 1) * TabSize : col + 1;
    if (next > column) break;
    col = next;
    ++p;
  }
  return p;
}

long TEditor::LinePtr(long line) const {
  line = std::clamp(line, 0L, LineCount - 1);
  struct Known {
    long Ptr, Line;
  };
  // Starts from the nearest of four places whose line is known: the text start, the top line, the
  // cursor's line and the last line. The last line's pointer, -1, is found only if that entry is
  // chosen.
  Known known[4] = {{0, 0}, {DrawPtr, DeltaY}, {LineStart(CurPtr), CurLine}, {-1, LineCount - 1}};
  Known best = known[0];
  for (const Known &k : known)
    if (std::labs(k.Line - line) < std::labs(best.Line - line)) best = k;
  if (best.Ptr < 0) best.Ptr = LineStart(Buffer.Length());
  if (line >= best.Line) return Buffer.SkipNewlines(best.Ptr, line - best.Line);
  return Buffer.SkipNewlinesBack(best.Ptr, best.Line - line);
}

// --- cursor, selection and scrolling

void TEditor::SetCurPtr(long p, bool extend) {
  long len = Buffer.Length();
  p = std::clamp(p, 0L, len);
  // A position between CR and LF is moved back onto the '\r'.
  if (p > 0 && p < len && Buffer.At(p) == '\n' && Buffer.At(p - 1) == '\r') --p;
  // Count line ends from the nearest place whose line is known.
  struct Known {
    long Ptr, Line;
  };
  Known known[4] = {{0, 0}, {CurPtr, CurLine}, {DrawPtr, DeltaY}, {len, LineCount - 1}};
  Known best = known[0];
  for (const Known &k : known)
    if (std::labs(k.Ptr - p) < std::labs(best.Ptr - p)) best = k;
  CurLine = p >= best.Ptr ? best.Line + Buffer.CountNewlines(best.Ptr, p)
                          : best.Line - Buffer.CountNewlines(p, best.Ptr);
  CurPtr = p;
  CurCol = CharPos(LineStart(p), p);
  long oldStart = SelStart, oldEnd = SelEnd;
  if (extend) {
    SelStart = std::min(Anchor, p);
    SelEnd = std::max(Anchor, p);
  } else {
    Anchor = SelStart = SelEnd = p;
  }
  // Redraws only when the selection changed; the cursor, indicator and commands are updated every
  // time.
  if (oldStart != SelStart || oldEnd != SelEnd) DrawView();
  ResetCursor();
  UpdateIndicator();
  UpdateCommands();
}

void TEditor::SetSelect(long newStart, long newEnd, bool curStart) {
  long len = Buffer.Length();
  newStart = std::clamp(newStart, 0L, len);
  newEnd = std::clamp(newEnd, newStart, len);
  // Anchor goes to the end away from the cursor, so a later extending move grows the selection
  // from there.
  Anchor = curStart ? newEnd : newStart;
  SetCurPtr(curStart ? newStart : newEnd, true);
}

void TEditor::ScrollTo(long x, long y) {
  x = std::max(0L, x);
  y = std::clamp(y, 0L, std::max(0L, LineCount - 1));
  if (x == DeltaX && y == DeltaY) return;
  // LinePtr uses the old DrawPtr and DeltaY pair as a known place, so DrawPtr must be recomputed
  // before DeltaY changes.
  if (y != DeltaY) DrawPtr = LinePtr(y);
  DeltaX = x;
  DeltaY = y;
  UpdateScrollBars();
  ResetCursor();
  DrawView();
}

void TEditor::TrackCursor(bool center) {
  long x = DeltaX, y = DeltaY;
  if (center) {
    y = CurLine - Size.Y / 2;
    x = std::max(0L, CurCol - Size.X + 1);
  } else {
    if (CurCol < x) x = CurCol;
    if (CurCol >= x + Size.X) x = CurCol - Size.X + 1;
    if (CurLine < y) y = CurLine;
    // Scrolls only as far as needed. With Size.Y 20, DeltaY 0 and CurLine 25, y becomes 6.
    if (CurLine >= y + Size.Y) y = CurLine - Size.Y + 1;
  }
  ScrollTo(x, std::max(0L, y));
}

void TEditor::ResetCursor() {
  // A cursor off the view is clamped to -1 instead of an arbitrary value.
  SetCursor(int(std::clamp(CurCol - DeltaX, -1L, 32000L)), int(std::clamp(CurLine - DeltaY, -1L, 32000L)));
  SetState(sfCursorIns, Overwrite);
}

void TEditor::UpdateScrollBars() {
  // Stops HandleEvent from acting on the cmScrollBarChanged broadcasts that SetParams may send.
  LockScrollBars = true;
  if (HScrollBar) {
    long max = std::max(MaxLineLength, DeltaX + Size.X) - Size.X;
    HScrollBar->SetParams(Integer(std::min(DeltaX, 32000L)), 0, Integer(std::clamp(max, 0L, 32000L)),
                          Integer(std::max(1, Size.X / 2)), 1);
  }
  if (VScrollBar) {
    // A 16-bit bar: very long texts move it in steps of several lines.
    VScale = LineCount / 30000 + 1;
    long max = std::max(0L, LineCount - Size.Y) / VScale;
    long page = std::max(1L, long(Size.Y - 1) / VScale);
    VScrollBar->SetParams(Integer(std::min(DeltaY / VScale, max)), 0, Integer(max), Integer(page), 1);
  }
  LockScrollBars = false;
}

void TEditor::UpdateIndicator() {
  if (Indicator) Indicator->SetValue(CurLine, CurCol, Modified);
}

void TEditor::UpdateCommands() {
  if (!GetState(sfActive | sfSelected)) return;
  bool sel = HasSelection();
  bool clip = IsClipboard();
  // Cut and copy are off in the clipboard editor itself. Paste needs a selection in the clipboard.
  SetCmdState(TCommandSet{cmUndo}, CanUndo && HasUndo());
  SetCmdState(TCommandSet{cmCut, cmCopy}, sel && !clip);
  SetCmdState(TCommandSet{cmClear}, sel);
  SetCmdState(TCommandSet{cmPaste}, !clip && Clipboard && Clipboard->HasSelection());
  SetCmdState(TCommandSet{cmFind, cmReplace, cmSearchAgain}, true);
}

void TEditor::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  // The scroll bars and indicator are shown only while the editor is active.
  if (aState & sfActive) {
    for (TView *v : {static_cast<TView *>(HScrollBar), static_cast<TView *>(VScrollBar),
                     static_cast<TView *>(Indicator)}) {
      if (!v) continue;
      if (enable)
        v->Show();
      else
        v->Hide();
    }
  }
  if (aState & (sfActive | sfSelected)) {
    if (GetState(sfActive | sfSelected))
      UpdateCommands();
    else
      SetCmdState(TCommandSet{cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain},
                  false);
  }
}

// Only cmValid depends on IsValid; every other command is accepted.
bool TEditor::Valid(Word command) { return command != cmValid || IsValid; }

void TEditor::ChangeBounds(const TRect &bounds) {
  SetBounds(bounds);
  // Keeps the top line within the text and the cursor in view after a resize.
  ScrollTo(DeltaX, std::min(DeltaY, std::max(0L, LineCount - 1)));
  UpdateScrollBars();
  TrackCursor(false);
  DrawView();
}

// --- drawing

void TEditor::DrawLines(int y, int count, long linePtr) {
  Word normal = GetColor(1), selected = GetColor(2);
  long len = Buffer.Length();
  bool past = false; // below the last line
  TDrawBuffer b;
  for (int row = y; row < y + count; ++row) {
    b.MoveChar(0, ' ', Byte(normal), Size.X);
    if (!past) {
      long end = LineEnd(linePtr);
      long col = 0, right = DeltaX + Size.X;
      for (long p = linePtr; p < end && col < right; ++p) {
        char c = Buffer.At(p);
        long next = c == '\t' ? (col / TabSize + 1) * TabSize : col + 1;
        Byte attr = Byte(p >= SelStart && p < SelEnd ? selected : normal);
        for (long k = col; k < next; ++k)
          if (k >= DeltaX && k < right) {
            b.PutChar(int(k - DeltaX), c == '\t' ? ' ' : c);
            b.PutAttribute(int(k - DeltaX), attr);
          }
        col = next;
      }
      if (end >= len)
        past = true;
      else
        linePtr = NextChar(end);
    }
    WriteLine(0, row, Size.X, 1, b);
  }
}

void TEditor::Draw() {
  DrawLines(0, Size.Y, DrawPtr);
  ResetCursor();
}

// --- editing

bool TEditor::ReplaceRange(long from, long to, const std::string &text, bool undoable) {
  long len = Buffer.Length();
  from = std::clamp(from, 0L, len);
  to = std::clamp(to, from, len);
  long n = to - from, m = long(text.size());
  if (BufSize > 0 && len - n + m > BufSize) {
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  std::string deleted = Buffer.Text(from, n);
  if (undoable && CanUndo) {
    TUndo *u = UndoRec.get();
    // Typing or deleting inside the open record's inserted span only changes InsLen. For example,
    // "a" then "b" typed at 10 gives {10, "", 2}. A backspace just before Pos puts the deleted
    // byte in front of Deleted and moves Pos back. An edit right after the span appends to it.
    if (UndoOpen && u && from >= u->Pos && to <= u->Pos + u->InsLen) {
      u->InsLen += m - n;
    } else if (UndoOpen && u && to == u->Pos && from < u->Pos) {
      u->Deleted = deleted + u->Deleted;
      u->Pos = from;
      u->InsLen += m;
    } else if (UndoOpen && u && from == u->Pos + u->InsLen) {
      u->Deleted += deleted;
      u->InsLen += m;
    } else {
      UndoRec = std::make_unique<TUndo>(TUndo{from, deleted, m});
    }
  }
  long nlDel = CountNL(deleted, deleted.size());
  long nlIns = CountNL(text, text.size());
  Buffer.Erase(from, n);
  Buffer.Insert(from, text);
  LineCount += nlIns - nlDel;
  // Positions after the range move by the change in length. Positions inside it go to from, with
  // their line reduced by the newlines deleted before them.
  auto movePtr = [&](long &ptr, long &line) {
    if (ptr <= from) return;
    if (ptr >= to) {
      ptr += m - n;
      line += nlIns - nlDel;
    } else {
      line -= CountNL(deleted, size_t(ptr - from));
      ptr = from;
    }
  };
  movePtr(CurPtr, CurLine);
  movePtr(DrawPtr, DeltaY);
  // A change can leave DrawPtr in the middle of a line, so it is moved back to the line start.
  DrawPtr = LineStart(DrawPtr);
  auto movePos = [&](long &p) {
    if (p <= from) return;
    p = p >= to ? p + m - n : from;
  };
  movePos(SelStart);
  movePos(SelEnd);
  movePos(Anchor);
  CurCol = CharPos(LineStart(CurPtr), CurPtr);
  Modified = true;
  if (DeltaY > LineCount - 1) {
    DeltaY = LineCount - 1;
    DrawPtr = LinePtr(DeltaY);
  }
  UpdateScrollBars();
  DrawView();
  return true;
}

// Replaces the selection, or inserts at the cursor when there is none. It then either selects the
// new text or places the cursor after it.
bool TEditor::InsertText(const std::string &text, bool selectText) {
  long start = SelStart;
  if (!ReplaceRange(SelStart, SelEnd, text, true)) return false;
  if (selectText)
    SetSelect(start, start + long(text.size()), false);
  else
    SetCurPtr(start + long(text.size()), false);
  TrackCursor(false);
  return true;
}

bool TEditor::InsertFrom(TEditor *editor) {
  if (!editor) return false;
  // Closing the undo record before and after makes the insertion an undo step of its own.
  UndoOpen = false;
  bool ok = InsertText(editor->SelectedText(), IsClipboard());
  UndoOpen = false;
  return ok;
}

void TEditor::DeleteRange(long from, long to) {
  if (HasSelection()) {
    DeleteSelect();
    return;
  }
  if (from > to) std::swap(from, to);
  if (from == to) return;
  if (ReplaceRange(from, to, std::string(), true)) {
    // Leaving the record open lets repeated deletes merge into one undo step.
    UndoOpen = true;
    SetCurPtr(from, false);
    TrackCursor(false);
  }
}

void TEditor::DeleteSelect() {
  if (!HasSelection()) return;
  UndoOpen = false;
  long start = SelStart;
  if (ReplaceRange(SelStart, SelEnd, std::string(), true)) SetCurPtr(start, false);
  UndoOpen = false;
  TrackCursor(false);
}

bool TEditor::ClipCopy() {
  // Refused in the clipboard itself, without a clipboard, or without a selection.
  if (!Clipboard || Clipboard == this || !HasSelection()) return false;
  PutClipboardText(SelectedText());
  UpdateCommands();
  return true;
}

void TEditor::ClipCut() {
  if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
  if (!Clipboard || Clipboard == this) return;
  UndoOpen = false;
  InsertText(Clipboard->SelectedText(), false);
  UndoOpen = false;
}

// Puts Deleted back over the inserted span. It records the text it replaced as the new undo step,
// so a second Undo redoes the change. For example, "ab" typed at 10 gives {10, "", 2}; undo
// removes it and records {10, "ab", 0}.
void TEditor::Undo() {
  if (!UndoRec || !CanUndo) return;
  TUndo u = *UndoRec;
  std::string current = Buffer.Text(u.Pos, u.InsLen);
  UndoRec.reset();
  ReplaceRange(u.Pos, u.Pos + u.InsLen, u.Deleted, false);
  UndoRec = std::make_unique<TUndo>(TUndo{u.Pos, current, long(u.Deleted.size())});
  UndoOpen = false;
  SetCurPtr(u.Pos + long(u.Deleted.size()), false);
  TrackCursor(false);
}

void TEditor::NewLine() {
  long start = LineStart(CurPtr);
  std::string text = LineBreak;
  if (AutoIndent) {
    long p = start;
    // With AutoIndent, the new line copies the leading spaces and tabs before the cursor.
    while (p < CurPtr && (Buffer.At(p) == ' ' || Buffer.At(p) == '\t'))
      ++p;
    text += Buffer.Text(start, p - start);
  }
  if (InsertText(text, false)) UndoOpen = true;
}

// --- search and replace

bool TEditor::Search(const std::string &findStr, Word opts) {
  if (findStr.empty()) return false;
  long len = Buffer.Length(), n = long(findStr.size());
  bool caseSensitive = opts & efCaseSensitive;
  std::string key = findStr;
  if (!caseSensitive)
    for (char &c : key)
      c = UpCase(c);
  for (long i = CurPtr; i + n <= len; ++i) {
    char c = Buffer.At(i);
    if ((caseSensitive ? c : UpCase(c)) != key[0]) continue;
    long k = 1;
    while (k < n && (caseSensitive ? Buffer.At(i + k) : UpCase(Buffer.At(i + k))) == key[size_t(k)])
      ++k;
    if (k < n) continue;
    if ((opts & efWholeWordsOnly) &&
        ((i > 0 && IsWordChar(Buffer.At(i - 1))) || (i + n < len && IsWordChar(Buffer.At(i + n)))))
      continue;
    bool visible = CurLine >= DeltaY && CurLine < DeltaY + Size.Y;
    SetSelect(i, i + n, false);
    TrackCursor(!visible || CurLine < DeltaY || CurLine >= DeltaY + Size.Y);
    return true;
  }
  return false;
}

void TEditor::DoSearchReplace() {
  Word answer;
  // Without efDoReplace, answer stays cmCancel, so only one search runs. In replace-all mode, the
  // loop stops when the search fails or the prompt answers cmCancel. Each replacement is an undo
  // step of its own.
  do {
    answer = cmCancel;
    if (!Search(FindStr, EditorFlags)) {
      // In replace-all mode, running out of matches ends the loop without a message.
      if ((EditorFlags & (efReplaceAll | efDoReplace)) != (efReplaceAll | efDoReplace))
        EditorDialog(edSearchFailed, nullptr);
    } else if (EditorFlags & efDoReplace) {
      answer = cmYes;
      if (EditorFlags & efPromptOnReplace) {
        TPoint c = MakeGlobal(Cursor);
        answer = EditorDialog(edReplacePrompt, &c);
      }
      if (answer == cmYes) {
        UndoOpen = false;
        InsertText(ReplaceStr, false);
        UndoOpen = false;
      }
    }
  } while (answer != cmCancel && (EditorFlags & efReplaceAll));
}

void TEditor::Find() {
  TFindDialogRec rec;
  rec.Find.Set(FindStr);
  rec.Options = EditorFlags;
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  FindStr = rec.Find.Get();
  // Find clears efDoReplace, and Replace sets it, so Search Again repeats whichever was last.
  EditorFlags = Word(rec.Options & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec;
  rec.Find.Set(FindStr);
  rec.Replace.Set(ReplaceStr);
  rec.Options = EditorFlags;
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  FindStr = rec.Find.Get();
  ReplaceStr = rec.Replace.Get();
  EditorFlags = Word(rec.Options | efDoReplace);
  DoSearchReplace();
}

// --- events

void TEditor::ConvertEvent(TEvent &event) {
  if (event.What != evKeyDown) return;
  Word key = event.KeyCode;
  Word cmd = 0;
  if (KeyState != 0) {
    char c = GetCtrlChar(key);
    if (c == 0) c = UpCase(char(event.CharCode));
    Word state = KeyState;
    KeyState = 0;
    if (state == 1) {
      switch (c) {
      case 'B':
        cmd = cmStartSelect;
        break;
      case 'C':
        cmd = cmPaste;
        break;
      case 'D':
        cmd = cmSave;
        break;
      case 'F':
        cmd = cmSaveAs;
        break;
      case 'H':
        cmd = cmHideSelect;
        break;
      case 'K':
        cmd = cmCopy;
        break;
      case 'Y':
        cmd = cmCut;
        break;
      default:
        break;
      }
    } else {
      switch (c) {
      case 'A':
        cmd = cmReplace;
        break;
      case 'C':
        cmd = cmTextEnd;
        break;
      case 'D':
        cmd = cmLineEnd;
        break;
      case 'F':
        cmd = cmFind;
        break;
      case 'H':
        cmd = cmDelStart;
        break;
      case 'R':
        cmd = cmTextStart;
        break;
      case 'S':
        cmd = cmLineStart;
        break;
      case 'Y':
        cmd = cmDelEnd;
        break;
      default:
        break;
      }
    }
    if (cmd == 0) {
      ClearEvent(event); // an unknown second key is swallowed
      return;
    }
  } else {
    switch (key) {
    case kbCtrlA:
      cmd = cmWordLeft;
      break;
    case kbCtrlC:
      cmd = cmPageDown;
      break;
    case kbCtrlD:
      cmd = cmCharRight;
      break;
    case kbCtrlE:
      cmd = cmLineUp;
      break;
    case kbCtrlF:
      cmd = cmWordRight;
      break;
    case kbCtrlG:
      cmd = cmDelChar;
      break;
    case kbCtrlH:
      cmd = cmBackSpace;
      break;
    case kbCtrlK:
      KeyState = 1;
      ClearEvent(event);
      return;
    case kbCtrlL:
      cmd = cmSearchAgain;
      break;
    case kbCtrlM:
      cmd = cmNewLine;
      break;
    case kbCtrlO:
      cmd = cmIndentMode;
      break;
    case kbCtrlQ:
      KeyState = 2;
      ClearEvent(event);
      return;
    case kbCtrlR:
      cmd = cmPageUp;
      break;
    case kbCtrlS:
      cmd = cmCharLeft;
      break;
    case kbCtrlT:
      cmd = cmDelWord;
      break;
    case kbCtrlU:
      cmd = cmUndo;
      break;
    case kbCtrlV:
      cmd = cmInsMode;
      break;
    case kbCtrlX:
      cmd = cmLineDown;
      break;
    case kbCtrlY:
      cmd = cmDelLine;
      break;
    case kbLeft:
      cmd = cmCharLeft;
      break;
    case kbRight:
      cmd = cmCharRight;
      break;
    case kbCtrlLeft:
      cmd = cmWordLeft;
      break;
    case kbCtrlRight:
      cmd = cmWordRight;
      break;
    case kbHome:
      cmd = cmLineStart;
      break;
    case kbEnd:
      cmd = cmLineEnd;
      break;
    case kbUp:
      cmd = cmLineUp;
      break;
    case kbDown:
      cmd = cmLineDown;
      break;
    case kbPgUp:
      cmd = cmPageUp;
      break;
    case kbPgDn:
      cmd = cmPageDown;
      break;
    case kbCtrlPgUp:
    case kbCtrlHome:
      cmd = cmTextStart;
      break;
    case kbCtrlPgDn:
    case kbCtrlEnd:
      cmd = cmTextEnd;
      break;
    case kbIns:
      cmd = cmInsMode;
      break;
    case kbDel:
      cmd = cmDelChar;
      break;
    case kbShiftIns:
      cmd = cmPaste;
      break;
    case kbShiftDel:
      cmd = cmCut;
      break;
    case kbCtrlIns:
      cmd = cmCopy;
      break;
    case kbCtrlDel:
      cmd = cmClear;
      break;
    case kbBack:
      cmd = cmBackSpace;
      break;
    case kbCtrlBack:
      cmd = cmDelWord;
      break;
    case kbEnter:
      cmd = cmNewLine;
      break;
    default:
      break;
    }
    if (cmd == 0) return;
  }
  bool shift = (event.ShiftState & kbShift) != 0;
  event.What = evCommand;
  event.Command = cmd;
  event.InfoPtr = nullptr;
  event.ShiftState = shift ? kbShift : 0;
}

void TEditor::DoCommand(Word command, bool extend) {
  // Selecting mode from Ctrl+K B makes every move extend the selection.
  extend = extend || Selecting;
  long pageLines = std::max(1, Size.Y - 1);
  switch (command) {
  case cmCharLeft:
    SetCurPtr(PrevChar(CurPtr), extend);
    break;
  case cmCharRight:
    SetCurPtr(NextChar(CurPtr), extend);
    break;
  case cmWordLeft:
    SetCurPtr(PrevWord(CurPtr), extend);
    break;
  case cmWordRight:
    SetCurPtr(NextWord(CurPtr), extend);
    break;
  case cmLineStart:
    SetCurPtr(LineStart(CurPtr), extend);
    break;
  case cmLineEnd:
    SetCurPtr(LineEnd(CurPtr), extend);
    break;
  case cmLineUp:
    SetCurPtr(CharPtr(PrevLine(CurPtr), CurCol), extend);
    break;
  case cmLineDown: {
    long next = NextLine(CurPtr);
    // On the last line there is nothing below, so the cursor stays put.
    if (LineEnd(CurPtr) < BufLen()) SetCurPtr(CharPtr(next, CurCol), extend);
    break;
  }
  case cmPageUp:
  case cmPageDown: {
    long lines = command == cmPageUp ? -pageLines : pageLines;
    long target = std::clamp(CurLine + lines, 0L, LineCount - 1);
    long col = CurCol;
    // The view and the cursor move by the same number of lines, and the cursor keeps its column.
    ScrollTo(DeltaX, DeltaY + lines);
    SetCurPtr(CharPtr(LinePtr(target), col), extend);
    break;
  }
  case cmTextStart:
    SetCurPtr(0, extend);
    break;
  case cmTextEnd:
    SetCurPtr(BufLen(), extend);
    break;
  case cmNewLine:
    NewLine();
    break;
  case cmBackSpace:
    DeleteRange(PrevChar(CurPtr), CurPtr);
    break;
  case cmDelChar:
    DeleteRange(CurPtr, NextChar(CurPtr));
    break;
  case cmDelWord:
    DeleteRange(CurPtr, NextWord(CurPtr));
    break;
  case cmDelStart:
    DeleteRange(LineStart(CurPtr), CurPtr);
    break;
  case cmDelEnd:
    DeleteRange(CurPtr, LineEnd(CurPtr));
    break;
  case cmDelLine: {
    SetCurPtr(CurPtr, false);
    // Closing the record around the delete keeps a deleted line apart from neighbouring deletes in
    // undo.
    UndoOpen = false;
    DeleteRange(LineStart(CurPtr), NextLine(CurPtr));
    UndoOpen = false;
    break;
  }
  case cmInsMode:
    Overwrite = !Overwrite;
    ResetCursor();
    break;
  case cmIndentMode:
    AutoIndent = !AutoIndent;
    break;
  case cmStartSelect:
    SetCurPtr(CurPtr, false);
    Selecting = true;
    break;
  case cmHideSelect:
    Selecting = false;
    SetCurPtr(CurPtr, false);
    break;
  default:
    return;
  }
  // Moves, page and text jumps, and starting a selection close the undo record, so later typing
  // starts a new step.
  if (command < cmNewLine || (command >= cmPageUp && command <= cmTextEnd) || command == cmStartSelect)
    UndoOpen = false;
  TrackCursor(false);
}

// Converts a point in the view to a text position. The line is clamped to the text, and the column
// is snapped by CharPtr.
long TEditor::PtrAt(TPoint local) const {
  long line = std::clamp(DeltaY + local.Y, 0L, LineCount - 1);
  return CharPtr(LinePtr(line), std::max(0L, DeltaX + local.X));
}

void TEditor::MouseTrack(TEvent &event) {
  bool extend = (event.ShiftState & kbShift) != 0;
  // A double click selects the word around the clicked position, within its line.
  if (event.Double) {
    long p = PtrAt(MakeLocal(event.Where));
    long start = p, end = p;
    while (start > LineStart(p) && IsWordChar(Buffer.At(start - 1)))
      --start;
    while (end < LineEnd(p) && IsWordChar(Buffer.At(end)))
      ++end;
    SetSelect(start, end, false);
    return;
  }
  SetCurPtr(PtrAt(MakeLocal(event.Where)), extend);
  UndoOpen = false;
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint m = MakeLocal(event.Where);
    // Auto events while the pointer is outside the view scroll one line or column toward it. The
    // point is then clamped inside the view.
    if (event.What == evMouseAuto) {
      if (m.Y < 0) ScrollTo(DeltaX, DeltaY - 1);
      if (m.Y >= Size.Y) ScrollTo(DeltaX, DeltaY + 1);
      if (m.X < 0) ScrollTo(DeltaX - 1, DeltaY);
      if (m.X >= Size.X) ScrollTo(DeltaX + 1, DeltaY);
    }
    m.X = Integer(std::clamp<int>(m.X, 0, Size.X - 1));
    m.Y = Integer(std::clamp<int>(m.Y, 0, Size.Y - 1));
    SetCurPtr(PtrAt(m), true);
  }
  TrackCursor(false);
}

void TEditor::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  ConvertEvent(event);
  switch (event.What) {
  case evMouseDown:
    if (!(event.Buttons & mbLeftButton)) return;
    MouseTrack(event);
    break;
  case evMouseWheel:
    ScrollTo(DeltaX, DeltaY + ((event.Buttons & mbWheelUp) ? -3 : 3));
    break;
  case evKeyDown: {
    Byte c = event.CharCode;
    if (event.KeyCode == kbCtrlEnter) {
      // A line end without indent: pasted text brings its own.
      if (InsertText(LineBreak, false)) UndoOpen = true;
      break;
    }
    // Tab and printable characters are typed, but not when Ctrl or Alt is held.
    if (c == 9 || (c >= 32 && event.KeyCode != kbBack && event.KeyCode != kbCtrlBack &&
                   (event.ShiftState & (kbCtrlShift | kbAltShift)) == 0)) {
      // In overwrite mode, the insertion replaces the character under the cursor. At the line end
      // it just inserts.
      if (Overwrite && !HasSelection() && CurPtr < LineEnd(CurPtr)) SelEnd = NextChar(CurPtr);
      if (InsertText(std::string(1, char(c)), false)) UndoOpen = true;
    } else {
      // Keys not used here are left uncleared for other views.
      return;
    }
    break;
  }
  case evCommand:
    switch (event.Command) {
    case cmFind:
      Find();
      break;
    case cmReplace:
      Replace();
      break;
    case cmSearchAgain:
      DoSearchReplace();
      break;
    // A block operation ends the Ctrl+K B selecting.
    case cmCut:
      if (IsClipboard()) return;
      Selecting = false;
      ClipCut();
      break;
    case cmCopy:
      if (IsClipboard()) return;
      Selecting = false;
      ClipCopy();
      break;
    case cmPaste:
      if (IsClipboard()) return;
      Selecting = false;
      ClipPaste();
      break;
    case cmUndo:
      Selecting = false;
      Undo();
      break;
    case cmClear:
      Selecting = false;
      DeleteSelect();
      break;
    default:
      if (event.Command >= cmCharLeft && event.Command <= cmIndentMode)
        DoCommand(event.Command, (event.ShiftState & kbShift) != 0);
      else
        return;
    }
    break;
  case evBroadcast:
    if (event.Command == cmScrollBarChanged && !LockScrollBars &&
        (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar) && event.InfoPtr) {
      long x = HScrollBar ? HScrollBar->Value : DeltaX;
      long y = VScrollBar ? long(VScrollBar->Value) * VScale : DeltaY;
      // While the bar still shows the same step, DeltaY is kept, so rounding by VScale does not
      // move the view.
      if (VScrollBar && y / VScale == DeltaY / VScale) y = DeltaY;
      ScrollTo(x, y);
    }
    return;
  default:
    return;
  }
  ClearEvent(event);
}

// --------------------------------------------------------------------- TMemo

Word TMemo::DataSize() { return Word(std::min<long>(BufSize > 0 ? BufSize : 0xFFFF - 2, 0xFFFF - 2) + 2); }

// Writes the length low byte first, cuts the text to the capacity and fills the rest with zeros.
void TMemo::GetData(void *rec) {
  auto *bytes = static_cast<unsigned char *>(rec);
  long cap = DataSize() - 2;
  std::string text = GetText();
  Word len = Word(std::min<long>(long(text.size()), cap));
  bytes[0] = Byte(len & 0xFF);
  bytes[1] = Byte(len >> 8);
  std::memcpy(bytes + 2, text.data(), len);
  std::memset(bytes + 2 + len, 0, size_t(cap - len));
}

void TMemo::SetData(void *rec) {
  auto *bytes = static_cast<const unsigned char *>(rec);
  long cap = DataSize() - 2;
  // The stored length is cut to the capacity before the text is copied.
  long len = std::min<long>(bytes[0] | (bytes[1] << 8), cap);
  SetText(std::string(reinterpret_cast<const char *>(bytes + 2), size_t(len)));
}

const TPalette *TMemo::GetPalette() const { return &cpMemo; }

void TMemo::HandleEvent(TEvent &event) {
  // Tab moves to the next control of the dialog.
  if (event.What == evKeyDown && event.KeyCode == kbTab) return;
  TEditor::HandleEvent(event);
}

// --------------------------------------------------------------- TFileEditor

namespace {
// The existing file whose name matches in any letter case ("" if none);
// the exact spelling wins.
std::string FindAnyCase(const std::string &path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return path;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR *d = ::opendir(dir.c_str());
  if (!d) return std::string();
  std::string found;
  while (dirent *e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = (slash == std::string::npos ? std::string() : dir) + e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

// "dir/a.txt" gives "dir/a.BAK", while "README" and ".profile", whose dot starts the name, get
// ".BAK" appended.
std::string BackupName(const std::string &name) {
  size_t slash = name.rfind('/');
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1))
    return name + ".BAK";
  return name.substr(0, dot) + ".BAK";
}
} // namespace

TFileEditor::TFileEditor(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
                         TIndicator *aIndicator, const std::string &aFileName)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator, 0) {
  if (!aFileName.empty()) {
    std::string found = FindAnyCase(aFileName);
    FileName = found.empty() ? aFileName : found;
    IsValid = LoadFile();
  }
}

bool TFileEditor::LoadFile() {
  int fd = ::open(FileName.c_str(), O_RDONLY);
  if (fd < 0) {
    // A file that does not exist yet is a new, empty text.
    if (errno == ENOENT) return true;
    EditorDialog(edReadError, &FileName);
    return false;
  }
  struct stat st;
  std::string text;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(size_t(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      EditorDialog(edReadError, &FileName);
      return false;
    }
    if (n == 0) break;
    text.append(chunk, size_t(n));
  }
  ::close(fd);
  SetText(std::move(text));
  return true;
}

bool TFileEditor::SaveFile() {
  // Written beside the old file and renamed over it, so a failed write
  // never leaves the file half-written.
  std::string tmp = FileName + ".$$$";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    EditorDialog(edCreateError, &FileName);
    return false;
  }
  struct stat old;
  bool hadOld = ::stat(FileName.c_str(), &old) == 0;
  // The new file takes the old file's permission bits.
  if (hadOld) ::fchmod(fd, old.st_mode & 07777);
  const char *data = Buffer.Contiguous();
  long left = BufLen();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, data, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    data += n;
    left -= n;
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && hadOld && (EditorFlags & efBackupFiles)) {
    std::string bak = BackupName(FileName);
    ::unlink(bak.c_str());
    // The old file is hard-linked to the backup name. Where linking fails, it is renamed instead.
    if (::link(FileName.c_str(), bak.c_str()) != 0) ok = ::rename(FileName.c_str(), bak.c_str()) == 0;
  }
  if (ok) ok = ::rename(tmp.c_str(), FileName.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    EditorDialog(edWriteError, &FileName);
    return false;
  }
  Modified = false;
  UpdateIndicator();
  return true;
}

bool TFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::SaveAs() {
  std::string name = FileName;
  if (EditorDialog(edSaveAs, &name) == cmCancel || name.empty()) return false;
  FileName = name;
  // The title is updated before saving, so the window shows the new name even if the save fails.
  Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
  bool ok = SaveFile();
  // The clipboard keeps no file name, so its title stays "Clipboard".
  if (IsClipboard()) FileName.clear();
  return ok;
}

void TFileEditor::HandleEvent(TEvent &event) {
  TEditor::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
  case cmSave:
    Save();
    break;
  case cmSaveAs:
    SaveAs();
    break;
  default:
    return;
  }
  ClearEvent(event);
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  if (GetState(sfActive | sfSelected)) SetCmdState(TCommandSet{cmSave, cmSaveAs}, true);
}

void TFileEditor::SetState(Word aState, bool enable) {
  TEditor::SetState(aState, enable);
  if ((aState & (sfActive | sfSelected)) && !GetState(sfActive | sfSelected))
    SetCmdState(TCommandSet{cmSave, cmSaveAs}, false);
}

bool TFileEditor::Valid(Word command) {
  if (command == cmValid) return IsValid;
  // No prompt for an unmodified text or the clipboard. cmNo discards the changes, and any other
  // answer keeps the editor open.
  if (!Modified || IsClipboard()) return true;
  Integer d = FileName.empty() ? edSaveUntitled : edSaveModify;
  switch (EditorDialog(d, &FileName)) {
  case cmYes:
    return Save();
  case cmNo:
    Modified = false;
    return true;
  default:
    return false;
  }
}

// --------------------------------------------------------------- TEditWindow

TEditWindow::TEditWindow(const TRect &bounds, const std::string &fileName, Integer number)
    : TWindow(bounds, std::string(), number) {
  Options |= ofTileable;
  auto *hs = new TScrollBar(TRect(18, Size.Y - 1, Size.X - 2, Size.Y));
  hs->GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // The bars and indicator start hidden; TEditor::SetState shows them while the editor is active.
  hs->Hide();
  Insert(hs);
  auto *vs = new TScrollBar(TRect(Size.X - 1, 1, Size.X, Size.Y - 1));
  vs->GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  vs->Hide();
  Insert(vs);
  auto *ind = new TIndicator(TRect(2, Size.Y - 1, 16, Size.Y));
  ind->Hide();
  Insert(ind);
  TRect r = GetExtent();
  // The editor fills the window inside its one-cell frame.
  r.Grow(-1, -1);
  Editor = new TFileEditor(r, hs, vs, ind, fileName);
  Insert(Editor);
}

void TEditWindow::Close() {
  // The clipboard window is only hidden, so the Clipboard editor and its text stay.
  if (Editor && Editor->IsClipboard())
    Hide();
  else
    TWindow::Close();
}

std::string TEditWindow::GetTitle(Integer maxSize) {
  std::string t;
  if (Editor && Editor->IsClipboard())
    t = "Clipboard";
  else if (!Editor || Editor->FileName.empty())
    t = "Untitled";
  else
    t = Editor->FileName;
  // Keeps the tail of a long name, e.g. "docs/readme.txt" with maxSize 10 gives "readme.txt".
  if (maxSize >= 0 && t.size() > size_t(maxSize)) t = t.substr(t.size() - size_t(maxSize));
  return t;
}

void TEditWindow::HandleEvent(TEvent &event) {
  TWindow::HandleEvent(event);
  if (event.What == evBroadcast && event.Command == cmUpdateTitle) {
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint &min, TPoint &max) {
  TWindow::SizeLimits(min, max);
  // The window is at least 24 by 6.
  min = TPoint(std::max<int>(min.X, 24), std::max<int>(min.Y, 6));
}
