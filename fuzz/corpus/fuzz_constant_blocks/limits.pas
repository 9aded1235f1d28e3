{@#hsXXXX#@}
const
  hsTop = 65535;
  hsZero = 0;
{@#Demo#@}
  cmTop = 65535;
  cmLow = 255;
