program Shopmain;

uses Objects, 
     KXError, KXStrRes,
     DEMO;

var
  App : TDemo;

begin
  writeln('Shopmain 1.00  (c) 2026 by ... ');
  InitKXError('SHOPMAIN.LOG');
  RegisterType(RStringList);
  LoadStrings;
  App.Init;
  App.Run;
  App.Done;
end.
