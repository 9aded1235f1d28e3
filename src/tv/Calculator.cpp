/*
 * Runs a four-function calculator: TCalcDisplay holds the shown number as text with a separate
 * sign, a pending operator and the operand before it. Keys typed on the keyboard, and keypad
 * buttons broadcasting cmCalcButton with themselves in InfoPtr, both become one character passed
 * to CalcKey. CalcKey updates that state and redraws. Status tells whether the next digit starts a
 * new number (csFirst), extends the current one (csValid), or is ignored after an error (csError,
 * left only by C). TCalculator builds the dialog and keypad and keeps focus on the display.
 */
#include "tv/Calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tv/Button.h"
#include "tv/Keys.h"

namespace {
constexpr char chBack = '\x1B', chSign = '\xF1';
const TPalette cpCalcDisplay = "\x13";
// The keypad, row by row.
const char KeyChars[20] = {'C', chBack, '%', chSign, '7', '8', '9', '/', '4', '5',
                           '6', '*',    '1', '2',    '3', '-', '0', '.', '=', '+'};
} // namespace

TCalcDisplay::TCalcDisplay(const TRect &bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask = evKeyDown | evBroadcast;
}

const TPalette *TCalcDisplay::GetPalette() const { return &cpCalcDisplay; }

void TCalcDisplay::Draw() {
  Byte color = Byte(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  std::string shown = (Sign == '-' ? std::string("-") : std::string()) + Number;
  // The number is right-aligned with one blank column at the right. Text too long for that starts
  // at column 0.
  int x = Size.X - 1 - int(shown.size());
  b.MoveStr(std::max(0, x), shown, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TCalcDisplay::Clear() {
  Status = csFirst;
  Number = "0";
  Sign = ' ';
  Operator = '=';
  Operand = 0;
  DrawView();
}

// Does not redraw. The caller's DrawView at the end of CalcKey shows "Error".
void TCalcDisplay::Error() {
  Status = csError;
  Number = "Error";
  Sign = ' ';
}

double TCalcDisplay::GetDisplay() const {
  // "Error" and other non-numeric text parse as 0.
  double v = std::strtod(Number.c_str(), nullptr);
  return Sign == '-' ? -v : v;
}

void TCalcDisplay::SetDisplay(double r) {
  // Non-finite or too-large results show as Error instead of a number.
  if (!std::isfinite(r) || std::fabs(r) >= 1e15) {
    Error();
    return;
  }
  Sign = r < 0 ? '-' : ' ';
  char buf[64];
  // Ten decimals are printed, then trailing zeros and a bare point are dropped: 2.5 becomes
  // "2.5000000000" and then "2.5", and 3 becomes "3". The result is cut to 18 characters.
  std::snprintf(buf, sizeof buf, "%.10f", std::fabs(r));
  std::string s = buf;
  while (!s.empty() && s.back() == '0')
    s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s.size() > 18) s.resize(18);
  if (s.empty() || s == "-0") s = "0";
  Number = s;
}

void TCalcDisplay::CheckFirst() {
  // The first digit, point or backspace after an operator or result starts a new number at 0 with
  // a positive sign.
  if (Status == csFirst) {
    Status = csValid;
    Number = "0";
    Sign = ' ';
  }
}

void TCalcDisplay::CalcKey(char key) {
  key = (key >= 'a' && key <= 'z') ? char(key - 32) : key;
  // In the error state every key but C is turned into a space, which falls to the default case and
  // does nothing.
  if (Status == csError && key != 'C') key = ' ';
  switch (key) {
  case '0':
  case '1':
  case '2':
  case '3':
  case '4':
  case '5':
  case '6':
  case '7':
  case '8':
  case '9':
    CheckFirst();
    // Up to 15 characters, the point included. A lone "0" is replaced by the first digit, so "0"
    // then 7 gives "7", not "07".
    if (Number.size() < 15) {
      if (Number == "0") Number.clear();
      Number += key;
    }
    break;
  case '.':
    CheckFirst();
    if (Number.find('.') == std::string::npos) Number += '.';
    break;
  case chBack:
  case 8:
    CheckFirst();
    if (Number.size() == 1)
      Number = "0";
    else
      Number.pop_back();
    break;
  case '_':
  case chSign:
    // The sign flips even in csFirst, so it can negate a shown result, which the next operator
    // then uses as its operand.
    Sign = Sign == ' ' ? '-' : ' ';
    break;
  case '+':
  case '-':
  case '*':
  case '/':
  case '=':
  case '%':
  case 13:
    // The pending operation runs only if a number was entered since the last operator. Pressing
    // two operators in a row just replaces the pending one.
    if (Status == csValid) {
      Status = csFirst;
      double r = GetDisplay();
      // With + or -, % takes that percentage of the operand: 8 + 2 % gives 8 + 0.16 = 8.16.
      // Otherwise the entry is divided by 100: 50 * 10 % gives 50 * 0.1 = 5.
      if (key == '%') r = (Operator == '+' || Operator == '-') ? Operand * r / 100 : r / 100;
      switch (Operator) {
      case '+':
        SetDisplay(Operand + r);
        break;
      case '-':
        SetDisplay(Operand - r);
        break;
      case '*':
        SetDisplay(Operand * r);
        break;
      case '/':
        if (r == 0)
          Error();
        else
          SetDisplay(Operand / r);
        break;
      // With no pending arithmetic (= or %), only % changes the display, showing the entry divided
      // by 100.
      default:
        if (key == '%') SetDisplay(r);
        break;
      }
    }
    Operator = key == 13 ? '=' : key;
    // The operand is taken from what is now shown, so after an error it is 0.
    Operand = GetDisplay();
    break;
  case 'C':
    Clear();
    break;
  default:
    break;
  }
  DrawView();
}

void TCalcDisplay::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    char key = static_cast<char>(event.CharCode);
    // Backspace, Del and Enter become the back arrow, C and =. Alt combinations, key codes without
    // a character, and a raw character 27 are dropped unhandled.
    if (event.KeyCode == kbBack)
      key = chBack;
    else if (event.KeyCode == kbDel)
      key = 'C';
    else if (event.KeyCode == kbEnter)
      key = '=';
    else if (GetAltChar(event.KeyCode) != 0 || key == 0 || key == chBack)
      return;
    // Esc has character 27 too: only Backspace means the back arrow.
    if (key != chBack && std::string("0123456789.+-*/=%Cc_").find(key) == std::string::npos) return;
    CalcKey(key);
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Command == cmCalcButton && event.InfoPtr) {
    const std::string &title = static_cast<TButton *>(event.InfoPtr)->Title;
    if (!title.empty()) CalcKey(title[0]);
    ClearEvent(event);
  }
}

TCalculator::TCalculator() : TDialog(TRect(5, 3, 29, 18), "Calculator") {
  Options |= ofFirstClick;
  for (int i = 0; i < 20; ++i) {
    // Buttons are 5 wide and 2 high, at columns 2, 7, 12 and 17 from row 4. Example: i = 6 gives x
    // = 12 and y = 6.
    int x = (i % 4) * 5 + 2, y = (i / 4) * 2 + 4;
    auto *b = new TButton(TRect(x, y, x + 5, y + 2), std::string(1, KeyChars[i]), cmCalcButton,
                          bfNormal | bfBroadcast);
    // Keypad buttons cannot take focus, so a click leaves the display selected and it keeps
    // receiving keys.
    b->Options &= Word(~ofSelectable);
    Insert(b);
  }
  Display = new TCalcDisplay(TRect(3, 2, 21, 3));
  Insert(Display);
  Display->Select();
}
