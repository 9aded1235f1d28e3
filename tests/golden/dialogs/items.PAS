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
  hcH2000 = 2000;


{@#Stage InterfaceType#@}
type
  PItems = ^TItems;
  TItems = object(TDialog)
    constructor Init;
  end;
{@#tvDialog 1000#@}
  TItemsRec = record
    Style : word;
    X1 : word;
    X2 : word;
    X3 : TListBoxRec;
    X4 : TListBoxRec;
    X5 : record  Length : word; Buffer : array[0..199] of char;  end;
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
  RItems:TStreamRec = (
    ObjType : 1000;
    VmtLink : Ofs(TypeOf(TItems)^);
    Load : @TItems.Load;
    Store : @TItems.Store
  );

const
  RThree:TStreamRec = (
    ObjType : 1001;
    VmtLink : Ofs(TypeOf(TThree)^);
    Load : @TThree.Load;
    Store : @TThree.Store
  );




implementation

uses Editors, KXUtil;



{@#Stage ImplementationCode#@}

{@#tvDialog 1000#@}
constructor TItems.Init;
var
  R : TRect;
  P : PView;
  Spin : PSpinButton;
  HScrollBar, VScrollBar : PScrollBar;
  Names : PListViewer;
begin
  R.Assign(2,1, 72,22);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(2,1, 20,4);
  P := New(PCheckBoxes, Init(R,
    NewSItem('~B~old',
    NewSItem('It''s',
    NewSItem('Under',
    nil)))
  ));
  P^.HelpCtx := 2000;
  Insert(P);
  R.Assign(2,0, 12,1);
  Insert(New(PLabel, Init(R, '~S~tyle', P)));
  R.Assign(22,1, 32,2);
  P := New(PRadioButtons, Init(R,
    nil
  ));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  R.Assign(34,1, 44,2);
{@#View SpinButton#@}
  Spin := New(PMySpin, Init(R,
    NewSItem('One',
    NewSItem('Two',
    nil))
  ));
  Spin^.HelpCtx := hcNoContext;
  Insert(Spin);
  R.Assign(2,10, 20,11);
  HScrollBar := New(PScrollBar, Init(R));
  Insert(HScrollBar);
  R.Assign(20,6, 21,10);
  VScrollBar := New(PScrollBar, Init(R));
  Insert(VScrollBar);
  R.Assign(2,6, 20,10);
  P := New(PListViewer, Init(R, 2, HScrollBar, VScrollBar));
  P^.HelpCtx := hcNoContext;
  P^.Options := P^.Options and not (ofSelectable);
  Insert(P);
  HScrollBar := nil;
  VScrollBar := nil;
  R.Assign(24,6, 34,9);
  Names := New(PListViewer, Init(R, 1, HScrollBar, VScrollBar));
  Names^.HelpCtx := hcNoContext;
  Insert(Names);
  HScrollBar := nil;
  R.Assign(60,6, 61,12);
  VScrollBar := New(PScrollBar, Init(R));
  Insert(VScrollBar);
  R.Assign(40,6, 60,12);
  P := New(PMemo, Init(R, nil, VScrollBar, nil, 200, 'x'));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  SelectNext(FALSE);
end;
{@#tvDialog#@}


{@#tv3DDialog 1001#@}
constructor TThree.Init;
var
  R : TRect;
  P : PView;
  HScrollBar, VScrollBar : PScrollBar;
begin
  R.Assign(5,2, 45,16);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(2,7, 20,8);
  HScrollBar := New(PScrollBar, Init(R));
  Insert(HScrollBar);
  VScrollBar := nil;
  R.Assign(2,2, 20,6);
  P := New(PMemo, Init(R, HScrollBar, nil, nil, 80));
  P^.HelpCtx := hcNoContext;
  P^.Options := P^.Options or (ofFramed);
  Insert(P);
  R.Assign(2,9, 20,10);
  P := New(PCheckBoxes, Init(R,
    nil
  ));
  P^.HelpCtx := hcNoContext;
  P^.Options := P^.Options or (ofFramed);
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
  RegisterType(RItems);
  RegisterType(RThree);
end;



end.  { of DEMO }
