{ Stand-in for the support unit used by the implementation part. }
unit KXUtil;
interface
implementation
end.
