#pragma once
// The common base of everything a user designs: menu bars, popup menus,
// dialogs and the ready-made tool objects. Objects never point at one
// another; they refer to each other by ObjectID through TObjCollection.
#include <string>

#include "tv/Object.h"
#include "tv/Types.h"

class TCodeWriter;
class TObjCollection;

// Object kinds. The number is stored in the design and the name is the
// marker word of the source file, so neither may change.
constexpr Byte tv3DDialog = 0;
constexpr Byte tvApplication = 1; // the application object; never in the collection
constexpr Byte tvCalculator = 2;
constexpr Byte tvCardApp = 3; // no implementation
constexpr Byte tvChDir = 4;
constexpr Byte tvDialog = 5;
constexpr Byte tvHelpWin = 6;
constexpr Byte tvMenuBar = 7;
constexpr Byte tvPopup = 8;
constexpr Byte tvReporter = 9; // no implementation
constexpr Byte tvStandardFileBox = 10;
constexpr Byte tvTVToolFileBox = 11;
constexpr Byte tvTextView = 12;
constexpr Byte tvUserCode = 13;
constexpr Byte tvWindow = 14; // no implementation
constexpr Byte KindCount = 15;

// The marker word of a kind ("tv3DDialog" ... "tvWindow"); empty when out of range.
const std::string &KindWord(Byte kind);
// The kind whose marker word is exactly word (letter case counts), or -1.
// The words are in character-code order, so this is a binary search.
Integer FindKindWord(const std::string &word);

class TDesignObject : public TObject {
public:
  Word ObjectID = 0; // unique within the collection
  Byte Kind = 0;     // one of the kinds above
  // The collection holding the object; set when it is inserted. Clone uses
  // it to create the copy.
  TObjCollection *Collection = nullptr;

  TDesignObject() = default;
  TDesignObject(const TDesignObject &) = delete;
  TDesignObject &operator=(const TDesignObject &) = delete;

  // The operations in their fixed order; Done is the destructor.
  ~TDesignObject() override;
  // Creates a copy in the collection (with a new ObjectID) and returns its
  // ObjectID, or 0. Kinds that cannot be copied report it.
  virtual Word Clone();
  // Opens the object's interactive editor.
  virtual void Edit();
  // The line that stands for the object in the "Objects" list; the base
  // leaves text unchanged.
  virtual void GetName(std::string &text);
  // Reads the object's code for one stage; the scanner stands just behind
  // the object's marker.
  virtual void ReadStage(Byte stage);
  // Changes every stored use of a command value.
  virtual void ReplaceCommand(Word oldCommand, Word newCommand);
  // Changes every stored use of a help-context value.
  virtual void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx);
  // Writes the object's code for one stage.
  virtual void WriteStage(TCodeWriter &out, Byte stage);

protected:
  // For Clone: a new, empty object of the same kind in the same collection
  // (with a new ObjectID), or null.
  TDesignObject *NewOfSameKind();
};
