{@#Vexlo1.31a, Default#@}
{ Created : 2026-01-01

Last changes :
}


{$X+,F+,O+,R-,Q-,V-,S-,I-,L-,D-}
unit DEMO;
{@#Application Demo#@}

interface

uses Objects, Drivers, Views, Dialogs, Menus, App,
     KXDlg, VezAvu;

{@#Stage InterfaceConst#@}
const
{@#Demo#@}
  cmAbout = 2000;
  cmShowPop = 2001;
  cmThree = 2002;


{@#Help#@}
  hcNoContext = 0;
  hcOK = 1991;
  hcCancel = 1992;
  hcYes = 1993;
  hcNo = 1994;
  hcZoekRecord = 1995;
  hcWijzigRecord = 1996;
  hcNieuwRecord = 1997;
  hcVerwijderRecord = 1998;
  hcExitRecord = 1999;
  hcShow = 2000;


{@#Stage InterfaceType#@}
type
  PSample = ^TSample;
  TSample = object(TDialog)
    constructor Init;
    procedure HandleEvent(var Event : TEvent);  virtual;
  end;
{@#tvDialog 1000#@}
  TSampleRec = record
    Name : string[20];
  end;

  PPop = ^TPop;
  TPop = object(TPopupMenu)
    constructor Init;
    procedure HandleEvent(var Event : TEvent);  virtual;
  end;

  PThree = ^TThree;
  TThree = object(Tbx3DDialog)
    constructor Init;
  end;

{@#Demo#@}
  PDemo = ^TDemo;
  TDemo = object(TVezAvu)
    procedure InitMenuBar;  virtual;
    procedure InitStatusLine;  virtual;
  end;



procedure RegisterDEMO;



const
  RSample:TStreamRec = (
    ObjType : 1000;
    VmtLink : Ofs(TypeOf(TSample)^);
    Load : @TSample.Load;
    Store : @TSample.Store
  );

const
  RPop:TStreamRec = (
    ObjType : 1001;
    VmtLink : Ofs(TypeOf(TPop)^);
    Load : @TPop.Load;
    Store : @TPop.Store
  );

const
  RThree:TStreamRec = (
    ObjType : 1002;
    VmtLink : Ofs(TypeOf(TThree)^);
    Load : @TThree.Load;
    Store : @TThree.Store
  );




implementation

uses KXUtil;



{@#Stage ImplementationCode#@}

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


{@#tvPopup 1001#@}
constructor TPop.Init;
var
  R : TRect;
begin
  R.Assign(0,19, 10,23);
  inherited Init(R, NewMenu(
    NewItem('~T~hree', '', kbNoKey, cmThree, hcNoContext,
    nil)
  ));
end;

procedure TPop.HandleEvent (var Event : TEvent);
{@#cmThree#@}
{@#tv3DDialog 1002#@}
begin
  inherited HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmThree : ExecDialog(New(PThree, Init), nil);
    end;  { of case }
  end;
end;
{@#tvPopup#@}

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


{@#Demo#@}
procedure TDemo.InitMenuBar;
var
  R : TRect;
begin
  GetExtent(R);
  R.B.Y := R.A.Y + 1;
  MenuBar := New(PMenuBar, Init(R, NewMenu(
    NewSubMenu('~ð~', hcNoContext, NewMenu(
      NewItem('~A~bout...', '', kbNoKey, cmAbout, hcNoContext,
      nil)),
    nil)
  )));
end;


procedure TDemo.InitStatusLine;
var
  R : TRect;
begin
  GetExtent(R);
  R.A.Y := R.B.Y - 1;
  StatusLine := New(PVezAvuStatusLine, Init(R,
    NewStatusDef(0, 1899,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
      NewStatusKey('~F10~ Menu', kbF10, cmMenu,
      NewStatusKey('~Alt+X~ Exit', kbAltX, cmQuit,
      nil))),
    NewStatusDef(1900, 2999,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
      NewStatusKey('', kbF10, cmMenu,
      NewStatusKey('', kbAltX, cmQuit,
      nil))),
    NewStatusDef(65280, 65535,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
      NewStatusKey('', kbF10, cmMenu,
      NewStatusKey('', kbAltX, cmQuit,
      nil))),
    nil)))
  ));
end;
{@#Demo#@}



procedure RegisterDEMO;
begin
  RegisterType(RSample);
  RegisterType(RPop);
  RegisterType(RThree);
end;



end.  { of DEMO }
