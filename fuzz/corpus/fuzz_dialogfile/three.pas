{@#Vexlo#@}
type
  PThree = ^TThree;
  TThree = object(Tbx3DDialog)
    constructor Init;
  end;

{@#tv3DDialog 1002#@}
constructor TThree.Init;
var
  R : TRect;
  P : PView;
begin
  R.Assign(5,2, 45,12);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(2,2, 20,3);
  P := New(PStaticText, Init(R, 'Framed'));
  P^.Options := P^.Options or ofFramed;
  Insert(P);
  R.Assign(2,5, 12,8);
  P := New(Pbx3DButton, Init(R, 'Cancel', cmCancel, bfNormal));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  SelectNext(FALSE);
end;
{@#tvDialog#@}
