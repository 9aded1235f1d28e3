{@#Vexlo#@}
type
{@#tvDialog 1000#@}
constructor TT.Init;
var
  R : TRect;
  P : PView;
begin
  R.Assign(0,0, 40,12);
  inherited Init(R, 'It''s');
  Options := Options or (ofCenterX + ofCenterY);
  HelpCtx := 2001;
  R.Assign(1,1, 11,2);
  Insert(New(PStaticText, Init(R, ''#3'a'#13'b''c' +
    'more'#9'')));
  R.Assign(1,3, 11,4);
  Insert(New(PLabel, Init(R, '~L~a'#13'b', Current)));
  R.Assign(1,5, 11,7);
  P := New(PButton, Init(R, 'X', 77, bfDefault + bfBroadCast));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  SelectNext(FALSE);
end;
{@#tvDialog#@}
