#pragma once
// The designer's dialogs over the help contexts of a design: "Helptexts"
// (the list of entries with New, Edit, Del and Compile) and "HelpItem" (one
// entry). "Which help window?" is AskHelpWindow of design/ToolDialogs.h.
#include <string>

#include "help/HelpContexts.h"
#include "tv/Types.h"

constexpr Word cmCompileHelp = 2076;
constexpr Word cmHelpWinChanged = 1000; // broadcast: the focused entry's help window text

// The record of the "HelpItem" dialog (3108 bytes).
#pragma pack(push, 1)
struct THelpItemRec {
  Byte NameLen = 0;
  char Name[30] = {};
  LongInt Value = 0; // the low 16 bits are the help context
  Byte TextLen = 0;
  char Text[70] = {};
  Word WinLen = 0;
  char Win[3000] = {};

  void Set(const ThcItem &item);
  ThcItem Get() const;
};
#pragma pack(pop)
static_assert(sizeof(THelpItemRec) == 3108);

// The "Helptexts" dialog over HelpCtxs.
void RunHelptextsDialog();
// The "HelpItem" dialog on rec; the closing command.
Word RunHelpItemDialog(THelpItemRec &rec);

// The help compiler over the design's help texts ("Com~p~ile"): refused
// when the help source, its ".PAS" or its ".HLP" would be the design's own
// unit. False when refused or nothing was compiled.
bool CompileDesignHelp();
