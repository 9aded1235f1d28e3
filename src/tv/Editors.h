#pragma once
// The editor family: TEditor (the text editing view), TMemo (an editor in
// a dialog whose data is a 16-bit length and the text), TFileEditor (an
// editor on a file), TIndicator (line:column and the modified mark in the
// window frame) and TEditWindow.
//
// The text lives in a gap buffer with no size limit; the editor keeps the
// line numbers of the cursor and of the top of the view and finds other
// lines by counting line ends from the nearest known place, so a large
// text loads, edits and scrolls without walking all of it.
//
// Every question and dialog of the editors goes through EditorDialog, which
// the application replaces (the default answers cmCancel).
#include <memory>
#include <string>

#include "tv/EditBuffer.h"
#include "tv/InputLine.h"
#include "tv/View.h"
#include "tv/Window.h"

class TScrollBar;

// Commands the editors answer (besides cmCut .. cmClear, cmSave, cmSaveAs).
constexpr Word cmFind = 82, cmReplace = 83, cmSearchAgain = 84;
constexpr Word cmCharLeft = 500, cmCharRight = 501, cmWordLeft = 502, cmWordRight = 503, cmLineStart = 504,
               cmLineEnd = 505, cmLineUp = 506, cmLineDown = 507, cmPageUp = 508, cmPageDown = 509,
               cmTextStart = 510, cmTextEnd = 511, cmNewLine = 512, cmBackSpace = 513, cmDelChar = 514,
               cmDelWord = 515, cmDelStart = 516, cmDelEnd = 517, cmDelLine = 518, cmInsMode = 519,
               cmStartSelect = 520, cmHideSelect = 521, cmIndentMode = 522, cmUpdateTitle = 523;

// EditorDialog numbers and what their info points to.
constexpr Integer edOutOfMemory = 0;    // nothing
constexpr Integer edReadError = 1;      // std::string: the file name
constexpr Integer edWriteError = 2;     // std::string: the file name
constexpr Integer edCreateError = 3;    // std::string: the file name
constexpr Integer edSaveModify = 4;     // std::string: the file name
constexpr Integer edSaveUntitled = 5;   // nothing
constexpr Integer edSaveAs = 6;         // std::string: the file name, in and out
constexpr Integer edFind = 7;           // TFindDialogRec
constexpr Integer edSearchFailed = 8;   // nothing
constexpr Integer edReplace = 9;        // TReplaceDialogRec
constexpr Integer edReplacePrompt = 10; // TPoint: the occurrence's cursor on the screen

// Search options (EditorFlags) and the backup switch.
constexpr Word efCaseSensitive = 0x0001, efWholeWordsOnly = 0x0002, efPromptOnReplace = 0x0004,
               efReplaceAll = 0x0008, efDoReplace = 0x0010, efBackupFiles = 0x0100;

#pragma pack(push, 1)
struct TFindDialogRec {
  TShortStr<80> Find;
  Word Options = 0;
};
struct TReplaceDialogRec {
  TShortStr<80> Find;
  TShortStr<80> Replace;
  Word Options = 0;
};
#pragma pack(pop)

using TEditorDialog = Word (*)(Integer dialog, void *info);
// Answers cmCancel to everything.
Word DefEditorDialog(Integer dialog, void *info);

extern TEditorDialog EditorDialog;
extern Word EditorFlags;
extern std::string FindStr;
extern std::string ReplaceStr;
class TEditor;
// The editor that serves as clipboard (null: none). Input lines reach it
// through tv/ClipboardHooks.h.
extern TEditor *Clipboard;

class TIndicator : public TView {
public:
  explicit TIndicator(const TRect &bounds);
  long Line = 0;
  long Column = 0;
  bool Modified = false;
  void Draw() override;
  const TPalette *GetPalette() const override;
  void SetState(Word aState, bool enable) override;
  void SetValue(long line, long column, bool modified);
};

class TEditor : public TView {
public:
  // bufSize limits the text (0: no limit); memos use it for their record.
  TEditor(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar, TIndicator *aIndicator,
          long aBufSize = 0);
  ~TEditor() override;

  TScrollBar *HScrollBar;
  TScrollBar *VScrollBar;
  TIndicator *Indicator;
  long BufSize;
  TEditBuffer Buffer;
  // Cursor, selection (SelStart <= SelEnd) and the view's top line.
  long CurPtr = 0;
  long SelStart = 0, SelEnd = 0;
  long CurLine = 0, CurCol = 0;
  long DeltaX = 0, DeltaY = 0;
  long DrawPtr = 0; // start of line DeltaY
  long LineCount = 1;
  bool Modified = false;
  bool Overwrite = false;
  bool AutoIndent = true;
  bool CanUndo = true;
  bool Selecting = false; // Ctrl+K B: moving the cursor extends the block
  bool IsValid = true;
  // The line end typed with Enter: that of the loaded text, else CR LF.
  std::string LineBreak = "\r\n";
  static constexpr int TabSize = 8;
  // The widest line the horizontal scroll bar offers.
  static constexpr long MaxLineLength = 1024;

  long BufLen() const { return Buffer.Length(); }
  std::string GetText() const { return Buffer.Text(0, Buffer.Length()); }
  // Replaces the whole text (not undoable); the cursor goes to the start.
  void SetText(std::string text);
  std::string SelectedText() const { return Buffer.Text(SelStart, SelEnd - SelStart); }
  bool HasSelection() const { return SelStart < SelEnd; }

  void ChangeBounds(const TRect &bounds) override;
  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;
  bool Valid(Word command) override;
  void ResetCursor() override;

  // Editing primitives.
  // Replaces the selection with text (undoable); false when it does not fit.
  bool InsertText(const std::string &text, bool selectText);
  bool InsertFrom(TEditor *editor);
  void DeleteSelect();
  bool ClipCopy();
  void ClipCut();
  void ClipPaste();
  void Undo();
  bool HasUndo() const { return UndoRec != nullptr; }
  bool IsClipboard() const { return Clipboard == this; }
  void SetSelect(long newStart, long newEnd, bool curStart);
  // Moves the cursor; with extend the selection grows from its anchor.
  void SetCurPtr(long p, bool extend);
  void ScrollTo(long x, long y);
  void TrackCursor(bool center);
  // Finds FindStr from the cursor with the options; selects the match.
  bool Search(const std::string &findStr, Word opts);
  void DoSearchReplace();
  void Find();
  void Replace();
  // Enables and disables the clipboard, undo and search commands.
  virtual void UpdateCommands();

  // Text geometry.
  long LineStart(long p) const { return Buffer.FindNewlineBack(p) + 1; }
  long LineEnd(long p) const;
  long NextLine(long p) const;
  long PrevLine(long p) const;
  long NextChar(long p) const;
  long PrevChar(long p) const;
  long NextWord(long p) const;
  long PrevWord(long p) const;
  // The screen column of p in the line starting at lineStart.
  long CharPos(long lineStart, long p) const;
  // The position in the line starting at lineStart nearest to column.
  long CharPtr(long lineStart, long column) const;
  // The start of a line by number.
  long LinePtr(long line) const;

protected:
  virtual void ConvertEvent(TEvent &event);
  void DoCommand(Word command, bool extend);
  void NewLine();
  void DeleteRange(long from, long to);
  // The one place the text changes: [from, to) becomes text.
  bool ReplaceRange(long from, long to, const std::string &text, bool undoable);
  void UpdateScrollBars();
  void UpdateIndicator();
  void DrawLines(int y, int count, long linePtr);
  void MouseTrack(TEvent &event);
  long PtrAt(TPoint local) const;
  // The undo record: [Pos, Pos + InsLen) of the text replaced Deleted.
  struct TUndo {
    long Pos = 0;
    std::string Deleted;
    long InsLen = 0;
  };
  std::unique_ptr<TUndo> UndoRec;
  bool UndoOpen = false; // typing may still grow the record
  long Anchor = 0;
  Word KeyState = 0; // 1 after Ctrl+K, 2 after Ctrl+Q
  bool LockScrollBars = false;
  long VScale = 1; // lines per scroll bar step for very long texts
};

class TMemo : public TEditor {
public:
  using TEditor::TEditor;
  // A 16-bit length, then BufSize bytes of text (zero filled).
  Word DataSize() override;
  void GetData(void *rec) override;
  void SetData(void *rec) override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
};

class TFileEditor : public TEditor {
public:
  TFileEditor(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar, TIndicator *aIndicator,
              const std::string &aFileName);
  std::string FileName;

  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;
  void UpdateCommands() override;
  bool Valid(Word command) override;
  bool LoadFile();
  bool Save();
  bool SaveAs();
  bool SaveFile();
};

class TEditWindow : public TWindow {
public:
  TEditWindow(const TRect &bounds, const std::string &fileName, Integer number);
  TFileEditor *Editor = nullptr;
  void Close() override;
  std::string GetTitle(Integer maxSize) override;
  void HandleEvent(TEvent &event) override;
  void SizeLimits(TPoint &min, TPoint &max) override;
};
