{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit App;
interface
uses Views;
type
  PProgram = ^TProgram;
  TProgram = object(TGroup)
    function ExecView(P : PView) : Word;
  end;
var
  Application : PProgram;
implementation
function TProgram.ExecView(P : PView) : Word;
begin
  ExecView := 0;
end;
end.
