{ Stub: what MAKERES.PAS and VXLRES.INC take from Views. }
unit Views;
interface
uses Objects;
type
  PView = ^TView;
  TView = object(TObject)
  end;
procedure RegisterViews;
implementation
procedure RegisterViews; begin end;
end.
