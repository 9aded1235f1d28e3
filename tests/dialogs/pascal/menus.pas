{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit Menus;
interface
uses Objects, Views;
type
  PMenuItem = ^TMenuItem;
  TMenuItem = record
    Next : PMenuItem;
  end;
  PMenu = ^TMenu;
  TMenu = record
    Items : PMenuItem;
  end;
  PPopupMenu = ^TPopupMenu;
  TPopupMenu = object(TView)
    constructor Init(var Bounds : TRect; AMenu : PMenu);
  end;
function NewMenu(Items : PMenuItem) : PMenu;
function NewItem(Name, Param : String; KeyCode : Word; Command : Word; AHelpCtx : Word;
  Next : PMenuItem) : PMenuItem;
implementation
constructor TPopupMenu.Init(var Bounds : TRect; AMenu : PMenu);
begin
  TView.Init(Bounds);
end;
function NewMenu(Items : PMenuItem) : PMenu;
begin
  NewMenu := nil;
end;
function NewItem(Name, Param : String; KeyCode : Word; Command : Word; AHelpCtx : Word;
  Next : PMenuItem) : PMenuItem;
begin
  NewItem := Next;
end;
end.
