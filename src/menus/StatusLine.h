#pragma once
// The designed status line: the designer's two fixed definitions (the drag
// hint and the object-picking line) followed by the design's own, each of
// which starts with a chain of hidden designer keys ending in Alt+X. Also
// the InitStatusLine fragment of the generated unit, written and read.
#include "tv/StatusItems.h"
#include "tv/Types.h"

class TCodeWriter;

// The hidden keys put in front of every design definition's keys.
TStatusItem *AddDesignerKeys(TStatusItem *keys);
// The keys after the chain: those after the first key with Alt+X.
TStatusItem *DesignKeys(TStatusDef *def);
const TStatusItem *DesignKeys(const TStatusDef *def);
// The design's definitions: those after the two fixed ones.
TStatusDef *DesignDefs(TStatusDef *defs);
const TStatusDef *DesignDefs(const TStatusDef *defs);

// The two fixed definitions with the three of a new design behind them.
TStatusDef *NewDesignStatusDefs();
// The fixed definitions followed by the given design definitions (whose
// keys already carry the designer chain).
TStatusDef *WithFixedStatusDefs(TStatusDef *designDefs);

// The InitStatusLine fragment: "  StatusLine := New(PVezAvuStatusLine,
// Init(R," to "  ));".
void WriteStatusLineCode(TCodeWriter &w, const TStatusDef *defs);
// Reads the fragment from the scanner, standing on the line before the
// "StatusLine :=" line; the result replaces all design definitions of defs
// (the fixed ones stay). version is the file's format version.
void ReadStatusLineCode(TStatusDef *&defs, const std::string &version);

// Every design key whose Command is old gets new.
void ReplaceStatusCommand(TStatusDef *defs, Word oldCommand, Word newCommand);
