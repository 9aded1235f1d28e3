{ Stub: the registration MAKERES.PAS calls in Menus. }
unit Menus;
interface
procedure RegisterMenus;
implementation
procedure RegisterMenus; begin end;
end.
