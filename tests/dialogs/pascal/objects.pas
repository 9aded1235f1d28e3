{ Stand-in for the platform unit: only the names generated dialog code uses. }
unit Objects;
interface
type
  PObject = ^TObject;
  TObject = object
    constructor Init;
    destructor Done; virtual;
  end;
  TPoint = object
    X, Y : Integer;
  end;
  TRect = object
    A, B : TPoint;
    procedure Assign(XA, YA, XB, YB : Integer);
  end;
implementation
constructor TObject.Init;
begin
end;
destructor TObject.Done;
begin
end;
procedure TRect.Assign(XA, YA, XB, YB : Integer);
begin
  A.X := XA; A.Y := YA; B.X := XB; B.Y := YB;
end;
end.
