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


{@#Stage InterfaceType#@}
type
{@#Demo#@}
  PDemo = ^TDemo;
  TDemo = object(TVezAvu)
    procedure InitMenuBar;  virtual;
    procedure InitStatusLine;  virtual;
  end;



procedure RegisterDEMO;






implementation

uses KXUtil;



{@#Stage ImplementationCode#@}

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
end;



end.  { of DEMO }
