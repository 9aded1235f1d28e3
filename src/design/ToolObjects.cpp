/*
 * Implements the ready-made tool objects that a command link writes as a nested procedure plus its
 * call, and reads back from the scanner. WriteStage emits the object's marker at the SubProcCode
 * stage. For most kinds it also emits a procedure named by a prefix and the object id, and at the
 * Called stage only the call. ChDir and Calculator write just the marker and put their statement
 * inline at Called. ReadStage runs once the marker has been read, pulls the one value it needs out
 * of the procedure body, and then consumes through the procedure's end. Each Edit works through
 * ToolUIHooks and skips any hook left null.
 */
#include "design/ToolObjects.h"

#include <memory>

#include "application/Project.h"
#include "design/ObjCollection.h"
#include "design/ObjectHooks.h"
#include "design/ToolDialogs.h"
#include "help/HelpContexts.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/Stages.h"
#include "support/FileUtil.h"
#include "support/Report.h"
#include "support/StrUtil.h"

namespace {

// The id as decimal text: ObjectID 7 gives "7", so a file box's procedure becomes FB7 and its call
// "FB7;".
std::string Id(const TDesignObject &o) { return std::to_string(o.ObjectID); }

// Takes tokens up to one of the wanted code (or the end of the input);
// false at the end.
bool SkipTo(Integer wanted) {
  // Every token read on the way is consumed. On false the scanner stands at the end of input.
  for (;;) {
    Integer t = NextToken();
    if (t == wanted) return true;
    if (t == tkEndOfInput) return false;
  }
}

// The nested procedure's "end;" is consumed with it, so that the reader of
// the owner's HandleEvent, which stops at an "end", goes on to the next
// link. A marker met first is left for that reader.
void SkipProcedureEnd() {
  // A directive opener is pushed back, and the return skips ResetScanner, so the next marker is
  // still there for the owner's reader.
  for (;;) {
    Integer t = NextToken();
    if (t == tkEnd || t == tkEndOfInput) break;
    if (t == tkDirectiveOpen) {
      PushBackToken();
      return;
    }
  }
  ResetScanner();
}

} // namespace

TToolUIHooks ToolUIHooks;

// --- common ------------------------------------------------------------------

std::string TToolObject::Marker() const { return "{@#" + KindWord(Kind) + " " + Id(*this) + "#@}"; }

// Without an ImplementationUnits list nothing is added and Units stays null, so the destructor
// releases nothing either. Unit keeps the name for that release.
void TToolObject::UseUnit(const std::string &name) {
  if (!ImplementationUnits) return;
  Unit = name;
  Units = ImplementationUnits;
  Units->AddUnit(name);
}

// The unit goes back only to the list it was added to: after the design
// was replaced that list is gone.
TToolObject::~TToolObject() {
  // Each object adds its unit once and releases it once. Two standard file boxes and a ChDir
  // object therefore count StdDlg 3 times, and StdDlg leaves the uses clause only when the last of
  // them goes.
  if (Units && Units == ImplementationUnits) Units->LooseUnit(Unit);
}

// --- file boxes --------------------------------------------------------------

TFileBoxObject::TFileBoxObject(Byte flavour) : Flavour(flavour) { UseUnit(flavour ? "TVDialog" : "StdDlg"); }

// The wildcard is edited on a copy, so Cancel leaves Wildcard unchanged. The preview is shown only
// after OK.
void TFileBoxObject::Edit() {
  std::string wildcard = Wildcard;
  if (!AskWildcard(wildcard)) return;
  Wildcard = wildcard;
  if (ToolUIHooks.FileDialogPreview) ToolUIHooks.FileDialogPreview(Flavour, Wildcard);
}

void TFileBoxObject::GetName(std::string &text) { text = Flavour ? "bxFileDialog" : "FileDialog"; }

// For id 7, flavour 1 and wildcard "*.PAS", this writes the marker, "procedure FB7;", and a body
// that runs New(PbxFileDialog, Init('*.PAS', ...)). At the Called stage it writes only "FB7;".
void TFileBoxObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode) {
    out.Line(Marker());
    out.Line("  procedure FB" + Id(*this) + ";");
    out.Line("  begin");
    out.Line(std::string("    ExecDialog(New(") + (Flavour ? "PbxFileDialog" : "PFileDialog") + ", Init('" +
             Wildcard + "', 'Open file', '~N~ame', fdOpenButton, 100)), nil);");
    out.Line("  end;");
    out.NewLine();
  } else if (stage == Called) {
    out.Line("FB" + Id(*this) + ";");
  }
}

void TFileBoxObject::ReadStage(Byte stage) {
  if (stage != SubProcCode) return;
  // The wildcard is the first string literal after begin, which is Init's first argument, cut to
  // MaxWildcard (12) characters.
  if (!SkipTo(tkBegin) || !SkipTo(tkString)) return;
  Wildcard = yytext.substr(0, MaxWildcard);
  ResetScanner();
  SkipProcedureEnd();
}

std::vector<std::pair<std::string, std::string>> TFileBoxObject::Data() const {
  return {{"wildcard", Wildcard}};
}

// --- text view ---------------------------------------------------------------

void TTextViewObject::Edit() {
  // An empty FileName means no file has been chosen. Edit then asks for one and keeps it only if
  // the file exists. Once a name is set, Edit only shows that file.
  if (FileName.empty()) {
    std::string chosen;
    if (ToolUIHooks.SelectTextFile && ToolUIHooks.SelectTextFile(chosen) && FileExists(chosen))
      FileName = chosen;
  } else if (ToolUIHooks.ShowTextFile) {
    ToolUIHooks.ShowTextFile(FileName);
  }
}

void TTextViewObject::GetName(std::string &text) { text = "Text view: " + FileName; }

void TTextViewObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode) {
    out.Line(Marker());
    out.Line("  procedure TV" + Id(*this) + ";");
    out.Line("  begin");
    // ReadStage turns the literal back with UndoubleQuotes, so DoubleQuotes and UndoubleQuotes
    // must stay paired.
    out.Line("    ViewAsText('" + DoubleQuotes(FileName) + "');");
    out.Line("  end;");
    out.NewLine();
  } else if (stage == Called) {
    out.Line("TV" + Id(*this) + ";");
  }
}

void TTextViewObject::ReadStage(Byte stage) {
  if (stage != SubProcCode) return;
  ResetScanner();
  // The file name is the string directly after the first "(", which is ViewAsText's argument. Any
  // other token leaves FileName as it was.
  if (!SkipTo(tkLParen)) return;
  if (NextToken() == tkString) FileName = UndoubleQuotes(yytext);
  ResetScanner();
  SkipProcedureEnd();
}

std::vector<std::pair<std::string, std::string>> TTextViewObject::Data() const {
  return {{"file", FileName}};
}

// --- change directory ----------------------------------------------------------

TChDirObject::TChDirObject() { UseUnit("StdDlg"); }

void TChDirObject::Edit() {
  if (ToolUIHooks.ChDirPreview) ToolUIHooks.ChDirPreview();
}

void TChDirObject::GetName(std::string &text) { text = "ChDirDialog"; }

// There is no procedure and no ReadStage of its own: the Called stage writes the dialog call
// inline, and the marker alone carries the object.
void TChDirObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode)
    out.Line(Marker());
  else if (stage == Called)
    out.Line("ExecDialog(New(PChDirDialog, Init(cdHelpButton, 0)), nil);");
}

// --- help window ---------------------------------------------------------------

void THelpWinObject::Edit() {
  // Only an object without a context asks. Once a context is set, Edit goes straight to the
  // preview with the stored values.
  if (Context.empty()) {
    std::string file = HelpFile, context = Context;
    if (!AskHelpWindow(file, context)) return;
    HelpFile = Trim(file).substr(0, MaxFileName);
    Context = Trim(context).substr(0, MaxShortName);
  }
  // By default the help file is the project directory plus the project's help file name, with its
  // extension forced to .HLP.
  if (HelpFile.empty())
    HelpFile = ForceExt(Project.Directory + Project.HelpFile, ".HLP").substr(0, MaxFileName);
  // A number, or the name of a help context constant.
  const bool number = !Context.empty() && Context.size() <= 5 &&
                      Context.find_first_not_of("0123456789") == std::string::npos &&
                      StrToUInt(Context) <= 0xFFFF;
  Word helpCtx = number     ? Word(StrToUInt(Context))
                 : HelpCtxs ? HelpCtxs->FindHelpCtxOfhcConstant(Context)
                            : 0;
  if (ToolUIHooks.ShowHelpWindow) ToolUIHooks.ShowHelpWindow(HelpFile, helpCtx);
}

void THelpWinObject::GetName(std::string &text) { text = "Help link: " + HelpFile + "." + Context; }

// For id 3, help file APP.HLP and context hcMain, this writes the procedure HW3, whose body is
// "ShowHelpWindow('APP.HLP', hcMain);", and the call "HW3;".
void THelpWinObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode) {
    out.Line(Marker());
    out.Line("  procedure HW" + Id(*this) + ";");
    out.Line("  begin");
    // A window without a context opens the help file's first topic.
    out.Line("    ShowHelpWindow('" + DoubleQuotes(HelpFile) + "', " + (Context.empty() ? "0" : Context) +
             ");");
    out.Line("  end;");
    out.NewLine();
  } else if (stage == Called) {
    out.Line("HW" + Id(*this) + ";");
  }
}

void THelpWinObject::ReadStage(Byte stage) {
  if (stage != SubProcCode) return;
  ResetScanner();
  if (!SkipTo(tkLParen)) return;
  // The file is the string right after "(". The token after the comma decides the context: an
  // integer keeps its digits, and an identifier keeps the spelling the writer used.
  if (NextToken() == tkString) HelpFile = UndoubleQuotes(yytext);
  NextToken(); // the ","
  Integer t = NextToken();
  if (t == tkInteger)
    Context = yytext; // a number comes back from its digits
  else if (t == tkIdentifier)
    Context = TokenAsWritten.substr(0, MaxShortName);
  ResetScanner();
  SkipProcedureEnd();
}

std::vector<std::pair<std::string, std::string>> THelpWinObject::Data() const {
  return {{"help file", HelpFile}, {"context", Context}};
}

// --- user code -----------------------------------------------------------------

void TUserCodeObject::Edit() {
  // Without the editor hook, Edit returns before touching the command set.
  if (!ToolUIHooks.EditUserCode) return;
  // The list commands belong to the designer's lists, not to the memo.
  SetListCommands(false);
  std::string code = Code;
  bool ok = ToolUIHooks.EditUserCode(code);
  // The list commands are switched back on whether the editor was confirmed or cancelled. On OK
  // the text is cut to MaxUserCode characters.
  SetListCommands(true);
  if (ok) Code = code.substr(0, MaxUserCode);
}

void TUserCodeObject::GetName(std::string &text) { text = "User code " + Id(*this); }

// Code already holds the whole body from begin to "end;", so it is written unchanged after the
// header. The marker line that follows is what ReadStage stops at, because the body can hold any
// statements.
void TUserCodeObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode) {
    out.Line(Marker());
    out.Line("procedure PC" + Id(*this) + ";");
    out.Write(Code);
    out.NewLine();
    out.Line("{@#tvUserCode#@}");
  } else if (stage == Called) {
    out.Line("PC" + Id(*this) + ";");
  }
}

void TUserCodeObject::ReadStage(Byte stage) {
  if (stage != SubProcCode) return;
  // Versions are compared as strings, character by character: "1.30" and "1.30a" count as older,
  // while "1.4" counts as newer because '4' > '3'.
  if (Project.FileVersion <= "1.30f") {
    // Older files held one statement between begin and end.
    if (!SkipTo(tkBegin)) return;
    // ScanLine, trimmed and with its last character (the statement's ";") dropped, is rebuilt into
    // a begin/end block with CR LF line ends.
    NextToken();
    std::string statement = Trim(ScanLine);
    if (!statement.empty()) statement.pop_back();
    ResetScanner();
    SkipTo(tkEnd);
    ResetScanner();
    Code = "begin\r\n  " + statement + ";\r\nend;";
    return;
  }
  // The header "procedure PCn;" ends at its first semicolon, and the body lines follow it.
  if (!SkipTo(tkSemicolon)) return;
  std::string code;
  // Each pass starts on a new line and takes it whole from ScanLine, up to the marker line. The +2
  // counts the CR LF appended to each line: with 4090 characters held, a 5-character line gives
  // 4097 > 4096 and stops the read.
  for (;;) {
    ResetScanner();
    if (NextToken() == tkEndOfInput) break;
    if (ScanLine == "{@#tvUserCode#@}") break;
    if (code.size() + ScanLine.size() + 2 > MaxUserCode) {
      FatalMessage("User code larger als 4K. Program halted.", 0);
      // Only where the fatal end is switched off (tests, fuzzing): the
      // block is cut and the rest up to its end marker passed over.
      while (NextToken() != tkEndOfInput && ScanLine != "{@#tvUserCode#@}")
        ResetScanner();
      break;
    }
    code += ScanLine + "\r\n";
  }
  ResetScanner();
  // The writer ends the block with a line end of its own.
  if (code.size() >= 2) code.resize(code.size() - 2);
  Code = code;
}

std::vector<std::pair<std::string, std::string>> TUserCodeObject::Data() const { return {{"code", Code}}; }

// --- calculator ----------------------------------------------------------------

TCalculatorObject::TCalculatorObject() { UseUnit("Calc"); }

void TCalculatorObject::Edit() {
  if (ToolUIHooks.CalculatorPreview) ToolUIHooks.CalculatorPreview();
}

void TCalculatorObject::GetName(std::string &text) { text = "Calculator"; }

void TCalculatorObject::WriteStage(TCodeWriter &out, Byte stage) {
  if (stage == SubProcCode)
    out.Line(Marker());
  else if (stage == Called)
    out.Line("DeskTop^.Insert(New(PCalculator, Init));");
}

// --- registration --------------------------------------------------------------

void RegisterToolKinds() {
  // One factory per kind. The two file box kinds differ only in the flavour passed to the
  // constructor.
  const THookRec hooks[] = {
      {tvCalculator,
       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TCalculatorObject>(); }},
      {tvUserCode, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TUserCodeObject>(); }},
      {tvHelpWin, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<THelpWinObject>(); }},
      {tvChDir, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TChDirObject>(); }},
      {tvTextView, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TTextViewObject>(); }},
      {tvStandardFileBox,
       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TFileBoxObject>(0); }},
      {tvTVToolFileBox,
       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TFileBoxObject>(1); }},
  };
  // A kind that is already registered keeps its factory, including one registered elsewhere for
  // the same kind.
  for (const THookRec &h : hooks)
    if (!ObjectHooks.Lookup(h.Kind)) ObjectHooks.Insert(h.Kind, h.Create);
}
