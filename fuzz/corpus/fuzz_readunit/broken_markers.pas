{@#Vexlo1.31a, Default#@}
{@#Application Demo#@}
{@#tvPopup#@}
{@#tvMenuBar 1#@}
{@#Stage#@}
{@#Stage 5#@}
{@#Help#@}
  hcX : string = 1;
{@#hsXXXX#@}
const a = ;
{@#Demo#@}
  cmX = ;
{@#Stage ImplementationCode#@}
{@#Demo#@}
constructor TDemo.Init;
begin
  MaxHeapSize := (MemAvail - 99999999999) div 16;
procedure TDemo.InitStatusLine;
