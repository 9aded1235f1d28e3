{@#Help#@}
  hcA = 2000