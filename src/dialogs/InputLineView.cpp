/*
 * Design views for InputLine and XInputLine, plus free functions shared by the other input-line
 * kinds. Each view is a live TInputLine with a TInputFamily. Editing runs LoadInputLineData, then
 * the input-line property dialog, then ApplyInputLineData only on OK. Writing and reading code go
 * through the family, with MaxLen as the one leading Init argument. A line's history view is found
 * with FindHistory: ChangeBounds moves it to the line's right edge, Deleting disposes of it, and
 * Apply creates, renumbers or deletes it.
 */
#include "dialogs/InputLineView.h"

#include <algorithm>

#include "commands/Constants.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/HistoryView.h"
#include "dialogs/ValidatorCode.h"
#include "dialogs/ViewPropertyDialogs.h"
#include "source/Stages.h"
#include "support/StrUtil.h"

TInputLineView::TInputLineView(const TRect &bounds, Integer maxLen, Byte kind)
    : TInputLine(bounds, maxLen), TDesignView(kind) {
  // The code starts from the live view's modes and options, so a new view writes no changes to
  // them.
  Family.Code.Pointer = StandardPointer();
  Family.Code.DragMode = DragMode;
  Family.Code.EventMask = EventMask;
  Family.Code.GrowMode = GrowMode;
  Family.Code.Options = Options;
}

void TInputLineView::HandleEvent(TEvent &event) {
  // A right-button press is swallowed before TInputLine can react to it.
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  TInputLine::HandleEvent(event);
}

void LoadInputLineData(TDesignDialog &dialog, TInputLine &line, TInputFamily &family, TInputLineData &data) {
  const Word options = family.Code.Options;
  data.MaxLen = std::to_string(line.MaxLen);
  // Packs the options into bits: selectable is 1, validate is 2, framed is 4. For example,
  // selectable and framed give 5.
  data.Options = Word(((options & ofSelectable) ? 1 : 0) | ((options & ofValidate) ? 2 : 0) |
                      ((options & ofFramed) ? 4 : 0));
  data.Validator = GetValidatorNum(line.Validator);
  const THistoryView *h = FindHistory(dialog, &line);
  data.HistoryID = h ? h->IdName() : "";
  data.Help.Load(line.HelpCtx);
  // The dialog edits a copy of the validator, so the live one is untouched until Apply.
  data.Held.Validator.reset(CopyValidator(line.Validator));
  data.Held.Message = family.Message;
  data.CodeCopy = family.Code;
}

void ApplyInputLineData(TDesignDialog &dialog, TInputLine &line, TInputFamily &family, TInputLineData &data) {
  // The Subview code fields first; the options and type follow below.
  const Word codeOptions = family.Code.Options;
  family.Code = data.CodeCopy;
  // The options are kept from before because they are rebuilt from data.Options below.
  family.Code.Options = codeOptions;
  const Integer maxLen = std::clamp<Integer>(Integer(StrToInt(data.MaxLen)), 1, 255);
  // A new MaxLen empties the buffer, resets cursor and selection and resizes the line to one row.
  // Its width is MaxLen + 2, cut to fit the dialog. For example, with dialog width 40, A.X 30 and
  // maxLen 20: 52 >= 38, so the width becomes 8.
  if (maxLen != line.MaxLen) {
    line.MaxLen = maxLen;
    line.Data.clear();
    line.CurPos = line.FirstPos = line.SelStart = line.SelEnd = 0;
    TRect r = line.GetBounds();
    Integer width = maxLen + 2;
    if (r.A.X + maxLen + 2 >= dialog.Size.X - 2) width = dialog.Size.X - r.A.X - 2;
    r.B = TPoint(r.A.X + std::max<Integer>(width, 1), r.A.Y + 1);
    line.Locate(r);
  }
  Word &options = family.Code.Options;
  options = Word(options & ~(ofSelectable | ofValidate | ofFramed));
  if (data.Options & 1) options |= ofSelectable;
  if (data.Options & 2) options |= ofValidate;
  if (data.Options & 4) options |= ofFramed;
  line.Options = Word((line.Options & ~(ofFramed | ofValidate)) | (options & (ofFramed | ofValidate)));
  // The validator: none, a new kind (the edited one or the defaults), or
  // the same kind (the edited one, else the current one stays).
  const Byte chosen = Byte(data.Validator), current = GetValidatorNum(line.Validator);
  if (chosen == vnNone) {
    family.SetValidator(line, nullptr);
  } else if (chosen != current || data.Held.Edited) {
    TValidator *v = data.Held.Validator && GetValidatorNum(data.Held.Validator.get()) == chosen
                        ? data.Held.Validator.release()
                        : DefaultValidator(chosen);
    family.SetValidator(line, v);
    family.Code.Type.clear();
    family.RecomputeType(line, line.MaxLen);
  }
  // The message is cleared for no validator and taken from the dialog only when edited; otherwise
  // it stays.
  if (chosen == vnNone || data.Held.Edited) family.Message = chosen == vnNone ? "" : data.Held.Message;
  // The history.
  THistoryView *h = FindHistory(dialog, &line);
  // An empty history ID deletes any history. An existing history gets the new ID. Otherwise a new
  // 3-wide history is placed at the line's right edge and kept right after the line in the order.
  if (data.HistoryID.empty()) {
    if (h) dialog.DeleteView(h, false);
  } else {
    const Word id = HistoryIDs.ValueOf(data.HistoryID);
    if (h) {
      h->HistoryId = id;
    } else {
      TRect r = line.GetBounds();
      h = new THistoryView(TRect(r.B.X, r.A.Y, r.B.X + 3, r.B.Y), &line, id, false);
      dialog.InsertView(h);
      dialog.PlaceAfter(h, &line);
      if (dialog.Is3D) h->Switch3D(dialog, true);
    }
  }
  line.HelpCtx = data.Help.Store(line.HelpCtx);
  dialog.DrawView();
}

bool TInputLineView::EditView(TDesignDialog &dialog) {
  TInputLineData data;
  LoadInputLineData(dialog, *this, Family, data);
  // On cancel the view and its family stay unchanged.
  if (!RunInputLineDialog(data)) return false;
  ApplyInputLineData(dialog, *this, Family, data);
  return true;
}

void TInputLineView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  // Passing MaxLen as typeMaxLen recomputes a string type from the current MaxLen, for example
  // "string[10]".
  Family.Write(out, stage, *this, StandardPointer(), KindWord(), {std::to_string(MaxLen)}, MaxLen);
}

TView *TInputLineView::CloneView(TDesignDialog &) {
  auto *copy = new TInputLineView(GetBounds(), MaxLen, Kind);
  // Only code, message, validator, help context and options are copied; the history is not.
  Family.CopyTo(*this, *copy, copy->Family);
  return copy;
}

void SwitchFramed(TView &view, TSubviewCode &code, bool on) {
  if (on) {
    view.Options |= ofFramed;
    code.Options |= ofFramed;
  } else {
    view.Options &= Word(~ofFramed);
    code.Options &= Word(~ofFramed);
  }
}

void RemoveHistory(TDesignDialog &dialog, TView *line) {
  if (THistoryView *h = FindHistory(dialog, line)) dialog.DeleteView(h, false);
}

void PlaceHistory(TView &line) {
  auto *dialog = dynamic_cast<TDesignDialog *>(line.Owner);
  THistoryView *h = dialog ? FindHistory(*dialog, &line) : nullptr;
  if (!h) return;
  TRect r = line.GetBounds();
  TRect place =
      h->Is3D ? TRect(r.B.X + 1, r.A.Y - 1, r.B.X + 4, r.A.Y + 2) : TRect(r.B.X, r.A.Y, r.B.X + 3, r.A.Y + 1);
  if (h->GetBounds() != place) h->Locate(place);
}

void TInputLineView::ChangeBounds(const TRect &bounds) {
  // Dragged: at most MaxLen + 2 wide and one row.
  TInputLine::ChangeBounds(DragClamp(*this, bounds, TPoint(MaxLen + 2, 1)));
  PlaceHistory(*this);
}

void TInputLineView::Switch3D(TDesignDialog &, bool on) { SwitchFramed(*this, Family.Code, on); }

void TInputLineView::DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const {
  TDesignView::DragLimits(dialog, limits, minSize);
  // Overrides the inherited minimum size with 3 columns by 1 row.
  minSize = TPoint(3, 1);
}

void TInputLineView::Deleting(TDesignDialog &dialog) { RemoveHistory(dialog, this); }

std::string TInputLineView::DumpData(const TDesignDialog &dialog) const { return Family.Dump(dialog, *this); }

TView *TInputLineView::FromSource(TViewSource &source) { return Read(source, vkInputLine); }
TView *TInputLineView::FromXSource(TViewSource &source) { return Read(source, vkXInputLine); }

TView *TInputLineView::Read(TViewSource &source, Byte kind) {
  std::vector<std::string> args = ReadInitArguments();
  // With no arguments MaxLen is 10, and any value is clamped to 1..255. Only the first argument is
  // the kind's own; the rest become Params.
  Integer maxLen = args.empty() ? 10 : Integer(StrToInt(args[0]));
  maxLen = std::clamp<Integer>(maxLen, 1, 255);
  auto *view = new TInputLineView(source.R, maxLen, kind);
  view->Family.Read(source, *view, args, 1, "string[" + std::to_string(maxLen) + "]");
  return view;
}

TView *TInputLineView::FromPalette(TDesignDialog &, Word command, const TPalettePlace &place) {
  // Command 2066 makes an XInputLine. The line is 12 wide, at the mouse or at 1,1,13,2.
  const Byte kind = command == 2066 ? vkXInputLine : vkInputLine;
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 12, place.Mouse.Y + 1)
                          : TRect(1, 1, 13, 2);
  auto *view = new TInputLineView(r, 10, kind);
  // The support library's XInputLine takes its allowed characters as a
  // third argument; '' allows every character, so a new one compiles.
  if (kind == vkXInputLine) view->Family.Code.Params = {"''"};
  return view;
}
