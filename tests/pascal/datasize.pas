{ A dialog built the way generated code builds one, with the units in the
  order generated units name them: its data size must equal the size of
  the generated data record (16-bit cluster words, the 16-bit memo length,
  TListBoxRec), and the data must come back as it was set. Runs without a
  terminal; prints "ok" or what differs and ends with exit code 1. }
program DataSize;

uses Objects, Drivers, Views, Dialogs, Menus, App,
     KXDlg, TV3D, TVType, Memory, Editors, TVInput, KXValidate, KXUtil;

type
  TDemoRec = record
    Check: word;
    Radio: word;
    Spin: word;
    Name: string[20];
    Code: string[8];
    Day: TbxDateRec;
    Count: byte;
    Small: integer;
    Big: longint;
    List: TListBoxRec;
    Memo: record
      Length: word;
      Buffer: array[0..79] of char;
    end;
  end;

var
  D: PDialog;
  R: TRect;
  Data, Back: TDemoRec;
  Items: PStringCollection;
  Failures: Integer;

procedure Expect(Ok: Boolean; const What: String);
begin
  if not Ok then
  begin
    WriteLn('FAILED: ', What);
    Inc(Failures);
  end;
end;

begin
  Failures := 0;
  R.Assign(0, 0, 60, 20);
  D := New(Pbx3DDialog, Init(R, 'Demo'));
  R.Assign(2, 2, 20, 4);
  D^.Insert(New(PCheckBoxes, Init(R, NewSItem('~O~ne', NewSItem('~T~wo', nil)))));
  R.Assign(22, 2, 40, 4);
  D^.Insert(New(PRadioButtons, Init(R, NewSItem('~A~', NewSItem('~B~', NewSItem('~C~', nil))))));
  R.Assign(42, 2, 52, 3);
  D^.Insert(New(PSpinButton, Init(R, NewSItem('Red', NewSItem('Green', NewSItem('Blue', nil))))));
  R.Assign(2, 5, 24, 6);
  D^.Insert(New(PXInputLine, Init(R, 20, '')));
  R.Assign(26, 5, 36, 6);
  D^.Insert(New(PbxEditLine, Init(R, 'XXXXXXXX')));
  R.Assign(38, 5, 50, 6);
  D^.Insert(New(PbxDateEdit, Init(R, 'YYYY-MM-DD')));
  R.Assign(2, 7, 7, 8);
  D^.Insert(New(PbxByteEdit, Init(R, '999', 0, 255)));
  R.Assign(8, 7, 16, 8);
  D^.Insert(New(PbxIntegerEdit, Init(R, '#9999', -32768, 32767)));
  R.Assign(17, 7, 30, 8);
  D^.Insert(New(PbxLongEdit, Init(R, '99999999999', 0, 0)));
  R.Assign(2, 9, 30, 14);
  D^.Insert(New(PListBox, Init(R, 1, nil)));
  R.Assign(32, 9, 58, 14);
  D^.Insert(New(PMemo, Init(R, nil, nil, nil, 80)));

  Expect(D^.DataSize = SizeOf(TDemoRec), 'data size of the dialog');

  Items := New(PStringCollection, Init(4, 4));
  Items^.Insert(NewStr('first'));
  Items^.Insert(NewStr('second'));
  FillChar(Data, SizeOf(Data), 0);
  Data.Check := 2;
  Data.Radio := 1;
  Data.Spin := 2;
  Data.Name := 'name';
  Data.Code := 'AB12';
  Data.Day.Day := 24;
  Data.Day.Month := 12;
  Data.Day.Year := 2026;
  Data.Count := 200;
  Data.Small := -1234;
  Data.Big := 123456;
  Data.List.List := Items;
  Data.List.Selection := 1;
  Data.Memo.Length := 5;
  Move('hello', Data.Memo.Buffer, 5);
  D^.SetData(Data);
  FillChar(Back, SizeOf(Back), $FF);
  D^.GetData(Back);
  Expect(Back.Check = 2, 'check boxes');
  Expect(Back.Radio = 1, 'radio buttons');
  Expect(Back.Spin = 2, 'spin button');
  Expect(Back.Name = 'name', 'input line');
  Expect(Back.Code = 'AB12', 'edit line');
  Expect((Back.Day.Day = 24) and (Back.Day.Month = 12) and (Back.Day.Year = 2026), 'date edit');
  Expect(Back.Count = 200, 'byte edit');
  Expect(Back.Small = -1234, 'integer edit');
  Expect(Back.Big = 123456, 'long edit');
  Expect((Back.List.List = PCollection(Items)) and (Back.List.Selection = 1), 'list box');
  Expect((Back.Memo.Length = 5) and (Copy(Back.Memo.Buffer, 1, 5) = 'hello'), 'memo');
  Dispose(D, Done);
  if Failures > 0 then Halt(1);
  WriteLn('ok');
end.
