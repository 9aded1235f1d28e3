{ Stub: the registration MAKERES.PAS calls in KXValidate. }
unit KXValidate;
interface
procedure RegisterKXValidate;
implementation
procedure RegisterKXValidate; begin end;
end.
