{ Reads a help file with the HelpFile unit and lists its index and every
  topic in the form of "vexlo-tool hlp dump": hlpdump FILE. }
program HlpDump;

uses Objects, HelpFile, KXStrRes, KXUtil;

{ Control characters other than line feed as \xNN, the rest as UTF-8. }
function Readable(const S: AnsiString): AnsiString;
const
  Hex: array[0..15] of Char = '0123456789ABCDEF';
var
  I: Integer;
  R: AnsiString;
begin
  R := '';
  for I := 1 to Length(S) do
    if ((S[I] < ' ') and (S[I] <> #10)) or (S[I] = #127) then
      R := R + '\x' + Hex[Ord(S[I]) shr 4] + Hex[Ord(S[I]) and 15]
    else
      R := R + Cp437ToUtf8(S[I]);
  Readable := R;
end;

procedure PrintTopic(T: PHelpTopic);
var
  I, Start, Cr, Stop: Integer;
  Shown: String;
  Line: AnsiString;
begin
  for I := 0 to T^.NumParagraphs - 1 do
  begin
    WriteLn('  paragraph ', I + 1, ', ', Copy('no wrap', 1 + 3 * Ord(T^.Paragraphs^[I].Wrap), 7), ', ',
      T^.Paragraphs^[I].Size, ' characters:');
    Start := T^.Paragraphs^[I].Start;
    Stop := Start + T^.Paragraphs^[I].Size;
    while Start <= Stop do
    begin
      Cr := Start;
      while (Cr < Stop) and (T^.Text^[Cr] <> #13) do Inc(Cr);
      if (Cr > Start) or (Cr < Stop) then
      begin
        SetString(Line, PChar(@T^.Text^[Start]), Cr - Start);
        WriteLn('    |', Readable(Line));
      end;
      Start := Cr + 1;
    end;
  end;
  for I := 0 to T^.NumRefs - 1 do
  begin
    Shown := '';
    with T^.CrossRefs^[I] do
    begin
      if (Offset >= 1) and (Offset <= T^.TextSize) then
      begin
        Shown[0] := Chr(Length);
        if Offset - 1 + Length > T^.TextSize then Shown[0] := Chr(T^.TextSize - Offset + 1);
        Move(T^.Text^[Offset - 1], Shown[1], Ord(Shown[0]));
      end;
      WriteLn('  cross reference ', I + 1, ': topic ', Integer(Ref), ', offset ', Offset, ', length ', Length,
        ' "', Readable(Shown), '"');
    end;
  end;
end;

var
  F: PHelpFile;
  T: PHelpTopic;
  Pos: Longint;
  I: Integer;
  Any: Boolean;
begin
  F := New(PHelpFile, Init(NewStream16(ParamStr(1), stOpenRead, 4096)));
  if (F^.Index = nil) or (F^.Stream^.Status <> stOk) then
  begin
    WriteLn(ParamStr(1), ' is not a help file (stream error ', F^.Stream^.Status, ')');
    Halt(1);
  end;
  WriteLn('index: ', F^.Index^.Used, ' contexts, capacity ', F^.Index^.Size);
  for I := 0 to F^.Index^.Used - 1 do
    WriteLn('  context ', F^.Index^.Contexts^[I], ' -> topic at ', F^.Index^.Positions^[I]);
  Pos := 12;
  while Pos < F^.IndexPos do
  begin
    T := F^.ReadTopicAt(Pos);
    if T = nil then
    begin
      WriteLn('damaged topic at ', Pos);
      Halt(1);
    end;
    Write('topic at ', Pos, ', contexts:');
    Any := False;
    for I := 0 to F^.Index^.Used - 1 do
      if F^.Index^.Positions^[I] = Pos then
      begin
        Write(' ', F^.Index^.Contexts^[I]);
        Any := True;
      end;
    if not Any then Write(' none');
    WriteLn;
    PrintTopic(T);
    Pos := F^.Stream^.GetPos;
    Dispose(T, Done);
  end;
  Dispose(F, Done);
end.
