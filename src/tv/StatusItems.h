#pragma once
// The status-line records: a chain of definitions, each covering a range
// of help contexts with its own chain of keys. A key with an empty Text is
// bound but not drawn.
//
// Ownership: a definition owns its chain of keys but not its Next; use
// DisposeStatusDefs for a whole list.
#include <string>

#include "tv/Types.h"

struct TStatusItem {
  TStatusItem *Next = nullptr;
  std::string Text; // "~" marks the highlighted part; empty = hidden key
  Word KeyCode = 0;
  Word Command = 0;
};

struct TStatusDef {
  TStatusDef *Next = nullptr;
  Word Min = 0;
  Word Max = 0;
  TStatusItem *Items = nullptr;

  TStatusDef() = default;
  TStatusDef(const TStatusDef &) = delete;
  TStatusDef &operator=(const TStatusDef &) = delete;
  ~TStatusDef(); // deletes its chain of keys
};

TStatusItem *NewStatusKey(const std::string &text, Word keyCode, Word command, TStatusItem *next = nullptr);
TStatusDef *NewStatusDef(Word min, Word max, TStatusItem *items, TStatusDef *next = nullptr);

// Nil-safe disposal of a chain of keys, and of a chain of definitions with
// their keys.
void DisposeStatusItems(TStatusItem *item);
void DisposeStatusDefs(TStatusDef *def);

// Deep copies of a chain of keys and of a chain of definitions.
TStatusItem *CopyStatusItems(const TStatusItem *item);
TStatusDef *CopyStatusDefs(const TStatusDef *def);
