/*
 * The designed application object. It owns the status line definitions, sets up the main menu bar
 * and status line of a new design, and reads and writes its share of the marked unit stage by
 * stage. WriteStage emits the command block, the object type declaration and the implementation.
 * ReadStage reads the application constants and scans the implementation for the constructor and
 * the InitMenuBar, InitStatusLine and HandleEvent methods. The Init constructor and HandleEvent
 * are written only when the project options or the application's links call for them, and the
 * reader finds them again by name.
 */
#include "application/DesignedApp.h"

#include "application/Project.h"
#include "commands/Commands.h"
#include "design/ObjCollection.h"
#include "menus/MenuObjects.h"
#include "menus/StatusLine.h"
#include "source/CodeWriter.h"
#include "source/FragmentWriters.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "support/StrUtil.h"

// Created by StartNewDesign and deleted by DisposeDesign.
TDesignedApp *DesignedApp = nullptr;

TDesignedApp::TDesignedApp() = default;
// The object owns its status definitions, so they are freed together with it.
TDesignedApp::~TDesignedApp() { DisposeStatusDefs(StatusDefs); }

void TDesignedApp::InitMenuBar() {
  // Clearing the user commands and links first means cmAbout is defined again in a fresh list. An
  // existing main menu bar is then reused; otherwise a new menu bar is created.
  ResetUserCommands();
  ObjCollection->Links.Clear();
  Word cmAbout = UserCommands.DefineCommand("cmAbout");
  Word id = ObjCollection->FindObject(MainMenuBarID) ? MainMenuBarID : ObjCollection->Create(tvMenuBar);
  // If the object found is not a menu bar, nothing is set.
  if (auto *bar = dynamic_cast<TMenuBarObject *>(ObjCollection->FindObject(id))) {
    bar->Name = "Main MenuBar";
    bar->SetMenu(NewMainMenu(cmAbout));
  }
}

void TDesignedApp::InitStatusLine() {
  // The old definitions are freed before being replaced, so a repeated call does not keep the
  // previous list.
  DisposeStatusDefs(StatusDefs);
  StatusDefs = NewDesignStatusDefs();
}

TMenuBarObject *TDesignedApp::MainMenuBar() const {
  return ObjCollection ? dynamic_cast<TMenuBarObject *>(ObjCollection->FindObject(MainMenuBarID)) : nullptr;
}

void TDesignedApp::ReplaceCommand(Word oldCommand, Word newCommand) {
  // Only the status line is handled here; the object collection renumbers menus and links itself.
  ReplaceStatusCommand(StatusDefs, oldCommand, newCommand);
}

// --- writing ------------------------------------------------------------------------

void TDesignedApp::WriteStage(TCodeWriter &out, Byte stage) {
  // Any other stage writes nothing.
  switch (stage) {
  case InterfaceConst:
    WriteCommandBlock(out, Project.AppName);
    break;
  case InterfaceType:
    WriteInterfaceType(out);
    break;
  case ImplementationCode:
    WriteImplementation(out);
    break;
  }
}

void TDesignedApp::WriteInterfaceType(TCodeWriter &out) {
  const std::string &name = Project.AppName;
  out.Line("{@#" + name + "#@}");
  out.Line("  P" + name + " = ^T" + name + ";");
  out.Line("  T" + name + " = object(TVezAvu)");
  // Init is declared under the same condition WriteImplementation uses to write its body, so the
  // declaration and the body always match.
  if (Project.Editor || Project.Help) out.Line("    constructor Init;");
  out.Line("    procedure InitMenuBar;  virtual;");
  out.Line("    procedure InitStatusLine;  virtual;");
  // HandleEvent is declared only when the application object has links; the same test guards its
  // body below.
  if (ObjCollection->LinkCount(AppID) != 0)
    out.Line("    procedure HandleEvent(var Event : TEvent);  virtual;");
  out.Line("  end;");
}

// The help file the generated program opens: the setting's directory and
// name with ".HLP".
static std::string HelpFilePath() {
  std::string dir, name, ext;
  FSplit(Project.HelpFile, dir, name, ext);
  return dir + name + ".HLP";
}

void TDesignedApp::WriteImplementation(TCodeWriter &out) {
  const std::string &name = Project.AppName;
  out.Line("{@#" + name + "#@}");
  if (Project.Editor || Project.Help) {
    out.Line("constructor T" + name + ".Init;");
    out.Line("begin");
    // The reserve subtracted here is the number ReadConstructor reads back into HeapReserve.
    if (Project.Editor) out.Line("  MaxHeapSize := (MemAvail - " + std::to_string(HeapReserve) + ") div 16;");
    out.Line("  TVezAvu.Init;");
    // With TVToys the help file goes into HelpFileName, otherwise into HFileName.
    if (Project.Help)
      out.Line(std::string(Project.TVToys ? "  HelpFileName := '" : "  HFileName := '") + HelpFilePath() +
               "';");
    out.Line("end;");
    out.NewLine();
  }
  out.Line("procedure T" + name + ".InitMenuBar;");
  // The body of InitMenuBar comes from the object collection's writer for the main menu bar.
  ObjCollection->Write(out, MainMenuBarCode, MainMenuBarID);
  out.EmptyLines(2);
  out.Line("procedure T" + name + ".InitStatusLine;");
  out.Line("var");
  out.Line("  R : TRect;");
  out.Line("begin");
  out.Line("  GetExtent(R);");
  out.Line("  R.A.Y := R.B.Y - 1;");
  WriteStatusLineCode(out, StatusDefs);
  out.Line("end;");
  if (ObjCollection->LinkCount(AppID) != 0) {
    out.NewLine();
    WriteHandleEventMethod(out);
  }
  // The closing marker repeats the opening one. ReadImplementation stops when a scanned line
  // equals it.
  out.Line("{@#" + name + "#@}");
}

void TDesignedApp::WriteHandleEventMethod(TCodeWriter &out) {
  WriteLinkHandler(out, AppID, Project.AppName, true);
}

// --- reading ------------------------------------------------------------------------

void TDesignedApp::ReadStage(Byte stage) {
  // Any other stage reads nothing.
  switch (stage) {
  case InterfaceConst:
    ReadAppConst();
    break;
  case ImplementationCode:
    ReadImplementation();
    break;
  }
}

// Whole lines taken directly from the source, past the scanner; they count
// as lines read, so later messages name the right line.
void TDesignedApp::SkipSourceLines(int count) {
  std::string line;
  // A line counts only when an input exists and still has a line. At the end of input the
  // remaining count is simply not used.
  for (int i = 0; i < count; ++i)
    if (TTextSource *in = ScannerInput(); in && in->ReadLine(line)) ++ScanLineNo;
}

void TDesignedApp::ReadConstructor() {
  // Skips to begin, then checks the first statement. After MaxHeapSize, the first integer token
  // becomes the heap reserve: "(MemAvail - 4096) div 16" gives 4096.
  ResetScanner();
  Integer t;
  do
    t = NextToken();
  while (t != tkEndOfInput && t != tkBegin);
  t = NextToken();
  if (t == tkIdentifier && yytext == "HFILENAME") {
    ResetScanner();
    t = NextToken();
  }
  if (t == tkIdentifier && yytext == "MAXHEAPSIZE") {
    do
      t = NextToken();
    while (t != tkEndOfInput && t != tkInteger);
    // The value is cast to Word, so only its low 16 bits are kept.
    if (t == tkInteger) HeapReserve = Word(StrToUInt(yytext));
    ResetScanner();
  }
  // Skipping to end leaves the reader just past the constructor's body.
  while (t != tkEndOfInput && t != tkEnd)
    t = NextToken();
}

void TDesignedApp::ReadImplementation() {
  // The same marker WriteImplementation writes before and after the implementation.
  const std::string closing = "{@#" + Project.AppName + "#@}";
  for (;;) {
    Integer t = NextToken();
    if (t == tkEndOfInput) return;
    if (t == tkIdentifier && yytext == "CONSTRUCTOR") {
      ReadConstructor();
    } else if (t == tkIdentifier && yytext == "PROCEDURE") {
      // The three calls step over the type name and the dot to the method name, for example
      // "TBIG", ".", "INITMENUBAR".
      NextToken();
      NextToken();
      NextToken();
      std::string method = yytext;
      if (method == "INITMENUBAR") {
        if (TMenuBarObject *bar = MainMenuBar()) bar->ReadStage(ImplementationCode);
      } else if (method == "INITSTATUSLINE") {
        // The five lines written between the procedure line and the status code are var, R :
        // TRect;, begin, GetExtent(R); and R.A.Y := R.B.Y - 1;. The single line skipped after the
        // status code is end;.
        SkipSourceLines(5);
        ReadStatusLineCode(StatusDefs, Project.FileVersion);
        SkipSourceLines(1);
      } else if (method == "HANDLEEVENT") {
        // The method name is pushed back so ReadHandleEvent finds it as its next token. Reading
        // returns here without looking for the closing marker.
        yytext = ".HandleEvent";
        PushBackToken();
        ReadHandleEvent(AppID);
        return;
      }
    } else if (t == tkDirectiveOpen) {
      // Any other directive is ignored; only a line equal to the closing marker ends the reading.
      if (ScanLine == closing) return;
    }
  }
}
