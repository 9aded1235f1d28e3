#pragma once
// The calculator: a small dialog window with a display and a keypad of
// twenty buttons. Keys: digits, ".", + - * / = % and Enter, Backspace
// (delete the last digit), "C" or Del (clear), "_" (change the sign); the
// buttons do the same with the mouse. Division by zero and overflow show
// "Error" until the next clear or digit.
#include <string>

#include "tv/Dialog.h"

// The keypad buttons broadcast this (InfoPtr: the button).
constexpr Word cmCalcButton = 0x0F00;

class TCalcDisplay : public TView {
public:
  explicit TCalcDisplay(const TRect &bounds);

  enum TCalcState { csFirst, csValid, csError };
  TCalcState Status = csFirst;
  std::string Number = "0";
  char Sign = ' ';
  char Operator = '=';
  double Operand = 0;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  // Handles one key of the calculator ("C", "\x1B" for Backspace, "\xF1"
  // for the sign, digits, operators).
  void CalcKey(char key);
  void Clear();
  // The display as a number (sign included).
  double GetDisplay() const;

private:
  void SetDisplay(double r);
  void CheckFirst();
  void Error();
};

class TCalculator : public TDialog {
public:
  TCalculator();
  TCalcDisplay *Display = nullptr;
};
