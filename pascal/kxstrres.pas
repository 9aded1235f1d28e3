{ Numbered texts from "STRINGS.TVR" beside the program. The file is a
  resource file in the 16-bit layout the designer writes; this unit brings a
  string list that reads that layout on every target (Free Vision's own
  reads 8-byte index records on 64-bit targets) and checks the file before
  the resource file is opened on it, so that a file in another layout gives
  a message instead of a crash. The program registers RStringList itself:
  a second registration of type 52 would end it with run-time error 212. }
unit KXStrRes;

{$I-}

interface

uses Objects;

type
  TStrIndexRec = packed record
    Key, Count, Offset: Word;
  end;
  TStrIndex = array[0..8189] of TStrIndexRec;
  PStrIndex = ^TStrIndex;
  TStrBlock = array[0..65534] of Byte;
  PStrBlock = ^TStrBlock;

  PStringList = ^TStringList;
  TStringList = object(TObject)
    Size: Word;
    IndexSize: Word;
    Block: PStrBlock;
    Index: PStrIndex;
    constructor Load(var S: TStream);
    destructor Done; virtual;
    function Get(Key: Word): String;
  end;

const
  RStringList: TStreamRec = (
    ObjType: 52;
    VmtLink: Ofs(TypeOf(TStringList)^);
    Load: @TStringList.Load;
    Store: nil);

var
  Strings: PStringList;

procedure LoadStrings;
procedure DoneStrings;
function GetStr(N: Word): String;
function GetStrFmt(N: Word; Arg: PtrInt): String;
function GetStrFmt2(N: Word; Arg1, Arg2: PtrInt): String;

{ True when Name starts as a resource file of the 16-bit layout: the
  signature "FBPR", an index inside the file, and an index collection
  whose count fits its limit and the bytes left. }
function IsResourceFile16(const Name: String): Boolean;
{ A stream read in the 16-bit layout (16-bit object types and collection
  counts). Nil when memory is short. }
function NewStream16(const Name: String; Mode: Word; BufSize: Sw_Word): PBufStream;

implementation

uses Dos, Drivers, KXError;

constructor TStringList.Load(var S: TStream);
var
  I: Integer;
begin
  inherited Init;
  Block := nil;
  Index := nil;
  S.Read(Size, SizeOf(Word));
  GetMem(Block, Longint(Size) + 1);
  if Block = nil then Fail;
  S.Read(Block^, Size);
  S.Read(IndexSize, SizeOf(Word));
  if (S.Status <> stOk) or (IndexSize > High(TStrIndex) + 1) then
  begin
    FreeMem(Block, Longint(Size) + 1);
    if S.Status = stOk then S.Error(stReadError, 0);
    Fail;
  end;
  GetMem(Index, Longint(IndexSize) * SizeOf(TStrIndexRec) + 1);
  if Index = nil then
  begin
    FreeMem(Block, Longint(Size) + 1);
    Fail;
  end;
  S.Read(Index^, Longint(IndexSize) * SizeOf(TStrIndexRec));
  for I := 0 to Integer(IndexSize) - 1 do
    if (Index^[I].Offset >= Size) and (Index^[I].Count > 0) then
      if S.Status = stOk then S.Error(stReadError, 0);
  if S.Status <> stOk then
  begin
    FreeMem(Index, Longint(IndexSize) * SizeOf(TStrIndexRec) + 1);
    FreeMem(Block, Longint(Size) + 1);
    Fail;
  end;
end;

destructor TStringList.Done;
begin
  if Index <> nil then FreeMem(Index, Longint(IndexSize) * SizeOf(TStrIndexRec) + 1);
  if Block <> nil then FreeMem(Block, Longint(Size) + 1);
  inherited Done;
end;

function TStringList.Get(Key: Word): String;
var
  I: Integer;
  Skip: Word;
  P: Longint;
  R: String;
begin
  R := '';
  I := 0;
  while (I < Integer(IndexSize)) and (Word(Key - Index^[I].Key) >= Index^[I].Count) do Inc(I);
  if I < Integer(IndexSize) then
  begin
    P := Index^[I].Offset;
    Skip := Word(Key - Index^[I].Key);
    while (Skip > 0) and (P < Size) do
    begin
      P := P + Block^[P] + 1;
      Dec(Skip);
    end;
    if (P < Size) and (P + Block^[P] < Size) then
    begin
      R[0] := Chr(Block^[P]);
      Move(Block^[P + 1], R[1], Block^[P]);
    end;
  end;
  Get := R;
end;

function NewStream16(const Name: String; Mode: Word; BufSize: Sw_Word): PBufStream;
var
  Saved: Boolean;
begin
  Saved := DefaultTPCompatible;
  DefaultTPCompatible := True;
  NewStream16 := New(PBufStream, Init(Name, Mode, BufSize));
  DefaultTPCompatible := Saved;
end;

function IsResourceFile16(const Name: String): Boolean;
type
  THeader = packed record
    Signature: array[0..3] of Char;
    ResSize, IndexPos: Longint;
  end;
var
  F: file;
  H: THeader;
  Count, Limit: Word;
  FileLen: Longint;
  Got: Longint;
begin
  IsResourceFile16 := False;
  Assign(F, Name);
  Reset(F, 1);
  if IOResult <> 0 then Exit;
  FileLen := FileSize(F);
  BlockRead(F, H, SizeOf(H), Got);
  if (IOResult = 0) and (Got = SizeOf(H)) and (H.Signature = 'FBPR') and (H.IndexPos >= 12) and
    (H.IndexPos + 6 <= FileLen) and (H.ResSize + 8 <= FileLen) then
  begin
    Seek(F, H.IndexPos);
    BlockRead(F, Count, SizeOf(Count), Got);
    BlockRead(F, Limit, SizeOf(Limit), Got);
    if (IOResult = 0) and (Got = SizeOf(Limit)) and (Count <= Limit) and
      (Longint(Count) * 9 <= FileLen - H.IndexPos) then
      IsResourceFile16 := True;
  end;
  Close(F);
  if IOResult <> 0 then ;
end;

var
  ResFile: PResourceFile;

procedure LoadStrings;
const
  Suffix = ' Unable to load Strings from resource file STRINGS.TVR.';
var
  D: DirStr;
  N: NameStr;
  E: ExtStr;
  Name: String;
  S: PBufStream;
  Status: Integer;
  Obj: PObject;
begin
  FSplit(FExpand(ParamStr(0)), D, N, E);
  Name := D + 'STRINGS.TVR';
  if not FileExists(Name) then
  begin
    ShowError('File ' + D + ' STRINGS.TVR could not be found.', 0);
    Halt(1);
  end;
  Status := stError;
  if IsResourceFile16(Name) then
  begin
    S := NewStream16(Name, stOpenRead, 4096);
    if S <> nil then
    begin
      New(ResFile, Init(S));
      Status := ResFile^.Stream^.Status;
      if Status = stOk then
      begin
        Obj := ResFile^.Get('Strings');
        Status := ResFile^.Stream^.Status;
        if (Status = stOk) and ((Obj = nil) or (TypeOf(Obj^) <> TypeOf(TStringList))) then
        begin
          if Obj <> nil then Dispose(Obj, Done);
          Obj := nil;
          Status := stError;
        end;
        Strings := PStringList(Obj);
      end;
    end;
  end;
  if Status <> stOk then
  begin
    if Strings <> nil then Dispose(Strings, Done);
    Strings := nil;
    case Status of
      stGetError: ShowError('TStringList not registered.' + Suffix, 0);
      stInitError: ShowError('Cannot initialize stream.' + Suffix, 0);
    else
      ShowError(Copy(Suffix, 2, 255), 0);
    end;
    Halt(1);
  end;
end;

procedure DoneStrings;
begin
  if Strings <> nil then Dispose(Strings, Done);
  Strings := nil;
  if ResFile <> nil then Dispose(ResFile, Done);
  ResFile := nil;
end;

function GetStr(N: Word): String;
begin
  if Strings = nil then GetStr := '' else GetStr := Strings^.Get(N);
end;

function GetStrFmt(N: Word; Arg: PtrInt): String;
var
  R: String;
begin
  FormatStr(R, GetStr(N), Arg);
  GetStrFmt := R;
end;

function GetStrFmt2(N: Word; Arg1, Arg2: PtrInt): String;
var
  Args: array[0..1] of PtrInt;
  R: String;
begin
  Args[0] := Arg1;
  Args[1] := Arg2;
  FormatStr(R, GetStr(N), Args);
  GetStrFmt2 := R;
end;

var
  SavedExit: Pointer;

procedure DoneStringsOnExit;
begin
  ExitProc := SavedExit;
  DoneStrings;
end;

begin
  Strings := nil;
  ResFile := nil;
  SavedExit := ExitProc;
  ExitProc := @DoneStringsOnExit;
end.
