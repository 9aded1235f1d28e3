{ Commands of the help window of programs built with the TVToys option. }
unit toyPrefs;

interface

const
  cmPreviousTopic = 9101;
  cmHelpContents = 9102;
  cmHelpOnHelp = 9103;

implementation

end.
