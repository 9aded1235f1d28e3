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

{@#hsXXXX#@}
const
  hsCodes = 2000;
  hsCities = 2001;


{@#Stage InterfaceType#@}
type
  PInputs = ^TInputs;
  TInputs = object(TDialog)
    constructor Init;
  end;
{@#tvDialog 1000#@}
  TInputsRec = record
    Your_name : string[20];
    X1 : longint;
    X2 : real;
    X3 : string[10];
    Own_data : TMyRec;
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
  RInputs:TStreamRec = (
    ObjType : 1000;
    VmtLink : Ofs(TypeOf(TInputs)^);
    Load : @TInputs.Load;
    Store : @TInputs.Store
  );

const
  RThree:TStreamRec = (
    ObjType : 1001;
    VmtLink : Ofs(TypeOf(TThree)^);
    Load : @TThree.Load;
    Store : @TThree.Store
  );




implementation

uses Validate, KXValidate, KXUtil;



{@#Stage ImplementationCode#@}

{@#tvDialog 1000#@}
constructor TInputs.Init;
var
  R : TRect;
  P : PView;
  Age : PInputLine;
begin
  R.Assign(5,2, 70,20);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(12,1, 34,2);
  P := New(PInputLine, Init(R, 20));
  P^.HelpCtx := hcNoContext;
  PInputLine(P)^.SetValidator(New(PFilterValidator, Init(['A'..'Z','a'..'z','0'..'9','''','_'])));
  PFilterValidator(PInputLine(P)^.Validator)^.ResStrID := sBadName;
  Insert(P);
  R.Assign(2,1, 11,2);
  Insert(New(PLabel, Init(R, '~Y~our name', P)));
  R.Assign(12,3, 20,4);
  Age := New(PInputLine, Init(R, 6));
  Age^.HelpCtx := hcNoContext;
  PInputLine(Age)^.SetValidator(New(PRangeValidator, Init(-5, 100)));
  PInputLine(Age)^.Validator^.Options := PInputLine(Age)^.Validator^.Options or voTransfer;
  Age^.Options := Age^.Options and not (ofSelectable);
  Age^.Options := Age^.Options or (ofValidate);
  Insert(Age);
  R.Assign(12,5, 30,6);
  P := New(PXInputLine, Init(R, 16));
  P^.HelpCtx := hcNoContext;
  PInputLine(P)^.SetValidator(New(PRealValidator, Init(-1.0E+38,  1.234E+03)));
  PInputLine(P)^.Validator^.Options := PInputLine(P)^.Validator^.Options or voTransfer;
  PRealValidator(PInputLine(P)^.Validator)^.ResStrID := 2150;
  Insert(P);
  R.Assign(12,7, 24,8);
  P := New(PInputLine, Init(R, 10));
  P^.HelpCtx := hcNoContext;
  PInputLine(P)^.SetValidator(New(PPXPictureValidator, 
    Init('#[#]-@''s', TRUE)));
  PInputLine(P)^.Validator^.Options := PInputLine(P)^.Validator^.Options or voOnAppend;
  Insert(P);
  R.Assign(24,7, 27,8);
  Insert(New(PHistory, Init(R, PInputLine(P), hsCodes)));
  R.Assign(12,9, 40,10);
{@#View InputLine#@}
  P := New(PMyLine, Init(R, 30, 'extra', 3));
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
begin
  R.Assign(5,2, 45,12);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(2,2, 22,3);
  P := New(PInputLine, Init(R, 18));
  P^.HelpCtx := hcNoContext;
  P^.Options := P^.Options or (ofFramed);
  Insert(P);
  R.Assign(23,2, 26,3);
  Insert(New(Pbx3DHistory, Init(R, PInputLine(P), hsCities)));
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
  RegisterType(RInputs);
  RegisterType(RThree);
end;



end.  { of DEMO }
