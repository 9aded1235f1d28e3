{ Stub: what generated programs take from KXStrRes. }
unit KXStrRes;
interface
procedure LoadStrings;
implementation
procedure LoadStrings; begin end;
end.
