#pragma once
// The "Statusline" dialog: the design's status definitions and the keys of
// the focused one, edited in place with New, Edit, Del and Link, shown live
// on the prototype's status line while the dialog is open.
class TStatusLine;

// Runs the editor over the definitions of the status line (the two fixed
// designer definitions stay untouched); does nothing while one is open.
void RunStatusLineEditor(TStatusLine &statusLine);
bool StatusLineEditorOpen();
