/*
 * Implements the list viewer and memo design views, which keep their generated-code settings and a
 * not-selectable flag in a shared TScrollingCode. Each view holds up to two scroll bars that are
 * separate views in the design dialog: ScrollBarPlace computes where a bar stands, NewScrollBar
 * makes one, PlaceScrollBars moves them after a drag or frame change, and RemoveBar frees them.
 * EditView loads a TScrollingData from the view, runs the kind's property dialog and, on OK,
 * applies the count plus the shared part through ApplyScrollingData. Code is written by stage: the
 * record field, then the variables, with the bar variables declared once per constructor through
 * ScrollBarVarsDeclared, then the bars, R, the creation line and the tail. FromSource reads the
 * Init arguments and hands the rest to ReadTail.
 */
#include "dialogs/ScrollingViews.h"

#include <algorithm>

#include "dialogs/DesignDialog.h"
#include "dialogs/InputFamily.h"
#include "dialogs/ViewPropertyDialogs.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/StrUtil.h"
#include "tv/ScrollBar.h"

// Shared by both kinds, so a constructor holding a memo and a list viewer declares the bar
// variables once.
bool ScrollBarVarsDeclared = false;

// The bar is one cell wide along the view's right or bottom edge, one cell further out when
// framed. Example: bounds (1,1,11,4) unframed gives vertical (11,1,12,4) and horizontal
// (1,4,11,5); framed, the vertical bar is (12,1,13,4).
TRect ScrollBarPlace(const TView &owner, bool vertical) {
  TRect r = owner.GetBounds();
  const Integer out = (owner.Options & ofFramed) ? 1 : 0;
  if (vertical) return TRect(r.B.X + out, r.A.Y, r.B.X + 1 + out, r.B.Y);
  return TRect(r.A.X, r.B.Y + out, r.B.X, r.B.Y + 1 + out);
}

// GrowMode 0 keeps the bar from resizing with the dialog; its place is only ever set from the
// owner view.
TScrollBar *NewScrollBar(TGroup &dialog, const TView &owner, bool vertical) {
  auto *bar = new TScrollBar(ScrollBarPlace(owner, vertical));
  bar->GrowMode = 0;
  dialog.Insert(bar);
  return bar;
}

// A null bar is skipped, and Locate is called only when the place actually changed.
void PlaceScrollBars(const TView &owner, TScrollBar *h, TScrollBar *v) {
  if (h && h->GetBounds() != ScrollBarPlace(owner, false)) h->Locate(ScrollBarPlace(owner, false));
  if (v && v->GetBounds() != ScrollBarPlace(owner, true)) v->Locate(ScrollBarPlace(owner, true));
}

// The reference lets it clear the view's own member, so later calls and Deleting skip the bar. The
// bar is taken out of the dialog only when the dialog owns it, then freed either way.
static void RemoveBar(TDesignDialog &dialog, TScrollBar *&bar) {
  if (!bar) return;
  if (bar->Owner == &dialog) dialog.Delete(bar);
  delete bar;
  bar = nullptr;
}

// Options bits: 1 selectable, 2 horizontal bar, 4 vertical bar. Only the missing or unticked bars
// change. Example: Options 5 on a view with only a horizontal bar removes that bar and creates a
// vertical one.
void ApplyScrollingData(TDesignDialog &dialog, TView &view, TScrollingCode &code, TScrollBar *&h,
                        TScrollBar *&v, const TScrollingData &data) {
  code.Code = data.CodeCopy;
  code.NotSelectable = !(data.Options & 1);
  // The address comparison in the loop tells the vertical entry from the horizontal one.
  const std::pair<TScrollBar **, bool> bars[] = {{&h, (data.Options & 2) != 0},
                                                 {&v, (data.Options & 4) != 0}};
  for (const auto &bar : bars) {
    if (bar.second && !*bar.first)
      *bar.first = NewScrollBar(dialog, view, bar.first == &v);
    else if (!bar.second && *bar.first)
      RemoveBar(dialog, *bar.first);
  }
  // Store may hand back a new context number when the fields name an unknown context.
  view.HelpCtx = data.Help.Store(view.HelpCtx);
  // Lock and Unlock batch the redraw so the changes appear together.
  dialog.Lock();
  view.DrawView();
  dialog.Unlock();
}

// This is the inverse of ApplyScrollingData. Count carries the kind's own number as text: columns
// for the list viewer, buffer size for the memo.
static TScrollingData LoadScrollingData(const TView &view, const TScrollingCode &code, TScrollBar *h,
                                        TScrollBar *v, long count) {
  TScrollingData data;
  data.Count = std::to_string(count);
  data.Options = Word((code.NotSelectable ? 0 : 1) | (h ? 2 : 0) | (v ? 4 : 0));
  data.Help.Load(view.HelpCtx);
  data.CodeCopy = code.Code;
  return data;
}

// On cancel the view is untouched. The column count is clamped, so "0" becomes 1 and "150" becomes
// 99.
bool TListViewerView::EditView(TDesignDialog &dialog) {
  TScrollingData data = LoadScrollingData(*this, Scrolling, HScrollBar, VScrollBar, NumCols);
  if (!RunListViewerDialog(data)) return false;
  NumCols = std::clamp<Integer>(Integer(StrToInt(data.Count)), 1, 99);
  ApplyScrollingData(dialog, *this, Scrolling, HScrollBar, VScrollBar, data);
  return true;
}

// The buffer size is clamped to 1..65535 before being compared with the current one.
bool TMemoView::EditView(TDesignDialog &dialog) {
  TScrollingData data = LoadScrollingData(*this, Scrolling, HScrollBar, VScrollBar, BufSize);
  if (!RunMemoDialog(data)) return false;
  const long size = std::clamp<long>(long(StrToInt(data.Count)), 1, 65535);
  if (size != BufSize) {
    // The type's first mention of the old last index becomes the new one.
    const std::string oldLast = std::to_string(BufSize - 1);
    std::string &type = data.CodeCopy.Type;
    // Example: BufSize 80 to 500 turns "array[0..79]" into "array[0..499]". A type without "79" in
    // it is left as written.
    const size_t at = type.find(oldLast);
    if (at != std::string::npos) type.replace(at, oldLast.size(), std::to_string(size - 1));
    BufSize = size;
    // The size plus 2 zero bytes cover the record's word Length and the buffer, so the memo is
    // emptied at the new size.
    std::vector<char> empty(size_t(size) + 2, 0);
    SetData(empty.data());
  }
  ApplyScrollingData(dialog, *this, Scrolling, HScrollBar, VScrollBar, data);
  return true;
}

// A view whose Lefthand is P, in any case, uses the shared P variable and gets no declaration of
// its own. A named one gets, for example, "  Name : PMemo;".
void TScrollingCode::WriteVars(TCodeWriter &out, const std::string &pointerType) {
  if (UpStr(Code.Lefthand) != "P") out.Line("  " + Code.Lefthand + " : " + pointerType + ";");
  if (!ScrollBarVarsDeclared) {
    out.Line("  HScrollBar, VScrollBar : PScrollBar;");
    ScrollBarVarsDeclared = true;
  }
}

// For each bar it sets R and creates and inserts the bar, or assigns nil, so the creation line can
// pass both names either way.
void TScrollingCode::WriteHead(TCodeWriter &out, TView &view, TScrollBar *h, TScrollBar *v,
                               const std::string &kindWord) {
  // Clearing the flag here lets the next constructor's var part declare the bars again.
  ScrollBarVarsDeclared = false;
  const std::pair<const char *, TScrollBar *> bars[] = {{"HScrollBar", h}, {"VScrollBar", v}};
  for (const auto &bar : bars) {
    if (bar.second) {
      out.Line(AssignLine(bar.second->GetBounds()));
      out.Line(std::string("  ") + bar.first + " := New(PScrollBar, Init(R));");
      out.Line(std::string("  Insert(") + bar.first + ");");
    } else {
      out.Line(std::string("  ") + bar.first + " := nil;");
    }
  }
  out.Line(AssignLine(view.GetBounds()));
  // The marker is written only when the pointer type is not "P" plus the kind word
  // (case-insensitive), for example "PMyMemo" against "PMEMO".
  if (UpStr(Code.Pointer) != "P" + UpStr(kindWord)) out.Line("{@#View " + kindWord + "#@}");
}

// The help context is written by name. The options lines are emitted only for a not-selectable or
// framed view, and Insert comes last.
void TScrollingCode::WriteTail(TCodeWriter &out, TView &view) {
  const std::string &p = Code.Lefthand;
  out.Line("  " + p + "^.HelpCtx := " + HelpCtxName(view.HelpCtx) + ";");
  if (NotSelectable) out.Line("  " + p + "^.Options := " + p + "^.Options and not (ofSelectable);");
  if (view.Options & ofFramed) out.Line("  " + p + "^.Options := " + p + "^.Options or (ofFramed);");
  out.Line("  Insert(" + p + ");");
}

// A source line without a left-hand side falls back to "P". The record field is taken only when a
// dialog is being read.
void TScrollingCode::ReadTail(TViewSource &source, TView &view, const std::vector<std::string> &params,
                              const std::string &defaultType) {
  Code.Lefthand = source.Lefthand.empty() ? "P" : source.Lefthand;
  Code.Pointer = source.Pointer;
  Code.Params = params;
  if (source.Dialog) Code.TakeRecordField(*source.Dialog, defaultType);
  Code.DragMode = view.DragMode;
  Code.EventMask = view.EventMask;
  Code.GrowMode = view.GrowMode;
  view.HelpCtx = ReadHelpCtx2();
  // The live view stays selectable; the choice comes from the line.
  Word options = view.Options;
  ReadOptions(options);
  NotSelectable = !(options & ofSelectable);
  // Only ofFramed is taken from the line into the live view.
  view.Options = Word((view.Options & ~ofFramed) | (options & ofFramed));
  Code.Options = view.Options;
}

// Example output: "bounds … lefthand P pointer PListViewer params HScrollBar VScrollBar field
// (none) : TListBoxRec … hc 0".
std::string TScrollingCode::Dump(const TView &view, TScrollBar *h, TScrollBar *v) const {
  std::string out =
      "bounds " + BoundsText(view.GetBounds()) + " lefthand " + Code.Lefthand + " pointer " + Code.Pointer;
  if (!Code.Params.empty()) {
    out += " params";
    for (const std::string &a : Code.Params)
      out += " " + a;
  }
  out += " field " + (Code.HasIdentifier ? Code.Identifier : std::string("(none)")) + " : " + Code.Type;
  if (h) out += " hbar " + BoundsText(h->GetBounds());
  if (v) out += " vbar " + BoundsText(v->GetBounds());
  if (NotSelectable) out += " notselectable";
  if (view.Options & ofFramed) out += " framed";
  return out + " hc " + std::to_string(view.HelpCtx);
}

// --- list viewer -------------------------------------------------------------------

TListViewerView::TListViewerView(const TRect &bounds, Word numCols, TScrollBar *h, TScrollBar *v)
    : TListViewer(bounds, numCols, h, v), TDesignView(vkListViewer) {
  // These are the defaults for a new view. The two params make the creation line pass the bar
  // variables.
  Scrolling.Code.Pointer = "PListViewer";
  Scrolling.Code.Params = {"HScrollBar", "VScrollBar"};
  Scrolling.Code.Type = "TListBoxRec";
  Scrolling.Code.Options = Options;
}

void TListViewerView::HandleEvent(TEvent &event) {
  // A right-button press is dropped before the live control sees it.
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  TListViewer::HandleEvent(event);
}

void TListViewerView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  TSubviewCode &code = Scrolling.Code;
  switch (stage) {
  case InterfaceRec:
    code.WriteRecordField(out);
    break;
  case ImplementationCodeVa:
    Scrolling.WriteVars(out, "PListViewer");
    break;
  case ImplementationCode: {
    Scrolling.WriteHead(out, *this, HScrollBar, VScrollBar, "ListViewer");
    // Example: "  P := New(PListViewer, Init(R, 1, HScrollBar, VScrollBar));".
    std::string init =
        "  " + code.Lefthand + " := New(" + code.Pointer + ", Init(R, " + std::to_string(NumCols);
    for (const std::string &a : code.Params)
      init += ", " + a;
    out.Line(init + "));");
    Scrolling.WriteTail(out, *this);
    break;
  }
  }
}

// The copy gets fresh bars in the target dialog, at places computed from this view, rather than
// sharing this view's bars.
TView *TListViewerView::CloneView(TDesignDialog &target) {
  TScrollBar *h = HScrollBar ? NewScrollBar(target, *this, false) : nullptr;
  TScrollBar *v = VScrollBar ? NewScrollBar(target, *this, true) : nullptr;
  auto *copy = new TListViewerView(GetBounds(), Word(NumCols), h, v);
  copy->Scrolling.Code = Scrolling.Code;
  copy->Scrolling.NotSelectable = Scrolling.NotSelectable;
  copy->HelpCtx = HelpCtx;
  return copy;
}

void TListViewerView::ChangeBounds(const TRect &bounds) {
  TListViewer::ChangeBounds(bounds);
  PlaceScrollBars(*this, HScrollBar, VScrollBar);
}

void TListViewerView::Deleting(TDesignDialog &dialog) {
  RemoveBar(dialog, HScrollBar);
  RemoveBar(dialog, VScrollBar);
}

std::string TListViewerView::DumpData(const TDesignDialog &) const {
  return Scrolling.Dump(*this, HScrollBar, VScrollBar) + " numcols " + std::to_string(NumCols);
}

TView *TListViewerView::FromSource(TViewSource &source) {
  std::vector<std::string> args = ReadInitArguments();
  // The first Init argument is the column count, clamped to 1..99, or 1 when there is none. The
  // remaining arguments become Params.
  Integer numCols = args.empty() ? 1 : std::clamp<Integer>(Integer(StrToInt(args[0])), 1, 99);
  auto *view = new TListViewerView(source.R, Word(numCols), source.HScrollBar, source.VScrollBar);
  if (!args.empty()) args.erase(args.begin());
  view->Scrolling.ReadTail(source, *view, args, "TListBoxRec");
  return view;
}

TView *TListViewerView::FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 10, place.Mouse.Y + 3)
                          : TRect(1, 1, 11, 4);
  return new TListViewerView(r, 1, nullptr, nullptr);
}

// --- memo --------------------------------------------------------------------------

TMemoView::TMemoView(const TRect &bounds, TScrollBar *h, TScrollBar *v, long bufSize)
    : TMemo(bounds, h, v, nullptr, bufSize), TDesignView(vkMemo) {
  GrowMode = 0;
  Scrolling.Code.Pointer = "PMemo";
  Scrolling.Code.Type = RecordType(bufSize);
  Scrolling.Code.Options = Options;
  // Registers "Editors" in the implementation units; the TUnitUse member gives it back when the
  // view is destroyed.
  Units.Use(true, "Editors");
}

std::string TMemoView::RecordType(long bufSize) {
  // Example: 80 gives "array[0..79]".
  return "record  Length : word; Buffer : array[0.." + std::to_string(bufSize - 1) + "] of char;  end";
}

void TMemoView::HandleEvent(TEvent &event) {
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  TMemo::HandleEvent(event);
}

void TMemoView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  TSubviewCode &code = Scrolling.Code;
  switch (stage) {
  case InterfaceRec:
    code.WriteRecordField(out);
    break;
  case ImplementationCodeVa:
    Scrolling.WriteVars(out, "PMemo");
    break;
  case ImplementationCode: {
    Scrolling.WriteHead(out, *this, HScrollBar, VScrollBar, "Memo");
    // Example: "  P := New(PMemo, Init(R, HScrollBar, nil, nil, 80));".
    std::string init = "  " + code.Lefthand + " := New(" + code.Pointer + ", Init(R, " +
                       (HScrollBar ? "HScrollBar, " : "nil, ") + (VScrollBar ? "VScrollBar" : "nil") +
                       ", nil, " + std::to_string(BufSize);
    for (const std::string &a : code.Params)
      init += ", " + a;
    out.Line(init + "));");
    Scrolling.WriteTail(out, *this);
    break;
  }
  }
}

TView *TMemoView::CloneView(TDesignDialog &target) {
  TScrollBar *h = HScrollBar ? NewScrollBar(target, *this, false) : nullptr;
  TScrollBar *v = VScrollBar ? NewScrollBar(target, *this, true) : nullptr;
  auto *copy = new TMemoView(GetBounds(), h, v, BufSize);
  copy->Scrolling.Code = Scrolling.Code;
  copy->Scrolling.NotSelectable = Scrolling.NotSelectable;
  // The memo also copies Options, which carries its ofFramed state.
  copy->Options = Options;
  copy->HelpCtx = HelpCtx;
  return copy;
}

void TMemoView::Switch3D(TDesignDialog &, bool on) {
  if (on)
    Options |= ofFramed;
  else
    Options &= Word(~ofFramed);
  // The bars stand one further out around a framed memo.
  PlaceScrollBars(*this, HScrollBar, VScrollBar);
}

void TMemoView::ChangeBounds(const TRect &bounds) {
  TMemo::ChangeBounds(bounds);
  PlaceScrollBars(*this, HScrollBar, VScrollBar);
}

void TMemoView::Deleting(TDesignDialog &dialog) {
  RemoveBar(dialog, HScrollBar);
  RemoveBar(dialog, VScrollBar);
}

std::string TMemoView::DumpData(const TDesignDialog &) const {
  return Scrolling.Dump(*this, HScrollBar, VScrollBar) + " bufsize " + std::to_string(BufSize);
}

TView *TMemoView::FromSource(TViewSource &source) {
  std::vector<std::string> args = ReadInitArguments();
  // The fourth Init argument is the buffer size. It defaults to 80 when fewer are present and is
  // then clamped to 1..65535.
  long bufSize = args.size() > 3 ? long(StrToInt(args[3])) : 80;
  bufSize = std::clamp<long>(bufSize, 1, 65535);
  auto *view = new TMemoView(source.R, source.HScrollBar, source.VScrollBar, bufSize);
  // The first four arguments are dropped, capped at the argument count; whatever follows becomes
  // Params.
  args.erase(args.begin(), args.begin() + Integer(std::min<size_t>(4, args.size())));
  view->Scrolling.ReadTail(source, *view, args, RecordType(bufSize));
  return view;
}

TView *TMemoView::FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 10, place.Mouse.Y + 3)
                          : TRect(1, 1, 11, 4);
  return new TMemoView(r, nullptr, nullptr, 80);
}
