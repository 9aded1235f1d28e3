/*
 * A design view for a history button tied to the input line it follows, held in Link. A 3D history
 * stands one column further right and one row taller at each end than a plain one. It is written
 * with the rows shrunk and read back by growing them again. Cloning and reading both take the
 * input line from the view just before it.
 */
#include "dialogs/HistoryView.h"

#include "commands/Constants.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/InputFamily.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "support/StrUtil.h"
#include "tv/InputLine.h"

THistoryView::THistoryView(const TRect &bounds, TInputLine *link, Word historyId, bool is3D)
    : Tbx3DHistory(bounds, link, historyId, false), TDesignView(vkHistory) {
  Is3D = is3D;
}

std::string THistoryView::IdName() const { return HistoryIDs.NameOf(HistoryId); }

TView *THistoryView::Follows() const { return Link; }

void THistoryView::Unlink(TView *view) {
  if (view == Link) Link = nullptr;
}

void THistoryView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  if (stage != ImplementationCode) return;
  TRect r = GetBounds();
  // The 3D history grows one row up and one down when it is made.
  if (Is3D) r.Grow(0, -1);
  std::string link;
  // The link is named by its view name, or "Current" when it has none or is not a design view.
  if (const TDesignView *d = AsDesignView(static_cast<TView *>(Link))) link = d->ViewName();
  if (link.empty()) link = "Current";
  out.Line(AssignLine(r));
  out.Line(std::string("  Insert(New(") + (Is3D ? "Pbx3DHistory" : "PHistory") + ", Init(R, PInputLine(" +
           link + "), " + IdName() + ")));");
}

TView *THistoryView::CloneView(TDesignDialog &target) {
  // The history follows its input line, so the line's copy is the last
  // view of the target.
  std::vector<TView *> views = target.Views();
  TInputLine *link = views.empty() ? nullptr : dynamic_cast<TInputLine *>(views.back());
  // With no input line last, no copy is made and Clone skips this view.
  if (!link) return nullptr;
  auto *copy = new THistoryView(GetBounds(), link, HistoryId, Is3D);
  copy->HelpCtx = HelpCtx;
  return copy;
}

void THistoryView::Switch3D(TDesignDialog &, bool on) {
  TRect r = GetBounds();
  // E.g. plain (10,2,13,3) turned 3D gives (11,1,14,4); turning it back reverses this only when
  // the height is 3.
  if (on && !Is3D && Size.Y == 1)
    r = TRect(r.A.X + 1, r.A.Y - 1, r.B.X + 1, r.B.Y + 1);
  else if (!on && Is3D && Size.Y == 3)
    r = TRect(r.A.X - 1, r.A.Y + 1, r.B.X - 1, r.B.Y - 1);
  Is3D = on;
  if (r != GetBounds()) Locate(r);
  DrawView();
}

std::string THistoryView::DumpData(const TDesignDialog &) const {
  std::string link;
  if (const TDesignView *d = AsDesignView(static_cast<const TView *>(Link))) link = d->ViewName();
  return "bounds " + BoundsText(GetBounds()) + (Is3D ? " 3D" : "") + " id " + IdName() + " link " +
         (Link ? (link.empty() ? "Current" : link) : "(none)");
}

TView *THistoryView::FromSource(TViewSource &source) {
  const bool is3D = UpStr(source.Pointer) == "PBX3DHISTORY";
  Integer t;
  // The history ID follows the third comma after the pointer type; end of input makes no view.
  for (int commas = 0; commas < 3;) {
    t = NextToken();
    if (t == tkEndOfInput) return nullptr;
    if (t == tkComma) ++commas;
  }
  t = NextToken();
  const Word id = HistoryIDs.ValueOf(t == tkIdentifier ? TokenAsWritten : yytext);
  ResetScanner();
  // The link is the previous view when it is an input line, otherwise none.
  auto *link = dynamic_cast<TInputLine *>(source.Previous);
  TRect r = source.R;
  // Written one row smaller at each end: grown back.
  if (is3D) r.Grow(0, 1);
  return new THistoryView(r, link, id, is3D);
}
