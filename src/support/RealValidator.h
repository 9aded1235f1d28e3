#pragma once
// The support library's real-number validator (written in generated code
// as PRealValidator): a number from Min to Max, typed with digits, sign,
// decimal point and exponent. With voTransfer the line's data is the
// number as a Turbo Pascal 6-byte real, so records keep their layout.
#include <string>

#include "tv/Validator.h"

class TRealValidator : public TFilterValidator {
public:
  TRealValidator(double min, double max);
  double Min, Max;

  void Error() override;
  bool IsValid(const std::string &s) override;
  Word Transfer(std::string &s, void *buffer, TVTransfer flag) override;
};

// A text as a number: blanks around it allowed, nothing else; false when
// it is not a finite number.
bool ParseReal(const std::string &s, double &value);
// The short form a real is shown in: up to 11 significant digits.
std::string RealToStr(double value);
