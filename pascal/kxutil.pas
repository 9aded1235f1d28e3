{ String and number helpers of the support library, the code page 437
  table, and the Turbo Pascal names that generated implementation code needs
  and Free Pascal lacks (MemAvail, MaxAvail, MaxHeapSize, the editor and
  print commands). Generated units name KXUtil last among the designer's
  units, so these declarations win over same-named ones of earlier units. }
unit KXUtil;

{$I-}

interface

uses Objects, Editors;

const
  cmFind = 82;
  cmReplace = 83;
  cmSearchAgain = 84;
  cmPrint = 100;

var
  { Position of the first bad character of the last StrToNum (0 = none). }
  NumError: Integer;
  { Heap limit of the Turbo Pascal run time; kept for source compatibility. }
  MaxHeapSize: Longint;

function MemAvail: Longint;
function MaxAvail: Longint;

function IntToStr(N: Longint): String;
function WordToStr(N: Longint): String;
function HexWord(W: Word): String;
function TwoDigits(N: Word): String;
function StrToNum(const S: String): Longint;
function UpStr(const S: String): String;
function LoStr(const S: String): String;
function LoCase(C: Char): Char;
function Capitalize(const S: String): String;
function Trim(const S: String): String;
function IsBlank(const S: String): Boolean;
function PadLeft(const S: String; Width: Byte): String;
function PadRight(const S: String; Width: Byte): String;
function Replicate(C: Char; N: Byte): String;
function DateStr: String;
function TimeStr: String;
function PStrOf(P: PString): String;

{ Code page 437 <-> Unicode, for where text meets the terminal. }
function Cp437ToUnicode(C: Char): Longint;
function UnicodeToCp437(U: Longint): Char;
function Cp437ToUtf8(const S: String): AnsiString;

type
  { A memo whose data record is the Turbo Pascal one: a 16-bit length and
    the text, BufSize + 2 bytes. }
  PMemo = ^TMemo;
  TMemo = object(Editors.TMemo)
    function DataSize: Sw_Word; virtual;
    procedure GetData(var Rec); virtual;
    procedure SetData(var Rec); virtual;
  end;

implementation

uses Dos;

const
  Low437: array[0..31] of Word = (
    $2400, $263A, $263B, $2665, $2666, $2663, $2660, $2022, $25D8, $25CB, $25D9, $2642, $2640, $266A, $266B, $263C,
    $25BA, $25C4, $2195, $203C, $00B6, $00A7, $25AC, $21A8, $2191, $2193, $2192, $2190, $221F, $2194, $25B2, $25BC);
  High437: array[128..255] of Word = (
    $00C7, $00FC, $00E9, $00E2, $00E4, $00E0, $00E5, $00E7, $00EA, $00EB, $00E8, $00EF, $00EE, $00EC, $00C4, $00C5,
    $00C9, $00E6, $00C6, $00F4, $00F6, $00F2, $00FB, $00F9, $00FF, $00D6, $00DC, $00A2, $00A3, $00A5, $20A7, $0192,
    $00E1, $00ED, $00F3, $00FA, $00F1, $00D1, $00AA, $00BA, $00BF, $2310, $00AC, $00BD, $00BC, $00A1, $00AB, $00BB,
    $2591, $2592, $2593, $2502, $2524, $2561, $2562, $2556, $2555, $2563, $2551, $2557, $255D, $255C, $255B, $2510,
    $2514, $2534, $252C, $251C, $2500, $253C, $255E, $255F, $255A, $2554, $2569, $2566, $2560, $2550, $256C, $2567,
    $2568, $2564, $2565, $2559, $2558, $2552, $2553, $256B, $256A, $2518, $250C, $2588, $2584, $258C, $2590, $2580,
    $03B1, $00DF, $0393, $03C0, $03A3, $03C3, $00B5, $03C4, $03A6, $0398, $03A9, $03B4, $221E, $03C6, $03B5, $2229,
    $2261, $00B1, $2265, $2264, $2320, $2321, $00F7, $2248, $00B0, $2219, $00B7, $221A, $207F, $00B2, $25A0, $00A0);

function MemAvail: Longint;
begin
  { There is no fixed heap: report what is left below 2 GB. }
  MemAvail := High(Longint) - Longint(GetFPCHeapStatus.CurrHeapUsed);
end;

function MaxAvail: Longint;
begin
  MaxAvail := MemAvail;
end;

function IntToStr(N: Longint): String;
var
  S: String;
begin
  Str(N, S);
  IntToStr := S;
end;

function WordToStr(N: Longint): String;
var
  S: String;
begin
  Str(Cardinal(N), S);
  WordToStr := S;
end;

function HexWord(W: Word): String;
const
  Digits: array[0..15] of Char = '0123456789ABCDEF';
begin
  HexWord := Digits[W shr 12] + Digits[(W shr 8) and 15] + Digits[(W shr 4) and 15] + Digits[W and 15];
end;

function TwoDigits(N: Word): String;
begin
  if N < 10 then TwoDigits := '0' + IntToStr(N) else TwoDigits := IntToStr(N);
end;

function StrToNum(const S: String): Longint;
var
  N: Longint;
  Code: Integer;
begin
  Val(S, N, Code);
  NumError := Code;
  if Code <> 0 then N := 0;
  StrToNum := N;
end;

function UpStr(const S: String): String;
var
  I: Integer;
  R: String;
begin
  R := S;
  for I := 1 to Length(R) do R[I] := UpCase(R[I]);
  UpStr := R;
end;

function LoCase(C: Char): Char;
begin
  if C in ['A'..'Z'] then LoCase := Chr(Ord(C) + 32) else LoCase := C;
end;

function LoStr(const S: String): String;
var
  I: Integer;
  R: String;
begin
  R := S;
  for I := 1 to Length(R) do R[I] := LoCase(R[I]);
  LoStr := R;
end;

function Capitalize(const S: String): String;
var
  I: Integer;
  R: String;
begin
  R := S;
  for I := 1 to Length(R) do
    if (I = 1) or (R[I - 1] in [' ', '-']) then R[I] := UpCase(R[I])
    else R[I] := LoCase(R[I]);
  Capitalize := R;
end;

function Trim(const S: String): String;
var
  A, B: Integer;
begin
  A := 1;
  B := Length(S);
  while (A <= B) and (S[A] = ' ') do Inc(A);
  while (B >= A) and (S[B] = ' ') do Dec(B);
  Trim := Copy(S, A, B - A + 1);
end;

function IsBlank(const S: String): Boolean;
begin
  IsBlank := Trim(S) = '';
end;

function Replicate(C: Char; N: Byte): String;
var
  R: String;
begin
  R[0] := Chr(N);
  if N > 0 then FillChar(R[1], N, C);
  Replicate := R;
end;

function PadLeft(const S: String; Width: Byte): String;
begin
  if Length(S) >= Width then PadLeft := S
  else PadLeft := Replicate(' ', Width - Length(S)) + S;
end;

function PadRight(const S: String; Width: Byte): String;
begin
  if Length(S) >= Width then PadRight := S
  else PadRight := S + Replicate(' ', Width - Length(S));
end;

function DateStr: String;
var
  Y, M, D, W: Word;
begin
  GetDate(Y, M, D, W);
  DateStr := IntToStr(Y) + '-' + TwoDigits(M) + '-' + TwoDigits(D);
end;

function TimeStr: String;
var
  H, M, S, C: Word;
begin
  GetTime(H, M, S, C);
  TimeStr := TwoDigits(H) + ':' + TwoDigits(M) + ':' + TwoDigits(S);
end;

function PStrOf(P: PString): String;
begin
  if P = nil then PStrOf := '' else PStrOf := P^;
end;

function Cp437ToUnicode(C: Char): Longint;
begin
  case Ord(C) of
    0..31: Cp437ToUnicode := Low437[Ord(C)];
    127: Cp437ToUnicode := $2302;
    128..255: Cp437ToUnicode := High437[Ord(C)];
  else
    Cp437ToUnicode := Ord(C);
  end;
end;

function UnicodeToCp437(U: Longint): Char;
var
  I: Integer;
begin
  UnicodeToCp437 := '?';
  if U < 128 then
  begin
    UnicodeToCp437 := Chr(U);
    Exit;
  end;
  for I := 128 to 255 do
    if High437[I] = U then
    begin
      UnicodeToCp437 := Chr(I);
      Exit;
    end;
  case U of
    $03B2: UnicodeToCp437 := #$E1;
    $03BC: UnicodeToCp437 := #$E6;
    $2211: UnicodeToCp437 := #$E4;
    $2126: UnicodeToCp437 := #$EA;
  end;
end;

function Cp437ToUtf8(const S: String): AnsiString;
var
  I: Integer;
  U: Longint;
  R: AnsiString;
begin
  R := '';
  for I := 1 to Length(S) do
  begin
    U := Cp437ToUnicode(S[I]);
    if U < $80 then R := R + Chr(U)
    else if U < $800 then R := R + Chr($C0 or (U shr 6)) + Chr($80 or (U and $3F))
    else R := R + Chr($E0 or (U shr 12)) + Chr($80 or ((U shr 6) and $3F)) + Chr($80 or (U and $3F));
  end;
  Cp437ToUtf8 := R;
end;

function TMemo.DataSize: Sw_Word;
begin
  DataSize := BufSize + SizeOf(Word);
end;

{ Free Vision's memo data begins with a 4-byte length; the record of
  generated code with a 2-byte one. Both go through a copy in its layout. }
type
  TFVMemoData = record
    Length: Sw_Word;
    Buffer: array[0..65534] of Char;
  end;
  PFVMemoData = ^TFVMemoData;
  TMemoData16 = record
    Length: Word;
    Buffer: array[0..65534] of Char;
  end;

procedure TMemo.GetData(var Rec);
var
  Tmp: PFVMemoData;
  N: Sw_Word;
begin
  N := Editors.TMemo.DataSize;
  GetMem(Tmp, N);
  if Tmp = nil then Exit;
  Editors.TMemo.GetData(Tmp^);
  TMemoData16(Rec).Length := Tmp^.Length;
  Move(Tmp^.Buffer, TMemoData16(Rec).Buffer, BufSize);
  FreeMem(Tmp, N);
end;

procedure TMemo.SetData(var Rec);
var
  Tmp: PFVMemoData;
  N: Sw_Word;
begin
  N := Editors.TMemo.DataSize;
  GetMem(Tmp, N);
  if Tmp = nil then Exit;
  FillChar(Tmp^, N, 0);
  Tmp^.Length := TMemoData16(Rec).Length;
  if Tmp^.Length > BufSize then Tmp^.Length := BufSize;
  Move(TMemoData16(Rec).Buffer, Tmp^.Buffer, Tmp^.Length);
  Editors.TMemo.SetData(Tmp^);
  FreeMem(Tmp, N);
end;

end.
