{ Validators of the support library: Free Vision's filter, range and
  picture validators under the same names with a numbered message
  (ResStrID, 0 = the validator's own message), and a validator for real
  numbers. Generated units name KXValidate after Validate. }
unit KXValidate;

{$I-}

interface

uses Objects, Validate;

type
  PFilterValidator = ^TFilterValidator;
  TFilterValidator = object(Validate.TFilterValidator)
    ResStrID: Word;
    procedure Error; virtual;
  end;

  PRangeValidator = ^TRangeValidator;
  TRangeValidator = object(Validate.TRangeValidator)
    ResStrID: Word;
    procedure Error; virtual;
  end;

  PPXPictureValidator = ^TPXPictureValidator;
  TPXPictureValidator = object(Validate.TPXPictureValidator)
    ResStrID: Word;
    procedure Error; virtual;
  end;

  PRealValidator = ^TRealValidator;
  TRealValidator = object(Validate.TFilterValidator)
    ResStrID: Word;
    Min, Max: Real;
    constructor Init(AMin, AMax: Real);
    procedure Error; virtual;
    function IsValid(const S: String): Boolean; virtual;
  end;

procedure RegisterKXValidate;

const
  RFilterValidator16: TStreamRec = (
    ObjType: 2110;
    VmtLink: Ofs(TypeOf(TFilterValidator)^);
    Load: @TFilterValidator.Load;
    Store: @TFilterValidator.Store);
  RRangeValidator16: TStreamRec = (
    ObjType: 2111;
    VmtLink: Ofs(TypeOf(TRangeValidator)^);
    Load: @TRangeValidator.Load;
    Store: @TRangeValidator.Store);
  RPXPictureValidator16: TStreamRec = (
    ObjType: 2112;
    VmtLink: Ofs(TypeOf(TPXPictureValidator)^);
    Load: @TPXPictureValidator.Load;
    Store: @TPXPictureValidator.Store);
  RRealValidator: TStreamRec = (
    ObjType: 2113;
    VmtLink: Ofs(TypeOf(TRealValidator)^);
    Load: @TRealValidator.Load;
    Store: @TRealValidator.Store);

implementation

uses KXError, KXStrRes;

{ The numbered message when there is one; False lets the validator's own
  message show. }
function NumberedError(ID: Word): Boolean;
var
  S: String;
begin
  NumberedError := False;
  if (ID = 0) or (Strings = nil) then Exit;
  S := GetStr(ID);
  if S = '' then Exit;
  ShowError(S, 0);
  NumberedError := True;
end;

procedure TFilterValidator.Error;
begin
  if not NumberedError(ResStrID) then inherited Error;
end;

procedure TRangeValidator.Error;
begin
  if not NumberedError(ResStrID) then inherited Error;
end;

procedure TPXPictureValidator.Error;
begin
  if not NumberedError(ResStrID) then inherited Error;
end;

constructor TRealValidator.Init(AMin, AMax: Real);
begin
  inherited Init(['0'..'9', '+', '-', '.', 'E', 'e']);
  ResStrID := 0;
  Min := AMin;
  Max := AMax;
end;

procedure TRealValidator.Error;
var
  S1, S2: String;
begin
  if NumberedError(ResStrID) then Exit;
  Str(Min: 0: 2, S1);
  Str(Max: 0: 2, S2);
  ShowError('Value not in the range ' + S1 + ' to ' + S2, 0);
end;

function TRealValidator.IsValid(const S: String): Boolean;
var
  R: Real;
  Code: Integer;
begin
  Val(S, R, Code);
  IsValid := (Code = 0) and (R >= Min) and (R <= Max);
end;

var
  Registered: Boolean;

procedure RegisterKXValidate;
begin
  if Registered then Exit;
  Registered := True;
  RegisterType(RFilterValidator16);
  RegisterType(RRangeValidator16);
  RegisterType(RPXPictureValidator16);
  RegisterType(RRealValidator);
end;

begin
  Registered := False;
end.
