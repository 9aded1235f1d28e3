/*
 * The designer's view of a button in a designed dialog. It can be edited through RunButtonDialog,
 * written as Pascal code that creates it, read back from that code, cloned into another dialog,
 * and placed from the palette. ClassName follows the 3D switch and is the class written into the
 * New call. FromSource expects title, command, flags and help context in the order WriteCode
 * writes them. Command names and numbers are converted through UserCommands and CommandOfName.
 */
#include "dialogs/ButtonView.h"

#include "commands/Commands.h"
#include "design/ObjCollection.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/PropertyDialogs.h"
#include "source/CodeWriter.h"
#include "source/Quotes.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/Report.h"
#include "support/StrRes.h"
#include "support/StrUtil.h"

TButtonView::TButtonView(const TRect &bounds, const std::string &title, Word command, Byte flags,
                         Word objectID, bool is3D)
    : Tbx3DButton(bounds, title, command, flags), TDesignView(vkButton), ObjectID(objectID),
      ClassName(is3D ? "Pbx3DButton" : "PButton") {
  Is3D = is3D;
  // The button's own command is enabled at once, so that the button draws as enabled in the
  // designer.
  EnableOwnCommand();
}

void TButtonView::EnableOwnCommand() {
  // A command set holds only commands 0 to 255, so a higher command is left as it is.
  if (Command < 256) {
    EnableCommand(Command);
    State &= Word(~sfDisabled);
  }
}

std::string TButtonView::FlagsText(Byte flags) {
  // bfNormal is the base word when bfDefault is clear. For example, bfDefault | bfGrabFocus gives
  // "bfDefault + bfGrabFocus".
  std::string text = (flags & bfDefault) ? "bfDefault" : "bfNormal";
  if (flags & bfLeftJust) text += " + bfLeftJust";
  if (flags & bfBroadcast) text += " + bfBroadCast";
  if (flags & bfGrabFocus) text += " + bfGrabFocus";
  return text;
}

void TButtonView::HandleEvent(TEvent &event) {
  // The dialog handles right presses (selection, position menu).
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  Tbx3DButton::HandleEvent(event);
}

bool TButtonView::EditView(TDesignDialog &dialog) {
  TButtonData data;
  data.Title = Title;
  // NoCommand shows as an empty field, and DefineCommand turns the edited text back into a command
  // number.
  data.Command = Command == NoCommand ? "" : UserCommands.FindCommandStr(Command);
  data.Flags = Flags;
  data.Help.Load(HelpCtx);
  if (!RunButtonDialog(data)) return false;
  // A title of " " counts as none, since that is what an untitled palette button gets. Only such a
  // button is widened, to VisibleLength(Title) + 6 columns, when it is narrower than that.
  const bool hadTitle = !(Title.empty() || Title == " ");
  Title = data.Title.empty() ? " " : data.Title;
  Command = UserCommands.DefineCommand(data.Command);
  HelpCtx = data.Help.Store(HelpCtx);
  Flags = Byte(data.Flags);
  AmDefault = (Flags & bfDefault) != 0;
  if (!hadTitle && Size.X < VisibleLength(Title) + 6) {
    TRect r = GetBounds();
    r.B.X = r.A.X + VisibleLength(Title) + 6;
    Locate(r);
  }
  EnableOwnCommand();
  DrawView();
  return true;
}

void TButtonView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  if (stage != ImplementationCode) return;
  // This writes the R assignment, then the New line, e.g. "P := New(PButton, Init(R, 'O~K~',
  // <command>, bfDefault));", then the HelpCtx and Insert lines that FromSource reads back.
  out.Line(AssignLine(GetBounds()));
  out.Line("  P := New(" + ClassName + ", Init(R, '" + DoubleQuotes(Title) + "', " +
           CommandArgumentText(Command) + ", " + FlagsText(Flags) + "));");
  out.Line("  P^.HelpCtx := " + HelpCtxName(HelpCtx) + ";");
  out.Line("  Insert(P);");
}

TView *TButtonView::CloneView(TDesignDialog &target) {
  // The copy takes the owner id of the target dialog, not of this button's dialog.
  auto *copy = new TButtonView(GetBounds(), Title, Command, Flags, target.OwnerID, Is3D);
  copy->HelpCtx = HelpCtx;
  copy->ClassName = ClassName;
  return copy;
}

void TButtonView::Switch3D(TDesignDialog &, bool on) {
  TRect r = GetBounds();
  if (on) {
    // A 3D button needs 3 rows: a 2-row button grows by one row. Switching back shrinks any taller
    // button to 2 rows. Locate runs only when the bounds actually change.
    if (Size.Y == 2) r.B.Y = r.A.Y + 3;
    ClassName = "Pbx3DButton";
  } else {
    if (Size.Y > 2) r.B.Y = r.A.Y + 2;
    ClassName = "PButton";
  }
  Is3D = on;
  if (r != GetBounds()) Locate(r);
  DrawView();
}

void TButtonView::DragLimits(const TDesignDialog &dialog, TRect &limits, TPoint &minSize) const {
  limits = dialog.GetExtent();
  // The smallest size matches the height that Switch3D gives each style.
  minSize = Is3D ? TPoint(3, 3) : TPoint(2, 2);
}

bool TButtonView::LinkCommand(Word &command) const {
  command = Command;
  return true;
}

void TButtonView::ReplaceCommand(Word oldCommand, Word newCommand) {
  if (Command == oldCommand) Command = newCommand;
}

std::string TButtonView::DumpData(const TDesignDialog &) const {
  TRect r = GetBounds();
  return "bounds " + std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," + std::to_string(r.B.X) + "," +
         std::to_string(r.B.Y) + " title '" + Title + "' command " + CommandArgumentText(Command) +
         " flags " + FlagsText(Flags) + " hc " + std::to_string(HelpCtx) + " class " + ClassName;
}

TView *TButtonView::FromSource(TViewSource &source) {
  // Whether the button is 3D is decided by the class name read. The name is kept as written in
  // ClassName further down.
  const bool is3D = UpStr(source.Pointer) == "PBX3DBUTTON";
  Integer t;
  // The first string literal after the class is the title, which is Init's second argument after
  // R.
  do
    t = NextToken();
  while (t != tkString && t != tkEndOfInput);
  // At most 80 characters, as a palette button takes them; longer ones
  // would not fit on the line the writer puts them on.
  std::string title = UndoubleQuotes(yytext).substr(0, 80);
  // The command: a number, or a word (a name that happens to be a keyword
  // too, as the writer would put it).
  do
    t = NextToken();
  while (!IsWordToken(t) && t != tkInteger && t != tkEndOfInput);
  // An integer token is taken as a number; any word is resolved by name through CommandOfName.
  Word command = t == tkInteger ? Word(StrToUInt(yytext)) : CommandOfName(TokenAsWritten);
  NextToken(); // the comma
  Byte flags = 0;
  // Flags are read as identifiers joined by "+", compared uppercased. An unknown word is reported
  // and adds no bit, and reading continues.
  while ((t = NextToken()) == tkIdentifier) {
    static const struct {
      const char *Word;
      Byte Bit;
    } words[] = {
        {"BFNORMAL", 0}, {"BFDEFAULT", 1}, {"BFLEFTJUST", 2}, {"BFBROADCAST", 4}, {"BFGRABFOCUS", 8}};
    bool known = false;
    for (const auto &w : words)
      if (yytext == w.Word) {
        flags |= w.Bit;
        known = true;
      }
    if (!known) ShowError("Unknown bf when reading Button: " + TokenAsWritten, 0);
    // The token after a flag that is not "+" is pushed back, and the loop ends.
    if (NextToken() != tkPlus) {
      PushBackToken();
      break;
    }
  }
  // When the loop stopped on a token that is not an identifier, that token is pushed back for the
  // readers that follow.
  if (t != tkIdentifier) PushBackToken();
  auto *button =
      new TButtonView(source.R, title, command, flags, source.Dialog ? source.Dialog->OwnerID : 0, is3D);
  button->ClassName = source.Pointer;
  // ReadHelpCtx2 reads the value of the HelpCtx line that WriteCode puts after the New line.
  button->HelpCtx = ReadHelpCtx2();
  // The Insert line after the HelpCtx line.
  ResetScanner();
  // The "Insert(P);" line is consumed when it is there. Any other line is left for the dialog's
  // reader.
  if (NextToken() == tkIdentifier && yytext == "INSERT")
    ResetScanner();
  else
    PushBackToken();
  return button;
}

TView *TButtonView::FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place) {
  struct TStandard {
    Word Palette, Title;
    const char *Fallback;
    Word Command;
    bool Default;
    Word HelpCtx;
    Byte Extra;
  };
  // Each entry gives the palette command, a string resource number, the fallback title, the button
  // command, whether it is the default, the help context and any extra flag bits.
  static const TStandard standards[] = {
      {2024, 1922, "O~K~", 10, true, 1991, 0},        {2025, 1923, "Cancel", 11, false, 1992, 0},
      {2026, 1924, "Help", 9, false, 0, bfGrabFocus}, {2027, 1920, "~Y~es", 12, false, 1993, 0},
      {2028, 1921, "~N~o", 13, false, 1994, 0},       {2036, 1931, "~E~dit", 240, false, 0, 0},
      {2037, 1933, "~D~elete", 241, false, 0, 0},     {2038, 1932, "~N~ew", 242, false, 0, 0},
  };
  const TStandard *standard = nullptr;
  // Each palette command appears once, so at most one entry matches.
  for (const TStandard &s : standards)
    if (s.Palette == command) standard = &s;
  std::string title = " ";
  Word cmd = NoCommand;
  Byte flags = bfNormal;
  if (standard) {
    // The resource string is used when strings are loaded and not empty; otherwise the fallback
    // title is used.
    title = Strings ? GetStr(standard->Title) : "";
    if (title.empty()) title = standard->Fallback;
    cmd = standard->Command;
    flags = Byte((standard->Default ? bfDefault : bfNormal) | standard->Extra);
  }
  title = title.substr(0, 80);
  // The width is the visible title length + 4, at least 10: "Cancel" gives 10, and a 12-character
  // title gives 16. The height is 3 in a 3D dialog and 2 otherwise. Placed at the mouse, the
  // button starts one column left of the pointer.
  Integer w = VisibleLength(title) + 4;
  if (w < 10) w = 10;
  const Integer h = dialog.Is3D ? 3 : 2;
  TRect r = place.AtMouse ? TRect(place.Mouse.X - 1, place.Mouse.Y, place.Mouse.X - 1 + w, place.Mouse.Y + h)
                          : TRect(1, 1, w + 1, 1 + h);
  auto *button = new TButtonView(r, title, cmd, flags, dialog.OwnerID, dialog.Is3D);
  // A non-standard palette button keeps the title " ", NoCommand and bfNormal, so it is 10 columns
  // wide.
  if (standard) button->HelpCtx = standard->HelpCtx;
  return button;
}
