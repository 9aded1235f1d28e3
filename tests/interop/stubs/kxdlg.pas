{ Stub: the registration MAKERES.PAS calls in KXDlg. }
unit KXDlg;
interface
procedure RegisterKXDlg;
implementation
procedure RegisterKXDlg; begin end;
end.
