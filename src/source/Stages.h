#pragma once
// The stages of a marked source unit. Every design object writes and reads
// its code per stage; the number decides where in the unit the code stands.
#include <string>

#include "tv/Types.h"

constexpr Byte InterfaceConst = 0;       // constants of the interface
constexpr Byte InterfaceType = 1;        // object type declarations
constexpr Byte InterfaceRec = 2;         // data record types (objects among themselves)
constexpr Byte ImplementationCode = 3;   // method bodies and constructors
constexpr Byte MainMenuBarCode = 4;      // code of the main menu bar
constexpr Byte ImplementationCodeVa = 5; // variable declarations of a method
constexpr Byte SubProcCode = 6;          // nested procedure that opens a linked object
constexpr Byte Called = 7;               // the statement that calls that procedure
constexpr Byte ResourceCode = 8;         // storing the object in a resource file
constexpr Byte RegisterRecord = 9;       // stream registration record
constexpr Byte RegisterCode = 10;        // RegisterType call
constexpr Byte StageCount = 11;

// Stage names are kept in strings of at most 20 characters, which is why the
// sixth reads "ImplementationCodeVa".
constexpr std::size_t MaxStageName = 20;

// The name of a stage ("InterfaceConst" ... "RegisterCode"); empty when the
// number is out of range.
const std::string &StageName(Byte stage);
