{@#Vexlo1.31a, Default, Help#@}
{@#DEMO.HLP#@}
unit Demo;
{@#Application Demo#@}
interface
uses Objects, Drivers;
{@#Stage InterfaceConst#@}
const
  cmAbout = 2000;
{@#tvDialog 1003#@}
  R.Assign(10, 5, 50, 15);
  P^.Options := P^.Options or (ofSelectable + ofFramed);
  Insert(New(PStaticText, Init(R, 'It''s'#13#10'x')));
end.
