/*
 * A design object that creates one TDesignDialog in its constructor and deletes it in its
 * destructor. WriteStage emits the dialog's Pascal object type, record, constructor, call and
 * registration lines, and asks each design view for its own part of each stage. ReadStage reverses
 * this over the shared scanner: record fields at the interface stage; bounds, title, centering,
 * help context and subviews at the implementation stage. Edit, WriteStage and ReadStage each set
 * Dialog->OwnerID to ObjectID first. RegisterDialogKinds fills the object-kind and view-kind hook
 * tables that ReadSubviews later looks up by kind.
 */
#include "dialogs/DialogObject.h"

#include "design/ObjCollection.h"
#include "design/ObjectHooks.h"
#include "dialogs/ButtonView.h"
#include "dialogs/ClusterViews.h"
#include "dialogs/CodeFragments.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/EditLineViews.h"
#include "dialogs/HistoryView.h"
#include "dialogs/InputLineView.h"
#include "dialogs/LabelView.h"
#include "dialogs/ScrollingViews.h"
#include "dialogs/StaticTextView.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/Report.h"
#include "support/StrUtil.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"

TPoint DialogScreenSize(80, 25);
bool DialogTutorialOffset = false;

// The dialog starts with OwnerID 0 and only carries this object's ID once Edit, WriteStage or
// ReadStage has run.
TDialogObject::TDialogObject(bool is3D) : Dialog(new TDesignDialog(is3D, 0)) {}

TDialogObject::~TDialogObject() { delete Dialog; }

void TDialogObject::GetName(std::string &text) { text = Dialog->Name; }

// The marker line that opens each written section, e.g. ObjectID 7 on a 3D dialog gives
// "{@#tv3DDialog 7#@}"; ReadRecord stops at the next such directive.
std::string TDialogObject::Marker() const {
  return std::string(Dialog->Is3D ? "{@#tv3DDialog " : "{@#tvDialog ") + std::to_string(ObjectID) + "#@}";
}

// Returns the copy's ObjectID, or 0 when the object made is not a dialog object; only bounds,
// title, link mode, 3D and record flags and the views are copied.
Word TDialogObject::Clone() {
  TDesignObject *made = NewOfSameKind();
  auto *copy = dynamic_cast<TDialogObject *>(made);
  if (!copy) return 0;
  TDesignDialog &from = *Dialog, &to = *copy->Dialog;
  to.Locate(from.GetBounds());
  to.Title = from.Title;
  to.LinkMode = from.LinkMode;
  to.Is3D = from.Is3D;
  to.HasRecord = from.HasRecord;
  // Views are cloned and inserted in order, so a history's clone finds its input line's copy as
  // the last view of the target.
  for (TDesignView *view : from.DesignViews()) {
    TView *made = view->CloneView(to);
    // A view that cannot clone, such as a history whose preceding view is not an input line, is
    // logged and skipped while the rest still copy.
    if (!made) {
      WriteLogLine("SubClone nil?");
      continue;
    }
    to.InsertView(made);
    // Each copied view gets framing that matches the copy's own 3D flag.
    if (TDesignView *d = AsDesignView(made)) d->Switch3D(to, to.Is3D);
  }
  return copy->ObjectID;
}

void TDialogObject::Edit() {
  Dialog->OwnerID = ObjectID;
  Dialog->DesignRun();
}

void TDialogObject::ReplaceCommand(Word oldCommand, Word newCommand) {
  for (TDesignView *view : Dialog->DesignViews())
    view->ReplaceCommand(oldCommand, newCommand);
}

void TDialogObject::ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) {
  // The dialog's own context is swapped first, then each view swaps its own.
  if (Dialog->HelpCtx == oldHelpCtx) Dialog->HelpCtx = newHelpCtx;
  for (TDesignView *view : Dialog->DesignViews())
    view->ReplaceHelpCtx(oldHelpCtx, newHelpCtx);
}

// --- writing ---------------------------------------------------------------------

void TDialogObject::WriteStage(TCodeWriter &out, Byte stage) {
  TDesignDialog &d = *Dialog;
  // The dialog carries the owning object's ID while its views write their code.
  d.OwnerID = ObjectID;
  const std::string &name = d.Name;
  switch (stage) {
  case InterfaceType:
    out.Line("  P" + name + " = ^T" + name + ";");
    out.Line(d.Is3D ? "  T" + name + " = object(Tbx3DDialog)" : "  T" + name + " = object(TDialog)");
    out.Line("    constructor Init;");
    // HandleEvent is declared only when the collection records at least one link for this object.
    if (Collection && Collection->LinkCount(ObjectID) != 0)
      out.Line("    procedure HandleEvent(var Event : TEvent);  virtual;");
    out.Line("  end;");
    // The record type follows the object type in the same interface block, written by a recursive
    // call with InterfaceRec.
    if (d.HasRecord) WriteStage(out, InterfaceRec);
    out.NewLine();
    break;
  case InterfaceRec:
    out.Line(Marker());
    out.Line("  T" + name + "Rec = record");
    // Each view writes its own field line, if any, into the record.
    for (TDesignView *view : d.DesignViews())
      view->WriteCode(out, InterfaceRec, d);
    out.Line("  end;");
    break;
  case ImplementationCode: {
    out.Line(Marker());
    // E.g. a dialog named Login gives "constructor TLogin.Init;".
    out.Line("constructor T" + name + ".Init;");
    out.Line("var");
    out.Line("  R : TRect;");
    out.Line("  P : PView;");
    // Views add their local variable declarations here, before "begin".
    for (TDesignView *view : d.DesignViews())
      view->WriteCode(out, ImplementationCodeVa, d);
    out.Line("begin");
    out.Line(AssignLine(d.GetBounds()));
    out.Line("  inherited Init(R, '" + DoubleQuotes(d.Title) + "');");
    // Centering lines come from the ofCenterX and ofCenterY bits of the dialog's Options.
    WriteDialogCentering(out, d.Options);
    out.Line("  HelpCtx := " + HelpCtxName(d.HelpCtx) + ";");
    for (TDesignView *view : d.DesignViews())
      view->WriteCode(out, ImplementationCode, d);
    // ReadConstructor and ReadSubviews take SELECTNEXT as the end of the subviews, so this line
    // must follow them.
    out.Line("  SelectNext(FALSE);");
    out.Line("end;");
    WriteDialogHandleEvent(out, ObjectID, name);
    out.Line("{@#tvDialog#@}");
    out.EmptyLines(2);
    break;
  }
  case SubProcCode:
    out.Line(Marker());
    break;
  // The statement that runs the dialog, for the code that calls it.
  case Called:
    out.Line("ExecDialog(New(P" + name + ", Init), nil);");
    break;
  case ResourceCode:
  case RegisterRecord:
  case RegisterCode:
    // The three registration stages share one writer that receives the stage.
    WriteDialogRegistration(out, stage, name, ObjectID);
    break;
  }
}

// --- reading ---------------------------------------------------------------------

namespace {
bool IsWord(Integer t) { return t == tkIdentifier; }
} // namespace

// Only InterfaceType and ImplementationCode read anything; other stages leave the dialog as it is.
void TDialogObject::ReadStage(Byte stage) {
  Dialog->OwnerID = ObjectID;
  if (stage == InterfaceType)
    ReadRecord();
  else if (stage == ImplementationCode)
    ReadConstructor();
}

void TDialogObject::ReadRecord() {
  TDesignDialog &d = *Dialog;
  ResetScanner();
  // No record: the constructor follows directly, so the token goes back for the next reader.
  Integer t = NextToken();
  if (IsWord(t) && yytext == "CONSTRUCTOR") {
    PushBackToken();
    return;
  }
  // Skips the type name and the equals sign; the third token must be RECORD, otherwise nothing is
  // read.
  NextToken();
  t = NextToken();
  if (!(IsWord(t) && yytext == "RECORD")) return;
  d.HasRecord = true;
  // A fresh field list replaces any earlier one.
  d.RecordFields = std::make_unique<TRecordFields>();
  ResetScanner();
  for (;;) {
    t = NextToken();
    if (t == tkEnd || t == tkEndOfInput) break;
    if (t == tkDirectiveOpen) {
      // A record without its end: the next marker is not a field.
      PushBackToken();
      break;
    }
    // A field name may be scanned as a type or const word and still counts as a field.
    if (t == tkIdentifier || t == tkType || t == tkConst) {
      std::string field = TokenAsWritten;
      NextToken(); // the colon
      std::string type;
      // The type is the rest of the line after the colon; the column check keeps substr in range.
      // E.g. "  Name : string[20];" gives "string[20];", trimmed, and pop_back drops the semicolon
      // to leave "string[20]".
      if (ScanColNo >= 1 && size_t(ScanColNo - 1) <= ScanLine.size())
        type = ScanLine.substr(size_t(ScanColNo - 1));
      type = Trim(type);
      if (!type.empty()) type.pop_back();
      d.RecordFields->emplace_back(field, type);
      // Each field line is read once, then the scanner is reset for the next line.
      ResetScanner();
      continue;
    }
    // The token's own text: TokenAsWritten still holds the last word.
    ShowError("Illegal token '" + yytext + "' in record definition of dialog " + d.Name + ".", 0);
  }
}

// Finds CONSTRUCTOR; the next token's written text without its first character becomes the name,
// e.g. "TLogin" gives "Login".
void TDialogObject::ReadConstructor() {
  TDesignDialog &d = *Dialog;
  Integer t;
  do
    t = NextToken();
  while (t != tkEndOfInput && !(IsWord(t) && yytext == "CONSTRUCTOR"));
  if (NextToken() != tkEndOfInput && TokenAsWritten.size() > 1) d.Name = TokenAsWritten.substr(1);
  ResetScanner();
  do
    t = NextToken();
  while (t != tkEndOfInput && t != tkBegin);
  TBounds b;
  // The first bounds after "begin" belong to the dialog itself.
  ReadBounds(b);
  d.Locate(TRect(b.AX, b.AY, b.BX, b.BY));
  // The first string after the bounds is the title from the inherited Init line.
  do
    t = NextToken();
  while (t != tkEndOfInput && t != tkString);
  // Titles are edited with 30 characters; 80 keep any written one whole.
  if (t == tkString) d.Title = UndoubleQuotes(yytext).substr(0, 80);
  ResetScanner();
  // The line is done with; a title with the word "Options" in it must not
  // pass for an Options line.
  ScanLine.clear();
  Word options = 0;
  ReadOptions(options);
  // Only the two centering bits come from the source; every other bit of the dialog's Options is
  // kept.
  d.Options = Word((d.Options & ~(ofCenterX | ofCenterY)) | (options & (ofCenterX | ofCenterY)));
  d.HelpCtx = ReadHelpCtx2();
  t = NextToken();
  // Anything but SELECTNEXT means subviews follow; the token goes back so ReadSubviews sees it
  // first.
  if (!(IsWord(t) && yytext == "SELECTNEXT")) {
    PushBackToken();
    ReadSubviews();
  }
  d.SelectNext(false);
  // The field list read from the record is dropped once the subviews are read.
  d.RecordFields.reset();
  // The HandleEvent body, if any, is read after the constructor.
  ReadHandleEvent(ObjectID);
}

// Walks the subview lines, collecting in source the last bounds, the last assignment target, the
// previous view and pending scroll bars, and hands them to the view kind's FromSource at each NEW.
// Ends at "end", end of input or SELECTNEXT.
void TDialogObject::ReadSubviews() {
  TDesignDialog &d = *Dialog;
  TViewSource source;
  source.Dialog = &d;
  std::string kindWord;
  for (;;) {
    Integer t = NextToken();
    if (t == tkEndOfInput || t == tkEnd) return;
    // A marker: two tokens are skipped and the third names the view kind for the next NEW when its
    // pointer type does not say it.
    if (t == tkDirectiveOpen) {
      NextToken();
      NextToken();
      kindWord = yytext;
      ResetScanner();
      continue;
    }
    // nil and anything not an identifier carry nothing for a view and are skipped.
    if (t == tkNil) continue;
    if (t != tkIdentifier) continue;
    const std::string word = yytext;
    if (word == "SELECTNEXT") return;
    if (word == "R") {
      // Pushed back so ReadBounds reads the whole bounds line from its start.
      PushBackToken();
      TBounds b;
      ReadBounds(b);
      source.R = TRect(b.AX, b.AY, b.BX, b.BY);
    } else if (word == "NEW") {
      // Skips the parenthesis; the next token is the pointer type, kept as written for errors and
      // for the kind's reader.
      NextToken();
      NextToken();
      source.Pointer = TokenAsWritten;
      Integer kind = PointerTypeKind(yytext);
      if (kind < 0) kind = ViewKindWordKind(kindWord);
      // The marker's kind word serves one view only.
      kindWord.clear();
      const TViewKindHooks *hooks = kind >= 0 ? FindViewKind(Byte(kind)) : nullptr;
      if (!hooks || !hooks->FromSource) {
        ShowError("Unknown subview (" + source.Pointer + ") in dialog " + d.Name + ".", 0);
        continue;
      }
      TView *view = hooks->FromSource(source);
      if (!view) continue;
      d.InsertView(view);
      // A history never becomes Previous, so the next history still links to the view before it.
      if (kind != vkHistory) source.Previous = view;
      // A list viewer or memo has taken the pending scroll bars, so they are not handed on to a
      // later view.
      if (kind == vkListViewer || kind == vkMemo) source.HScrollBar = source.VScrollBar = nullptr;
    } else if (word == "VSCROLLBAR" || word == "HSCROLLBAR") {
      const bool vertical = word == "VSCROLLBAR";
      // Skips the assignment; nil leaves the slot empty, otherwise a scroll bar with the current
      // bounds and GrowMode 0 is inserted and kept for the next list viewer or memo.
      NextToken();
      t = NextToken();
      TScrollBar *bar = nullptr;
      if (t != tkNil) {
        bar = new TScrollBar(source.R);
        bar->GrowMode = 0;
        d.Insert(bar);
        ResetScanner();
        NextToken();
      }
      (vertical ? source.VScrollBar : source.HScrollBar) = bar;
      ResetScanner();
    } else {
      // Any other word is the left side of an assignment, kept for the next view; the ":=" is
      // consumed if present.
      source.Lefthand = TokenAsWritten;
      if (NextToken() != tkAssign) PushBackToken();
    }
  }
}

// --- dump ------------------------------------------------------------------------

std::string TDialogObject::Dump() const {
  // One header line, e.g. "    dialog plain title 'Find' bounds 0,0,40,10 hc 0", then one line per
  // view numbered from 1.
  const TDesignDialog &d = *Dialog;
  TRect r = d.GetBounds();
  std::string out = "    dialog " + std::string(d.Is3D ? "3D" : "plain") + " title '" + d.Title +
                    "' bounds " + std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," +
                    std::to_string(r.B.X) + "," + std::to_string(r.B.Y);
  if (d.Options & ofCenterX) out += " centerX";
  if (d.Options & ofCenterY) out += " centerY";
  out += " hc " + std::to_string(d.HelpCtx) + (d.HasRecord ? " record" : "") + "\n";
  Integer n = 0;
  for (TDesignView *view : d.DesignViews())
    out +=
        "    view " + std::to_string(++n) + " " + ViewKindName(view->Kind) + ": " + view->DumpData(d) + "\n";
  return out;
}

// --- registration ---------------------------------------------------------------

// Input lines, edit lines, clusters, list viewer, memo and history. A kind
// registered already (a test's stand-in) is kept.
static void RegisterFieldKinds() {
  // Each kind pairs its source reader with its palette maker; a history has no palette maker.
  const TViewKindHooks kinds[] = {
      {vkInputLine, TInputLineView::FromSource, TInputLineView::FromPalette},
      {vkXInputLine, TInputLineView::FromXSource, TInputLineView::FromPalette},
      {vkHistory, THistoryView::FromSource, nullptr},
      {vkCheckBoxes, TCheckBoxesView::FromSource, TCheckBoxesView::FromPalette},
      {vkRadioButtons, TRadioButtonsView::FromSource, TRadioButtonsView::FromPalette},
      {vkSpinButton, TSpinButtonView::FromSource, TSpinButtonView::FromPalette},
      {vkListViewer, TListViewerView::FromSource, TListViewerView::FromPalette},
      {vkMemo, TMemoView::FromSource, TMemoView::FromPalette},
      {vkBxEditLine, TbxEditLineView::FromSource, TbxEditLineView::FromPalette},
      {vkBxDateEdit, TbxDateEditView::FromSource, TbxDateEditView::FromPalette},
      {vkBxByteEdit, TbxByteEditView::FromSource, TbxByteEditView::FromPalette},
      {vkBxIntegerEdit, TbxIntegerEditView::FromSource, TbxIntegerEditView::FromPalette},
      {vkBxLongEdit, TbxLongEditView::FromSource, TbxLongEditView::FromPalette},
      {vkBxRealEdit, TbxRealEditView::FromSource, TbxRealEditView::FromPalette},
  };
  // Only kinds with no registration yet are added.
  for (const TViewKindHooks &k : kinds)
    if (!FindViewKind(k.Kind)) RegisterViewKind(k);
}

void RegisterDialogKinds() {
  // Object kinds are inserted only when absent; the button, static text and label view kinds are
  // registered without a lookup first.
  if (!ObjectHooks.Lookup(tvDialog))
    ObjectHooks.Insert(
        tvDialog, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TDialogObject>(false); });
  if (!ObjectHooks.Lookup(tv3DDialog))
    ObjectHooks.Insert(
        tv3DDialog, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TDialogObject>(true); });
  RegisterViewKind({vkButton, TButtonView::FromSource, TButtonView::FromPalette});
  RegisterViewKind({vkStaticText, TStaticTextView::FromSource, TStaticTextView::FromPalette});
  RegisterViewKind({vkLabel, TLabelView::FromSource, TLabelView::FromPalette});
  RegisterFieldKinds();
}
