{ Stub: the registration MAKERES.PAS calls in TVInput. }
unit TVInput;
interface
procedure RegisterTVInput;
implementation
procedure RegisterTVInput; begin end;
end.
