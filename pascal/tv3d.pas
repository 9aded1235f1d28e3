{ The bx kit's 3D dialog: a dialog that puts an outline behind every framed
  view it inserts, with 3D buttons and histories. On a text screen the 3D
  look is the outline drawn as a single frame around the view. }
unit TV3D;

interface

uses Objects, Drivers, Views, Dialogs;

type
  PbxOutline = ^TbxOutline;
  TbxOutline = object(TView)
    constructor Init(var Bounds: TRect);
    procedure Draw; virtual;
  end;
  Pbx3DOutline = PbxOutline;
  Tbx3DOutline = TbxOutline;

  Pbx3DDialog = ^Tbx3DDialog;
  Tbx3DDialog = object(TDialog)
    procedure Insert(P: PView);
  end;

  Pbx3DButton = ^Tbx3DButton;
  Tbx3DButton = object(TButton)
  end;

  Pbx3DHistory = ^Tbx3DHistory;
  Tbx3DHistory = object(THistory)
  end;

procedure RegisterTV3D;

const
  RbxOutline: TStreamRec = (
    ObjType: 2120;
    VmtLink: Ofs(TypeOf(TbxOutline)^);
    Load: @TbxOutline.Load;
    Store: @TbxOutline.Store);
  Rbx3DDialog: TStreamRec = (
    ObjType: 2121;
    VmtLink: Ofs(TypeOf(Tbx3DDialog)^);
    Load: @Tbx3DDialog.Load;
    Store: @Tbx3DDialog.Store);
  Rbx3DButton: TStreamRec = (
    ObjType: 2122;
    VmtLink: Ofs(TypeOf(Tbx3DButton)^);
    Load: @Tbx3DButton.Load;
    Store: @Tbx3DButton.Store);
  Rbx3DHistory: TStreamRec = (
    ObjType: 2123;
    VmtLink: Ofs(TypeOf(Tbx3DHistory)^);
    Load: @Tbx3DHistory.Load;
    Store: @Tbx3DHistory.Store);

implementation

constructor TbxOutline.Init(var Bounds: TRect);
begin
  inherited Init(Bounds);
  EventMask := 0;
end;

procedure TbxOutline.Draw;
var
  B: TDrawBuffer;
  Color: Byte;
  Y: Integer;
begin
  Color := GetColor(1);
  for Y := 0 to Size.Y - 1 do
  begin
    if (Y = 0) or (Y = Size.Y - 1) then
    begin
      MoveChar(B, #196, Color, Size.X);
      if Y = 0 then
      begin
        B[0] := (B[0] and $FF00) or $DA;
        B[Size.X - 1] := (B[Size.X - 1] and $FF00) or $BF;
      end
      else
      begin
        B[0] := (B[0] and $FF00) or $C0;
        B[Size.X - 1] := (B[Size.X - 1] and $FF00) or $D9;
      end;
    end
    else
    begin
      MoveChar(B, ' ', Color, Size.X);
      B[0] := (B[0] and $FF00) or $B3;
      B[Size.X - 1] := (B[Size.X - 1] and $FF00) or $B3;
    end;
    WriteLine(0, Y, Size.X, 1, B);
  end;
end;

procedure Tbx3DDialog.Insert(P: PView);
var
  R: TRect;
begin
  if (P <> nil) and (P^.Options and ofFramed <> 0) then
  begin
    P^.GetBounds(R);
    R.Grow(1, 1);
    TDialog.Insert(New(PbxOutline, Init(R)));
  end;
  TDialog.Insert(P);
end;

var
  Registered: Boolean;

procedure RegisterTV3D;
begin
  if Registered then Exit;
  Registered := True;
  RegisterType(RbxOutline);
  RegisterType(Rbx3DDialog);
  RegisterType(Rbx3DButton);
  RegisterType(Rbx3DHistory);
end;

begin
  Registered := False;
end.
