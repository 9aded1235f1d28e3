{ Prints every non-empty text of the string list "Strings" of a resource
  file as "N<TAB>text", in number order, read with Free Pascal's resource
  file and the test's 16-bit string list: tvrdump FILE. }
program tvrdump;

uses
  objects;

{$I strlist16.inc}

var
  RF: TResourceFile;
  L: PStringList16;
  N: LongInt;
  S: ShortString;
begin
  DefaultTPCompatible := True;
  RegisterType(RStringList16);
  RF.Init(New(PBufStream, Init(ParamStr(1), stOpenRead, 4096)));
  L := PStringList16(RF.Get('Strings'));
  if (L = nil) or (RF.Stream^.Status <> stOk) then
  begin
    WriteLn('cannot load Strings: stream status ', RF.Stream^.Status);
    Halt(1);
  end;
  for N := 0 to 65535 do
  begin
    S := L^.Get(Word(N));
    if S <> '' then
      WriteLn(N, #9, S);
  end;
  Dispose(L, Done);
  RF.Done;
end.
