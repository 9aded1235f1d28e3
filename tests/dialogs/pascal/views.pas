{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit Views;
interface
uses Objects, Drivers;
const
  ofSelectable = $0001;
  ofFramed = $0008;
  ofCenterX = $0100;
  ofCenterY = $0200;
  hcNoContext = 0;
  cmHelp = 9;
  cmOK = 10;
  cmCancel = 11;
  cmYes = 12;
  cmNo = 13;
  cmEditItem = 240;
  cmDeleteItem = 241;
  cmInsertItem = 242;
type
  PView = ^TView;
  TView = object(TObject)
    Options : Word;
    HelpCtx : Word;
    constructor Init(var Bounds : TRect);
    procedure HandleEvent(var Event : TEvent); virtual;
  end;
  PGroup = ^TGroup;
  TGroup = object(TView)
    Current : PView;
    procedure Insert(P : PView);
    procedure SelectNext(Forwards : Boolean);
  end;
  PWindow = ^TWindow;
  TWindow = object(TGroup)
    constructor Init(var Bounds : TRect; ATitle : String; ANumber : Integer);
  end;
implementation
constructor TView.Init(var Bounds : TRect);
begin
end;
procedure TView.HandleEvent(var Event : TEvent);
begin
end;
procedure TGroup.Insert(P : PView);
begin
  Current := P;
end;
procedure TGroup.SelectNext(Forwards : Boolean);
begin
end;
constructor TWindow.Init(var Bounds : TRect; ATitle : String; ANumber : Integer);
begin
  TGroup.Init(Bounds);
end;
end.
