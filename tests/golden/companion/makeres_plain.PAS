program MakeRes;     { make resources for Shop }

uses Objects, Views, Menus, Dialogs,
     KXDlg, KXGui, KXStrRes, KXValidate,
     DEMO;

var
  App : TDemo;
  RezFile: TResourceFile;
  RezStream: PStream;

{$I VXLRES.INC}

begin
  writeln('Resource File Maker for Shop version 1.0');
  writeln;

  RezStream := New(PBufStream, Init('Shop.TVR', stCreate, 4096));
  RezFile.Init(RezStream);

  RegisterObjects;  { registers TStringCollection }
  RegisterViews;
  RegisterMenus;
  RegisterDialogs;

  RegisterKXDlg;
  RegisterKXValidate;

  RegisterDEMO;
  RegisterType(RStringList);
  KXStrRes.LoadStrings;

  App.Init;

{* write Vexlo objects *}
  PutVexloObjects(RezFile);

{* put your resource writing code here *}
  { ... }

  App.Done;

{* check results *}
  if RezFile.Stream^.Status <> stOK then
    PrintError('Resource creating was not successful.', 0);

  RezFile.Done
end.
