/*
 * Drives TCalculator with keys and mouse clicks queued on the test driver. Each run is modal
 * through ExecView and ends when a queued Esc is reached. The test then checks what the display
 * holds. Shown joins the display's separate sign and digits into the text a user reads.
 */
#include "TvFixture.h"

#include "tv/Button.h"
#include "tv/Calculator.h"

namespace {

using CalculatorTest = TvTest;

std::string Shown(const TCalcDisplay *d) { return (d->Sign == '-' ? "-" : "") + d->Number; }

// % takes a percentage of the first operand: 50+10% gives 55 and 2*3% gives 0.06. _ changes the
// sign, so 5_+3= gives -2. Error stays until C. A result too long for the display gives Error, and
// digits typed past 15 are ignored.
TEST_F(CalculatorTest, KeysTable) {
  struct Case {
    const char *keys; // "\b" is Backspace, "\r" Enter
    const char *shown;
  } cases[] = {
      {"12+3=", "15"},
      {"2+3*4=", "20"},
      {"7/0=", "Error"},
      {"7/0=5", "Error"},
      {"7/0=C5", "5"},
      {"50+10%", "55"},
      {"2*3%", "0.06"},
      {"1.5*2\r", "3"},
      {"123\b", "12"},
      {"1..5", "1.5"},
      {"5_+3=", "-2"},
      {"0.1+0.2=", "0.3"},
      {"9999999*9999999=", "99999980000001"},
      {"99999999*99999999=", "Error"},
      {"1234567890123456789", "123456789012345"},
  };
  for (const auto &c : cases) {
    TCalculator calc;
    for (const char *p = c.keys; *p; ++p) {
      if (*p == '\b')
        Driver.QueueKey(kbBack);
      else if (*p == '\r')
        Driver.QueueKey(kbEnter);
      else
        Driver.QueueKey(Word(Byte(*p)));
    }
    Driver.QueueKey(kbEsc);
    Desktop->ExecView(&calc);
    EXPECT_EQ(Shown(calc.Display), c.shown) << c.keys;
  }
}

TEST_F(CalculatorTest, ButtonsWorkWithTheMouseAndTheDisplayShows) {
  auto *calc = new TCalculator;
  Desktop->Insert(calc);
  auto button = [&](char key) {
    TButton *found = nullptr;
    calc->ForEach([&](TView *v) {
      if (auto *b = dynamic_cast<TButton *>(v); b && b->Title == std::string(1, key)) found = b;
    });
    // Clicks one column inside the button, converted to screen coordinates.
    return found->MakeGlobal(TPoint(1, 0));
  };
  for (char k : {'7', '*', '6', '='}) {
    TPoint p = button(k);
    Driver.QueueClick(p.X, p.Y);
  }
  Driver.QueueCall([&] {
    TPoint d = calc->Display->MakeGlobal(TPoint(0, 0));
    // The display's 18 columns show the number right-aligned with one blank after it.
    EXPECT_EQ(Row(d.Y, d.X, 18), std::string(15, ' ') + "42 ");
    EXPECT_TRUE(calc->Display->GetState(sfFocused)) << "the buttons do not take the focus";
  });
  Driver.QueueKey(kbEsc);
  Desktop->ExecView(calc);
  EXPECT_EQ(Shown(calc->Display), "42");
  delete calc;
}

} // namespace
