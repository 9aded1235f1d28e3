{ Stub: the design unit DEMO as the main program and MAKERES.PAS use it. }
unit DEMO;
interface
type
  TDemo = object
    constructor Init;
    procedure Run;
    destructor Done;
  end;
procedure RegisterDEMO;
implementation
constructor TDemo.Init; begin end;
procedure TDemo.Run; begin end;
destructor TDemo.Done; begin end;
procedure RegisterDEMO; begin end;
end.
