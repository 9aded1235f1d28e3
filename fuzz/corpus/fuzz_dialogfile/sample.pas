{@#Vexlo#@}
type
  PSample = ^TSample;
  TSample = object(TDialog)
    constructor Init;
  end;
{@#tvDialog 1000#@}
  TSampleRec = record
    Name : string[20];
  end;

{@#tvDialog 1000#@}
constructor TSample.Init;
var
  R : TRect;
  P : PView;
begin
  R.Assign(10,3, 60,18);
  inherited Init(R, 'Sam''s dialog');
  Options := Options or (ofCenterX);
  HelpCtx := hcNoContext;
  R.Assign(2,1, 48,3);
  Insert(New(PStaticText, Init(R, ''#3'A long text that is cut in pi' +
    'eces, isn''t it?'#13'Second line')));
  R.Assign(12,4, 34,5);
  P := New(PInputLine, Init(R, 20));
  Insert(P);
  R.Assign(2,4, 11,5);
  Insert(New(PLabel, Init(R, '~N~ame', P)));
  R.Assign(2,11, 12,13);
  P := New(PButton, Init(R, 'O~K~', cmOK, bfDefault));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  R.Assign(14,11, 26,13);
  P := New(PButton, Init(R, '~S~how', cmShowPop, bfNormal + bfLeftJust + bfGrabFocus));
  P^.HelpCtx := hcShow;
  Insert(P);
  R.Assign(28,11, 40,13);
  P := New(PButton, Init(R, 'Odd', 4711, bfNormal + bfBroadCast));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  R.Assign(2,8, 20,9);
  Insert(New(PLabel, Init(R, 'Free label', Current)));
  SelectNext(FALSE);
end;

procedure TSample.HandleEvent (var Event : TEvent);
{@#cmShowPop#@}
{@#tvPopup 1001#@}
begin
  inherited HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmShowPop : begin
          Application^.ExecView(New(PPop, Init));
        end;
    end;  { of case }
  end;
end;
{@#tvDialog#@}
