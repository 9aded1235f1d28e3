#pragma once
// The "Application Configuration" dialog over the project record, and how
// its answers change the design.
#include <string>

#include "tv/Types.h"

// The dialog's record, in the order of its controls.
#pragma pack(push, 1)
struct TConfigRec {
  Byte NameLen = 0;
  char Name[30] = {};
  Word Language = 0;
  Word Options = 0; // bits 0-6: Help, Editor, Printer, 3D, HeapViewer, Clock, TVToys
  Byte HelpFileLen = 0;
  char HelpFile[30] = {};
  Byte BufferLen = 0;
  char Buffer[5] = {};
};
#pragma pack(pop)

// The record from the current project, and the project from a record (in
// the fixed order: name and language, the help contexts' language, Help,
// Editor, buffer size, the other options, TVToys, help file; the design is
// marked modified).
TConfigRec ConfigFromProject();
void ApplyConfig(const TConfigRec &rec);

// Runs the dialog; true when it was closed with OK (and applied).
bool Configure();
