{@#Vexlo#@}
type
{@#tvDialog 1000#@}
