/*
 * Helpers and the shared code for every input-line kind. A TInputFamily sits beside a live
 * TInputLine and holds its subview code, validator message and unit use. Each kind passes both to
 * Write for each code stage, to Read after it has parsed its own Init arguments, and to Dump for a
 * text description. SetValidator keeps the "Validate" units in step with whether the line has a
 * validator. RecomputeType sets the record field type from the validator and MaxLen just before
 * the record field is written.
 */
#include "dialogs/InputFamily.h"

#include "dialogs/DesignDialog.h"
#include "dialogs/HistoryView.h"
#include "dialogs/ValidatorCode.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/RealValidator.h"
#include "support/StrUtil.h"
#include "tv/InputLine.h"
#include "tv/PictureValidator.h"

std::string BoundsText(const TRect &r) {
  return std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," + std::to_string(r.B.X) + "," +
         std::to_string(r.B.Y);
}

// The first argument is dropped; an empty list stays empty.
std::vector<std::string> ReadInitArguments() {
  std::vector<std::string> args;
  ReadArgumentList(args);
  if (!args.empty()) args.erase(args.begin());
  return args;
}

// The first and last characters are cut off without checking that they are quotes; anything
// shorter than two characters gives "". For example, 'it''s' gives it's.
std::string Unquoted(const std::string &argument) {
  if (argument.size() < 2) return "";
  return UndoubleQuotes(argument.substr(1, argument.size() - 2));
}

// Only the B corner is pulled in, so A stays put. For example, with maxSize (12,1), bounds
// 0,0,20,3 become 0,0,12,1.
TRect DragClamp(const TView &view, TRect bounds, TPoint maxSize) {
  if (!(view.State & sfDragging)) return bounds;
  if (bounds.B.X - bounds.A.X > maxSize.X) bounds.B.X = bounds.A.X + maxSize.X;
  if (bounds.B.Y - bounds.A.Y > maxSize.Y) bounds.B.Y = bounds.A.Y + maxSize.Y;
  return bounds;
}

// Returns the first design view of kind vkHistory whose Follows is the line; the cast rests on
// that kind being a THistoryView.
THistoryView *FindHistory(const TDesignDialog &dialog, const TView *line) {
  for (TDesignView *d : dialog.DesignViews())
    if (d->Kind == vkHistory && d->Follows() == line) return static_cast<THistoryView *>(d);
  return nullptr;
}

void TInputFamily::SetValidator(TInputLine &line, TValidator *validator) {
  // Read before the call, because afterwards line.Validator is already the new one. A swap from
  // one validator to another, or from none to none, takes neither branch, so Use and Release stay
  // paired.
  const bool had = line.Validator != nullptr;
  line.SetValidator(validator);
  if (had && !validator) {
    Units.Release("Validate");
    Units.Release("KXValidate");
  } else if (!had && validator) {
    Units.Use(true, "Validate");
    Units.Use(true, "KXValidate");
  }
}

void TInputFamily::RecomputeType(const TInputLine &line, Integer maxLen) {
  // This is a starts-with test, so a user-set type such as "word" is never overwritten. For
  // example, a range validator with voTransfer gives "longint"; without voTransfer and with maxLen
  // 20 it gives "string[20]".
  if (!(Code.Type.empty() || Code.Type.rfind("string[", 0) == 0)) return;
  const TValidator *v = line.Validator;
  const Byte num = GetValidatorNum(v);
  if (v && (v->Options & voTransfer) && num == vnRange)
    Code.Type = "longint";
  else if (v && (v->Options & voTransfer) && num == vnReal)
    Code.Type = "real";
  else
    Code.Type = "string[" + std::to_string(maxLen) + "]";
}

void TInputFamily::CopyTo(TInputLine &from, TInputLine &to, TInputFamily &target) {
  target.Code = Code;
  target.Message = Message;
  // Going through target.SetValidator gives the clone's family its own unit use for the copied
  // validator.
  target.SetValidator(to, CopyValidator(from.Validator));
  to.HelpCtx = from.HelpCtx;
  to.Options = from.Options;
}

void TInputFamily::Write(TCodeWriter &out, Byte stage, TInputLine &line, const std::string &standard,
                         const std::string &kindWord, const std::vector<std::string> &leading,
                         Integer typeMaxLen) {
  const std::string &p = Code.Lefthand;
  switch (stage) {
  case InterfaceRec:
    // A typeMaxLen of 0 writes the stored Type unchanged.
    if (typeMaxLen > 0) RecomputeType(line, typeMaxLen);
    Code.WriteRecordField(out);
    break;
  case ImplementationCodeVa:
    // A lefthand of P, in any case, gets no declaration here; any other name is declared as
    // PInputLine.
    if (UpStr(p) != "P") out.Line("  " + p + " : PInputLine;");
    break;
  case ImplementationCode: {
    out.Line(AssignLine(line.GetBounds()));
    if (UpStr(Code.Pointer) != UpStr(standard)) out.Line("{@#View " + kindWord + "#@}");
    // Example: with lefthand P, pointer PInputLine, leading {"10"} and no Params, this writes "  P
    // := New(PInputLine, Init(R, 10));".
    std::string init = "  " + p + " := New(" + Code.Pointer + ", Init(R";
    for (const std::string &a : leading)
      init += ", " + a;
    for (const std::string &a : Code.Params)
      init += ", " + a;
    out.Line(init + "));");
    out.Line("  " + p + "^.HelpCtx := " + HelpCtxName(line.HelpCtx) + ";");
    WriteValidatorLines(out, p, line.Validator, Message);
    // Clearing ofSelectable is written only when it is off. Framed and validate are joined into
    // one "or" line, for example "or (ofFramed + ofValidate)".
    if (!(Code.Options & ofSelectable))
      out.Line("  " + p + "^.Options := " + p + "^.Options and not (ofSelectable);");
    std::string set;
    if (Code.Options & ofFramed) set = "ofFramed";
    if (Code.Options & ofValidate) set += std::string(set.empty() ? "" : " + ") + "ofValidate";
    if (!set.empty()) out.Line("  " + p + "^.Options := " + p + "^.Options or (" + set + ");");
    out.Line("  Insert(" + p + ");");
    break;
  }
  }
}

void TInputFamily::Read(TViewSource &source, TInputLine &line, const std::vector<std::string> &args,
                        size_t leadingCount, const std::string &defaultType) {
  Code.Lefthand = source.Lefthand.empty() ? "P" : source.Lefthand;
  Code.Pointer = source.Pointer;
  // The min keeps the start inside args when fewer arguments were read than the kind's own
  // leadingCount; Params then comes out empty.
  Code.Params.assign(args.begin() + Integer(std::min(leadingCount, args.size())), args.end());
  if (source.Dialog) Code.TakeRecordField(*source.Dialog, defaultType);
  Code.DragMode = line.DragMode;
  Code.EventMask = line.EventMask;
  Code.GrowMode = line.GrowMode;
  Code.Options = line.Options;
  line.HelpCtx = ReadHelpCtx2();
  const std::string lefthand = UpStr(Code.Lefthand);
  // Consumes the statements after the New call. A line starting with PINPUTLINE gives a validator,
  // and one starting with the lefthand gives option changes. INSERT, any other token or a failed
  // validator read ends the loop.
  for (;;) {
    Integer t = NextToken();
    if (t != tkIdentifier || yytext == "INSERT") break;
    if (yytext == "PINPUTLINE") {
      std::string message;
      TValidator *validator = ReadValidatorLines(message);
      if (!validator) break;
      SetValidator(line, validator);
      Message = message;
    } else if (yytext == lefthand) {
      ReadOptions(Code.Options);
    } else {
      break;
    }
  }
  ResetScanner();
  // Only the framed and validate bits of the code reach the live line; the live line keeps its own
  // ofSelectable.
  line.Options = Word((line.Options & ~(ofFramed | ofValidate)) | (Code.Options & (ofFramed | ofValidate)));
}

std::string TInputFamily::Dump(const TDesignDialog &dialog, const TInputLine &line) const {
  std::string out =
      "bounds " + BoundsText(line.GetBounds()) + " lefthand " + Code.Lefthand + " pointer " + Code.Pointer;
  if (!Code.Params.empty()) {
    out += " params";
    for (const std::string &a : Code.Params)
      out += " " + a;
  }
  out += " field " + (Code.HasIdentifier ? Code.Identifier : std::string("(none)")) + " : " + Code.Type;
  out += " maxlen " + std::to_string(line.MaxLen);
  const TValidator *v = line.Validator;
  // No validator, or a kind not listed here, adds no validator text.
  switch (GetValidatorNum(v)) {
  case vnFilter:
    out += " validator filter [" + ValidCharsText(static_cast<const TFilterValidator *>(v)->ValidChars) + "]";
    break;
  case vnRange: {
    auto *r = static_cast<const TRangeValidator *>(v);
    out += " validator range " + std::to_string(r->Min) + ".." + std::to_string(r->Max);
    break;
  }
  case vnReal: {
    auto *r = static_cast<const TRealValidator *>(v);
    out += " validator real " + Trim(RealShortText(r->Min)) + ".." + Trim(RealShortText(r->Max));
    break;
  }
  case vnPicture:
    out += " validator picture '" + static_cast<const TPXPictureValidator *>(v)->Pic + "'";
    break;
  }
  if (v) {
    if (v->Options & voFill) out += " autofill";
    if (v->Options & voTransfer) out += " transfer";
    if (v->Options & voOnAppend) out += " onappend";
  }
  if (!Message.empty()) out += " message " + Message;
  if (!(Code.Options & ofSelectable)) out += " notselectable";
  if (Code.Options & ofFramed) out += " framed";
  if (Code.Options & ofValidate) out += " validate";
  out += " hc " + std::to_string(line.HelpCtx);
  if (const THistoryView *h = FindHistory(dialog, &line)) out += " history " + h->IdName();
  return out;
}
