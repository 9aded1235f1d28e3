{ Stub: what a generated main program takes from KXError. }
unit KXError;
interface
procedure InitKXError(const LogName: string);
implementation
procedure InitKXError(const LogName: string); begin end;
end.
