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
  cmOpenKit = 2001;
  cmView = 2002;
  cmChDir = 2003;
  cmHelpTopic = 2004;
  cmHelpNumber = 2005;
  cmCalc = 2006;
  cmCode = 2007;
  cmPopCalc = 2008;
  cmPopView = 2009;
  cmPop = 2010;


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
  hcTopic = 2000;


{@#Stage InterfaceType#@}
type
  PToolPop = ^TToolPop;
  TToolPop = object(TPopupMenu)
    constructor Init;
    procedure HandleEvent(var Event : TEvent);  virtual;
  end;

{@#Demo#@}
  PDemo = ^TDemo;
  TDemo = object(TVezAvu)
    procedure InitMenuBar;  virtual;
    procedure InitStatusLine;  virtual;
    procedure HandleEvent(var Event : TEvent);  virtual;
  end;



procedure RegisterDEMO;



const
  RToolPop:TStreamRec = (
    ObjType : 1008;
    VmtLink : Ofs(TypeOf(TToolPop)^);
    Load : @TToolPop.Load;
    Store : @TToolPop.Store
  );




implementation

uses StdDlg, TVDialog, Calc, KXUtil;



{@#Stage ImplementationCode#@}

{@#tvPopup 1008#@}
constructor TToolPop.Init;
var
  R : TRect;
begin
  R.Assign(2,2, 20,6);
  inherited Init(R, NewMenu(
    NewItem('~C~alc', '', kbNoKey, cmPopCalc, hcNoContext,
    NewItem('~V~iew', '', kbNoKey, cmPopView, hcNoContext,
    nil))
  ));
end;

procedure TToolPop.HandleEvent (var Event : TEvent);
{@#cmPopCalc#@}
{@#tvCalculator 1006#@}
{@#cmPopView#@}
{@#tvTextView 1002#@}
  procedure TV1002;
  begin
    ViewAsText('C:\DOC\IT''S.TXT');
  end;

begin
  inherited HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmPopCalc : DeskTop^.Insert(New(PCalculator, Init));
      cmPopView : TV1002;
    end;  { of case }
  end;
end;
{@#tvPopup#@}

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

procedure TDemo.HandleEvent (var Event : TEvent);
{@#cmOpen#@}
{@#tvStandardFileBox 1000#@}
  procedure FB1000;
  begin
    ExecDialog(New(PFileDialog, Init('*.TXT', 'Open file', '~N~ame', fdOpenButton, 100)), nil);
  end;

{@#cmOpenKit#@}
{@#tvTVToolFileBox 1001#@}
  procedure FB1001;
  begin
    ExecDialog(New(PbxFileDialog, Init('*.*', 'Open file', '~N~ame', fdOpenButton, 100)), nil);
  end;

{@#cmView#@}
{@#tvTextView 1002#@}
  procedure TV1002;
  begin
    ViewAsText('C:\DOC\IT''S.TXT');
  end;

{@#cmChDir#@}
{@#tvChDir 1003#@}
{@#cmHelpTopic#@}
{@#tvHelpWin 1004#@}
  procedure HW1004;
  begin
    ShowHelpWindow('DEMO.HLP', hcTopic);
  end;

{@#cmHelpNumber#@}
{@#tvHelpWin 1005#@}
  procedure HW1005;
  begin
    ShowHelpWindow('DEMO.HLP', 2001);
  end;

{@#cmCalc#@}
{@#tvCalculator 1006#@}
{@#cmCode#@}
{@#tvUserCode 1007#@}
procedure PC1007;
begin
  MessageBox('Hello', nil, mfOKButton);
  { a comment on a line with code } Beep;
end;
{@#tvUserCode#@}
{@#cmPop#@}
{@#tvPopup 1008#@}
begin
  TApplication.HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmOpen : FB1000;
      cmOpenKit : FB1001;
      cmView : TV1002;
      cmChDir : ExecDialog(New(PChDirDialog, Init(cdHelpButton, 0)), nil);
      cmHelpTopic : HW1004;
      cmHelpNumber : HW1005;
      cmCalc : DeskTop^.Insert(New(PCalculator, Init));
      cmCode : PC1007;
      cmPop : begin
          Application^.ExecView(New(PToolPop, Init));
        end;
    else  Exit;
    end;  { of case }
    ClearEvent(Event);
  end;
end;
{@#Demo#@}



procedure RegisterDEMO;
begin
  RegisterType(RToolPop);
end;



end.  { of DEMO }
