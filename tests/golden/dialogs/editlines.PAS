{@#Vexlo1.31a, Default#@}
{ Created : 2026-01-01

Last changes :
}


{$X+,F+,O+,R-,Q-,V-,S-,I-,L-,D-}
unit DEMO;
{@#Application Demo#@}

interface

uses Objects, Drivers, Views, Dialogs, Menus, App,
     KXDlg, TVType, VezAvu;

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
  hsPhones = 2000;

{@#idXXXX#@}
const
  idPhone = 2000;


{@#Stage InterfaceType#@}
type
  PEdits = ^TEdits;
  TEdits = object(TDialog)
    constructor Init;
  end;
{@#tvDialog 1000#@}
  TEditsRec = record
    X1 : string[14];
    X2 : TbxDateRec;
    X3 : byte;
    X4 : integer;
    X5 : longint;
    X6 : real;
  end;

{@#Demo#@}
  PDemo = ^TDemo;
  TDemo = object(TVezAvu)
    procedure InitMenuBar;  virtual;
    procedure InitStatusLine;  virtual;
  end;



procedure RegisterDEMO;



const
  REdits:TStreamRec = (
    ObjType : 1000;
    VmtLink : Ofs(TypeOf(TEdits)^);
    Load : @TEdits.Load;
    Store : @TEdits.Store
  );




implementation

uses TVInput, Validate, KXValidate, KXUtil;



{@#Stage ImplementationCode#@}

{@#tvDialog 1000#@}
constructor TEdits.Init;
var
  R : TRect;
  P : PView;
  Born : PInputLine;
begin
  R.Assign(2,1, 72,22);
  inherited Init(R, 'Untitled');
  HelpCtx := hcNoContext;
  R.Assign(2,1, 18,2);
  P := New(PbxEditLine, Init(R, '(999) 999-9999'));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  PbxEditLine(P)^.SetEditFlag(dfRequired + dfTrim, TRUE);
  PbxEditLine(P)^.SetID(idPhone);
  R.Assign(18,1, 21,2);
  Insert(New(PHistory, Init(R, PInputLine(P), hsPhones)));
  R.Assign(2,3, 12,4);
  Born := New(PbxDateEdit, Init(R, 'DD.MM.YYYY'));
  Born^.HelpCtx := hcNoContext;
  Insert(Born);
  R.Assign(2,5, 5,6);
  P := New(PbxByteEdit, Init(R, '9', 0, 0));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  R.Assign(2,7, 8,8);
  P := New(PbxIntegerEdit, Init(R, '#999', -100, 100));
  P^.HelpCtx := hcNoContext;
  PInputLine(P)^.SetValidator(New(PRangeValidator, Init(-5, 5)));
  Insert(P);
  PbxEditLine(P)^.SetEditFlag(dfRJustify + dfLJustify + dfHide + dfDefaults, TRUE);
  R.Assign(2,9, 13,10);
  P := New(PbxLongEdit, Init(R, '999999999', 0, 2147483647));
  P^.HelpCtx := hcNoContext;
  Insert(P);
  R.Assign(2,11, 10,12);
{@#View bxRealEdit#@}
  P := New(PMyReal, Init(R, '999.99', -1.0000000000E+38,  1.2345000000E+03));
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
  RegisterType(REdits);
end;



end.  { of DEMO }
