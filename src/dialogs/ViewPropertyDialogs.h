#pragma once
// The property dialogs of the input-line kinds, their validators, the list
// viewer and the memo. Each fills its fields from the values given, runs
// modally on the desktop and, on OK, gives the edited values back.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DesignView.h"
#include "dialogs/PropertyDialogs.h"
#include "tv/Types.h"

class TValidator;

// "Subview code": Lefthand, Pointer, the Init parameters (New, Edit, Del),
// Identifier and Type of the data record's field. Behind every "~C~ode"
// button; true when confirmed (the code is changed then).
bool RunSubviewCodeDialog(TSubviewCode &code);

// A validator being edited: held apart from the view's until OK.
struct THeldValidator {
  std::unique_ptr<TValidator> Validator;
  bool Edited = false; // an editor confirmed it
  std::string Message;
};

// Runs the editor of a validator kind (1 filter .. 4 picture) on the held
// validator (its own kind's values, else the kind's defaults); on OK the
// held validator is replaced and the message stored. A filter text that
// does not parse is reported and the editor opens again.
bool RunValidatorEditor(unsigned char kind, THeldValidator &held);

struct TInputLineData {
  std::string MaxLen;
  Word Options = 0;   // boxes: 1 Selectable, 2 Validate, 4 Framed
  Word Validator = 0; // 0 none, 1 filter, 2 range, 3 real, 4 picture
  std::string HistoryID;
  THelpFields Help;
  THeldValidator Held;
  // What the "~C~ode" button edits; taken over on OK.
  TSubviewCode CodeCopy;
};
// "InputLine" (also for XInputLines); Ctrl+F8 on the Validator field opens
// the editor of the chosen kind.
bool RunInputLineDialog(TInputLineData &data);

struct TScrollingData {
  std::string Count; // Columns or Bufsize
  Word Options = 0;  // boxes: 1 Selectable, 2 HScrollBar, 4 VScrollBar
  THelpFields Help;
  TSubviewCode CodeCopy;
};
bool RunListViewerDialog(TScrollingData &data);
bool RunMemoDialog(TScrollingData &data);

// The "Strings" item editor of a cluster: New, Edit and Del on the item
// list, each item's help texts at help context helpCtx + its index (the
// base may move). maxItems: the most items the cluster may hold. True when
// closed with OK.
bool RunStringsDialog(std::vector<std::string> &items, Word &helpCtx, size_t maxItems,
                      TSubviewCode *code = nullptr);
// The "Item" dialog: text, help text and help window text; an empty text is
// refused with a message and the dialog opens again.
bool RunItemDialog(std::string &text, std::string &helpText, std::string &helpWin);

// The bx edit lines' dialogs: "EditLine", "DateLine", the numeric ones
// (titled with the kind word) and "bxRealEdit".
enum class TEditLineVariant { Plain, Date, Numeric, Real };
struct TEditLineData {
  TEditLineVariant Variant = TEditLineVariant::Plain;
  std::string Title; // the kind word of numeric lines
  std::string Mask;  // mask, date picture or real mask
  Word EditFlags = 0;
  std::string ToolID;
  std::string Min, Max;
  LongInt Low = 0, High = 0; // the numeric kind's range
  TInputLineData Line;       // Options (Selectable, Validate), validator, history, help
};
bool RunEditLineDialog(TEditLineData &data);
