#pragma once
// What every input-line kind of a designed dialog shares (input lines,
// XInputLines and the bx edit lines): the subview code, the validator's
// message, the units its validator needs, the history that belongs to it,
// and the code it writes and reads. Each kind keeps a TInputFamily beside
// its live control and calls these with both.
#include <string>
#include <vector>

#include "dialogs/DesignView.h"
#include "dialogs/UnitUse.h"

class TInputLine;
class TValidator;
class THistoryView;

struct TInputFamily {
  TSubviewCode Code;
  std::string Message; // the validator's ResStrID as written; "" for none
  TUnitUse Units;

  // Installs a validator (null: none) and keeps the units
  // "Validate" and "KXValidate" as long as the line has one.
  void SetValidator(TInputLine &line, TValidator *validator);
  // The record type a string line writes: with voTransfer a range
  // validator gives "longint", a real one "real"; else "string[n]".
  // Only an empty type or one starting with "string[" is recomputed.
  void RecomputeType(const TInputLine &line, Integer maxLen);
  // Copies code, message and validator for a clone.
  void CopyTo(TInputLine &from, TInputLine &to, TInputFamily &target);

  // The three code stages. leading: the Init arguments in front of Params;
  // standard: the standard pointer type; typeMaxLen 0 keeps Type.
  void Write(TCodeWriter &out, Byte stage, TInputLine &line, const std::string &standard,
             const std::string &kindWord, const std::vector<std::string> &leading, Integer typeMaxLen);
  // The rest after the view was made from the Init arguments (the first
  // leadingCount of args are the kind's own).
  void Read(TViewSource &source, TInputLine &line, const std::vector<std::string> &args, size_t leadingCount,
            const std::string &defaultType);
  // Lefthand, pointer, params, identifier, type, validator, message, options,
  // help context; history.
  std::string Dump(const TDesignDialog &dialog, const TInputLine &line) const;
};

// While a view is dragged: its bounds kept within maxSize (the drag limits
// give only the smallest size); bounds set otherwise stay as given.
TRect DragClamp(const TView &view, TRect bounds, TPoint maxSize);

// The history that follows an input line in its dialog, or null.
THistoryView *FindHistory(const TDesignDialog &dialog, const TView *line);
// Bounds as "ax,ay,bx,by".
std::string BoundsText(const TRect &r);
// The Init arguments of the line the scanner stands on, R dropped.
std::vector<std::string> ReadInitArguments();
// An argument in quotes without them (and doubled quotes made single).
std::string Unquoted(const std::string &argument);
