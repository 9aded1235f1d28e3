{ A desk calculator window: digits, the four operations, = and C, by mouse
  or keyboard. }
unit Calc;

interface

uses Objects, Drivers, Views, Dialogs;

type
  PCalcDisplay = ^TCalcDisplay;
  TCalcDisplay = object(TView)
    Number: String[20];
    Operand: Real;
    Operator: Char;
    Fresh: Boolean;
    constructor Init(var Bounds: TRect);
    procedure Draw; virtual;
    function GetPalette: PPalette; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
    procedure CalcKey(Key: Char);
  end;

  PCalculator = ^TCalculator;
  TCalculator = object(TDialog)
    constructor Init;
    procedure HandleEvent(var Event: TEvent); virtual;
  end;

const
  cmCalcButton = 9200;

implementation

const
  Keys: array[0..19] of String[1] = (
    'C', '<', '%', '/', '7', '8', '9', '*', '4', '5', '6', '-', '1', '2', '3', '+', '0', '.', '=', '_');

constructor TCalcDisplay.Init(var Bounds: TRect);
begin
  inherited Init(Bounds);
  Options := Options or ofSelectable;
  EventMask := evKeyDown + evBroadcast;
  Number := '0';
  Operand := 0;
  Operator := '=';
  Fresh := True;
end;

function TCalcDisplay.GetPalette: PPalette;
const
  P: string[1] = #19;
begin
  GetPalette := @P;
end;

procedure TCalcDisplay.Draw;
var
  B: TDrawBuffer;
  X: Integer;
begin
  MoveChar(B, ' ', GetColor(1), Size.X);
  X := Size.X - Length(Number) - 1;
  if X < 0 then X := 0;
  MoveStr(B[X], Number, GetColor(1));
  WriteLine(0, 0, Size.X, 1, B);
end;

procedure TCalcDisplay.CalcKey(Key: Char);
var
  R: Real;
  Code: Integer;
begin
  Val(Number, R, Code);
  if Code <> 0 then R := 0;
  case Key of
    '0'..'9', '.':
      begin
        if Fresh then Number := '';
        Fresh := False;
        if (Key <> '.') or (Pos('.', Number) = 0) then
          if Length(Number) < 15 then Number := Number + Key;
        if Number = '.' then Number := '0.';
      end;
    '<', #8:
      begin
        if Length(Number) > 1 then Dec(Number[0]) else Number := '0';
      end;
    'C', 'c', #27:
      begin
        Number := '0';
        Operand := 0;
        Operator := '=';
        Fresh := True;
      end;
    '_': if R <> 0 then Str(-R: 0: 6, Number);
    '%', '+', '-', '*', '/', '=', #13:
      begin
        if not Fresh or (Operator = '=') then
        begin
          case Operator of
            '+': R := Operand + R;
            '-': R := Operand - R;
            '*': R := Operand * R;
            '/': if R <> 0 then R := Operand / R else R := 0;
            '%': R := Operand * R / 100;
          end;
          Str(R: 0: 6, Number);
          while (Pos('.', Number) > 0) and (Number[Length(Number)] = '0') do Dec(Number[0]);
          if Number[Length(Number)] = '.' then Dec(Number[0]);
        end;
        Operand := R;
        if Key = #13 then Operator := '=' else Operator := Key;
        Fresh := True;
      end;
  end;
  DrawView;
end;

procedure TCalcDisplay.HandleEvent(var Event: TEvent);
begin
  inherited HandleEvent(Event);
  if Event.What = evKeyDown then
  begin
    if (Event.CharCode in ['0'..'9', '.', '+', '-', '*', '/', '%', '=', 'C', 'c', #8, #13]) then
    begin
      CalcKey(Event.CharCode);
      ClearEvent(Event);
    end;
  end
  else if (Event.What = evBroadcast) and (Event.Command = cmCalcButton) and (Event.InfoPtr <> nil) then
  begin
    CalcKey(PButton(Event.InfoPtr)^.Title^[1]);
    ClearEvent(Event);
  end;
end;

constructor TCalculator.Init;
var
  R: TRect;
  I: Integer;
  B: PButton;
begin
  R.Assign(5, 3, 33, 18);
  inherited Init(R, 'Calculator');
  Options := Options or ofFirstClick;
  for I := 0 to 19 do
  begin
    R.A.X := (I mod 4) * 6 + 2;
    R.A.Y := (I div 4) * 2 + 4;
    R.B.X := R.A.X + 5;
    R.B.Y := R.A.Y + 2;
    B := New(PButton, Init(R, Keys[I], cmCalcButton, bfNormal + bfBroadcast));
    B^.Options := B^.Options and not ofSelectable;
    Insert(B);
  end;
  R.Assign(3, 2, 25, 3);
  Insert(New(PCalcDisplay, Init(R)));
end;

{ On the desktop, not run modally: Esc closes the window. }
procedure TCalculator.HandleEvent(var Event: TEvent);
begin
  if (State and sfModal = 0) and (((Event.What = evKeyDown) and (Event.KeyCode = kbEsc)) or
    ((Event.What = evCommand) and (Event.Command = cmCancel))) then
  begin
    ClearEvent(Event);
    Close;
    Exit;
  end;
  inherited HandleEvent(Event);
end;

end.
