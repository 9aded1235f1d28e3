{@#Demo#@}
  cmAbout = 2000;
  cmLow = 130;

{@#Help#@}
  hcNoContext = 0;
  hcOK = 1991;
  hcH2005 = 2005;

{@#hsXXXX#@}
const
  hsFiles = 2000;

{@#idXXXX#@}
const
  idName = 2000;

{@#Stage InterfaceType#@}
type
