{ Types of the bx kit shared by its units and generated data records. }
unit TVType;

interface

type
  { A date as the date edit line transfers it. }
  TbxDateRec = packed record
    Day: Byte;
    Month: Byte;
    Year: Word;
  end;
  PbxDateRec = ^TbxDateRec;

implementation

end.
