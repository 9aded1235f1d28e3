{ Dialog routines of the support library: running a dialog with its data
  record, the input box, the filtering input line, the editable lists, the
  progress display and the message box; the dialog forms of the report
  routines, installed when the unit starts. Generated units name KXDlg after
  Dialogs, so the cluster and list box types below, with the 16-bit data
  sizes of generated data records, take the place of Free Vision's. }
unit KXDlg;

{$I-}

interface

uses Objects, Drivers, Views, Dialogs, App, KXError;

const
  cmEditItem = 240;
  cmDeleteItem = 241;
  cmInsertItem = 242;
  cmBEditItem = 243;
  cmBDeleteItem = 244;
  cmBInsertItem = 245;
  cmReceivedFocus = 50;
  cmReleasedFocus = 51;

type
  { The data of a list box: its collection and the focused item. }
  TListBoxRec = packed record
    List: PCollection;
    Selection: Word;
  end;

  PCheckBoxes = ^TCheckBoxes;
  TCheckBoxes = object(Dialogs.TCheckBoxes)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PRadioButtons = ^TRadioButtons;
  TRadioButtons = object(Dialogs.TRadioButtons)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  { A one-row cluster that shows one item at a time; Space, +, - and a
    click step through the items. Its data is a word. }
  PSpinButton = ^TSpinButton;
  TSpinButton = object(TRadioButtons)
    procedure Draw; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
  end;

  PListBox = ^TListBox;
  TListBox = object(Dialogs.TListBox)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PFilterInputLine = ^TFilterInputLine;
  TFilterInputLine = object(TInputLine)
    Allowed: String;
    constructor Init(var Bounds: TRect; AMaxLen: Sw_Integer; const AAllowed: String);
    constructor Load(var S: TStream);
    procedure Store(var S: TStream);
    procedure HandleEvent(var Event: TEvent); virtual;
    procedure PasteFromClipboard;
    procedure CopyToClipboard;
  end;
  PXInputLine = PFilterInputLine;
  TXInputLine = TFilterInputLine;

  PEditListBox = ^TEditListBox;
  TEditListBox = object(TListBox)
    Search: String;
    procedure HandleEvent(var Event: TEvent); virtual;
    procedure FocusItem(Item: Sw_Integer); virtual;
    procedure NewItem; virtual;
    procedure DeleteItem(Item: Sw_Integer); virtual;
    procedure EditItem; virtual;
    function ItemText(Item: Sw_Integer): String; virtual;
  end;

  PParameterList = ^TParameterList;
  TParameterList = object(TEditListBox)
    constructor Init(var Bounds: TRect; AScrollBar: PScrollBar; AList: PCollection);
    function GetText(Item: Sw_Integer; MaxLen: Sw_Integer): String; virtual;
    procedure NewItem; virtual;
    procedure DeleteItem(Item: Sw_Integer); virtual;
    procedure EditItem; virtual;
  end;

  PProgressBar = ^TProgressBar;
  TProgressBar = object(TView)
    Percent: Integer;
    procedure Draw; virtual;
    function GetPalette: PPalette; virtual;
  end;

  PProgressDialog = ^TProgressDialog;
  TProgressDialog = object(TDialog)
    Total, Step, LastShown: Longint;
    Percent: Integer;
    PercentText: PStaticText;
    Bar: PProgressBar;
    constructor Init(const ATitle: String; ATotal: Longint);
    procedure Update(Count: Longint);
  end;

function ExecDialog(P: PDialog; Data: Pointer): Word;
function CheckExecDialog(P: PDialog; Data: Pointer; Size: Sw_Word): Word;
function InputBox(const Title: String; var S: String; MaxLen: Byte; const Allowed: String;
  HelpCtx: Word): Word;
function ShowMessageBox(const Text: String; Params: Pointer; Options: Word; HelpCtx: Word): Word;
procedure InstallDialogHooks;
procedure RegisterKXDlg;

const
  RFilterInputLine: TStreamRec = (
    ObjType: 2101;
    VmtLink: Ofs(TypeOf(TFilterInputLine)^);
    Load: @TFilterInputLine.Load;
    Store: @TFilterInputLine.Store);
  RCheckBoxes16: TStreamRec = (
    ObjType: 2102;
    VmtLink: Ofs(TypeOf(TCheckBoxes)^);
    Load: @TCheckBoxes.Load;
    Store: @TCheckBoxes.Store);
  RRadioButtons16: TStreamRec = (
    ObjType: 2103;
    VmtLink: Ofs(TypeOf(TRadioButtons)^);
    Load: @TRadioButtons.Load;
    Store: @TRadioButtons.Store);
  RSpinButton: TStreamRec = (
    ObjType: 2104;
    VmtLink: Ofs(TypeOf(TSpinButton)^);
    Load: @TSpinButton.Load;
    Store: @TSpinButton.Store);
  RListBox16: TStreamRec = (
    ObjType: 2105;
    VmtLink: Ofs(TypeOf(TListBox)^);
    Load: @TListBox.Load;
    Store: @TListBox.Store);

implementation

uses Editors, KXStrRes, KXUtil;

{ Clusters and list box with 16-bit data }

function TCheckBoxes.DataSize: Sw_Word;
begin
  DataSize := SizeOf(Word);
end;

procedure TCheckBoxes.GetData(var Rec);
begin
  Word(Rec) := Word(Value);
end;

procedure TCheckBoxes.SetData(var Rec);
var
  L: Longint;
begin
  L := Word(Rec);
  inherited SetData(L);
end;

function TRadioButtons.DataSize: Sw_Word;
begin
  DataSize := SizeOf(Word);
end;

procedure TRadioButtons.GetData(var Rec);
begin
  Word(Rec) := Word(Value);
end;

procedure TRadioButtons.SetData(var Rec);
var
  L: Longint;
begin
  L := Word(Rec);
  inherited SetData(L);
end;

procedure TSpinButton.Draw;
var
  B: TDrawBuffer;
  Color: Word;
  S: String;
begin
  if State and sfFocused <> 0 then Color := GetColor(2) else Color := GetColor(1);
  MoveChar(B, ' ', Byte(Color), Size.X);
  S := '';
  if (Strings.Count > 0) and (Sel >= 0) and (Sel < Strings.Count) and (Strings.At(Sel) <> nil) then
    S := PString(Strings.At(Sel))^;
  MoveCStr(B[1], S, Color);
  WriteLine(0, 0, Size.X, Size.Y, B);
end;

procedure TSpinButton.HandleEvent(var Event: TEvent);

  procedure Spin(Delta: Integer);
  begin
    if Strings.Count = 0 then Exit;
    Sel := (Sel + Delta + Strings.Count) mod Strings.Count;
    Press(Sel);
    DrawView;
    ClearEvent(Event);
  end;

begin
  if (State and sfFocused <> 0) and (Event.What = evKeyDown) then
    case Event.CharCode of
      ' ', '+': Spin(1);
      '-': Spin(-1);
    end;
  if (Event.What = evMouseDown) and MouseInView(Event.Where) then
  begin
    Select;
    Spin(1);
  end;
  if Event.What <> evNothing then inherited HandleEvent(Event);
end;

function TListBox.DataSize: Sw_Word;
begin
  DataSize := SizeOf(TListBoxRec);
end;

procedure TListBox.GetData(var Rec);
begin
  TListBoxRec(Rec).List := List;
  TListBoxRec(Rec).Selection := Focused;
end;

procedure TListBox.SetData(var Rec);
begin
  NewList(TListBoxRec(Rec).List);
  FocusItem(TListBoxRec(Rec).Selection);
  DrawView;
end;

{ TFilterInputLine }

constructor TFilterInputLine.Init(var Bounds: TRect; AMaxLen: Sw_Integer; const AAllowed: String);
begin
  inherited Init(Bounds, AMaxLen);
  Allowed := AAllowed;
end;

constructor TFilterInputLine.Load(var S: TStream);
begin
  inherited Load(S);
  S.Read(Allowed, 1);
  S.Read(Allowed[1], Length(Allowed));
end;

procedure TFilterInputLine.Store(var S: TStream);
begin
  inherited Store(S);
  S.Write(Allowed, Length(Allowed) + 1);
end;

{ The editor clipboard's selected text replaces the line's text. }
procedure TFilterInputLine.PasteFromClipboard;
var
  P: Sw_Word;
  S: String;
begin
  if Clipboard = nil then Exit;
  S := '';
  P := Clipboard^.SelStart;
  while (P < Clipboard^.SelEnd) and (Length(S) < MaxLen) do
  begin
    S := S + Clipboard^.BufChar(P);
    Inc(P);
  end;
  Data^ := S;
  SelectAll(True);
  DrawView;
end;

{ The line's selected text goes into the clipboard, selected there. }
procedure TFilterInputLine.CopyToClipboard;
begin
  if (Clipboard = nil) or (SelEnd <= SelStart) then Exit;
  Clipboard^.InsertText(@Data^[SelStart + 1], SelEnd - SelStart, True);
end;

function IsSeparator(C: Char): Boolean;
begin
  IsSeparator := Pos(C, ' "!@#$%^&*()-+=[]{};''`:~\,./|<>?') > 0;
end;

procedure TFilterInputLine.HandleEvent(var Event: TEvent);
begin
  if (Event.What = evKeyDown) and (Event.CharCode >= ' ') and (Allowed <> '') and
    (Pos(Event.CharCode, Allowed) = 0) then
  begin
    if Pos(UpCase(Event.CharCode), Allowed) > 0 then Event.CharCode := UpCase(Event.CharCode)
    else
    begin
      Beep;
      ClearEvent(Event);
    end;
  end;
  if (Event.What = evKeyDown) and (Data <> nil) then
    case Event.KeyCode of
      kbCtrlLeft:
        begin
          SelStart := 0;
          SelEnd := 0;
          while (CurPos > 0) and IsSeparator(Data^[CurPos]) do Dec(CurPos);
          while (CurPos > 0) and not IsSeparator(Data^[CurPos]) do Dec(CurPos);
          if CurPos < FirstPos then FirstPos := CurPos;
          DrawView;
          ClearEvent(Event);
        end;
      kbCtrlRight:
        begin
          while (CurPos < Length(Data^)) and not IsSeparator(Data^[CurPos + 1]) do Inc(CurPos);
          while (CurPos < Length(Data^)) and IsSeparator(Data^[CurPos + 1]) do Inc(CurPos);
          if CurPos > FirstPos + Size.X - 2 then FirstPos := CurPos - Size.X + 2;
          DrawView;
          ClearEvent(Event);
        end;
      kbShiftIns:
        begin
          PasteFromClipboard;
          ClearEvent(Event);
        end;
      kbCtrlIns:
        begin
          CopyToClipboard;
          ClearEvent(Event);
        end;
    end;
  if (Event.What = evCommand) and (Data <> nil) and (State and sfFocused <> 0) then
    case Event.Command of
      cmPaste:
        begin
          PasteFromClipboard;
          ClearEvent(Event);
        end;
      cmCopy:
        begin
          CopyToClipboard;
          ClearEvent(Event);
        end;
    end;
  inherited HandleEvent(Event);
end;

{ TEditListBox }

function TEditListBox.ItemText(Item: Sw_Integer): String;
begin
  ItemText := GetText(Item, 255);
end;

procedure TEditListBox.FocusItem(Item: Sw_Integer);
begin
  if Item <> Focused then Search := '';
  inherited FocusItem(Item);
end;

procedure TEditListBox.NewItem;
begin
end;

procedure TEditListBox.DeleteItem(Item: Sw_Integer);
begin
end;

procedure TEditListBox.EditItem;
begin
end;

procedure TEditListBox.HandleEvent(var Event: TEvent);
var
  Mouse: TPoint;
  Item, I: Sw_Integer;
  OnItem: Boolean;
begin
  OnItem := (List <> nil) and (Focused < List^.Count);
  case Event.What of
    evMouseDown:
      if Event.Buttons and mbRightButton <> 0 then
      begin
        MakeLocal(Event.Where, Mouse);
        Item := TopItem + Mouse.Y;
        if Item < Range then
        begin
          FocusItem(Item);
          DrawView;
          if (List <> nil) and (Item < List^.Count) then EditItem;
        end;
        ClearEvent(Event);
        Exit;
      end;
    evCommand:
      begin
        case Event.Command of
          cmEditItem, cmBEditItem: if OnItem then EditItem;
          cmDeleteItem, cmBDeleteItem: if OnItem then DeleteItem(Focused);
          cmInsertItem, cmBInsertItem: NewItem;
        else
          begin
            inherited HandleEvent(Event);
            Exit;
          end;
        end;
        ClearEvent(Event);
        Exit;
      end;
    evBroadcast:
      if Event.InfoPtr = @Self then
        case Event.Command of
          cmReceivedFocus: EnableCommands([cmDeleteItem, cmInsertItem]);
          cmReleasedFocus: DisableCommands([cmDeleteItem, cmInsertItem]);
        end;
    evKeyDown:
      if (Event.CharCode > #31) and (Event.CharCode <> #127) then
      begin
        if Length(Search) < Size.X + 1 then
        begin
          Search := Search + UpCase(Event.CharCode);
          I := 0;
          while (I < Range) and (UpStr(Copy(ItemText(I), 1, Length(Search))) <> Search) do Inc(I);
          if I < Range then
          begin
            Dialogs.TListBox.FocusItem(I);
            DrawView;
          end;
        end;
        ClearEvent(Event);
        Exit;
      end
      else if ((Event.KeyCode = kbBack) or (Event.KeyCode = kbDel)) and (Search <> '') then
      begin
        Dec(Search[0]);
        ClearEvent(Event);
        Exit;
      end;
  end;
  inherited HandleEvent(Event);
end;

{ TParameterList }

constructor TParameterList.Init(var Bounds: TRect; AScrollBar: PScrollBar; AList: PCollection);
begin
  inherited Init(Bounds, 1, AScrollBar);
  Search := '';
  NewList(AList);
  if AList <> nil then SetRange(AList^.Count + 1) else SetRange(1);
end;

function TParameterList.GetText(Item: Sw_Integer; MaxLen: Sw_Integer): String;
begin
  if (List <> nil) and (Item < List^.Count) and (List^.At(Item) <> nil) then
    GetText := Copy(PString(List^.At(Item))^, 1, MaxLen)
  else
    GetText := '';
end;

procedure TParameterList.NewItem;
var
  S: String;
begin
  if (List = nil) or (List^.Count >= MaxCollectionSize) then Exit;
  S := '';
  if InputBox('Parameter', S, 255, '', 0) = cmOK then
  begin
    List^.AtInsert(Focused, NewStr(S));
    SetRange(List^.Count + 1);
    Dialogs.TListBox.FocusItem(Focused + 1);
    DrawView;
  end;
end;

procedure TParameterList.DeleteItem(Item: Sw_Integer);
begin
  if (List = nil) or (Item < 0) or (Item >= List^.Count) then Exit;
  if AskYesNo('Remove the selected item?', 0) = cmYes then
  begin
    List^.AtFree(Item);
    SetRange(List^.Count + 1);
    DrawView;
  end;
end;

procedure TParameterList.EditItem;
var
  S: String;
begin
  if (List = nil) or (Focused >= List^.Count) then Exit;
  S := GetText(Focused, 255);
  if InputBox('Parameter', S, 255, '', 0) = cmOK then
  begin
    List^.AtFree(Focused);
    List^.AtInsert(Focused, NewStr(S));
    DrawView;
  end;
end;

{ Dialog routines }

function ExecDialog(P: PDialog; Data: Pointer): Word;
var
  C: Word;
begin
  C := cmCancel;
  if Application^.ValidView(P) <> nil then
  begin
    if Data <> nil then P^.SetData(Data^);
    C := Desktop^.ExecView(P);
    if (C <> cmCancel) and (Data <> nil) then P^.GetData(Data^);
    Dispose(P, Done);
  end;
  ExecDialog := C;
end;

function CheckExecDialog(P: PDialog; Data: Pointer; Size: Sw_Word): Word;
begin
  if (P <> nil) and (Data <> nil) and (P^.DataSize <> Size) then
  begin
    ShowError('Internal error. DataSize mismatch -- CheckExecDialog --', 0);
    Halt(1);
  end;
  CheckExecDialog := ExecDialog(P, Data);
end;

procedure InsertButtons(D: PDialog; Options: Word; Line: Integer);
const
  Titles: array[0..4] of String[8] = ('~Y~es', '~N~o', 'O~K~', 'Cancel', 'Help');
  Commands: array[0..4] of Word = (cmYes, cmNo, cmOK, cmCancel, cmHelp);
var
  I, N, X: Integer;
  R: TRect;
  T: String;
  Flags: Byte;
begin
  N := 0;
  for I := 0 to 4 do
    if Options and ($0100 shl I) <> 0 then Inc(N);
  X := (D^.Size.X - (N * 10 + 2 * N - 2)) div 2;
  for I := 0 to 4 do
    if Options and ($0100 shl I) <> 0 then
    begin
      T := '';
      if Strings <> nil then T := GetStr(1920 + I);
      if T = '' then T := Titles[I];
      if (I = 0) or (I = 2) then Flags := bfDefault else Flags := bfNormal;
      R.Assign(X, Line, X + 10, Line + 2);
      D^.Insert(New(PButton, Init(R, T, Commands[I], Flags)));
      Inc(X, 12);
    end;
end;

function ShowMessageBox(const Text: String; Params: Pointer; Options: Word; HelpCtx: Word): Word;
const
  BoxTitles: array[0..3] of String[11] = ('Warning', 'Error', 'Information', 'Confirm');
var
  D: PDialog;
  R: TRect;
  Title, S: String;
  C: Word;
begin
  R.Assign(0, 0, 40, 9);
  R.Move((Desktop^.Size.X - 40) div 2, (Desktop^.Size.Y - 9) div 2);
  Title := '';
  if Strings <> nil then Title := GetStr(1925 + Options and 3);
  if Title = '' then Title := BoxTitles[Options and 3];
  D := New(PDialog, Init(R, Title));
  if Params <> nil then FormatStr(S, Text, Params^) else S := Text;
  R.Assign(3, 2, D^.Size.X - 2, D^.Size.Y - 3);
  D^.Insert(New(PStaticText, Init(R, S)));
  InsertButtons(D, Options, D^.Size.Y - 3);
  D^.SelectNext(False);
  D^.HelpCtx := HelpCtx;
  C := Desktop^.ExecView(D);
  Dispose(D, Done);
  ShowMessageBox := C;
end;

function InputBox(const Title: String; var S: String; MaxLen: Byte; const Allowed: String;
  HelpCtx: Word): Word;
var
  D: PDialog;
  R: TRect;
  Right: Integer;
  Line: PFilterInputLine;
begin
  R.Assign(0, 0, 40, 7);
  D := New(PDialog, Init(R, Title));
  D^.Options := D^.Options or ofCentered;
  D^.HelpCtx := HelpCtx;
  if MaxLen < 39 then Right := MaxLen + 4 else Right := 38;
  R.Assign(2, 2, Right, 3);
  Line := New(PFilterInputLine, Init(R, MaxLen, Allowed));
  D^.Insert(Line);
  InsertButtons(D, mfOKButton + mfCancelButton + mfHelpButton, 4);
  D^.SelectNext(False);
  InputBox := ExecDialog(D, @S);
end;

{ Progress }

procedure TProgressBar.Draw;
var
  B: TDrawBuffer;
  N: Integer;
begin
  N := Size.X * Percent div 100;
  if Percent >= 100 then N := Size.X;
  MoveChar(B, #177, GetColor(1), Size.X);
  if N > 0 then MoveChar(B, #177, GetColor(2), N);
  WriteLine(0, 0, Size.X, Size.Y, B);
end;

function TProgressBar.GetPalette: PPalette;
const
  P: string[2] = #19#20;
begin
  GetPalette := @P;
end;

constructor TProgressDialog.Init(const ATitle: String; ATotal: Longint);
var
  R: TRect;
begin
  R.Assign(0, 0, 40, 8);
  inherited Init(R, ATitle);
  Options := Options or ofCentered;
  if ATotal <= 0 then ATotal := 1;
  Total := ATotal;
  Step := Round(Total * 0.025);
  LastShown := 0;
  Percent := 0;
  R.Assign(Size.X - 8, 3, Size.X - 4, 4);
  PercentText := New(PStaticText, Init(R, '  0%'));
  Insert(PercentText);
  R.Assign(4, 4, Size.X - 4, 5);
  Bar := New(PProgressBar, Init(R));
  Insert(Bar);
  R.Assign(3, 2, Size.X - 3, 3);
  Insert(New(PStaticText, Init(R, '')));
end;

procedure TProgressDialog.Update(Count: Longint);
var
  S: String;
begin
  if Count - LastShown < Step then Exit;
  LastShown := Count;
  if Count >= Total then
  begin
    Percent := 100;
    S := '100%';
  end
  else
  begin
    Percent := Count * 100 div Total;
    S := ' ' + IntToStr(Percent) + '%';
  end;
  DisposeStr(PercentText^.Text);
  PercentText^.Text := NewStr(S);
  Bar^.Percent := Percent;
  Lock;
  Redraw;
  Unlock;
end;

var
  Progress: PProgressDialog;

procedure DialogProgressStart(const Title: String; Total: Longint);
begin
  if Application = nil then
  begin
    ConsoleProgressStart(Title, Total);
    Exit;
  end;
  Progress := New(PProgressDialog, Init(Title, Total));
  Desktop^.Insert(Progress);
end;

procedure DialogProgressStep(Count: Longint);
begin
  if Progress <> nil then Progress^.Update(Count) else ConsoleProgressStep(Count);
end;

procedure DialogProgressDone;
begin
  if Progress <> nil then
  begin
    Dispose(Progress, Done);
    Progress := nil;
  end
  else
    ConsoleProgressDone;
end;

procedure DialogError(const Text: String; HelpCtx: Word);
begin
  if Application = nil then
  begin
    ConsoleError(Text, HelpCtx);
    Exit;
  end;
  Beep;
  WriteLogLine('Error: ' + Text);
  ShowMessageBox(Text, nil, mfError + mfOKButton, HelpCtx);
  if Assigned(LogStackDump) then LogStackDump(get_frame, nil);
end;

procedure DialogMessage(const Text: String; HelpCtx: Word);
begin
  if Application = nil then ConsoleMessage(Text, HelpCtx)
  else ShowMessageBox(Text, nil, mfInformation + mfOKButton, HelpCtx);
end;

function DialogAskYesNo(const Text: String; HelpCtx: Word): Word;
begin
  if Application = nil then DialogAskYesNo := ConsoleAskYesNo(Text, HelpCtx)
  else DialogAskYesNo := ShowMessageBox(Text, nil, mfConfirmation + mfYesButton + mfNoButton + mfCancelButton,
    HelpCtx);
end;

procedure InstallDialogHooks;
begin
  ShowError := DialogError;
  ShowMessage := DialogMessage;
  AskYesNo := DialogAskYesNo;
  ProgressStart := DialogProgressStart;
  ProgressStep := DialogProgressStep;
  ProgressDone := DialogProgressDone;
end;

var
  KXDlgRegistered: Boolean;

procedure RegisterKXDlg;
begin
  if KXDlgRegistered then Exit;
  KXDlgRegistered := True;
  RegisterType(RFilterInputLine);
  RegisterType(RCheckBoxes16);
  RegisterType(RRadioButtons16);
  RegisterType(RSpinButton);
  RegisterType(RListBox16);
end;

begin
  Progress := nil;
  KXDlgRegistered := False;
  InstallDialogHooks;
end.
