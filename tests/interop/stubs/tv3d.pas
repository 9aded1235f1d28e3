{ Stub: the registration MAKERES.PAS calls in TV3D. }
unit TV3D;
interface
procedure RegisterTV3D;
implementation
procedure RegisterTV3D; begin end;
end.
