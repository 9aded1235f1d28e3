{ Reads "Strings" from a resource file with Free Pascal's resource file and
  the test's 16-bit string list, and checks every number: tvrcheck FILE. }
program tvrcheck;

uses
  objects;

{$I strlist16.inc}
{$I texts.inc}

var
  RF: TResourceFile;
  L: PStringList16;
  N, Errors: LongInt;
  Got, Want: ShortString;
begin
  DefaultTPCompatible := True;
  RegisterType(RStringList16);
  RF.Init(New(PBufStream, Init(ParamStr(1), stOpenRead, 4096)));
  if RF.Stream^.Status <> stOk then
  begin
    WriteLn('cannot open ', ParamStr(1), ': stream status ', RF.Stream^.Status);
    Halt(1);
  end;
  if (RF.Count <> 1) or (RF.KeyAt(0) <> 'Strings') then
  begin
    WriteLn('expected exactly the key Strings, found ', RF.Count, ' keys');
    Halt(1);
  end;
  L := PStringList16(RF.Get('Strings'));
  if (L = nil) or (RF.Stream^.Status <> stOk) then
  begin
    WriteLn('cannot load Strings: stream status ', RF.Stream^.Status);
    Halt(1);
  end;
  Errors := 0;
  for N := 0 to 65535 do
  begin
    Got := L^.Get(Word(N));
    Want := TextOf(N);
    if Got <> Want then
    begin
      Inc(Errors);
      if Errors <= 10 then
        WriteLn('number ', N, ': got ', Length(Got), ' bytes, expected ', Length(Want));
    end;
  end;
  Dispose(L, Done);
  RF.Done;
  if Errors > 0 then
  begin
    WriteLn(Errors, ' numbers read wrong');
    Halt(1);
  end;
  WriteLn('all 65536 numbers read as expected');
end.
