#pragma once
// The design-view protocol: what every control placed in a designed dialog
// answers, whatever its kind. A kind is a small class derived from its
// platform control (TButton, TStaticText, ...) and from TDesignView, plus
// one registration (RegisterViewKind) that tells the palette and the source
// reader how to create it. The dialog talks to its views only through the
// virtuals below, so a command of the designed application (a pressed
// button sending 240 or 2064) can never be taken for a designer message.
#include <string>
#include <utility>
#include <vector>

#include "tv/Objects.h"
#include "tv/Types.h"

class TCodeWriter;
class TDesignDialog;
class TScrollBar;
class TView;

// View kinds; the number is also the kind written back from source.
enum : Byte {
  vkButton = 0,
  vkStaticText = 1,
  vkInputLine = 2,
  vkSpinButton = 3,
  vkRadioButtons = 4,
  vkCheckBoxes = 5,
  vkLabel = 6,
  vkListViewer = 7,
  vkMemo = 8,
  vkXInputLine = 9,
  vkBxEditLine = 10,
  vkBxByteEdit = 11,
  vkBxIntegerEdit = 12,
  vkBxDateEdit = 13,
  vkHistory = 14,
  vkBxLongEdit = 15,
  vkBxRealEdit = 16,
  ViewKindCount = 17,
};

// The name of a kind as lists and dumps show it ("Button", "Static text",
// ...); "" when out of range.
const char *ViewKindName(Byte kind);

class TDesignView {
public:
  explicit TDesignView(Byte kind) : Kind(kind) {}
  virtual ~TDesignView() = default;
  TDesignView(const TDesignView &) = delete;
  TDesignView &operator=(const TDesignView &) = delete;

  const Byte Kind;
  // Set by the palette until the first edit dialog is confirmed; cancelling
  // that first edit removes the view without a question.
  bool IsNew = false;

  // The live control.
  virtual TView *View() = 0;
  const TView *View() const { return const_cast<TDesignView *>(this)->View(); }

  // Edit (Ctrl+F8, "~E~dit", and right after the palette): runs the kind's
  // property dialog; false when it was cancelled or left required data out.
  virtual bool EditView(TDesignDialog &dialog) = 0;
  // Writes the view's code for a stage; stages a kind does not know write
  // nothing (InterfaceRec: the record field; ImplementationCodeVa: the
  // constructor's variables; ImplementationCode: the creation code).
  virtual void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) = 0;
  // A copy of the view for a cloned dialog (not inserted yet), or null.
  virtual TView *CloneView(TDesignDialog &target) = 0;
  // The 3D look of the dialog was switched (also right after insertion).
  virtual void Switch3D(TDesignDialog &dialog, bool on) {}
  // Where and how small the view may be dragged, in dialog coordinates.
  // The base: inside the frame, at least 1 by 1.
  virtual void DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const;
  // The variable by which the constructor refers to the view (labels write
  // it as their link); "" when it has none ("Current" is written then).
  virtual std::string ViewName() const { return ""; }
  // The view can carry a label (labels, static texts and buttons cannot).
  virtual bool TakesLabel() const { return true; }
  // A label passes its text: a view with a record field takes its
  // Identifier from it.
  virtual void TakeLabelText(const std::string &text) {}
  // The view that this one always follows in the order (a label its view,
  // a history its input line); null for free views.
  virtual TView *Follows() const { return nullptr; }
  // The followed view is going away; the view must drop its reference.
  virtual void Unlink(TView *view) {}
  // The view is about to be removed from the dialog and disposed.
  virtual void Deleting(TDesignDialog &dialog) {}
  // The view is a button that can start a link (Ctrl+F9); its command.
  virtual bool LinkCommand(Word &command) const { return false; }
  virtual void ReplaceCommand(Word oldCommand, Word newCommand) {}
  virtual void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx);
  // One line for vexlo-tool dump (after the kind name): bounds, texts,
  // command, flags, help context, link.
  virtual std::string DumpData(const TDesignDialog &dialog) const = 0;
};

// The design view of a subview, or null (frame, scroll bars, outlines).
TDesignView *AsDesignView(TView *view);
const TDesignView *AsDesignView(const TView *view);

// --- creation ------------------------------------------------------------------

// What the source reader knows when it meets "New(" + pointer type.
struct TViewSource {
  TDesignDialog *Dialog = nullptr;
  TRect R;
  std::string Lefthand;      // the variable left of ":=" ("P" mostly)
  std::string Pointer;       // the pointer type as written
  TView *Previous = nullptr; // the view written just before (histories and scroll bars skipped)
  TScrollBar *HScrollBar = nullptr;
  TScrollBar *VScrollBar = nullptr;
};

// Where the palette puts a new view: at the kind's default place, or at the
// clicked point (dialog coordinates).
struct TPalettePlace {
  bool AtMouse = false;
  TPoint Mouse;
};

struct TViewKindHooks {
  Byte Kind = 0;
  // Reads the rest of the view's code; the scanner stands behind the
  // pointer type. The new view (not inserted), or null.
  TView *(*FromSource)(TViewSource &source) = nullptr;
  // A new view for a palette command (not inserted), or null.
  TView *(*FromPalette)(TDesignDialog &dialog, Word command, const TPalettePlace &place) = nullptr;
};

// Registers a kind; a second registration of the same kind replaces the
// first. RegisterDialogKinds registers the built-in kinds.
void RegisterViewKind(const TViewKindHooks &hooks);
const TViewKindHooks *FindViewKind(Byte kind);

// The kind of an upper-cased pointer type (PBUTTON, PBX3DBUTTON, ...) or of
// a view-kind word (MEMO, INPUTLINE, ...); -1 when the table lacks it.
Integer PointerTypeKind(const std::string &upperWord);
Integer ViewKindWordKind(const std::string &upperWord);
// The kind a palette command creates; -1 for commands that create nothing.
Integer PaletteCommandKind(Word command);

// --- shared code pieces -----------------------------------------------------------

// "  R.Assign(ax,ay, bx,by);"
std::string AssignLine(const TRect &r);
// A text cut into a first piece of 30 and further pieces of 60 characters,
// each written as it stands in the literal: quotes doubled and, with
// controls, every character below 32 as "'#" + its number + "'" (the
// centring mark "'#3'", the line break "'#13'"). A piece ends early when
// its written form would make the source line too long for the reader.
std::vector<std::string> TextPieces(const std::string &text, bool controls);
// Writes "'" + first + "'" and, per further piece, " +" line end and
// "    '" + piece + "'"; the line stays open.
void WritePieces(TCodeWriter &out, const std::vector<std::string> &pieces);
// Reads a text written by WritePieces up to the token that ends it (a
// right parenthesis for static texts, a comma for labels). With controls,
// "'#3'" and "'#13'" inside a string become those characters.
std::string ReadPieces(Integer endToken, bool controls);
// The visible length of a title: its characters without the "~" marks.
Integer VisibleLength(const std::string &title);
// The command a button's source names: a number, a known name, or a new
// user command.
Word CommandOfName(const std::string &name);
// The name code writes for a help context (a constant or the number).
std::string HelpCtxName(Word helpCtx);
// The name code writes for a command, or its number when no list knows it.
std::string CommandArgumentText(Word command);

// --- the data record ------------------------------------------------------------

// Name and type of a record field as read from the source.
using TRecordFields = std::vector<std::pair<std::string, std::string>>;

// Gives the next unnamed field its name: "X" + the counter, which only
// grows within a run.
std::string NextUnnamedField();
extern Word UnnamedFieldCounter;

// The code data of a view that is created through a variable and has a
// field in the data record (input lines, clusters, list viewer, memo, ...).
struct TSubviewCode {
  std::string Lefthand = "P";
  std::string Pointer;
  std::vector<std::string> Params;
  bool HasIdentifier = false;
  std::string Identifier;
  std::string Type;
  Byte DragMode = 0;
  Word EventMask = 0;
  Byte GrowMode = 0;
  Word Options = 0;

  // "    " + Identifier + " : " + Type + ";" (an unnamed field is named
  // now and keeps that name).
  void WriteRecordField(TCodeWriter &out);
  // Letters, digits and "_" of a label's text; blanks become "_".
  void TakeLabelText(const std::string &text);
  // While reading: the next record field of the dialog, the substitute
  // field when the record ran out, or no identifier without a record.
  void TakeRecordField(TDesignDialog &dialog, const std::string &defaultType);
};
