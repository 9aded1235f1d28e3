{ Stub: the registration MAKERES.PAS calls in Dialogs. }
unit Dialogs;
interface
procedure RegisterDialogs;
implementation
procedure RegisterDialogs; begin end;
end.
