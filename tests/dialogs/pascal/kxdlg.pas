{ Stand-in for the support and kit units: the 3D dialog and button and
  ExecDialog, as generated dialog code uses them. }
unit KXDlg;
interface
uses Objects, Views, Dialogs;
type
  Pbx3DDialog = ^Tbx3DDialog;
  Tbx3DDialog = object(TDialog)
  end;
  Pbx3DButton = ^Tbx3DButton;
  Tbx3DButton = object(TButton)
  end;
function ExecDialog(P : PDialog; Data : Pointer) : Word;
implementation
function ExecDialog(P : PDialog; Data : Pointer) : Word;
begin
  ExecDialog := 0;
end;
end.
