/*
 * Turns the check box, radio button and spin button design views into dialog source code and back.
 * TClusterCode writes a cluster in each code stage, reads it back from parsed source and dumps it
 * as text, working only through TView and an item list. TClusterView<Base> joins that code to a
 * live platform cluster: the item editor and dragging resize it from its items, and copies and
 * palette inserts get fresh help contexts. Member definitions are in this file, so only the three
 * Bases instantiated at its end can be used.
 */
#include "dialogs/ClusterViews.h"

#include <algorithm>

#include "dialogs/DesignDialog.h"
#include "dialogs/InputFamily.h"
#include "dialogs/ViewPropertyDialogs.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/StrUtil.h"

// In InterfaceRec the record field is written, in ImplementationCodeVa a local pointer variable,
// and in ImplementationCode the constructor call and its setup; any other stage writes nothing.
void TClusterCode::Write(TCodeWriter &out, Byte stage, TView &view, const std::vector<std::string> &items,
                         const std::string &kindWord) {
  const std::string &p = Code.Lefthand;
  switch (stage) {
  case InterfaceRec:
    Code.WriteRecordField(out);
    break;
  case ImplementationCodeVa:
    // The local is declared only when the lefthand is not the plain "P" (compared
    // case-insensitively).
    if (UpStr(p) != "P") out.Line("  " + p + " : P" + kindWord + ";");
    break;
  case ImplementationCode: {
    out.Line(AssignLine(view.GetBounds()));
    // A pointer type other than "P" plus the kind word (any letter case) gets a marker line naming
    // the kind ahead of the New call.
    if (UpStr(Code.Pointer) != "P" + UpStr(kindWord)) out.Line("{@#View " + kindWord + "#@}");
    out.Line("  " + p + " := New(" + Code.Pointer + ", Init(R,");
    for (const std::string &item : items)
      out.Line("    NewSItem('" + DoubleQuotes(item) + "',");
    // Each NewSItem opened one parenthesis, so one is closed per item: for items 'A' and 'B' this
    // writes "nil))"; the following "));" closes Init and New.
    out.Line("    nil" + std::string(items.size(), ')'));
    out.Line("  ));");
    out.Line("  " + p + "^.HelpCtx := " + HelpCtxName(view.HelpCtx) + ";");
    if (view.Options & ofFramed) out.Line("  " + p + "^.Options := " + p + "^.Options or (ofFramed);");
    out.Line("  Insert(" + p + ");");
    break;
  }
  }
}

void TClusterCode::Read(TViewSource &source, TView &view, std::vector<std::string> &items) {
  // An empty lefthand reads as "P", the default that Write declares no local for.
  Code.Lefthand = source.Lefthand.empty() ? "P" : source.Lefthand;
  Code.Pointer = source.Pointer;
  Code.Params.clear();
  if (source.Dialog) Code.TakeRecordField(*source.Dialog, "word");
  ResetScanner();
  // Items up to nil; the list grows as needed (16 is only the editor's
  // limit for check boxes).
  items.clear();
  std::string item;
  // Tokens other than strings, character constants, commas and nil are skipped. A string or
  // character constant is added to the item being built, so adjacent pieces join, and each comma
  // ends that item. For "NewSItem('A', NewSItem('B', nil))" the items are A and B, and nil stops
  // the scan.
  for (;;) {
    Integer t = NextToken();
    if (t == tkEndOfInput || t == tkNil) break;
    if (t == tkString)
      item += UndoubleQuotes(yytext);
    else if (t == tkCharConst)
      item += yytext;
    else if (t == tkComma) {
      items.push_back(item);
      item.clear();
    }
  }
  // The second pass starts from the same place again, so the help context and the options are
  // found wherever they stand after the list.
  ResetScanner();
  view.HelpCtx = ReadHelpCtx2();
  Word options = view.Options;
  ReadOptions(options);
  // Only ofFramed comes from the source; every other option bit keeps the value the view already
  // had.
  view.Options = Word((view.Options & ~ofFramed) | (options & ofFramed));
  Code.Options = view.Options;
}

// Gives one line of text for the view's bounds, code names, record field, items, help context and
// frame.
std::string TClusterCode::Dump(const TView &view, const std::vector<std::string> &items) const {
  std::string out = "bounds " + BoundsText(view.GetBounds()) + " lefthand " + Code.Lefthand + " pointer " +
                    Code.Pointer + " field " +
                    (Code.HasIdentifier ? Code.Identifier : std::string("(none)")) + " : " + Code.Type +
                    " items";
  for (const std::string &item : items)
    out += " '" + item + "'";
  out += " hc " + std::to_string(view.HelpCtx);
  if (view.Options & ofFramed) out += " framed";
  return out;
}

// --- the three kinds -------------------------------------------------------------

template <class Base>
TClusterView<Base>::TClusterView(const TRect &bounds, Byte kind)
    : Base(bounds, static_cast<TSItem *>(nullptr)), TDesignView(kind) {
  // The Code fields start as copies of the platform view's own defaults.
  this->EventMask |= evBroadcast;
  Cluster.Code.Pointer = std::string("P") + KindWord();
  Cluster.Code.Type = "word";
  Cluster.Code.DragMode = this->DragMode;
  Cluster.Code.EventMask = this->EventMask;
  Cluster.Code.GrowMode = this->GrowMode;
  Cluster.Code.Options = this->Options;
}

// KindOf is static so that FromSource and FromPalette know the kind before any view exists.
template <> Byte TClusterView<TCheckBoxes>::KindOf() { return vkCheckBoxes; }
template <> Byte TClusterView<TRadioButtons>::KindOf() { return vkRadioButtons; }
template <> Byte TClusterView<TSpinButton>::KindOf() { return vkSpinButton; }

template <class Base> const char *TClusterView<Base>::KindWord() const {
  // Any kind other than check boxes or radio buttons is named SpinButton.
  return Kind == vkCheckBoxes ? "CheckBoxes" : Kind == vkRadioButtons ? "RadioButtons" : "SpinButton";
}

template <class Base> void TClusterView<Base>::HandleEvent(TEvent &event) {
  // A right-button press is returned unhandled, so the cluster does not change its value on it.
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  Base::HandleEvent(event);
}

template <class Base> void TClusterView<Base>::ChangeBounds(const TRect &bounds) {
  // Example: in a dialog 40 wide, three check boxes may be dragged to at most 38 by 3; a list with
  // no items still counts as one row.
  const Integer rows = Kind == vkSpinButton ? 1 : std::max<Integer>(1, Integer(this->Strings.size()));
  const Integer width = this->Owner ? Integer(this->Owner->Size.X - 2) : Integer(bounds.B.X - bounds.A.X);
  Base::ChangeBounds(DragClamp(*this, bounds, TPoint(width, rows)));
}

template <class Base> void TClusterView<Base>::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  Cluster.Write(out, stage, *this, this->Strings, KindWord());
}

template <class Base> TPoint TClusterView<Base>::ItemsSize() const {
  Integer longest = 0;
  for (const std::string &s : this->Strings)
    longest = std::max(longest, VisibleLength(s));
  if (Kind == vkSpinButton) return TPoint(longest + 2, 1);
  return TPoint(longest + 6, std::max<Integer>(1, Integer(this->Strings.size())));
}

template <class Base> bool TClusterView<Base>::EditView(TDesignDialog &dialog) {
  // The item count is kept so that the size is recomputed only when it changed; a spin button is
  // resized after every edit.
  const size_t before = this->Strings.size();
  // The help context goes through a local because the editor changes it by reference.
  Word helpCtx = this->HelpCtx;
  const bool ok = RunStringsDialog(this->Strings, helpCtx, MaxItems(), &Cluster.Code);
  this->HelpCtx = helpCtx;
  if (Kind == vkSpinButton || this->Strings.size() != before) {
    TRect r = this->GetBounds();
    r.B = r.A + ItemsSize();
    // Lock and Unlock make the dialog redraw once after the move.
    dialog.Lock();
    this->Locate(r);
    dialog.Unlock();
  }
  // The value is reset to 0 after every edit.
  this->Value = 0;
  this->DrawView();
  // A new cluster stays unless its first editor was cancelled.
  return ok || !IsNew;
}

template <class Base> TView *TClusterView<Base>::CloneView(TDesignDialog &) {
  auto *copy = new TClusterView<Base>(this->GetBounds(), Kind);
  copy->Strings = this->Strings;
  copy->Cluster = Cluster;
  copy->Options = this->Options;
  // A copy gets its own help context, as a new cluster does.
  copy->HelpCtx = HelpCtxs ? HelpCtxs->NewHelpCtx() : this->HelpCtx;
  return copy;
}

template <class Base> void TClusterView<Base>::Switch3D(TDesignDialog &, bool on) {
  if (on)
    this->Options |= ofFramed;
  else
    this->Options &= Word(~ofFramed);
}

template <class Base>
void TClusterView<Base>::DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const {
  TDesignView::DragLimits(dialog, limits, minSize);
}

template <class Base> TView *TClusterView<Base>::FromSource(TViewSource &source) {
  auto *view = new TClusterView<Base>(source.R, KindOf());
  view->Cluster.Read(source, *view, view->Strings);
  view->Cluster.Code.Options = view->Options;
  return view;
}

// Without a mouse place the new view is 10 by 1 at (1,1).
template <class Base>
TView *TClusterView<Base>::FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 10, place.Mouse.Y + 1)
                          : TRect(1, 1, 11, 2);
  auto *view = new TClusterView<Base>(r, KindOf());
  if (HelpCtxs) view->HelpCtx = HelpCtxs->NewHelpCtx();
  return view;
}

// These three lines create the only TClusterView classes that link.
template class TClusterView<TCheckBoxes>;
template class TClusterView<TRadioButtons>;
template class TClusterView<TSpinButton>;
