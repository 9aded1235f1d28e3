{@#Vexlo1.31a, Default#@}

end.  { of DEMO }



end;
  RegisterType(RMyPopup);
  RegisterType(RSecondBar);
begin
procedure RegisterDEMO;



{@#Demo#@}
end;
  end;
    ClearEvent(Event);
    end;  { of case }
    else  Exit;
        end;
          MenuBar^.DrawView;
          Application^.Insert(MenuBar);
          MenuBar := New(PSecondBar, Init);
          Discard(MenuBar);
          Application^.Delete(MenuBar);
      cmShowBar : begin
        end;
          Application^.ExecView(New(PMyPopup, Init));
      cmShowPop : begin
    case Event.Command of
  if Event.What and evCommand <> 0 then  begin
  TApplication.HandleEvent(Event);
begin
{@#tvMenuBar 1000#@}
{@#cmShowBar#@}
{@#tvPopup 1001#@}
{@#cmShowPop#@}
procedure TDemo.HandleEvent (var Event : TEvent);

end;
  ));
    nil))))
      nil))),
      NewStatusKey('', kbAltX, cmQuit,
      NewStatusKey('', kbF10, cmMenu,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
    NewStatusDef(65280, 65535,
      nil))),
      NewStatusKey('', kbAltX, cmQuit,
      NewStatusKey('', kbF10, cmMenu,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
    NewStatusDef(1900, 2999,
      nil,
    NewStatusDef(3000, 3100,
      nil)))),
      NewStatusKey('~F4~ Pop', kbF4, cmShowPop,
      NewStatusKey('~Alt+X~ Exit', kbAltX, cmQuit,
      NewStatusKey('~F10~ Menu', kbF10, cmMenu,
      NewStatusKey('~F1~ Help', kbF1, cmHelp,
    NewStatusDef(0, 1899,
  StatusLine := New(PVezAvuStatusLine, Init(R,
  R.A.Y := R.B.Y - 1;
  GetExtent(R);
begin
  R : TRect;
var
procedure TDemo.InitStatusLine;


end;
  )));
    nil))
      nil))),
      NewItem('~P~opup', 'Ctrl+F9', kbCtrlF9, cmShowPop, 2001,
      NewItem('Second ~b~ar', '', kbNoKey, cmShowBar, hcTopic,
    NewSubMenu('~O~bjects', hcNoContext, NewMenu(
      nil)),
      NewItem('~A~bout...', '', kbNoKey, cmAbout, hcNoContext,
    NewSubMenu('~ð~', hcNoContext, NewMenu(
  MenuBar := New(PMenuBar, Init(R, NewMenu(
  R.B.Y := R.A.Y + 1;
  GetExtent(R);
begin
  R : TRect;
var
procedure TDemo.InitMenuBar;
{@#Demo#@}

{@#tvPopup#@}
end;
  end;
    end;  { of case }
        end;
          MenuBar^.DrawView;
          Application^.Insert(MenuBar);
          Application^.InitMenuBar;
          Discard(MenuBar);
          Application^.Delete(MenuBar);
      cmMainBar : begin
    case Event.Command of
  if Event.What and evCommand <> 0 then  begin
  inherited HandleEvent(Event);
begin
{@#tvMenuBar 1#@}
{@#cmMainBar#@}
procedure TMyPopup.HandleEvent (var Event : TEvent);

end;
  ));
    nil))
    NewItem('~M~ain bar', '', kbNoKey, cmMainBar, hcNoContext,
    NewItem('~O~ne', '', kbNoKey, cmNote, hcTopic,
  inherited Init(R, NewMenu(
  R.Assign(5,3, 25,9);
begin
  R : TRect;
var
constructor TMyPopup.Init;
{@#tvPopup 1001#@}

{@#tvMenuBar#@}
end;
  end;
    end;  { of case }
        end;
          MenuBar^.DrawView;
          Application^.Insert(MenuBar);
          Application^.InitMenuBar;
          Discard(MenuBar);
          Application^.Delete(MenuBar);
      cmMainBar : begin
        end;
          Application^.ExecView(New(PMyPopup, Init));
      cmShowPop : begin
    case Event.Command of
  if Event.What and evCommand <> 0 then  begin
  inherited HandleEvent(Event);
begin
{@#tvMenuBar 1#@}
{@#cmMainBar#@}
{@#tvPopup 1001#@}
{@#cmShowPop#@}
procedure TSecondBar.HandleEvent (var Event : TEvent);

end;
  ));
    nil))
    NewItem('~Q~uit', 'Alt+X', kbAltX, cmQuit, hcNoContext,
      nil))))),
      NewItem('It''s', '''x''', kbNoKey, cmNote, hcNoContext,
      NewItem('~B~ack', '', kbNoKey, cmMainBar, hcNoContext,
      NewLine(
      NewItem('~P~opup', 'F4', kbF4, cmShowPop, 2001,
    NewSubMenu('~F~ile', hcTopic, NewMenu(
  inherited Init(R, NewMenu(
  R.B.Y := R.A.Y + 1;
  Application^.GetExtent(R);
begin
  R : TRect;
var
constructor TSecondBar.Init;
{@#tvMenuBar 1000#@}

{@#Stage ImplementationCode#@}



uses KXUtil;

implementation




  );
    Store : @TMyPopup.Store
    Load : @TMyPopup.Load;
    VmtLink : Ofs(TypeOf(TMyPopup)^);
    ObjType : 1001;
  RMyPopup:TStreamRec = (
const

  );
    Store : @TSecondBar.Store
    Load : @TSecondBar.Load;
    VmtLink : Ofs(TypeOf(TSecondBar)^);
    ObjType : 1000;
  RSecondBar:TStreamRec = (
const



procedure RegisterDEMO;



  end;
    procedure HandleEvent(var Event : TEvent);  virtual;
    procedure InitStatusLine;  virtual;
    procedure InitMenuBar;  virtual;
  TDemo = object(TVezAvu)
  PDemo = ^TDemo;
{@#Demo#@}

  end;
    procedure HandleEvent(var Event : TEvent);  virtual;
    constructor Init;
  TMyPopup = object(TPopupMenu)
  PMyPopup = ^TMyPopup;

  end;
    procedure HandleEvent(var Event : TEvent);  virtual;
    constructor Init;
  TSecondBar = object(TMenuBar)
  PSecondBar = ^TSecondBar;
type
{@#Stage InterfaceType#@}


  hcH2001 = 2001;
  hcTopic = 2000;
  hcExitRecord = 1999;
  hcVerwijderRecord = 1998;
  hcNieuwRecord = 1997;
  hcWijzigRecord = 1996;
  hcZoekRecord = 1995;
  hcNo = 1994;
  hcYes = 1993;
  hcCancel = 1992;
  hcOK = 1991;
  hcNoContext = 0;
{@#Help#@}


  cmMainBar = 2002;
  cmShowBar = 2001;
  cmAbout = 2000;
  cmNote = 131;
  cmShowPop = 130;
{@#Demo#@}
const
{@#Stage InterfaceConst#@}

     KXDlg, VezAvu;
uses Objects, Drivers, Views, Dialogs, Menus, App,

interface

{@#Application Demo#@}
unit DEMO;
{$X+,F+,O+,R-,Q-,V-,S-,I-,L-,D-}


}
Last changes :

{ Created : 2026-01-01