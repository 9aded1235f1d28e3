{ Writes a resource file holding "Strings" the way a Turbo Pascal 7.0
  program does: tvrwrite all|example FILE. }
program tvrwrite;

uses
  objects;

{$I strlist16.inc}
{$I texts.inc}

var
  RF: TResourceFile;
  M: PStrListMaker16;
  N: LongInt;
begin
  DefaultTPCompatible := True;
  RegisterType(RStrListMaker16);
  M := New(PStrListMaker16, Init(20000, 1000));
  if ParamStr(1) = 'example' then
  begin
    M^.Put(1, 'One');
    M^.Put(2, 'Two');
    M^.Put(1000, 'Thousand');
  end
  else
    for N := 0 to 65535 do
      if HasText(N) then M^.Put(Word(N), TextOf(N));
  RF.Init(New(PBufStream, Init(ParamStr(2), stCreate, 4096)));
  RF.Put(M, 'Strings');
  RF.Flush;
  if RF.Stream^.Status <> stOk then
  begin
    WriteLn('stream error ', RF.Stream^.Status);
    Halt(1);
  end;
  RF.Done;
  Dispose(M, Done);
end.
