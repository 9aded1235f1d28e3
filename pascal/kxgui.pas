{ Console reports for programs that run before or without an application
  object, such as the resource maker. }
unit KXGui;

interface

procedure PrintError(const Msg: String; Code: Integer);

implementation

uses KXError;

{ Shows the message through the report routines and makes the program end
  with the exit code Code, or 1 when Code is 0, so that a failure is never
  reported as success; the program goes on to close its files. }
procedure PrintError(const Msg: String; Code: Integer);
begin
  ShowError(Msg, 0);
  if Code <> 0 then ExitCode := Code else ExitCode := 1;
end;

end.
