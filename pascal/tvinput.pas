{ The bx kit's masked edit lines. A mask's placeholder characters decide
  what may be typed at each position: 9 a digit, # a digit or sign,
  @ X any character, & L l U u a letter (U u upper case, l lower case),
  a a letter or digit. Other mask characters are shown as they stand and
  are not part of the data. }
unit TVInput;

{$I-}

interface

uses Objects, Drivers, Views, Dialogs, TVType;

const
  dfRequired = $0001;
  dfRJustify = $0002;
  dfLJustify = $0004;
  dfTrim = $0008;
  dfHide = $0010;
  dfDefaults = $0020;

  Placeholders = ['#', '&', '9', '@', 'L', 'U', 'X', 'a', 'l', 'u'];

type
  PbxEditLine = ^TbxEditLine;
  TbxEditLine = object(TInputLine)
    Mask: String;
    EditFlags: Word;
    ID: Word;
    FirstEdit: Integer;
    constructor Init(var Bounds: TRect; const AMask: String);
    constructor Load(var S: TStream);
    procedure Store(var S: TStream);
    procedure SetEditFlag(Flag: Word; On: Boolean);
    procedure SetID(AID: Word);
    procedure HandleEvent(var Event: TEvent); virtual;
    function Valid(Command: Word): Boolean; virtual;
  end;

  PbxDateEdit = ^TbxDateEdit;
  TbxDateEdit = object(TbxEditLine)
    DatePic: String[12];
    constructor Init(var Bounds: TRect; const APic: String);
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PbxNumericEdit = ^TbxNumericEdit;
  TbxNumericEdit = object(TbxEditLine)
    Min, Max: Longint;
    constructor Init(var Bounds: TRect; const AMask: String; AMin, AMax: Longint);
    function Value: Longint;
    function Valid(Command: Word): Boolean; virtual;
  end;

  PbxByteEdit = ^TbxByteEdit;
  TbxByteEdit = object(TbxNumericEdit)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PbxIntegerEdit = ^TbxIntegerEdit;
  TbxIntegerEdit = object(TbxNumericEdit)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PbxLongEdit = ^TbxLongEdit;
  TbxLongEdit = object(TbxNumericEdit)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

  PbxRealEdit = ^TbxRealEdit;
  TbxRealEdit = object(TbxEditLine)
    RMin, RMax: Real;
    constructor Init(var Bounds: TRect; const AMask: String; AMin, AMax: Real);
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
    function Valid(Command: Word): Boolean; virtual;
  end;

procedure RegisterTVInput;

const
  RbxEditLine: TStreamRec = (
    ObjType: 2140;
    VmtLink: Ofs(TypeOf(TbxEditLine)^);
    Load: @TbxEditLine.Load;
    Store: @TbxEditLine.Store);

implementation

uses KXError;

function PlaceholderCount(const M: String): Integer;
var
  I, N: Integer;
begin
  N := 0;
  for I := 1 to Length(M) do
    if M[I] in Placeholders then Inc(N);
  PlaceholderCount := N;
end;

{ TbxEditLine }

constructor TbxEditLine.Init(var Bounds: TRect; const AMask: String);
var
  N, I: Integer;
begin
  Mask := AMask;
  N := PlaceholderCount(Mask);
  if N = 0 then
  begin
    Mask := 'X';
    N := 1;
  end;
  { The data is a string as long as the mask, as generated records hold. }
  inherited Init(Bounds, Length(Mask));
  EditFlags := 0;
  ID := 0;
  FirstEdit := 0;
  for I := Length(Mask) downto 1 do
    if Mask[I] in Placeholders then FirstEdit := I - 1;
end;

constructor TbxEditLine.Load(var S: TStream);
begin
  inherited Load(S);
  S.Read(Mask, 1);
  S.Read(Mask[1], Length(Mask));
  S.Read(EditFlags, SizeOf(EditFlags));
  S.Read(ID, SizeOf(ID));
  FirstEdit := 0;
end;

procedure TbxEditLine.Store(var S: TStream);
begin
  inherited Store(S);
  S.Write(Mask, Length(Mask) + 1);
  S.Write(EditFlags, SizeOf(EditFlags));
  S.Write(ID, SizeOf(ID));
end;

procedure TbxEditLine.SetEditFlag(Flag: Word; On: Boolean);
begin
  if On then EditFlags := EditFlags or Flag else EditFlags := EditFlags and not Flag;
end;

procedure TbxEditLine.SetID(AID: Word);
begin
  ID := AID;
end;

{ The placeholder that the N-th data character (1-based) fills. }
function NthPlaceholder(const M: String; N: Integer): Char;
var
  I: Integer;
begin
  NthPlaceholder := 'X';
  for I := 1 to Length(M) do
    if M[I] in Placeholders then
    begin
      Dec(N);
      if N = 0 then
      begin
        NthPlaceholder := M[I];
        Exit;
      end;
    end;
end;

procedure TbxEditLine.HandleEvent(var Event: TEvent);
var
  C: Char;
  Ok: Boolean;
begin
  if (Event.What = evKeyDown) and (Event.CharCode >= ' ') and (Data <> nil) then
  begin
    C := Event.CharCode;
    case NthPlaceholder(Mask, CurPos + 1) of
      '9': Ok := C in ['0'..'9'];
      '#': Ok := C in ['0'..'9', '+', '-', ' '];
      '&', 'L', 'l', 'U', 'u': Ok := UpCase(C) in ['A'..'Z'];
      'a': Ok := UpCase(C) in ['A'..'Z', '0'..'9'];
    else
      Ok := True;
    end;
    case NthPlaceholder(Mask, CurPos + 1) of
      'U', 'u': C := UpCase(C);
      'L', 'l': if C in ['A'..'Z'] then C := Chr(Ord(C) + 32);
    end;
    if Ok then Event.CharCode := C
    else
    begin
      Beep;
      ClearEvent(Event);
    end;
  end;
  inherited HandleEvent(Event);
end;

function TbxEditLine.Valid(Command: Word): Boolean;
begin
  Valid := inherited Valid(Command);
  if (Command <> cmCancel) and (Command <> cmValid) and (EditFlags and dfRequired <> 0) and (Data <> nil) and
    (Data^ = '') then
  begin
    ShowError('This field is required.', 0);
    Select;
    Valid := False;
  end;
end;

{ TbxDateEdit }

constructor TbxDateEdit.Init(var Bounds: TRect; const APic: String);
var
  M: String;
  I: Integer;
begin
  M := APic;
  for I := 1 to Length(M) do
    if UpCase(M[I]) in ['D', 'M', 'Y'] then M[I] := '9';
  inherited Init(Bounds, M);
  DatePic := APic;
end;

function TbxDateEdit.DataSize: Sw_Word;
begin
  DataSize := SizeOf(TbxDateRec);
end;

{ The digits of the picture's letter L (D, M or Y) as a number. }
function DatePart(const Pic, Text: String; L: Char): Word;
var
  I, K: Integer;
  N: Word;
begin
  N := 0;
  K := 0;
  for I := 1 to Length(Pic) do
    if UpCase(Pic[I]) in ['D', 'M', 'Y'] then
    begin
      Inc(K);
      if (UpCase(Pic[I]) = L) and (K <= Length(Text)) and (Text[K] in ['0'..'9']) then
        N := N * 10 + Ord(Text[K]) - Ord('0');
    end;
  DatePart := N;
end;

procedure TbxDateEdit.GetData(var Rec);
begin
  TbxDateRec(Rec).Day := DatePart(DatePic, Data^, 'D');
  TbxDateRec(Rec).Month := DatePart(DatePic, Data^, 'M');
  TbxDateRec(Rec).Year := DatePart(DatePic, Data^, 'Y');
end;

procedure TbxDateEdit.SetData(var Rec);
var
  I, K: Integer;
  S, Digits: String;
  D: TbxDateRec;
  Count: array['D'..'Y'] of Integer;
  Used: array['D'..'Y'] of Integer;
  L: Char;
  V: Word;
begin
  D := TbxDateRec(Rec);
  FillChar(Count, SizeOf(Count), 0);
  FillChar(Used, SizeOf(Used), 0);
  for I := 1 to Length(DatePic) do
    if UpCase(DatePic[I]) in ['D', 'M', 'Y'] then Inc(Count[UpCase(DatePic[I])]);
  S := '';
  for I := 1 to Length(DatePic) do
  begin
    L := UpCase(DatePic[I]);
    if L in ['D', 'M', 'Y'] then
    begin
      case L of
        'D': V := D.Day;
        'M': V := D.Month;
      else
        V := D.Year;
      end;
      Str(V, Digits);
      while Length(Digits) < Count[L] do Digits := '0' + Digits;
      Digits := Copy(Digits, Length(Digits) - Count[L] + 1, Count[L]);
      Inc(Used[L]);
      K := Used[L];
      S := S + Digits[K];
    end;
  end;
  Data^ := Copy(S, 1, MaxLen);
  SelectAll(True);
  DrawView;
end;

{ TbxNumericEdit }

constructor TbxNumericEdit.Init(var Bounds: TRect; const AMask: String; AMin, AMax: Longint);
begin
  inherited Init(Bounds, AMask);
  Min := AMin;
  Max := AMax;
end;

function TbxNumericEdit.Value: Longint;
var
  N: Longint;
  Code: Integer;
  S: String;
begin
  S := Data^;
  while (S <> '') and (S[1] = ' ') do Delete(S, 1, 1);
  while (S <> '') and (S[Length(S)] = ' ') do Dec(S[0]);
  Val(S, N, Code);
  if Code <> 0 then N := 0;
  Value := N;
end;

function TbxNumericEdit.Valid(Command: Word): Boolean;
var
  V: Longint;
  S1, S2: String;
begin
  Valid := inherited Valid(Command);
  if (Command = cmCancel) or (Command = cmValid) or (Min >= Max) then Exit;
  V := Value;
  if (V < Min) or (V > Max) then
  begin
    Str(Min, S1);
    Str(Max, S2);
    ShowError('Value not in the range ' + S1 + ' to ' + S2 + '.', 0);
    Select;
    Valid := False;
  end;
end;

function TbxByteEdit.DataSize: Sw_Word;
begin
  DataSize := SizeOf(Byte);
end;

procedure TbxByteEdit.GetData(var Rec);
begin
  Byte(Rec) := Value;
end;

procedure TbxByteEdit.SetData(var Rec);
begin
  Str(Byte(Rec), Data^);
  SelectAll(True);
end;

function TbxIntegerEdit.DataSize: Sw_Word;
begin
  DataSize := SizeOf(SmallInt);
end;

procedure TbxIntegerEdit.GetData(var Rec);
begin
  SmallInt(Rec) := Value;
end;

procedure TbxIntegerEdit.SetData(var Rec);
begin
  Str(SmallInt(Rec), Data^);
  SelectAll(True);
end;

function TbxLongEdit.DataSize: Sw_Word;
begin
  DataSize := SizeOf(Longint);
end;

procedure TbxLongEdit.GetData(var Rec);
begin
  Longint(Rec) := Value;
end;

procedure TbxLongEdit.SetData(var Rec);
begin
  Str(Longint(Rec), Data^);
  SelectAll(True);
end;

{ TbxRealEdit }

constructor TbxRealEdit.Init(var Bounds: TRect; const AMask: String; AMin, AMax: Real);
var
  M: String;
  P: Integer;
begin
  M := AMask;
  P := Pos('.', M);
  if P > 0 then M[P] := '#';
  inherited Init(Bounds, M);
  RMin := AMin;
  RMax := AMax;
end;

function TbxRealEdit.DataSize: Sw_Word;
begin
  DataSize := SizeOf(Real);
end;

procedure TbxRealEdit.GetData(var Rec);
var
  R: Real;
  Code: Integer;
begin
  Val(Data^, R, Code);
  if Code <> 0 then R := 0;
  Real(Rec) := R;
end;

procedure TbxRealEdit.SetData(var Rec);
begin
  Str(Real(Rec): 0: 2, Data^);
  SelectAll(True);
end;

function TbxRealEdit.Valid(Command: Word): Boolean;
var
  R: Real;
  Code: Integer;
begin
  Valid := inherited Valid(Command);
  if (Command = cmCancel) or (Command = cmValid) then Exit;
  Val(Data^, R, Code);
  if (Data^ <> '') and ((Code <> 0) or (R < RMin) or (R > RMax)) then
  begin
    ShowError('Invalid number.', 0);
    Select;
    Valid := False;
  end;
end;

var
  Registered: Boolean;

procedure RegisterTVInput;
begin
  if Registered then Exit;
  Registered := True;
  RegisterType(RbxEditLine);
end;

begin
  Registered := False;
end.
