{ Stub: what a generated main program takes from HelpFile. }
unit HelpFile;
interface
procedure RegisterHelpFile;
implementation
procedure RegisterHelpFile; begin end;
end.
