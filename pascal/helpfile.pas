{ Help files in the 16-bit layout the designer's help compiler writes:
  header "FBHF", size, index position; the index (object type 10001) and
  the topics (type 10000) read through Get on a stream with 16-bit object
  types. Topics hold wrapped and preformatted paragraphs and cross
  references; the viewer shows them, Tab and Shift+Tab select a cross
  reference and Enter follows it. Every count read from the file is
  checked against what is left of it, so a damaged file gives an empty
  topic, not a crash. }
unit HelpFile;

{$I-}

interface

uses Objects, Drivers, Views;

const
  CHelpColor = #$37#$3F#$3A#$13#$13#$30#$3E#$1E;
  CHelpBlackWhite = #$07#$0F#$07#$70#$70#$07#$0F#$70;
  CHelpMonochrome = #$07#$0F#$07#$70#$70#$07#$0F#$70;
  CHelpViewer = #6#7#8;
  CHelpWindow = #128#129#130#131#132#133#134#135;

  MaxHelpParagraphs = 1024;
  MaxHelpRefs = 1024;
  MaxHelpLines = 4096;

type
  TTextBuf = array[0..65534] of Char;
  TPositions = array[0..65534] of Longint;
  PPositions = ^TPositions;
  TContexts = array[0..65534] of Word;
  PContexts = ^TContexts;
  PTextBuf = ^TTextBuf;

  TCrossRef = packed record
    Ref: Word;
    Offset: Integer;
    Length: Byte;
  end;
  TCrossRefs = array[0..MaxHelpRefs - 1] of TCrossRef;
  PCrossRefs = ^TCrossRefs;

  TParagraphInfo = record
    Start, Size: Word;
    Wrap: Boolean;
  end;
  TParagraphs = array[0..MaxHelpParagraphs - 1] of TParagraphInfo;
  PParagraphs = ^TParagraphs;

  TLineInfo = record
    Start: Word;
    Len: Byte;
  end;
  TLineInfos = array[0..MaxHelpLines - 1] of TLineInfo;
  PLineInfos = ^TLineInfos;

  PHelpTopic = ^THelpTopic;
  THelpTopic = object(TObject)
    Text: PTextBuf;
    TextSize: Word;
    NumParagraphs: Integer;
    Paragraphs: PParagraphs;
    NumRefs: Integer;
    CrossRefs: PCrossRefs;
    Width: Integer;
    NumLines: Integer;
    Lines: PLineInfos;
    constructor Init;
    constructor Load(var S: TStream);
    destructor Done; virtual;
    procedure SetWidth(AWidth: Integer);
    function GetLine(Line: Integer): String;
    function LineOf(Offset: Integer; var Column: Integer): Integer;
    function ParagraphText(I: Integer): String;
    procedure AddParagraph(const S: String; AWrap: Boolean);
  private
    procedure AddLine(AStart, ALen: Integer);
  end;

  PHelpIndex = ^THelpIndex;
  THelpIndex = object(TObject)
    Size, Used: Word;
    Contexts: PContexts;
    Positions: PPositions;
    constructor Load(var S: TStream);
    destructor Done; virtual;
    function Position(Context: Word): Longint;
  end;

  PHelpFile = ^THelpFile;
  THelpFile = object(TObject)
    Stream: PStream;
    Index: PHelpIndex;
    IndexPos: Longint;
    constructor Init(S: PStream);
    destructor Done; virtual;
    function GetTopic(Context: Word): PHelpTopic;
    function ReadTopicAt(Pos: Longint): PHelpTopic;
    function InvalidTopic: PHelpTopic;
  end;

  PHelpViewer = ^THelpViewer;
  THelpViewer = object(TScroller)
    HFile: PHelpFile;
    Topic: PHelpTopic;
    Selected: Integer;
    constructor Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar; AHelpFile: PHelpFile;
      Context: Word);
    destructor Done; virtual;
    procedure ChangeBounds(var Bounds: TRect); virtual;
    procedure Draw; virtual;
    function GetPalette: PPalette; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
    procedure SwitchToTopic(Context: Word);
  private
    procedure Relayout;
    procedure MakeSelectedVisible;
  end;

  PHelpWindow = ^THelpWindow;
  THelpWindow = object(TWindow)
    constructor Init(HFile: PHelpFile; Context: Word);
    function GetPalette: PPalette; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
  end;

const
  RHelpTopic: TStreamRec = (
    ObjType: 10000;
    VmtLink: Ofs(TypeOf(THelpTopic)^);
    Load: @THelpTopic.Load;
    Store: nil);
  RHelpIndex: TStreamRec = (
    ObjType: 10001;
    VmtLink: Ofs(TypeOf(THelpIndex)^);
    Load: @THelpIndex.Load;
    Store: nil);

procedure RegisterHelpFile;

implementation

var
  Registered: Boolean;

procedure RegisterHelpFile;
begin
  if Registered then Exit;
  Registered := True;
  RegisterType(RHelpTopic);
  RegisterType(RHelpIndex);
end;

{ THelpTopic }

constructor THelpTopic.Init;
begin
  inherited Init;
  Text := nil;
  TextSize := 0;
  NumParagraphs := 0;
  GetMem(Paragraphs, SizeOf(TParagraphs));
  NumRefs := 0;
  CrossRefs := nil;
  Width := 0;
  NumLines := 0;
  GetMem(Lines, SizeOf(TLineInfos));
  if (Paragraphs = nil) or (Lines = nil) then
  begin
    Done;
    Fail;
  end;
end;

constructor THelpTopic.Load(var S: TStream);
var
  Count, Size, RefCount: Word;
  Wrap: Byte;
  I: Integer;
  Start, Left: Longint;
  Buf: PTextBuf;
begin
  if not Init then Fail;
  GetMem(Buf, SizeOf(TTextBuf));
  if Buf = nil then
  begin
    Done;
    Fail;
  end;
  Left := S.GetSize - S.GetPos;
  S.Read(Count, SizeOf(Count));
  Dec(Left, 2);
  Start := 0;
  if Count > MaxHelpParagraphs then S.Error(stReadError, 0);
  I := 0;
  while (S.Status = stOk) and (I < Count) do
  begin
    S.Read(Size, SizeOf(Size));
    S.Read(Wrap, SizeOf(Wrap));
    Dec(Left, 3);
    if (Longint(Size) > Left) or (Start + Size > SizeOf(TTextBuf)) then S.Error(stReadError, 0)
    else
    begin
      S.Read(Buf^[Start], Size);
      Dec(Left, Size);
      Paragraphs^[I].Start := Start;
      Paragraphs^[I].Size := Size;
      Paragraphs^[I].Wrap := Wrap <> 0;
      Inc(Start, Size);
      Inc(I);
    end;
  end;
  NumParagraphs := I;
  if S.Status = stOk then
  begin
    S.Read(RefCount, SizeOf(RefCount));
    Dec(Left, 2);
    if (RefCount > MaxHelpRefs) or (Longint(RefCount) * SizeOf(TCrossRef) > Left) then S.Error(stReadError, 0)
    else if RefCount > 0 then
    begin
      GetMem(CrossRefs, RefCount * SizeOf(TCrossRef));
      if CrossRefs = nil then S.Error(stReadError, 0)
      else
      begin
        S.Read(CrossRefs^, RefCount * SizeOf(TCrossRef));
        NumRefs := RefCount;
      end;
    end;
  end;
  if S.Status <> stOk then
  begin
    FreeMem(Buf, SizeOf(TTextBuf));
    Done;
    Fail;
  end;
  TextSize := Start;
  GetMem(Text, TextSize + 1);
  if Text <> nil then Move(Buf^, Text^, TextSize);
  FreeMem(Buf, SizeOf(TTextBuf));
  if Text = nil then
  begin
    Done;
    Fail;
  end;
end;

destructor THelpTopic.Done;
begin
  if Text <> nil then FreeMem(Text, TextSize + 1);
  if Paragraphs <> nil then FreeMem(Paragraphs, SizeOf(TParagraphs));
  if CrossRefs <> nil then FreeMem(CrossRefs, NumRefs * SizeOf(TCrossRef));
  if Lines <> nil then FreeMem(Lines, SizeOf(TLineInfos));
  inherited Done;
end;

procedure THelpTopic.AddParagraph(const S: String; AWrap: Boolean);
var
  NewText: PTextBuf;
begin
  if NumParagraphs >= MaxHelpParagraphs then Exit;
  GetMem(NewText, TextSize + Length(S) + 1);
  if NewText = nil then Exit;
  if Text <> nil then
  begin
    Move(Text^, NewText^, TextSize);
    FreeMem(Text, TextSize + 1);
  end;
  Move(S[1], NewText^[TextSize], Length(S));
  Text := NewText;
  Paragraphs^[NumParagraphs].Start := TextSize;
  Paragraphs^[NumParagraphs].Size := Length(S);
  Paragraphs^[NumParagraphs].Wrap := AWrap;
  Inc(NumParagraphs);
  Inc(TextSize, Length(S));
  Width := 0;
end;

function THelpTopic.ParagraphText(I: Integer): String;
var
  R: String;
  N: Integer;
begin
  R := '';
  if (I >= 0) and (I < NumParagraphs) then
  begin
    N := Paragraphs^[I].Size;
    if N > 255 then N := 255;
    R[0] := Chr(N);
    Move(Text^[Paragraphs^[I].Start], R[1], N);
  end;
  ParagraphText := R;
end;

procedure THelpTopic.AddLine(AStart, ALen: Integer);
begin
  if NumLines >= MaxHelpLines then Exit;
  if ALen > 255 then ALen := 255;
  Lines^[NumLines].Start := AStart;
  Lines^[NumLines].Len := ALen;
  Inc(NumLines);
end;

procedure THelpTopic.SetWidth(AWidth: Integer);
var
  P, I, Stop, J, Cr: Integer;
begin
  if AWidth < 1 then AWidth := 1;
  if AWidth > 255 then AWidth := 255;
  if (AWidth = Width) and (NumLines > 0) then Exit;
  Width := AWidth;
  NumLines := 0;
  for P := 0 to NumParagraphs - 1 do
  begin
    I := Paragraphs^[P].Start;
    Stop := I + Paragraphs^[P].Size;
    while I < Stop do
    begin
      Cr := I;
      while (Cr < Stop) and (Text^[Cr] <> #13) do Inc(Cr);
      if not Paragraphs^[P].Wrap or (Cr - I <= Width) then
      begin
        AddLine(I, Cr - I);
        I := Cr + 1;
      end
      else
      begin
        J := I + Width;
        while (J > I) and (Text^[J] <> ' ') do Dec(J);
        if J > I then
        begin
          AddLine(I, J - I);
          I := J + 1;
        end
        else
        begin
          AddLine(I, Width);
          Inc(I, Width);
        end;
      end;
    end;
  end;
end;

function THelpTopic.GetLine(Line: Integer): String;
var
  R: String;
begin
  R := '';
  if (Line >= 0) and (Line < NumLines) then
  begin
    R[0] := Chr(Lines^[Line].Len);
    Move(Text^[Lines^[Line].Start], R[1], Lines^[Line].Len);
  end;
  GetLine := R;
end;

function THelpTopic.LineOf(Offset: Integer; var Column: Integer): Integer;
var
  L: Integer;
begin
  LineOf := -1;
  Column := 0;
  for L := 0 to NumLines - 1 do
    if (Offset >= Lines^[L].Start) and (Offset <= Lines^[L].Start + Lines^[L].Len) then
    begin
      LineOf := L;
      Column := Offset - Lines^[L].Start;
      Exit;
    end;
end;

{ THelpIndex }

constructor THelpIndex.Load(var S: TStream);
var
  Left: Longint;
begin
  inherited Init;
  Contexts := nil;
  Positions := nil;
  S.Read(Used, SizeOf(Used));
  S.Read(Size, SizeOf(Size));
  Left := S.GetSize - S.GetPos;
  if (S.Status <> stOk) or (Used > Size) or (Longint(Size) * 6 > Left) then
  begin
    if S.Status = stOk then S.Error(stReadError, 0);
    Size := 0;
    Fail;
  end;
  if Size > 0 then
  begin
    GetMem(Contexts, Size * SizeOf(Word));
    GetMem(Positions, Size * SizeOf(Longint));
    if (Contexts = nil) or (Positions = nil) then
    begin
      Done;
      Fail;
    end;
    S.Read(Contexts^, Size * SizeOf(Word));
    S.Read(Positions^, Size * SizeOf(Longint));
  end;
end;

destructor THelpIndex.Done;
begin
  if Contexts <> nil then FreeMem(Contexts, Size * SizeOf(Word));
  if Positions <> nil then FreeMem(Positions, Size * SizeOf(Longint));
  inherited Done;
end;

function THelpIndex.Position(Context: Word): Longint;
var
  I: Integer;
begin
  Position := -1;
  for I := 0 to Integer(Used) - 1 do
    if Contexts^[I] = Context then
    begin
      Position := Positions^[I];
      Exit;
    end;
end;

{ THelpFile }

constructor THelpFile.Init(S: PStream);
type
  THeader = packed record
    Signature: array[0..3] of Char;
    Size, IndexPos: Longint;
  end;
var
  H: THeader;
  Obj: PObject;
begin
  inherited Init;
  RegisterHelpFile;
  Stream := S;
  Index := nil;
  IndexPos := 0;
  if S = nil then Exit;
  S^.Seek(0);
  S^.Read(H, SizeOf(H));
  if (S^.Status = stOk) and (H.Signature = 'FBHF') and (H.IndexPos >= 12) and (H.IndexPos < S^.GetSize) then
  begin
    IndexPos := H.IndexPos;
    S^.Seek(IndexPos);
    Obj := S^.Get;
    if (S^.Status = stOk) and (Obj <> nil) and (TypeOf(Obj^) = TypeOf(THelpIndex)) then Index := PHelpIndex(Obj)
    else if Obj <> nil then Dispose(Obj, Done);
  end;
  if (Index = nil) and (S^.Status = stOk) then S^.Error(stReadError, 0);
end;

destructor THelpFile.Done;
begin
  if Index <> nil then Dispose(Index, Done);
  if Stream <> nil then Dispose(Stream, Done);
  inherited Done;
end;

function THelpFile.InvalidTopic: PHelpTopic;
var
  T: PHelpTopic;
begin
  T := New(PHelpTopic, Init);
  if T <> nil then T^.AddParagraph('No help available in this context.', True);
  InvalidTopic := T;
end;

function THelpFile.ReadTopicAt(Pos: Longint): PHelpTopic;
var
  Obj: PObject;
begin
  ReadTopicAt := nil;
  if (Stream = nil) or (Pos < 12) or (Pos >= IndexPos) then Exit;
  Stream^.Reset;
  Stream^.Seek(Pos);
  Obj := Stream^.Get;
  if (Stream^.Status = stOk) and (Obj <> nil) and (TypeOf(Obj^) = TypeOf(THelpTopic)) then
    ReadTopicAt := PHelpTopic(Obj)
  else if Obj <> nil then Dispose(Obj, Done);
end;

function THelpFile.GetTopic(Context: Word): PHelpTopic;
var
  T: PHelpTopic;
begin
  T := nil;
  if Index <> nil then T := ReadTopicAt(Index^.Position(Context));
  if T = nil then T := InvalidTopic;
  GetTopic := T;
end;

{ THelpViewer }

constructor THelpViewer.Init(var Bounds: TRect; AHScrollBar, AVScrollBar: PScrollBar; AHelpFile: PHelpFile;
  Context: Word);
begin
  inherited Init(Bounds, AHScrollBar, AVScrollBar);
  Options := Options or ofSelectable;
  GrowMode := gfGrowHiX + gfGrowHiY;
  HFile := AHelpFile;
  Topic := nil;
  SwitchToTopic(Context);
end;

destructor THelpViewer.Done;
begin
  if Topic <> nil then Dispose(Topic, Done);
  if HFile <> nil then Dispose(HFile, Done);
  inherited Done;
end;

procedure THelpViewer.Relayout;
var
  I, Longest: Integer;
begin
  if Topic = nil then Exit;
  Topic^.SetWidth(Size.X);
  Longest := 0;
  for I := 0 to Topic^.NumLines - 1 do
    if Topic^.Lines^[I].Len > Longest then Longest := Topic^.Lines^[I].Len;
  SetLimit(Longest, Topic^.NumLines);
end;

procedure THelpViewer.SwitchToTopic(Context: Word);
begin
  if Topic <> nil then Dispose(Topic, Done);
  Topic := nil;
  if HFile <> nil then Topic := HFile^.GetTopic(Context);
  if Topic = nil then Topic := New(PHelpTopic, Init);
  if Topic <> nil then
  begin
    Topic^.Width := 0;
    Relayout;
    if Topic^.NumRefs > 0 then Selected := 1 else Selected := 0;
  end;
  ScrollTo(0, 0);
  DrawView;
end;

procedure THelpViewer.ChangeBounds(var Bounds: TRect);
begin
  inherited ChangeBounds(Bounds);
  Relayout;
end;

function THelpViewer.GetPalette: PPalette;
const
  P: string[Length(CHelpViewer)] = CHelpViewer;
begin
  GetPalette := @P;
end;

procedure THelpViewer.MakeSelectedVisible;
var
  L, C: Integer;
  D: TPoint;
begin
  if (Topic = nil) or (Selected < 1) or (Selected > Topic^.NumRefs) then Exit;
  L := Topic^.LineOf(Topic^.CrossRefs^[Selected - 1].Offset - 1, C);
  if L < 0 then Exit;
  D := Delta;
  if L < D.Y then D.Y := L;
  if L >= D.Y + Size.Y then D.Y := L - Size.Y + 1;
  if C < D.X then D.X := C;
  if C + Topic^.CrossRefs^[Selected - 1].Length > D.X + Size.X then
    D.X := C + Topic^.CrossRefs^[Selected - 1].Length - Size.X;
  if (D.X <> Delta.X) or (D.Y <> Delta.Y) then ScrollTo(D.X, D.Y);
end;

procedure THelpViewer.Draw;
var
  B: TDrawBuffer;
  Normal, RefColor, SelColor: Byte;
  Y, X, L, C, I, K, Line, First: Integer;
  S: String;
  Attr: Byte;
begin
  Normal := GetColor(1);
  RefColor := GetColor(2);
  SelColor := GetColor(3);
  for Y := 0 to Size.Y - 1 do
  begin
    MoveChar(B, ' ', Normal, Size.X);
    Line := Delta.Y + Y;
    if Topic <> nil then
    begin
      S := Topic^.GetLine(Line);
      for X := 0 to Size.X - 1 do
        if Delta.X + X < Length(S) then B[X] := (Word(Normal) shl 8) or Ord(S[Delta.X + X + 1]);
      for I := 1 to Topic^.NumRefs do
      begin
        L := Topic^.LineOf(Topic^.CrossRefs^[I - 1].Offset - 1, C);
        if L = Line then
        begin
          if I = Selected then Attr := SelColor else Attr := RefColor;
          First := C - Delta.X;
          for K := 0 to Topic^.CrossRefs^[I - 1].Length - 1 do
            if (First + K >= 0) and (First + K < Size.X) then
              B[First + K] := (Word(Attr) shl 8) or (B[First + K] and $FF);
        end;
      end;
    end;
    WriteLine(0, Y, Size.X, 1, B);
  end;
end;

procedure THelpViewer.HandleEvent(var Event: TEvent);
var
  Mouse: TPoint;
  I, L, C: Integer;
begin
  inherited HandleEvent(Event);
  if Topic = nil then Exit;
  case Event.What of
    evKeyDown:
      begin
        case Event.KeyCode of
          kbTab:
            if Topic^.NumRefs > 0 then
            begin
              Inc(Selected);
              if Selected > Topic^.NumRefs then Selected := 1;
              MakeSelectedVisible;
              DrawView;
            end;
          kbShiftTab:
            if Topic^.NumRefs > 0 then
            begin
              Dec(Selected);
              if Selected < 1 then Selected := Topic^.NumRefs;
              MakeSelectedVisible;
              DrawView;
            end;
          kbEnter:
            if (Selected >= 1) and (Selected <= Topic^.NumRefs) then
              SwitchToTopic(Topic^.CrossRefs^[Selected - 1].Ref);
        else
          Exit;
        end;
        ClearEvent(Event);
      end;
    evMouseDown:
      begin
        MakeLocal(Event.Where, Mouse);
        Inc(Mouse.X, Delta.X);
        Inc(Mouse.Y, Delta.Y);
        for I := 1 to Topic^.NumRefs do
        begin
          L := Topic^.LineOf(Topic^.CrossRefs^[I - 1].Offset - 1, C);
          if (L = Mouse.Y) and (Mouse.X >= C) and (Mouse.X < C + Topic^.CrossRefs^[I - 1].Length) then
          begin
            Selected := I;
            DrawView;
            if Event.Double then SwitchToTopic(Topic^.CrossRefs^[I - 1].Ref);
            ClearEvent(Event);
            Exit;
          end;
        end;
      end;
  end;
end;

{ THelpWindow }

constructor THelpWindow.Init(HFile: PHelpFile; Context: Word);
var
  R: TRect;
begin
  R.Assign(0, 0, 50, 18);
  inherited Init(R, 'Help', wnNoNumber);
  Options := Options or ofCentered;
  GetExtent(R);
  R.Grow(-1, -1);
  Insert(New(PHelpViewer, Init(R, StandardScrollBar(sbHorizontal + sbHandleKeyboard),
    StandardScrollBar(sbVertical + sbHandleKeyboard), HFile, Context)));
end;

function THelpWindow.GetPalette: PPalette;
const
  P: string[Length(CHelpWindow)] = CHelpWindow;
begin
  GetPalette := @P;
end;

{ Run modally, the window ends with Esc and with its close icon. }
procedure THelpWindow.HandleEvent(var Event: TEvent);
begin
  if State and sfModal <> 0 then
    if ((Event.What = evKeyDown) and (Event.KeyCode = kbEsc)) or
      ((Event.What = evCommand) and ((Event.Command = cmClose) or (Event.Command = cmCancel))) then
    begin
      EndModal(cmCancel);
      ClearEvent(Event);
      Exit;
    end;
  inherited HandleEvent(Event);
end;

begin
  Registered := False;
end.
