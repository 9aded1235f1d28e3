{ Stub: MAKERES.PAS reports a failed resource file with PrintError. }
unit KXGui;
interface
procedure PrintError(const Msg: string; Code: Integer);
implementation
procedure PrintError(const Msg: string; Code: Integer); begin WriteLn(Msg) end;
end.
