{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit Drivers;
interface
const
  evCommand = $0100;
  kbNoKey = 0;
type
  TEvent = record
    What : Word;
    Command : Word;
    InfoPtr : Pointer;
  end;
implementation
end.
