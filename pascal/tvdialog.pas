{ The bx kit's file dialog: Free Vision's file dialog under the kit's name,
  with the kit's option and command numbers. }
unit TVDialog;

interface

uses Objects, Dialogs, StdDlg;

const
  fdOKButton = $0001;
  fdOpenButton = $0002;
  fdReplaceButton = $0004;
  fdClearButton = $0008;
  fdHelpButton = $0010;
  fdNoLoadDir = $0100;

  cmFileOpen = 800;
  cmFileReplace = 801;
  cmFileClear = 802;

type
  PbxFileDialog = ^TbxFileDialog;
  TbxFileDialog = object(TFileDialog)
  end;

procedure RegisterTVDialog;

const
  RbxFileDialog: TStreamRec = (
    ObjType: 2130;
    VmtLink: Ofs(TypeOf(TbxFileDialog)^);
    Load: @TbxFileDialog.Load;
    Store: @TbxFileDialog.Store);

implementation

var
  Registered: Boolean;

procedure RegisterTVDialog;
begin
  if Registered then Exit;
  Registered := True;
  RegisterType(RbxFileDialog);
end;

begin
  Registered := False;
end.
