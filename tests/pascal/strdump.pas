{ Loads STRINGS.TVR beside the program with KXStrRes and prints every
  non-empty text 0 to 65535 as "N<TAB>text" in UTF-8, the form of
  "vexlo-tool res dump". Compiled with -dNoRegister it leaves the string
  list unregistered, as a program that forgets RegisterType(RStringList). }
program StrDump;

uses Objects, KXError, KXStrRes, KXUtil;

var
  N: Longint;
  S: String;
begin
{$IFNDEF NoRegister}
  RegisterType(RStringList);
{$ENDIF}
  LoadStrings;
  for N := 0 to 65535 do
  begin
    S := GetStr(Word(N));
    if S <> '' then WriteLn(N, #9, Cp437ToUtf8(S));
  end;
  DoneStrings;
end.
