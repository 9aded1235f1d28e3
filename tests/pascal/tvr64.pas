{ Writes a resource file with Free Pascal's own stream layout (32-bit
  object types and collection counts on 64-bit targets, its own string
  list): tvr64 FILE. Programs reading the 16-bit layout must refuse it. }
program Tvr64;

uses Objects;

var
  RF: TResourceFile;
  M: TStrListMaker;
begin
  RegisterType(RStrListMaker);
  RF.Init(New(PBufStream, Init(ParamStr(1), stCreate, 4096)));
  M.Init(1024, 16);
  M.Put(1, 'One');
  M.Put(2, 'Two');
  M.Put(1000, 'Thousand');
  RF.Put(@M, 'Strings');
  M.Done;
  RF.Done;
end.
