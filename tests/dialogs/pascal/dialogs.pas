{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit Dialogs;
interface
uses Objects, Views;
const
  bfNormal = $00;
  bfDefault = $01;
  bfLeftJust = $02;
  bfBroadcast = $04;
  bfGrabFocus = $08;
type
  PDialog = ^TDialog;
  TDialog = object(TWindow)
    constructor Init(var Bounds : TRect; ATitle : String);
  end;
  PButton = ^TButton;
  TButton = object(TView)
    constructor Init(var Bounds : TRect; ATitle : String; ACommand : Word; AFlags : Word);
  end;
  PStaticText = ^TStaticText;
  TStaticText = object(TView)
    constructor Init(var Bounds : TRect; AText : String);
  end;
  PLabel = ^TLabel;
  TLabel = object(TStaticText)
    constructor Init(var Bounds : TRect; AText : String; ALink : PView);
  end;
  PInputLine = ^TInputLine;
  TInputLine = object(TView)
    constructor Init(var Bounds : TRect; AMaxLen : Integer);
  end;
implementation
constructor TDialog.Init(var Bounds : TRect; ATitle : String);
begin
  TWindow.Init(Bounds, ATitle, 0);
end;
constructor TButton.Init(var Bounds : TRect; ATitle : String; ACommand : Word; AFlags : Word);
begin
  TView.Init(Bounds);
end;
constructor TStaticText.Init(var Bounds : TRect; AText : String);
begin
  TView.Init(Bounds);
end;
constructor TLabel.Init(var Bounds : TRect; AText : String; ALink : PView);
begin
  TStaticText.Init(Bounds, AText);
end;
constructor TInputLine.Init(var Bounds : TRect; AMaxLen : Integer);
begin
  TView.Init(Bounds);
end;
end.
