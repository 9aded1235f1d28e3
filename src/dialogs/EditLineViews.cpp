/*
 * Design views over the kit's edit line classes, one template for all six. Setup fills the
 * family's code record (pointer name, Pascal field type) and the units it needs. EditView loads
 * the property dialog, then writes back through ApplyInputLineData and ChangeMask. WriteCode adds
 * SetEditFlag and SetID lines after the family's code, and FromSource reads the Init arguments and
 * those lines back. Branches chosen by if constexpr give the real class its real mask and real
 * bounds, numeric classes their mask and integer bounds, the date class its picture, and the plain
 * line a mask.
 */
#include "dialogs/EditLineViews.h"

#include <algorithm>
#include <cstdlib>

#include "commands/Constants.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/HistoryView.h"
#include "dialogs/InputLineView.h"
#include "dialogs/ValidatorCode.h"
#include "dialogs/ViewPropertyDialogs.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "support/RealValidator.h"
#include "support/Report.h"
#include "support/StrUtil.h"

namespace {
// The table order is the bit order used both for writing and for reading SetEditFlag.
const struct {
  const char *Name;
  Word Bit;
} FlagNames[] = {{"dfRequired", dfRequired}, {"dfRJustify", dfRJustify}, {"dfLJustify", dfLJustify},
                 {"dfTrim", dfTrim},         {"dfHide", dfHide},         {"dfDefaults", dfDefaults}};

std::string Quoted(const std::string &text) { return "'" + DoubleQuotes(text) + "'"; }

// What the template needs per kit class.
template <class Base> struct TKindTraits;
// Traits give the kind to static members that have no instance to ask.
template <> struct TKindTraits<bxEditLine> {
  static Byte Kind() { return vkBxEditLine; }
};
template <> struct TKindTraits<bxDateEdit> {
  static Byte Kind() { return vkBxDateEdit; }
};
template <> struct TKindTraits<bxByteEdit> {
  static Byte Kind() { return vkBxByteEdit; }
};
template <> struct TKindTraits<bxIntegerEdit> {
  static Byte Kind() { return vkBxIntegerEdit; }
};
template <> struct TKindTraits<bxLongEdit> {
  static Byte Kind() { return vkBxLongEdit; }
};
template <> struct TKindTraits<bxRealEdit> {
  static Byte Kind() { return vkBxRealEdit; }
};

// Branches test IsReal before IsNumeric, so the real class takes its own branch even if it also
// counts as numeric.
template <class Base> constexpr bool IsNumeric = std::is_base_of_v<bxNumEdit, Base>;
template <class Base> constexpr bool IsReal = std::is_same_v<Base, bxRealEdit>;
template <class Base> constexpr bool IsDate = std::is_same_v<Base, bxDateEdit>;
} // namespace

// Zero flags give an empty string; the writers call this only when flags are set.
std::string EditFlagsText(Word flags) {
  std::string text;
  for (const auto &f : FlagNames)
    if (flags & f.Bit) text += std::string(text.empty() ? "" : " + ") + f.Name;
  return text;
}

template <class Base> void TEditLineView<Base>::Setup() {
  TSubviewCode &code = Family.Code;
  // E.g. the date kind gets pointer "PbxDateEdit" and type "TbxDateRec"; bxEditLine gets no type
  // here, since WriteCode sizes it from the mask.
  code.Pointer = std::string("P") + KindWord();
  code.DragMode = this->DragMode;
  code.EventMask = this->EventMask;
  code.GrowMode = this->GrowMode;
  code.Options = this->Options;
  switch (Kind) {
  case vkBxDateEdit:
    code.Type = "TbxDateRec";
    break;
  case vkBxByteEdit:
    code.Type = "byte";
    break;
  case vkBxIntegerEdit:
    code.Type = "integer";
    break;
  case vkBxLongEdit:
    code.Type = "longint";
    break;
  case vkBxRealEdit:
    code.Type = "real";
    break;
  }
  Family.Units.Use(true, "TVInput");
  if (Kind == vkBxDateEdit) Family.Units.Use(false, "TVType");
}

// Every kind not listed, vkBxEditLine included, falls back to "bxEditLine".
template <class Base> const char *TEditLineView<Base>::KindWord() const {
  switch (Kind) {
  case vkBxDateEdit:
    return "bxDateEdit";
  case vkBxByteEdit:
    return "bxByteEdit";
  case vkBxIntegerEdit:
    return "bxIntegerEdit";
  case vkBxLongEdit:
    return "bxLongEdit";
  case vkBxRealEdit:
    return "bxRealEdit";
  }
  return "bxEditLine";
}

// E.g. a numeric mask "999" with Min 0 and Max 100 gives "'999'", "0", "100".
template <class Base> std::vector<std::string> TEditLineView<Base>::LeadingArguments() const {
  if constexpr (IsReal<Base>)
    return {Quoted(this->RealMask), RealTenDigitsText(this->Min), RealTenDigitsText(this->Max)};
  else if constexpr (IsNumeric<Base>)
    return {Quoted(this->Mask), std::to_string(this->Min), std::to_string(this->Max)};
  else if constexpr (IsDate<Base>)
    return {Quoted(this->DatePic)};
  else
    return {Quoted(this->Mask)};
}

template <class Base> void TEditLineView<Base>::HandleEvent(TEvent &event) {
  // Right-button presses never reach the kit's handler.
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  Base::HandleEvent(event);
}

template <class Base> void TEditLineView<Base>::ChangeBounds(const TRect &bounds) {
  // The width is clamped to at most MaxLen + 2 columns on one row, then the history button is
  // moved after the new bounds.
  Base::ChangeBounds(DragClamp(*this, bounds, TPoint(this->MaxLen + 2, 1)));
  PlaceHistory(*this);
}

template <class Base> void TEditLineView<Base>::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  // Only bxEditLine computes its type (from the mask's length).
  const Integer typeMaxLen = Kind == vkBxEditLine ? Integer(this->Mask.size()) : 0;
  Family.Write(out, stage, *this, std::string("P") + KindWord(), KindWord(), LeadingArguments(), typeMaxLen);
  if (stage != ImplementationCode) return;
  const std::string &p = Family.Code.Lefthand;
  if (this->EditFlags != 0)
    out.Line("  PbxEditLine(" + p + ")^.SetEditFlag(" + EditFlagsText(this->EditFlags) + ", TRUE);");
  if (this->ID != 0) out.Line("  PbxEditLine(" + p + ")^.SetID(" + EditLineIDs.NameOf(this->ID) + ");");
}

// Returns early when the mask is unchanged. A date picture keeps its first 12 characters and its
// mask is derived by DateMask.
template <class Base> void TEditLineView<Base>::ChangeMask(TDesignDialog &dialog, const std::string &text) {
  std::string mask = text;
  if constexpr (IsDate<Base>) {
    if (text.substr(0, 12) == this->DatePic) return;
    this->DatePic = text.substr(0, 12);
    mask = DateMask(this->DatePic);
  } else if constexpr (IsReal<Base>) {
    if (text == this->RealMask) return;
    this->RealMask = text;
    // The edit mask: the point replaced by the first placeholder.
    const size_t dot = mask.find('.');
    if (dot != std::string::npos) {
      char first = 'X';
      for (char c : mask)
        if (IsMaskPlaceholder(c)) {
          first = c;
          break;
        }
      mask[dot] = first;
      this->Decimals = CountPlaceholders(text.substr(dot + 1));
    } else {
      this->Decimals = 0;
    }
  } else {
    if (text == this->Mask) return;
  }
  if (CountPlaceholders(mask) == 0) {
    ShowError("Invalid mask " + mask + " specified.", 0);
    mask = "X";
  }
  TRect r = this->GetBounds();
  // The width is the mask length plus 2, cut so the right edge stays 2 short of the dialog's
  // width, and never below 1. E.g. dialog width 40, left edge 30, a 10-character mask: 12 would
  // reach 42, so width becomes 8.
  Integer width = Integer(mask.size()) + 2;
  if (r.A.X + width >= dialog.Size.X - 2) width = dialog.Size.X - r.A.X - 2;
  r.B = TPoint(r.A.X + std::max<Integer>(width, 1), r.A.Y + 1);
  this->SetMask(mask);
  if constexpr (IsReal<Base>)
    this->MaxLen = Integer(std::min<size_t>(255, std::max<size_t>(text.size() + 1, 2)));
  this->Locate(r);
  this->DrawView();
}

template <class Base> bool TEditLineView<Base>::EditView(TDesignDialog &dialog) {
  TEditLineData data;
  LoadInputLineData(dialog, *this, Family, data.Line);
  data.Title = KindWord();
  data.EditFlags = this->EditFlags;
  data.ToolID = this->ID ? EditLineIDs.NameOf(this->ID) : "";
  if constexpr (IsReal<Base>) {
    data.Variant = TEditLineVariant::Real;
    data.Mask = this->RealMask;
    data.Min = Trim(RealShortText(this->Min));
    data.Max = Trim(RealShortText(this->Max));
  } else if constexpr (IsNumeric<Base>) {
    data.Variant = TEditLineVariant::Numeric;
    data.Mask = this->Mask;
    data.Min = std::to_string(this->Min);
    data.Max = std::to_string(this->Max);
    // The editable range per kind: 0..255 for byte, -32768..32767 for integer, ±2147483647 for
    // long.
    data.Low = Kind == vkBxByteEdit ? 0 : Kind == vkBxIntegerEdit ? -32768 : -2147483647;
    data.High = Kind == vkBxByteEdit ? 255 : Kind == vkBxIntegerEdit ? 32767 : 2147483647;
  } else if constexpr (IsDate<Base>) {
    data.Variant = TEditLineVariant::Date;
    data.Mask = this->DatePic;
  } else {
    data.Mask = this->Mask;
  }
  // A cancelled dialog changes nothing.
  if (!RunEditLineDialog(data)) return false;
  // The family's part; MaxLen follows the mask, the framed bit stays, and
  // only bxEditLine's type follows the line.
  data.Line.MaxLen = std::to_string(this->MaxLen);
  data.Line.Options = Word((data.Line.Options & 3) | ((Family.Code.Options & ofFramed) ? 4 : 0));
  const std::string type = Family.Code.Type;
  ApplyInputLineData(dialog, *this, Family, data.Line);
  if (Kind != vkBxEditLine) Family.Code.Type = type;
  // The mask is applied after the family data, so its width and MaxLen prevail.
  ChangeMask(dialog, data.Mask);
  this->EditFlags = data.EditFlags;
  // An empty tool ID name clears the ID to 0.
  this->ID = data.ToolID.empty() ? 0 : EditLineIDs.ValueOf(data.ToolID);
  if constexpr (IsReal<Base>) {
    ParseReal(data.Min, this->Min);
    ParseReal(data.Max, this->Max);
  } else if constexpr (IsNumeric<Base>) {
    this->Min = StrToInt(data.Min);
    this->Max = StrToInt(data.Max);
  }
  // The history button follows the line's new bounds.
  PlaceHistory(*this);
  return true;
}

template <class Base> TView *TEditLineView<Base>::CloneView(TDesignDialog &) {
  TEditLineView<Base> *copy;
  if constexpr (IsReal<Base>)
    copy = new TEditLineView<Base>(this->GetBounds(), Kind, this->RealMask, this->Min, this->Max);
  else if constexpr (IsNumeric<Base>)
    copy = new TEditLineView<Base>(this->GetBounds(), Kind, this->Mask, this->Min, this->Max);
  else if constexpr (IsDate<Base>)
    copy = new TEditLineView<Base>(this->GetBounds(), Kind, this->DatePic);
  else
    copy = new TEditLineView<Base>(this->GetBounds(), Kind, this->Mask);
  // The constructor takes the kind's own data; the family data and flags are copied after it.
  Family.CopyTo(*this, *copy, copy->Family);
  copy->EditFlags = this->EditFlags;
  copy->ID = this->ID;
  return copy;
}

template <class Base> void TEditLineView<Base>::Switch3D(TDesignDialog &, bool on) {
  // Only the framing changes with 3D.
  SwitchFramed(*this, Family.Code, on);
}

template <class Base>
void TEditLineView<Base>::DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const {
  TDesignView::DragLimits(dialog, limits, minSize);
  // The base limits are kept, but the minimum size is 3 columns by 1 row.
  minSize = TPoint(3, 1);
}

template <class Base> void TEditLineView<Base>::Deleting(TDesignDialog &dialog) {
  // The history attached to this line goes with it.
  RemoveHistory(dialog, this);
}

template <class Base> std::string TEditLineView<Base>::DumpData(const TDesignDialog &dialog) const {
  std::string out = Family.Dump(dialog, *this);
  if constexpr (IsReal<Base>)
    out += " realmask '" + this->RealMask + "' min " + Trim(RealShortText(this->Min)) + " max " +
           Trim(RealShortText(this->Max));
  else if constexpr (IsNumeric<Base>)
    out +=
        " mask '" + this->Mask + "' min " + std::to_string(this->Min) + " max " + std::to_string(this->Max);
  else if constexpr (IsDate<Base>)
    out += " datepic '" + this->DatePic + "' mask '" + this->Mask + "'";
  else
    out += " mask '" + this->Mask + "'";
  if (this->EditFlags) out += " flags " + EditFlagsText(this->EditFlags);
  if (this->ID) out += " id " + EditLineIDs.NameOf(this->ID);
  return out;
}

namespace {
std::string LineNumber() { return std::to_string(ScanLineNo - 1); }

// The PbxEditLine lines after the Insert line: SetEditFlag and SetID.
void ReadEditLineLines(bxEditLine &line) {
  // Reads up to two lines; the first one not starting with PBXEDITLINE goes back for the subview
  // reader. Each line skips to the dot, then takes the method name.
  for (int n = 0; n < 2; ++n) {
    Integer t = NextToken();
    if (!(t == tkIdentifier && yytext == "PBXEDITLINE")) {
      PushBackToken();
      return;
    }
    NextToken();
    do
      t = NextToken();
    while (t != tkDot && t != tkEndOfInput);
    t = NextToken();
    if (t != tkIdentifier) {
      ShowError("Unexpected input when parsing PbxEditLine at line " + LineNumber() + ".", 0);
    } else if (yytext == "SETID") {
      NextToken();
      t = NextToken();
      // The ID is taken as written when it is a name, else as its text.
      line.SetID(EditLineIDs.ValueOf(t == tkIdentifier ? TokenAsWritten : yytext));
    } else if (yytext == "SETEDITFLAG") {
      NextToken();
      // Each identifier up to the closing parenthesis is matched against the upper-cased flag
      // names and ORed into the flags already set.
      for (t = NextToken(); t != tkRParen && t != tkEndOfInput; t = NextToken())
        for (const auto &f : FlagNames)
          if (t == tkIdentifier && yytext == UpStr(f.Name)) line.EditFlags |= f.Bit;
    } else {
      ShowError("Unknown PbxEditLine function encountered at line " + LineNumber() + ".", 0);
    }
    // The scanner is reset after each line, recognised or not.
    ResetScanner();
  }
}
} // namespace

template <class Base> TView *TEditLineView<Base>::FromSource(TViewSource &source) {
  std::vector<std::string> args = ReadInitArguments();
  // No arguments give mask "X"; real kinds default to -1E38..1E38 and numeric kinds to 0..0.
  const std::string mask = args.empty() ? "X" : Unquoted(args[0]);
  const Byte kind = TKindTraits<Base>::Kind();
  TEditLineView<Base> *view;
  size_t leading = 1;
  std::string type;
  if constexpr (IsReal<Base>) {
    double min = args.size() > 1 ? std::strtod(args[1].c_str(), nullptr) : -1.0E+38;
    double max = args.size() > 2 ? std::strtod(args[2].c_str(), nullptr) : 1.0E+38;
    view = new TEditLineView<Base>(source.R, kind, mask, min, max);
    // The kind's own arguments come first; those after them go to the family.
    leading = 3;
  } else if constexpr (IsNumeric<Base>) {
    LongInt min = args.size() > 1 ? StrToInt(args[1]) : 0;
    LongInt max = args.size() > 2 ? StrToInt(args[2]) : 0;
    view = new TEditLineView<Base>(source.R, kind, mask, min, max);
    leading = 3;
  } else {
    view = new TEditLineView<Base>(source.R, kind, mask);
  }
  // E.g. a plain line with MaxLen 10 gets "string[10]"; other kinds keep the type Setup gave them.
  type = kind == vkBxEditLine ? "string[" + std::to_string(view->MaxLen) + "]" : view->Family.Code.Type;
  view->Family.Read(source, *view, args, leading, type);
  ReadEditLineLines(*view);
  return view;
}

template <class Base>
TView *TEditLineView<Base>::FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
  const Byte kind = TKindTraits<Base>::Kind();
  // E.g. the date mask has 10 characters, so the new line is 12 columns wide; byte, long and real
  // get "9".
  std::string mask = kind == vkBxEditLine      ? "X"
                     : kind == vkBxDateEdit    ? "YYYY-MM-DD"
                     : kind == vkBxIntegerEdit ? "#9"
                                               : "9";
  const Integer w = Integer(mask.size()) + 2;
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + w, place.Mouse.Y + 1)
                          : TRect(1, 1, 1 + w, 2);
  if constexpr (IsReal<Base>)
    return new TEditLineView<Base>(r, kind, mask, -1.0E+38, 1.0E+38);
  else if constexpr (IsNumeric<Base>)
    return new TEditLineView<Base>(r, kind, mask, LongInt(0), LongInt(0));
  else
    return new TEditLineView<Base>(r, kind, mask);
}

// These instantiations make the members defined here exist for the six aliases.
template class TEditLineView<bxEditLine>;
template class TEditLineView<bxDateEdit>;
template class TEditLineView<bxByteEdit>;
template class TEditLineView<bxIntegerEdit>;
template class TEditLineView<bxLongEdit>;
template class TEditLineView<bxRealEdit>;
