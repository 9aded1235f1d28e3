{@#Vexlo1.31a, Default#@}
{ Created : 2026-12-12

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
  cmShowPop = 130;
  cmNote = 131;
  cmAsk = 132;
  cmAbout = 2000;
  cmShowBar = 2001;
  cmMainBar = 2002;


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
  hcH2001 = 2001;


{@#Stage InterfaceType#@}
type
  PSecondBar = ^TSecondBar;
  TSecondBar = object(TMenuBar)
    constructor Init;
    procedure HandleEvent(var Event : TEvent);  virtual;
  end;

  PMyPopup = ^TMyPopup;
  TMyPopup = object(TPopupMenu)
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
  RSecondBar:TStreamRec = (
    ObjType : 1000;
    VmtLink : Ofs(TypeOf(TSecondBar)^);
    Load : @TSecondBar.Load;
    Store : @TSecondBar.Store
  );

const
  RMyPopup:TStreamRec = (
    ObjType : 1001;
    VmtLink : Ofs(TypeOf(TMyPopup)^);
    Load : @TMyPopup.Load;
    Store : @TMyPopup.Store
  );




implementation

uses StdDlg, Calc, TVDialog, KXUtil;



{@#Stage ImplementationCode#@}

{@#tvMenuBar 1000#@}
constructor TSecondBar.Init;
var
  R : TRect;
begin
  Application^.GetExtent(R);
  R.B.Y := R.A.Y + 1;
  inherited Init(R, NewMenu(
    NewSubMenu('~F~ile', hcTopic, NewMenu(
      NewItem('~P~opup', 'F4', kbF4, cmShowPop, 2001,
      NewLine(
      NewItem('~B~ack', '', kbNoKey, cmMainBar, hcNoContext,
      NewItem('It''s', '''x''', kbNoKey, cmNote, hcNoContext,
      nil))))),
    NewItem('~Q~uit', 'Alt+X', kbAltX, cmQuit, hcNoContext,
    nil))
  ));
end;

procedure TSecondBar.HandleEvent (var Event : TEvent);
{@#cmShowPop#@}
{@#tvPopup 1001#@}
{@#cmNote#@}
{@#tvChDir 1005#@}
{@#cmAbout#@}
{@#tvHelpWin 1006#@}
  procedure HW1006;
  begin
    ShowHelpWindow('DEMOHELP.HLP', 0);
  end;

{@#cmMainBar#@}
{@#tvMenuBar 1#@}
begin
  inherited HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmShowPop : begin
          Application^.ExecView(New(PMyPopup, Init));
        end;
      cmNote : ExecDialog(New(PChDirDialog, Init(cdHelpButton, 0)), nil);
      cmAbout : HW1006;
      cmMainBar : begin
          Application^.Delete(MenuBar);
          Discard(MenuBar);
          Application^.InitMenuBar;
          Application^.Insert(MenuBar);
          MenuBar^.DrawView;
        end;
    end;  { of case }
  end;
end;
{@#tvMenuBar#@}

{@#tvPopup 1001#@}
constructor TMyPopup.Init;
var
  R : TRect;
begin
  R.Assign(5,3, 25,9);
  inherited Init(R, NewMenu(
    NewItem('~O~ne', '', kbNoKey, cmNote, hcTopic,
    NewItem('~M~ain bar', '', kbNoKey, cmMainBar, hcNoContext,
    nil))
  ));
end;

procedure TMyPopup.HandleEvent (var Event : TEvent);
{@#cmNote#@}
{@#tvStandardFileBox 1007#@}
  procedure FB1007;
  begin
    ExecDialog(New(PFileDialog, Init('*.*', 'Open file', '~N~ame', fdOpenButton, 100)), nil);
  end;

{@#cmMainBar#@}
{@#tvMenuBar 1#@}
begin
  inherited HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmNote : FB1007;
      cmMainBar : begin
          Application^.Delete(MenuBar);
          Discard(MenuBar);
          Application^.InitMenuBar;
          Application^.Insert(MenuBar);
          MenuBar^.DrawView;
        end;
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
    NewSubMenu('~O~bjects', hcNoContext, NewMenu(
      NewItem('Second ~b~ar', '', kbNoKey, cmShowBar, hcTopic,
      NewItem('~P~opup', 'Ctrl+F9', kbCtrlF9, cmShowPop, 2001,
      nil))),
    nil))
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
      NewStatusKey('~F4~ Pop', kbF4, cmShowPop,
      NewStatusKey('~F5~ Ask', kbF5, cmAsk,
      nil))))),
    NewStatusDef(3000, 3100,
      nil,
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
    nil))))
  ));
end;

procedure TDemo.HandleEvent (var Event : TEvent);
{@#cmShowPop#@}
{@#tvPopup 1001#@}
{@#cmNote#@}
{@#tvCalculator 1003#@}
{@#cmAsk#@}
{@#tvUserCode 1008#@}
procedure PC1008;
var
  S: String;
  F: Text;
begin
  S := '';
  if InputBox('Ask', S, 20, '', 0) = cmOK then
  begin
    Assign(F, 'ASKED.TXT');
    Rewrite(F);
    WriteLn(F, Length(S), ' ', Ord(S[1]));
    Close(F);
  end;
end;
{@#tvUserCode#@}
{@#cmAbout#@}
{@#tvTextView 1002#@}
  procedure TV1002;
  begin
    ViewAsText('DEMO.PAS');
  end;

{@#cmShowBar#@}
{@#tvMenuBar 1000#@}
{@#cmMainBar#@}
{@#tvTVToolFileBox 1004#@}
  procedure FB1004;
  begin
    ExecDialog(New(PbxFileDialog, Init('*.PAS', 'Open file', '~N~ame', fdOpenButton, 100)), nil);
  end;

begin
  TApplication.HandleEvent(Event);
  if Event.What and evCommand <> 0 then  begin
    case Event.Command of
      cmShowPop : begin
          Application^.ExecView(New(PMyPopup, Init));
        end;
      cmNote : DeskTop^.Insert(New(PCalculator, Init));
      cmAsk : PC1008;
      cmAbout : TV1002;
      cmShowBar : begin
          Application^.Delete(MenuBar);
          Discard(MenuBar);
          MenuBar := New(PSecondBar, Init);
          Application^.Insert(MenuBar);
          MenuBar^.DrawView;
        end;
      cmMainBar : FB1004;
    else  Exit;
    end;  { of case }
    ClearEvent(Event);
  end;
end;
{@#Demo#@}



procedure RegisterDEMO;
begin
  RegisterType(RSecondBar);
  RegisterType(RMyPopup);
end;



end.  { of DEMO }
