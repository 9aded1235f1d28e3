{ The application base of generated programs. It includes the design's
  DEFINES.DEF (found through -Fi. in the design's directory), which switches
  on the clock, the memory view and the editor services. It answers the help
  key with the program's help file, hands keys to the status line also
  inside menus and modal dialogs, and joins the bytes of a typed UTF-8
  character into its code page 437 character. }
unit VezAvu;

{$I DEFINES.DEF}
{$I-}

interface

uses Objects, Drivers, Views, Menus, Dialogs, App, KXError, KXStrRes, KXDlg, HelpFile;

const
  cmUnknown = 65535;
  cmZoekRecord = 17200;
  cmWijzigRecord = 170;
  cmNieuwRecord = 171;
  cmVerwijderRecord = 172;
  cmExitRecord = 17201;

type
  PVezAvuStatusLine = ^TVezAvuStatusLine;
  { The hint for a help context is the design's one-line help text, which
    every save puts into STRINGS.TVR under the context's number. }
  TVezAvuStatusLine = object(TStatusLine)
    function Hint(AHelpCtx: Word): String; virtual;
  end;

  { A popup menu run with ExecView: the chosen command is put into the
    event queue, so that whoever handles it sees it as from any menu. }
  PPopupMenu = ^TPopupMenu;
  TPopupMenu = object(TMenuPopup)
    function Execute: Word; virtual;
  end;

  PClockView = ^TClockView;
  TClockView = object(TView)
    LastTime: String[8];
    constructor Init(var Bounds: TRect);
    procedure Draw; virtual;
    function GetPalette: PPalette; virtual;
    procedure Update;
  end;

  PHeapView = ^THeapView;
  THeapView = object(TView)
    OldMem: Longint;
    constructor Init(var Bounds: TRect);
    procedure Draw; virtual;
    function GetPalette: PPalette; virtual;
    procedure Update;
  end;

  PTextViewer = ^TTextViewer;
  TTextViewer = object(TScroller)
    Lines: PCollection;
    IsValid: Boolean;
    constructor Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar; const FileName: String);
    destructor Done; virtual;
    procedure Draw; virtual;
    function Valid(Command: Word): Boolean; virtual;
  end;

  PVezAvu = ^TVezAvu;
  TVezAvu = object(TApplication)
    HelpFileName: String[79];
    HFileName: String[79];
    InHelp: Boolean;
    Utf8Code: Longint;
    Utf8Left: Integer;
    constructor Init;
    destructor Done; virtual;
    procedure GetEvent(var Event: TEvent); virtual;
    function GetPalette: PPalette; virtual;
    procedure Idle; virtual;
  end;

var
  Clock: PView;
  HeapView: PView;
  ClipWindow: PWindow;

procedure Discard(var P);
procedure ViewAsText(const FileName: String);
procedure ShowHelpWindow(const FileName: String; Context: Word);
{ The help file by name: the current directory, the program's directory,
  then the directories of PATH; empty when it is nowhere. }
function FindHelpFile(const Name: String): String;

implementation

uses Dos, Editors, KXUtil;

procedure Discard(var P);
begin
  if Pointer(P) <> nil then Dispose(PObject(P), Done);
  Pointer(P) := nil;
end;

{ TVezAvuStatusLine }

function TVezAvuStatusLine.Hint(AHelpCtx: Word): String;
begin
  if Strings <> nil then Hint := GetStr(AHelpCtx) else Hint := '';
end;

{ TPopupMenu }

function TPopupMenu.Execute: Word;
var
  C: Word;
  E: TEvent;
begin
  C := inherited Execute;
  if (C <> 0) and (C <> cmCancel) then
  begin
    E.What := evCommand;
    E.Command := C;
    E.InfoPtr := nil;
    PutEvent(E);
  end;
  Execute := C;
end;

{ TClockView }

constructor TClockView.Init(var Bounds: TRect);
begin
  inherited Init(Bounds);
  LastTime := '';
end;

procedure TClockView.Draw;
var
  B: TDrawBuffer;
begin
  MoveChar(B, ' ', GetColor(1), Size.X);
  MoveStr(B, LastTime, GetColor(1));
  WriteLine(0, 0, Size.X, 1, B);
end;

function TClockView.GetPalette: PPalette;
const
  P: string[1] = #2;
begin
  GetPalette := @P;
end;

procedure TClockView.Update;
var
  T: String;
begin
  T := TimeStr;
  if T <> LastTime then
  begin
    LastTime := T;
    DrawView;
  end;
end;

{ THeapView }

constructor THeapView.Init(var Bounds: TRect);
begin
  inherited Init(Bounds);
  OldMem := -1;
end;

procedure THeapView.Draw;
var
  B: TDrawBuffer;
begin
  MoveChar(B, ' ', GetColor(1), Size.X);
  MoveStr(B, PadLeft(IntToStr(OldMem div 1024) + 'K', Size.X), GetColor(1));
  WriteLine(0, 0, Size.X, 1, B);
end;

function THeapView.GetPalette: PPalette;
const
  P: string[1] = #2;
begin
  GetPalette := @P;
end;

procedure THeapView.Update;
begin
  if MemAvail <> OldMem then
  begin
    OldMem := MemAvail;
    DrawView;
  end;
end;

{ TTextViewer }

constructor TTextViewer.Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar; const FileName: String);
var
  F: Text;
  Line: String;
  Longest: Integer;
begin
  inherited Init(Bounds, AHScrollBar, AVScrollBar);
  GrowMode := gfGrowHiX + gfGrowHiY;
  Lines := New(PStringCollection, Init(64, 64));
  PStringCollection(Lines)^.Duplicates := True;
  IsValid := True;
  Longest := 0;
  Assign(F, FileName);
  Reset(F);
  if IOResult <> 0 then
  begin
    IsValid := False;
    ShowMessageBox('Cannot open file ' + FileName + '.', nil, mfError + mfOKButton, 0);
  end
  else
  begin
    while not Eof(F) and (MaxAvail > 4096) and (Lines^.Count < MaxCollectionSize - 1) do
    begin
      ReadLn(F, Line);
      if (Line <> '') and (Line[Length(Line)] = #13) then Dec(Line[0]);
      if Length(Line) > Longest then Longest := Length(Line);
      Lines^.AtInsert(Lines^.Count, NewStr(Line));
    end;
    Close(F);
    if IOResult <> 0 then ;
  end;
  SetLimit(Longest, Lines^.Count);
end;

destructor TTextViewer.Done;
begin
  Dispose(Lines, Done);
  inherited Done;
end;

procedure TTextViewer.Draw;
var
  B: TDrawBuffer;
  Y: Integer;
  S: String;
begin
  for Y := 0 to Size.Y - 1 do
  begin
    MoveChar(B, ' ', GetColor(1), Size.X);
    if Delta.Y + Y < Lines^.Count then
    begin
      S := PStrOf(PString(Lines^.At(Delta.Y + Y)));
      MoveStr(B, Copy(S, Delta.X + 1, Size.X), GetColor(1));
    end;
    WriteLine(0, Y, Size.X, 1, B);
  end;
end;

function TTextViewer.Valid(Command: Word): Boolean;
begin
  Valid := IsValid or (Command <> cmValid);
end;

procedure ViewAsText(const FileName: String);
var
  W: PWindow;
  R: TRect;
begin
  R.Assign(0, 0, 72, 15);
  R.Move((Desktop^.Size.X - 72) div 2, (Desktop^.Size.Y - 15) div 2);
  W := New(PWindow, Init(R, FileName, wnNoNumber));
  W^.Options := W^.Options or ofTileable;
  W^.GetExtent(R);
  R.Grow(-1, -1);
  W^.Insert(New(PTextViewer, Init(R, W^.StandardScrollBar(sbHorizontal + sbHandleKeyboard),
    W^.StandardScrollBar(sbVertical + sbHandleKeyboard), FileName)));
  Desktop^.Insert(W);
end;

{ Help }

function FindHelpFile(const Name: String): String;
var
  D: DirStr;
  N: NameStr;
  E: ExtStr;
  R: String;
begin
  FindHelpFile := '';
  if Name = '' then Exit;
  if FileExists(Name) then
  begin
    FindHelpFile := Name;
    Exit;
  end;
  FSplit(FExpand(ParamStr(0)), D, N, E);
  if FileExists(D + Name) then
  begin
    FindHelpFile := D + Name;
    Exit;
  end;
  R := FSearch(Name, GetEnv('PATH'));
  FindHelpFile := R;
end;

var
  HelpShown: Boolean;

procedure ShowHelpFile(const Path: String; Context: Word);
var
  S: PBufStream;
  H: PHelpFile;
  W: PWindow;
  Msg: String;
  Status: Integer;
  Name: PString;
begin
  RegisterHelpFile;
  S := NewStream16(Path, stOpenRead, 1024);
  if S = nil then Exit;
  H := New(PHelpFile, Init(S));
  Status := S^.Status;
  if Status <> stOk then
  begin
    Name := @Path;
    Msg := '';
    if Strings <> nil then Msg := GetStrFmt(Word(Status), PtrInt(Name));
    if Msg = '' then Msg := 'Help file ' + Path + ' could not be opened.';
    ShowError(Msg, 0);
    Dispose(H, Done);
    Exit;
  end;
  W := New(PHelpWindow, Init(H, Context));
  if Application^.ValidView(W) <> nil then
  begin
    HelpShown := True;
    Application^.ExecView(W);
    HelpShown := False;
    Dispose(W, Done);
  end;
end;

procedure ShowHelpWindow(const FileName: String; Context: Word);
var
  Path, Msg: String;
  Name: PString;
begin
  Path := FindHelpFile(FileName);
  if Path = '' then
  begin
    Name := @FileName;
    Msg := '';
    if Strings <> nil then Msg := GetStrFmt(3019, PtrInt(Name));
    if Msg = '' then Msg := 'Help file ' + FileName + ' not found.';
    ShowError(Msg, 0);
  end
  else
    ShowHelpFile(Path, Context);
end;

{ The editor's messages from the numbered texts; the file, find and
  replace dialogs, and any message whose text is missing, are the
  platform's own. }
function VezAvuEditorDialog(Dialog: Integer; Info: Pointer): Word;
const
  Texts: array[0..10] of Word = (3008, 3009, 3010, 3011, 3012, 3013, 0, 0, 3016, 0, 0);
  Boxes: array[0..10] of Word = (mfError + mfOKButton, mfError + mfOKButton, mfError + mfOKButton,
    mfError + mfOKButton, mfInformation + mfYesNoCancel, mfInformation + mfYesNoCancel, 0, 0,
    mfError + mfOKButton, 0, 0);
var
  Arg: PtrInt;
  Text: String;
begin
  Text := '';
  if (Dialog >= 0) and (Dialog <= 10) and (Texts[Dialog] <> 0) then Text := GetStr(Texts[Dialog]);
  if Text = '' then
  begin
    VezAvuEditorDialog := StdEditorDialog(Dialog, Info);
    Exit;
  end;
  Arg := PtrInt(Info);
  if Pos('%', Text) > 0 then
    VezAvuEditorDialog := ShowMessageBox(Text, @Arg, Boxes[Dialog], 0)
  else
    VezAvuEditorDialog := ShowMessageBox(Text, nil, Boxes[Dialog], 0);
end;

{ TVezAvu }

constructor TVezAvu.Init;
var
  R: TRect;
begin
  if Strings = nil then
  begin
    WriteLn('You should load the resource strings first using KXStrRes.LoadStrings. Program halts.');
    Halt(1);
  end;
  inherited Init;
  GetExtent(R);
  HelpFileName := '';
  HFileName := '';
  InHelp := False;
  Utf8Left := 0;
  RegisterHelpFile;
  Clock := nil;
  HeapView := nil;
  ClipWindow := nil;
{$IFDEF Clock}
  GetExtent(R);
  R.A.X := R.B.X - 9;
  R.B.Y := R.A.Y + 1;
  Clock := New(PClockView, Init(R));
  Insert(Clock);
{$ENDIF}
{$IFDEF HeapViewer}
  GetExtent(R);
  Dec(R.B.X);
  R.A.X := R.B.X - 9;
  R.A.Y := R.B.Y - 1;
  HeapView := New(PHeapView, Init(R));
  Insert(HeapView);
{$ENDIF}
{$IFDEF Editor}
  DisableCommands([cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain]);
  EditorDialog := VezAvuEditorDialog;
  Desktop^.GetExtent(R);
  ClipWindow := New(PEditWindow, Init(R, '', wnNoNumber));
  if Application^.ValidView(ClipWindow) <> nil then
  begin
    ClipWindow^.HelpCtx := 2700;
    ClipWindow^.Hide;
    Desktop^.Insert(ClipWindow);
    Clipboard := PEditWindow(ClipWindow)^.Editor;
    Clipboard^.CanUndo := False;
  end;
{$ENDIF}
end;

destructor TVezAvu.Done;
begin
  inherited Done;
  Clock := nil;
  HeapView := nil;
end;

function TVezAvu.GetPalette: PPalette;
const
  P: array[apColor..apMonochrome] of string[Length(CAppColor) + Length(CHelpColor)] = (
    CAppColor + CHelpColor, CAppBlackWhite + CHelpBlackWhite, CAppMonochrome + CHelpMonochrome);
begin
  GetPalette := @P[AppPalette];
end;

procedure TVezAvu.Idle;
begin
  inherited Idle;
  if Clock <> nil then PClockView(Clock)^.Update;
  if HeapView <> nil then PHeapView(HeapView)^.Update;
end;

procedure TVezAvu.GetEvent(var Event: TEvent);
var
  B: Byte;
  Name: String;
begin
  inherited GetEvent(Event);
  { A typed character beyond ASCII arrives as its UTF-8 bytes, one key
    event each: gather them into one code page 437 character. }
  if (Event.What = evKeyDown) and (Event.CharCode >= #$80) then
  begin
    B := Ord(Event.CharCode);
    if (B and $C0 = $80) and (Utf8Left > 0) then
    begin
      Utf8Code := (Utf8Code shl 6) or (B and $3F);
      Dec(Utf8Left);
      if Utf8Left > 0 then
      begin
        ClearEvent(Event);
        Exit;
      end;
      Event.KeyCode := Ord(UnicodeToCp437(Utf8Code));
    end
    else if B and $E0 = $C0 then
    begin
      Utf8Code := B and $1F;
      Utf8Left := 1;
      ClearEvent(Event);
      Exit;
    end
    else if B and $F0 = $E0 then
    begin
      Utf8Code := B and $0F;
      Utf8Left := 2;
      ClearEvent(Event);
      Exit;
    end
    else if B and $F8 = $F0 then
    begin
      Utf8Code := B and $07;
      Utf8Left := 3;
      ClearEvent(Event);
      Exit;
    end
    else
    begin
      Utf8Left := 0;
      Event.KeyCode := Ord('?');
    end;
  end
  else if Event.What = evKeyDown then
    Utf8Left := 0;
  { Keys go to the status line first, also while a menu or a modal dialog
    runs, so that its keys work everywhere. }
  if (Event.What = evKeyDown) and (StatusLine <> nil) then StatusLine^.HandleEvent(Event);
  if (Event.What = evCommand) and (Event.Command = cmHelp) then
  begin
    if not InHelp and not HelpShown then
    begin
      InHelp := True;
      if HFileName <> '' then Name := HFileName else Name := HelpFileName;
      ShowHelpWindow(Name, GetHelpCtx);
      InHelp := False;
    end;
    ClearEvent(Event);
  end;
end;

begin
  Clock := nil;
  HeapView := nil;
  ClipWindow := nil;
  HelpShown := False;
end.
