#pragma once
// The validators of designed input lines as code: their numbers, the text
// of a filter set, the number forms of real bounds, the lines an input line
// writes for its validator and the reading of those lines.
#include <string>

#include "tv/Types.h"
#include "tv/Validator.h"

class TCodeWriter;

enum : Byte { vnNone = 0, vnFilter = 1, vnRange = 2, vnReal = 3, vnPicture = 4 };

// The kind of a validator (0 for none); another class is reported with
// "Validator not recognized -- GetValidatorNum --" and counts as none.
Byte GetValidatorNum(const TValidator *validator);
// The written class of a kind ("PFilterValidator", ...), "" for none.
const char *ValidatorClassName(Byte num);
// A fresh validator of a kind with its defaults, null for none.
TValidator *DefaultValidator(Byte num);
// A copy with the same kind, parameters and options; null for none.
TValidator *CopyValidator(const TValidator *validator);

// The filter set as text: the whole ranges 'A'..'Z', 'a'..'z', '0'..'9'
// first, then every other character in code order; the quote is written
// '''' and characters below 32 as #n.
std::string ValidCharsText(const TFilterValidator::TCharSet &set);
// Parses such a text (blanks around it trimmed); "" or the message.
std::string ParseValidChars(const std::string &text, TFilterValidator::TCharSet &set);

// A bound as " 1.5E+01": a blank or minus, one digit, the point, one digit
// when that gives the value back exactly, else as many as needed up to ten.
std::string RealShortText(double value);
// The ten-digit form " 1.0000000000E+38".
std::string RealTenDigitsText(double value);

// The validator lines of an input line whose variable is lefthand, with
// the ResStrID line when message is not empty.
void WriteValidatorLines(TCodeWriter &out, const std::string &lefthand, const TValidator *validator,
                         const std::string &message);
// Reads the validator lines; the scanner stands just behind the first
// PInputLine word. The validator (null after an error), message set from a
// ResStrID line.
TValidator *ReadValidatorLines(std::string &message);
