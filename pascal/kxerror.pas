{ Error reporting and the log of the support library: the replaceable
  report routines (console forms here, dialog forms installed by KXDlg),
  the log file with its dated lines and stack dumps, the exit handler, the
  I/O error texts, and the file utilities. }
unit KXError;

{$I-}

interface

uses Objects;

const
  mfWarning = $0000;
  mfError = $0001;
  mfInformation = $0002;
  mfConfirmation = $0003;
  mfYesButton = $0100;
  mfNoButton = $0200;
  mfOKButton = $0400;
  mfCancelButton = $0800;
  mfHelpButton = $1000;
  mfYesNoCancel = mfYesButton + mfNoButton + mfCancelButton;
  mfOKCancel = mfOKButton + mfCancelButton;

  cmYes = 12;
  cmNo = 13;

type
  TReportProc = procedure(const Text: String; HelpCtx: Word);
  TAskProc = function(const Text: String; HelpCtx: Word): Word;
  TProgressStartProc = procedure(const Title: String; Total: Longint);
  TProgressStepProc = procedure(Count: Longint);
  TPlainProc = procedure;
  TDelayProc = procedure(MS: Word);
  TStackDumpProc = procedure(Frame, ErrorAddr: Pointer);
  TFatalProc = procedure(Frame: Pointer);
  TFileProc = procedure(const Name: String);

var
  ShowError: TReportProc;
  ShowWarning: TReportProc;
  ShowMessage: TReportProc;
  AskYesNo: TAskProc;
  FatalMessage: TReportProc;
  ProgressStart: TProgressStartProc;
  ProgressStep: TProgressStepProc;
  ProgressDone: TPlainProc;
  DelayProc: TDelayProc;
  IdleProc: TPlainProc;
  LogStackDump: TStackDumpProc;
  LogFatalError: TFatalProc;

  BeepOnError: Boolean;
  LastIOError: Word;

procedure InitKXError(const LogName: String);
procedure WriteLogLine(const Text: String);
function LogIsOpen: Boolean;
function CheckIOError(const FileName: String; HelpCtx: Word): Boolean;
function IOErrorText(Code: Word; const FileName: String): String;
procedure Beep;

{ Console forms of the report routines, for the dialog forms to fall back on. }
procedure ConsoleError(const Text: String; HelpCtx: Word);
procedure ConsoleWarning(const Text: String; HelpCtx: Word);
procedure ConsoleMessage(const Text: String; HelpCtx: Word);
function ConsoleAskYesNo(const Text: String; HelpCtx: Word): Word;
procedure ConsoleProgressStart(const Title: String; Total: Longint);
procedure ConsoleProgressStep(Count: Longint);
procedure ConsoleProgressDone;

{ File utilities. Paths use "/" between directories. }
function DefaultExt(const Name, Ext: String): String;
function ForceExt(const Name, Ext: String): String;
function PutInDir(const Name, Dir: String): String;
function FileExists(const Name: String): Boolean;
function IsDirectory(const Path: String): Boolean;
function CurrentDrive: String;
procedure ForEachFile(const Pattern: String; Attr: Word; Proc: TFileProc);
procedure DeleteFiles(const Pattern: String);
procedure CopyFiles(const Source, Target: String; HelpCtx: Word);
procedure MoveFiles(const Source, Target: String; HelpCtx: Word);
procedure MakeBackup(const Name: String; HelpCtx: Word);
function TargetName(const Source, Pattern: String): String;

implementation

uses Dos, KXUtil, KXStrRes;

var
  LogFile: Text;
  SavedExitProc: Pointer;
  ConsoleTitle: String;
  ConsoleTotal, ConsoleLast: Longint;

procedure Beep;
begin
  if BeepOnError then
  begin
    Write(#7);
    Flush(Output);
  end;
end;

function LogIsOpen: Boolean;
begin
  LogIsOpen := (TextRec(LogFile).Mode = fmInput) or (TextRec(LogFile).Mode = fmOutput) or
    (TextRec(LogFile).Mode = fmInOut);
end;

procedure WriteLogLine(const Text: String);
begin
  if not LogIsOpen then Exit;
  if IOResult <> 0 then ;
  WriteLn(LogFile, DateStr, ' ', TimeStr, '  ', Text, #13);
  Flush(LogFile);
  if IOResult <> 0 then ;
end;

function AddrText(P: Pointer): String;
var
  A: PtrUInt;
begin
  A := PtrUInt(P);
  AddrText := HexWord(Word(A shr 16)) + ':' + HexWord(Word(A));
end;

procedure DumpStack(Frame, ErrorAddr: Pointer);
var
  Addr, Next: Pointer;
  Depth: Integer;
begin
  if not LogIsOpen then Exit;
  WriteLogLine('**Stack dump. Callers shown only**');
  if ErrorAddr <> nil then WriteLn(LogFile, '  ', AddrText(ErrorAddr), #13);
  Depth := 0;
  while (Frame <> nil) and (Depth < 64) do
  begin
    Addr := get_caller_addr(Frame);
    Next := get_caller_frame(Frame);
    if Addr = nil then Break;
    WriteLn(LogFile, '  ', AddrText(Addr), #13);
    if PtrUInt(Next) <= PtrUInt(Frame) then Break;
    Frame := Next;
    Inc(Depth);
  end;
  Flush(LogFile);
  if IOResult <> 0 then ;
end;

procedure FatalLines(Frame: Pointer);
begin
  if not LogIsOpen then Exit;
  WriteLn(LogFile, DateStr, '  ', TimeStr, '  Errorcode = ', ExitCode, '  Erroraddr = ', AddrText(ErrorAddr), #13);
  WriteLn(LogFile, 'MaxAvail = ', MaxAvail, #13);
  WriteLn(LogFile, 'MemAvail = ', MemAvail, #13);
  DumpStack(Frame, ErrorAddr);
end;

procedure KXExitHandler;
var
  Code: Longint;
begin
  ExitProc := SavedExitProc;
  if IOResult <> 0 then ;
  if not LogIsOpen then Exit;
  if (ExitCode <> 0) and (ErrorAddr <> nil) then
  begin
    Code := ExitCode;
    LogFatalError(get_frame);
    Close(LogFile);
    Append(LogFile);
    if IOResult <> 0 then ;
    { On the console: a dialog run from the exit handler after a run-time
      error could wait for a key with the screen already gone. }
    ConsoleMessage('Fatal error. Errorcode: ' + IntToStr(Code), 0);
  end
  else
  begin
    WriteLogLine('MemAvail when program ended: ' + IntToStr(MemAvail));
    WriteLn(LogFile, 'Program ended on ', DateStr, ' at ', TimeStr, #13);
  end;
  if LogIsOpen then Close(LogFile);
  if IOResult <> 0 then ;
end;

procedure InitKXError(const LogName: String);
begin
  SavedExitProc := ExitProc;
  ExitProc := @KXExitHandler;
  LogStackDump := DumpStack;
  LogFatalError := FatalLines;
  ReturnNilIfGrowHeapFails := True;
  Assign(LogFile, LogName);
  Append(LogFile);
  if IOResult <> 0 then
  begin
    Rewrite(LogFile);
    if IOResult <> 0 then Exit;
  end;
  WriteLn(LogFile, #13);
  WriteLn(LogFile, '** Program started on ', DateStr, ' at ', TimeStr, ' **', #13);
  Flush(LogFile);
  if IOResult <> 0 then ;
end;

function IOErrorText(Code: Word; const FileName: String): String;
var
  Loaded: Boolean;
  PName: PString;
  R: String;

  function Numbered(N: Word; const BuiltIn: String; WithArgs: Boolean): String;
  var
    S: String;
  begin
    S := '';
    if Loaded then
    begin
      if WithArgs then S := GetStrFmt2(N, Code, PtrInt(PName)) else S := GetStr(N);
    end;
    if S = '' then S := BuiltIn;
    Numbered := S;
  end;

begin
  Loaded := Strings <> nil;
  PName := @FileName;
  case Code of
    2, 3: R := Numbered(1902, 'File ' + FileName + ' not found.', True);
    4: R := Numbered(1903, 'Too many open files.', False);
    5: R := Numbered(1904, 'File ' + FileName + ' is read-only.', True);
    100: R := Numbered(1905, 'Disk read error.', False);
    101: R := Numbered(1906, 'Disk write error or disk full.', False);
    103:
      begin
        R := '';
        if Loaded then R := GetStrFmt(1913, PtrInt(PName));
        if R = '' then R := 'File ' + FileName + ' not open or disk not formatted.';
      end;
    150: R := Numbered(1908, 'Disk is write-protected.', False);
    152: R := Numbered(1909, 'Drive not ready.', False);
    159: R := Numbered(1910, 'Printer out of paper', False);
    162: R := Numbered(1911, 'Hardware failure.', False);
  else
    R := '';
    if Loaded then R := GetStrFmt(1912, Code);
    if R = '' then R := 'Internal error. ' + FileName;
  end;
  IOErrorText := R;
end;

function CheckIOError(const FileName: String; HelpCtx: Word): Boolean;
begin
  LastIOError := IOResult;
  CheckIOError := LastIOError <> 0;
  if LastIOError <> 0 then ShowError(IOErrorText(LastIOError, FileName), HelpCtx);
end;

procedure ConsoleError(const Text: String; HelpCtx: Word);
begin
  Beep;
  WriteLn(Text);
  WriteLogLine('Error: ' + Text);
  if Assigned(LogStackDump) then LogStackDump(get_frame, nil);
end;

procedure ConsoleWarning(const Text: String; HelpCtx: Word);
begin
  Beep;
  WriteLn(Text);
  WriteLogLine('Warning: ' + Text);
end;

procedure ConsoleMessage(const Text: String; HelpCtx: Word);
begin
  WriteLn(Text);
end;

function ConsoleAskYesNo(const Text: String; HelpCtx: Word): Word;
var
  Line: String;
begin
  WriteLn(Text);
  repeat
    if Eof(Input) then
    begin
      ConsoleAskYesNo := cmNo;
      Exit;
    end;
    ReadLn(Line);
  until (Line <> '') and (UpCase(Line[1]) in ['Y', 'N']);
  if UpCase(Line[1]) = 'Y' then ConsoleAskYesNo := cmYes else ConsoleAskYesNo := cmNo;
end;

procedure ConsoleFatal(const Text: String; HelpCtx: Word);
begin
  ShowError(Text, HelpCtx);
  Halt(1);
end;

procedure ConsoleProgressStart(const Title: String; Total: Longint);
begin
  WriteLn(Title, ' 0%');
  ConsoleTitle := Title;
  if Total <= 0 then Total := 1;
  ConsoleTotal := Total;
  ConsoleLast := 0;
end;

procedure ConsoleProgressStep(Count: Longint);
begin
  if ConsoleTitle = '' then Exit;
  if Count >= ConsoleTotal then WriteLn(#13, ConsoleTitle, ' 100%')
  else if Count - ConsoleLast >= Round(ConsoleTotal * 0.025) then
  begin
    WriteLn(#13, ConsoleTitle, ' ', Count * 100 div ConsoleTotal, '%');
    ConsoleLast := Count;
  end;
end;

procedure ConsoleProgressDone;
begin
  ConsoleTitle := '';
end;

procedure ConsoleDelay(MS: Word);
var
  H, M, S, C: Word;
  Start, Now: Longint;
begin
  GetTime(H, M, S, C);
  Start := ((Longint(H) * 60 + M) * 60 + S) * 100 + C;
  repeat
    IdleProc;
    GetTime(H, M, S, C);
    Now := ((Longint(H) * 60 + M) * 60 + S) * 100 + C;
  until (Now < Start) or ((Now - Start) * 10 >= MS);
end;

procedure NoIdle;
begin
end;

{ File utilities }

function DefaultExt(const Name, Ext: String): String;
var
  D: DirStr;
  N: NameStr;
  E: ExtStr;
begin
  FSplit(Name, D, N, E);
  if E = '' then DefaultExt := Name + Ext else DefaultExt := Name;
end;

function ForceExt(const Name, Ext: String): String;
var
  D: DirStr;
  N: NameStr;
  E: ExtStr;
begin
  FSplit(Name, D, N, E);
  ForceExt := D + N + Ext;
end;

function PutInDir(const Name, Dir: String): String;
var
  D: DirStr;
  N: NameStr;
  E: ExtStr;
  R: String;
begin
  FSplit(Name, D, N, E);
  R := Dir;
  if (R <> '') and (R[Length(R)] <> DirectorySeparator) then R := R + DirectorySeparator;
  PutInDir := R + N + E;
end;

function FileExists(const Name: String): Boolean;
var
  F: file;
  Attr: Word;
begin
  Assign(F, Name);
  GetFAttr(F, Attr);
  FileExists := (Name <> '') and (DosError = 0);
end;

function IsDirectory(const Path: String): Boolean;
var
  P, Saved: String;
begin
  P := Path;
  if (Length(P) > 1) and (P[Length(P)] = DirectorySeparator) then Dec(P[0]);
  GetDir(0, Saved);
  ChDir(P);
  IsDirectory := IOResult = 0;
  ChDir(Saved);
  if IOResult <> 0 then ;
end;

function CurrentDrive: String;
begin
  CurrentDrive := '';
end;

procedure ForEachFile(const Pattern: String; Attr: Word; Proc: TFileProc);
var
  SR: SearchRec;
  D: DirStr;
  N: NameStr;
  E: ExtStr;
begin
  FSplit(Pattern, D, N, E);
  FindFirst(Pattern, Attr, SR);
  while DosError = 0 do
  begin
    if SR.Attr and Directory = 0 then Proc(D + SR.Name);
    FindNext(SR);
  end;
  FindClose(SR);
end;

procedure DeleteOne(const Name: String);
var
  F: file;
begin
  Assign(F, Name);
  Erase(F);
  CheckIOError(Name, 0);
end;

procedure DeleteFiles(const Pattern: String);
begin
  ForEachFile(Pattern, Archive, DeleteOne);
end;

function Wild(const Pattern, Source: String; MaxLen: Integer): String;
var
  K, I: Integer;
  R: String;
begin
  K := Pos('*', Pattern);
  if K > 0 then
    R := Copy(Copy(Pattern, 1, K - 1) + Copy(Source, K, 255), 1, MaxLen)
  else
  begin
    R := Pattern;
    for I := 1 to Length(R) do
      if (R[I] = '?') and (I <= Length(Source)) then R[I] := Source[I];
  end;
  Wild := R;
end;

function TargetName(const Source, Pattern: String): String;
var
  SD, TD: DirStr;
  SN, TN: NameStr;
  SE, TE: ExtStr;
begin
  FSplit(Source, SD, SN, SE);
  FSplit(Pattern, TD, TN, TE);
  if TN <> '' then
  begin
    TN := Wild(TN, SN, 8);
    if TE <> '' then TE := Wild(TE, SE, 4);
  end
  else
  begin
    TN := SN;
    TE := SE;
  end;
  TargetName := TD + TN + TE;
end;

var
  CopyTarget: String;
  CopyHelpCtx: Word;

procedure CopyOne(const Name: String);
var
  Src, Dst: PBufStream;
  Time: Longint;
  F: file;
  Target: String;
begin
  Src := New(PBufStream, Init(Name, stOpenRead, 8192));
  if (Src = nil) or (Src^.Status <> stOk) then
  begin
    if Src <> nil then Dispose(Src, Done);
    ShowError('Could not read ' + Name + '.', CopyHelpCtx);
    Exit;
  end;
  Target := TargetName(Name, CopyTarget);
  Dst := New(PBufStream, Init(Target, stCreate, 8192));
  if (Dst = nil) or (Dst^.Status <> stOk) then
  begin
    if Dst <> nil then Dispose(Dst, Done);
    Dispose(Src, Done);
    ShowError('Could not create ' + Target + '.', CopyHelpCtx);
    Exit;
  end;
  Dst^.CopyFrom(Src^, Src^.GetSize);
  Dispose(Src, Done);
  Dispose(Dst, Done);
  Assign(F, Name);
  Reset(F, 1);
  GetFTime(F, Time);
  Close(F);
  Assign(F, Target);
  Reset(F, 1);
  SetFTime(F, Time);
  Close(F);
  if IOResult <> 0 then ;
end;

procedure CopyFiles(const Source, Target: String; HelpCtx: Word);
var
  S: String;
begin
  if MaxAvail < 24576 then
  begin
    S := '';
    if Strings <> nil then S := GetStr(1901);
    if S = '' then S := 'Not enough memory to copy files.';
    ShowError(S, HelpCtx);
    DosError := 8;
    Exit;
  end;
  CopyTarget := Target;
  if (CopyTarget <> '') and (CopyTarget[Length(CopyTarget)] <> DirectorySeparator) and IsDirectory(CopyTarget) then
    CopyTarget := CopyTarget + DirectorySeparator;
  CopyHelpCtx := HelpCtx;
  ForEachFile(Source, Archive, CopyOne);
end;

var
  MoveTarget: String;

procedure MoveOne(const Name: String);
var
  F: file;
  Target: String;
begin
  Target := TargetName(Name, MoveTarget);
  if FileExists(Target) then DeleteFiles(Target);
  Assign(F, Name);
  Rename(F, Target);
  CheckIOError(Name, 0);
end;

procedure MoveFiles(const Source, Target: String; HelpCtx: Word);
begin
  if Source = Target then Exit;
  MoveTarget := Target;
  if (MoveTarget <> '') and (MoveTarget[Length(MoveTarget)] <> DirectorySeparator) and IsDirectory(MoveTarget) then
    MoveTarget := MoveTarget + DirectorySeparator;
  ForEachFile(Source, Archive, MoveOne);
end;

procedure MakeBackup(const Name: String; HelpCtx: Word);
begin
  if FileExists(Name) then MoveFiles(Name, ForceExt(Name, '.BAK'), HelpCtx);
end;

begin
  ShowError := ConsoleError;
  ShowWarning := ConsoleWarning;
  ShowMessage := ConsoleMessage;
  AskYesNo := ConsoleAskYesNo;
  FatalMessage := ConsoleFatal;
  ProgressStart := ConsoleProgressStart;
  ProgressStep := ConsoleProgressStep;
  ProgressDone := ConsoleProgressDone;
  DelayProc := ConsoleDelay;
  IdleProc := NoIdle;
  LogStackDump := nil;
  LogFatalError := nil;
  BeepOnError := True;
  LastIOError := 0;
  ConsoleTitle := '';
end.
