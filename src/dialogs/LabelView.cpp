/*
 * Design view for a TLabel linked to another design view. EditView asks for text, sizes the label
 * to it, then either starts link mode for an unlinked label or passes the text to the linked view.
 * LinkTo sets the link, keeps followers in order and selects the label. Code is written only in
 * the implementation stage as an Insert of a new PLabel naming the linked view. A label read from
 * source links to the view read just before it.
 */
#include "dialogs/LabelView.h"

#include <algorithm>

#include "dialogs/DesignDialog.h"
#include "dialogs/PropertyDialogs.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "tv/Group.h"

TLabelView::TLabelView(const TRect &bounds, const std::string &text, TView *link)
    : TLabel(bounds, text, link), TDesignView(vkLabel) {
  // Makes the label selectable and lets it receive mouse and command events.
  Options |= ofSelectable;
  EventMask |= evMouse | evCommand;
}

void TLabelView::HandleEvent(TEvent &event) {
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  TLabel::HandleEvent(event);
}

std::string TLabelView::LinkName() const {
  const TDesignView *linked = AsDesignView(Link);
  // "Current" is used when there is no linked design view or its name is empty.
  std::string name = linked ? linked->ViewName() : "";
  return name.empty() ? "Current" : name;
}

void TLabelView::Unlink(TView *view) {
  if (Link == view) Link = nullptr;
}

void TLabelView::LinkTo(TDesignDialog &dialog, TView *view) {
  Link = view;
  // The link is set before KeepFollowers so the order is rebuilt around the new link.
  dialog.KeepFollowers();
  Select();
  if (TDesignView *linked = AsDesignView(view)) linked->TakeLabelText(Text);
}

void TLabelView::SetText(TDesignDialog &dialog, const std::string &text) {
  Text = text;
  // Example: visible length 4 gives width 5, or 6 in a 3D dialog. In a dialog of width 5 the room
  // is 3, so the width becomes 3.
  Integer width = VisibleLength(text) + 1 + (dialog.Is3D ? 1 : 0);
  const Integer room = dialog.Size.X - 2;
  if (room < VisibleLength(text) + 1) width = room;
  TRect r = GetBounds();
  r.B = TPoint(r.A.X + std::max<Integer>(width, 1), r.A.Y + 1);
  dialog.Lock();
  Locate(r);
  DrawView();
  dialog.Unlock();
}

bool TLabelView::EditView(TDesignDialog &dialog) {
  std::string text = Text;
  // Cancel or an empty text leaves the label as it was and returns false.
  if (!RunLabelDialog(text) || text.empty()) return false;
  SetText(dialog, text);
  if (!Link)
    dialog.StartLinkMode(this);
  else if (TDesignView *linked = AsDesignView(Link))
    linked->TakeLabelText(Text);
  return true;
}

void TLabelView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  if (stage != ImplementationCode) return;
  out.Line(AssignLine(GetBounds()));
  out.Write("  Insert(New(PLabel, Init(R, ");
  // Control characters cannot stand inside a literal (a line end would
  // break the unit); they are written as character constants.
  WritePieces(out, TextPieces(Text, true));
  out.Line(", " + LinkName() + ")));");
}

TView *TLabelView::CloneView(TDesignDialog &target) {
  // The copy of the view that stood before this label is the newest view
  // of the new dialog.
  std::vector<TView *> views = target.Views();
  // An unlinked label stays unlinked; a linked one takes the target's last view.
  TView *link = Link && !views.empty() ? views.back() : nullptr;
  auto *copy = new TLabelView(GetBounds(), Text, link);
  copy->HelpCtx = HelpCtx;
  return copy;
}

std::string TLabelView::DumpData(const TDesignDialog &dialog) const {
  TRect r = GetBounds();
  std::string link = "none";
  if (Link) {
    std::vector<TView *> views = dialog.Views();
    auto it = std::find(views.begin(), views.end(), Link);
    // The link is shown as its 1-based place in the dialog's views, or "?" if it is not among
    // them.
    link = it == views.end() ? "?" : "view " + std::to_string(it - views.begin() + 1);
  }
  return "bounds " + std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," + std::to_string(r.B.X) + "," +
         std::to_string(r.B.Y) + " text '" + Text + "' link " + link + " (" + LinkName() + ")";
}

TView *TLabelView::FromSource(TViewSource &source) {
  std::string text = ReadPieces(tkComma, true);
  ResetScanner();
  // The text is read up to the comma, and the label links to the view read before it.
  return new TLabelView(source.R, text, source.Previous);
}

TView *TLabelView::FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
  TRect r = place.AtMouse ? TRect(place.Mouse.X - 1, place.Mouse.Y, place.Mouse.X + 10, place.Mouse.Y + 1)
                          : TRect(1, 1, 11, 2);
  auto *label = new TLabelView(r, "", nullptr);
  // A palette label starts with empty text and is marked IsNew.
  label->IsNew = true;
  return label;
}
