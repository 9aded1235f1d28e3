/*
 * Gives menu bars and popups their part in the design. TMenuObject owns the menu tree and name,
 * copies the tree on Clone and applies command and help context renames to it. Each subclass
 * writes its Pascal source stage by stage and reads it back with the scanner. ReadStage walks the
 * text WriteStage wrote by counting tokens and scanner resets, so a change to either constructor's
 * written layout needs the same change in its ReadStage. RegisterMenuKinds makes both kinds
 * creatable through ObjectHooks.
 */
#include "menus/MenuObjects.h"

#include "application/Project.h"
#include "design/ObjCollection.h"
#include "design/ObjectHooks.h"
#include "menus/MenuObjectEdit.h"
#include "menus/MenuTree.h"
#include "source/CodeWriter.h"
#include "source/FragmentWriters.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"

// Read only by the TPopupObject constructor, so a changed extent affects only popups created
// afterwards.
TViewBounds DesktopExtent{0, 0, 80, 23};

TMenu *NewMainMenu(Word cmAbout) {
  return NewMenu(
      NewSubMenu("~\xF0~", 0, NewMenu(NewItem("~A~bout...", "", 0, cmAbout, 0, NewEndMark())), NewEndMark()));
}

// --- the shared menu part ----------------------------------------------------

TMenuObject::TMenuObject() : Menu(NewDesignMenu()) {}
TMenuObject::~TMenuObject() { DisposeMenu(Menu); }

void TMenuObject::SetMenu(TMenu *menu) {
  // Returning early keeps DisposeMenu from freeing the menu that is being kept.
  if (menu == Menu) return;
  DisposeMenu(Menu);
  Menu = menu;
}

void TMenuObject::ReplaceCommand(Word oldCommand, Word newCommand) {
  ReplaceMenuCommand(Menu, oldCommand, newCommand);
}
void TMenuObject::ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) {
  ReplaceMenuHelpCtx(Menu, oldHelpCtx, newHelpCtx);
}

// Null when there is no collection, when Create gives 0, or when the new object is not a menu
// object. The copy gets the menu from CopyMenu; subclasses copy their own fields afterwards.
TMenuObject *TMenuObject::CloneInto() {
  if (!Collection) return nullptr;
  Word id = Collection->Create(Kind);
  auto *copy = id ? dynamic_cast<TMenuObject *>(Collection->FindObject(id)) : nullptr;
  if (copy) copy->SetMenu(CopyMenu(Menu));
  return copy;
}

void TMenuObject::WriteTypeDecl(TCodeWriter &out, const char *ancestor) {
  out.Line("  P" + Name + " = ^T" + Name + ";");
  out.Line("  T" + Name + " = object(" + ancestor + ")");
  out.Line("    constructor Init;");
  // HandleEvent is declared only when the collection counts links for this object.
  if (Collection && Collection->LinkCount(ObjectID) != 0)
    out.Line("    procedure HandleEvent(var Event : TEvent);  virtual;");
  out.Line("  end;");
  out.NewLine();
}

void TMenuObject::WriteRegistration(TCodeWriter &out, Byte stage) {
  switch (stage) {
  case ResourceCode:
    WriteRezPut(out, Name);
    break;
  case RegisterRecord:
    WriteStreamRec(out, Name, ObjectID);
    break;
  case RegisterCode:
    WriteRegisterType(out, Name);
    break;
  }
}

// The marker line of a kind with this object's number.
static std::string Marker(const TDesignObject &o) {
  return "{@#" + KindWord(o.Kind) + " " + std::to_string(o.ObjectID) + "#@}";
}

// The list of the constructor: "  inherited Init(R, NewMenu(", the items,
// "  ));".
static void WriteInheritedInit(TCodeWriter &out, const TMenu *menu) {
  out.Line("  inherited Init(R, NewMenu(");
  // WriteMenuItems leaves its closing nil line open, and NewLine ends it.
  WriteMenuItems(out, menu ? menu->Items : nullptr, 4);
  out.NewLine();
  out.Line("  ));");
}

// --- menu bars -----------------------------------------------------------------

bool TMenuBarObject::IsMain() const { return ObjectID == MainMenuBarID; }

void TMenuBarObject::Edit() { EditMenuBarObject(*this, IsMain()); }

Word TMenuBarObject::Clone() {
  auto *copy = static_cast<TMenuBarObject *>(CloneInto());
  if (!copy) return 0;
  copy->Lefthand = Lefthand;
  copy->Pointer = Pointer;
  return copy->ObjectID;
}

void TMenuBarObject::WriteStage(TCodeWriter &out, Byte stage) {
  // The main bar writes only MainMenuBarCode, SubProcCode and Called; any other bar writes a type,
  // a constructor, its registration, SubProcCode and Called.
  const bool main = IsMain();
  switch (stage) {
  case InterfaceType:
    if (!main) WriteTypeDecl(out, "TMenuBar");
    break;
  case ImplementationCode:
    if (main) break;
    out.Line(Marker(*this));
    out.Line("constructor T" + Name + ".Init;");
    out.Line("var");
    out.Line("  R : TRect;");
    out.Line("begin");
    out.Line("  Application^.GetExtent(R);");
    out.Line("  R.B.Y := R.A.Y + 1;");
    WriteInheritedInit(out, Menu);
    out.Line("end;");
    WriteHandleEvent(out, ObjectID, Name);
    out.Line("{@#tvMenuBar#@}");
    out.NewLine();
    break;
  case MainMenuBarCode:
    if (!main) break;
    out.Line("var");
    out.Line("  R : TRect;");
    out.Line("begin");
    out.Line("  GetExtent(R);");
    out.Line("  R.B.Y := R.A.Y + 1;");
    // With the defaults this writes "  MenuBar := New(PMenuBar, Init(R, NewMenu(", the positions
    // from which ReadStage takes Lefthand and Pointer.
    out.Line("  " + Lefthand + " := New(" + Pointer + "," + " Init(R, NewMenu(");
    WriteMenuItems(out, Menu ? Menu->Items : nullptr, 4);
    out.NewLine();
    out.Line("  )));");
    out.Line("end;");
    break;
  case SubProcCode:
    out.Line(Marker(*this));
    break;
  case Called:
    out.Line("begin");
    out.Line("          Application^.Delete(MenuBar);");
    out.Line("          Discard(MenuBar);");
    if (main)
      out.Line("          Application^.InitMenuBar;");
    else
      out.Line("          MenuBar := New(P" + Name + ", Init);");
    out.Line("          Application^.Insert(MenuBar);");
    out.Line("          MenuBar^.DrawView;");
    if (Project.Clock) {
      out.Line("          if Clock <> nil then");
      out.Line("            Clock^.MakeFirst");
    }
    out.Line("        end;");
    break;
  case ResourceCode:
  case RegisterRecord:
  case RegisterCode:
    if (!main) WriteRegistration(out, stage);
    break;
  }
}

// Only ImplementationCode has anything to read. A non-main bar's name is the token after
// CONSTRUCTOR, written as "T" + Name, so its first character is dropped. Next, begin and two
// semicolons are passed (the GetExtent and R.B.Y lines). The following token is inherited on a
// non-main bar, otherwise the Lefthand variable, and Pointer comes four tokens later: in "MenuBar
// := New(PMenuBar" those tokens are :=, New, ( and PMenuBar.
void TMenuBarObject::ReadStage(Byte stage) {
  if (stage != ImplementationCode) return;
  const bool main = IsMain();
  Integer t;
  if (!main) {
    do
      t = NextToken();
    while (t != tkEndOfInput && !(t == tkIdentifier && yytext == "CONSTRUCTOR"));
    if (NextToken() != tkEndOfInput && !TokenAsWritten.empty()) Name = TokenAsWritten.substr(1);
  }
  ResetScanner();
  do
    t = NextToken();
  while (t != tkEndOfInput && t != tkBegin);
  for (int semicolons = 0; semicolons < 2 && t != tkEndOfInput;)
    if ((t = NextToken()) == tkSemicolon) ++semicolons;
  t = NextToken();
  if (t != tkInherited && t != tkEndOfInput) {
    Lefthand = TokenAsWritten;
    for (int i = 0; i < 4; ++i)
      t = NextToken();
    Pointer = TokenAsWritten;
  }
  // ReadMenuItems ends the list with the end mark, as every design menu needs.
  SetMenu(NewMenu(ReadMenuItems()));
  if (!main) ReadHandleEvent(ObjectID);
}

// --- popups ----------------------------------------------------------------------

TPopupObject::TPopupObject() {
  // Example: with the default extent 0,0,80,23 a new popup spans columns 0 to 10 and rows 19 to
  // 23, at the desktop's lower left.
  Bounds.AX = DesktopExtent.AX;
  Bounds.BX = Integer(DesktopExtent.AX + 10);
  Bounds.BY = DesktopExtent.BY;
  Bounds.AY = Integer(DesktopExtent.BY - 4);
}

void TPopupObject::Edit() { EditPopupObject(*this, Bounds); }

Word TPopupObject::Clone() {
  auto *copy = static_cast<TPopupObject *>(CloneInto());
  if (!copy) return 0;
  copy->Bounds = Bounds;
  return copy->ObjectID;
}

void TPopupObject::WriteStage(TCodeWriter &out, Byte stage) {
  switch (stage) {
  case InterfaceType:
    WriteTypeDecl(out, "TPopupMenu");
    break;
  case ImplementationCode:
    out.Line(Marker(*this));
    out.Line("constructor T" + Name + ".Init;");
    out.Line("var");
    out.Line("  R : TRect;");
    out.Line("begin");
    out.Line("  R.Assign(" + std::to_string(Bounds.AX) + "," + std::to_string(Bounds.AY) + ", " +
             std::to_string(Bounds.BX) + "," + std::to_string(Bounds.BY) + ");");
    WriteInheritedInit(out, Menu);
    out.Line("end;");
    WriteHandleEvent(out, ObjectID, Name);
    out.Line("{@#tvPopup#@}");
    out.NewLine();
    break;
  case SubProcCode:
    out.Line(Marker(*this));
    break;
  case Called:
    out.Line("begin");
    out.Line("          Application^.ExecView(New(P" + Name + ", Init));");
    out.Line("        end;");
    break;
  case ResourceCode:
  case RegisterRecord:
  case RegisterCode:
    WriteRegistration(out, stage);
    break;
  }
}

// The name is the second token, "T" + Name with its first character dropped. The three resets
// match the var, R : TRect and begin lines that WriteStage puts before R.Assign. HandleEvent is
// read only when the project's FileVersion string compares, character by character, at or above
// "1.21c".
void TPopupObject::ReadStage(Byte stage) {
  if (stage != ImplementationCode) return;
  ResetScanner();
  NextToken();
  if (NextToken() != tkEndOfInput && !TokenAsWritten.empty()) Name = TokenAsWritten.substr(1);
  for (int i = 0; i < 3; ++i) {
    ResetScanner();
    NextToken();
  }
  TBounds b;
  ReadBounds(b);
  Bounds = {b.AX, b.AY, b.BX, b.BY};
  ResetScanner();
  NextToken();
  SetMenu(NewMenu(ReadMenuItems()));
  if (Project.FileVersion >= "1.21c") ReadHandleEvent(ObjectID);
}

void RegisterMenuKinds() {
  // An existing creation function is left in place, so repeated calls change nothing.
  if (!ObjectHooks.Lookup(tvMenuBar))
    ObjectHooks.Insert(tvMenuBar,
                       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TMenuBarObject>(); });
  if (!ObjectHooks.Lookup(tvPopup))
    ObjectHooks.Insert(tvPopup,
                       []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TPopupObject>(); });
}
