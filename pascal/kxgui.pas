{ Console reports for programs that run before or without an application
  object, such as the resource maker. }
unit KXGui;

interface

procedure PrintError(const Msg: String; Code: Integer);

implementation

uses KXError;

{ Shows the message through the report routines; a non-zero code ends the
  program with that exit code. }
procedure PrintError(const Msg: String; Code: Integer);
begin
  ShowError(Msg, 0);
  if Code <> 0 then Halt(Code);
end;

end.
