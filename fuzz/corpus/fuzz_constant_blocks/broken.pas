{@#Demo#@}
  cmA = ;
  42;
  cmB = 99999
{@#Help#@}
  hcA = hcB;
  hcC : Integer;
  H2000 : String = 'text';
  HelpCtxs : THelp;
{@#hsXXXX#@}
  hsA = 1;
{@#idXXXX#@}
const
  idA 5;
