// The terminal driver's pure parts: the key decoder and the code page.
#include <gtest/gtest.h>

#include <string>

#include "tv/Keys.h"
#include "tv/terminal/Glyphs.h"
#include "tv/terminal/KeyDecoder.h"

namespace {

struct KeyCase {
  const char *Bytes;
  Word Code;
  Byte Shift;
};

// Decodes the whole input as one key, as after the Esc delay.
TEvent DecodeAll(const std::string &bytes, size_t &consumed) {
  TEvent e;
  TDecodeStatus st = DecodeTerminalInput(bytes, true, e, consumed);
  if (st != TDecodeStatus::Event) e.What = evNothing;
  return e;
}

TEST(KeyDecoderTest, SequencesGiveTheKeyCodes) {
  const KeyCase cases[] = {
      // Plain keys and control characters.
      {"a", 'a', 0},
      {"A", 'A', kbLeftShift},
      {"\r", kbEnter, 0},
      {"\n", kbCtrlEnter, kbCtrlShift},
      {"\t", kbTab, 0},
      {"\x7f", kbBack, 0},
      {"\x08", kbBack, 0},
      {"\x01", kbCtrlA, kbCtrlShift},
      {"\x1a", kbCtrlZ, kbCtrlShift},
      {"\x1b", kbEsc, 0},
      // Alt through the ESC prefix.
      {"\x1bx", kbAltX, kbAltShift},
      {"\x1bX", kbAltX, kbAltShift | kbLeftShift},
      {"\x1b"
       "1",
       kbAlt1, kbAltShift},
      {"\x1b"
       "0",
       kbAlt0, kbAltShift},
      {"\x1b-", kbAltMinus, kbAltShift},
      {"\x1b=", kbAltEqual, kbAltShift},
      {"\x1b ", kbAltSpace, kbAltShift},
      {"\x1b\x7f", kbAltBack, kbAltShift},
      {"\x1b\x1b", kbEsc, 0},
      // Cursor block, xterm and application mode, with modifiers.
      {"\x1b[A", kbUp, 0},
      {"\x1bOB", kbDown, 0},
      {"\x1b[C", kbRight, 0},
      {"\x1b[D", kbLeft, 0},
      {"\x1b[1;5D", kbCtrlLeft, kbCtrlShift},
      {"\x1b[1;5C", kbCtrlRight, kbCtrlShift},
      {"\x1b[1;2A", kbUp, kbLeftShift},
      {"\x1b[1;3B", kbDown, kbAltShift},
      {"\x1b[H", kbHome, 0},
      {"\x1b[F", kbEnd, 0},
      {"\x1bOH", kbHome, 0},
      {"\x1b[1~", kbHome, 0},
      {"\x1b[4~", kbEnd, 0},
      {"\x1b[1;5H", kbCtrlHome, kbCtrlShift},
      {"\x1b[1;5F", kbCtrlEnd, kbCtrlShift},
      {"\x1b[5~", kbPgUp, 0},
      {"\x1b[6~", kbPgDn, 0},
      {"\x1b[5;5~", kbCtrlPgUp, kbCtrlShift},
      {"\x1b[6;5~", kbCtrlPgDn, kbCtrlShift},
      {"\x1b[2~", kbIns, 0},
      {"\x1b[3~", kbDel, 0},
      {"\x1b[2;2~", kbShiftIns, kbLeftShift},
      {"\x1b[3;2~", kbShiftDel, kbLeftShift},
      {"\x1b[2;5~", kbCtrlIns, kbCtrlShift},
      {"\x1b[3;5~", kbCtrlDel, kbCtrlShift},
      {"\x1b[Z", kbShiftTab, kbLeftShift},
      // Function keys in their several forms.
      {"\x1bOP", kbF1, 0},
      {"\x1bOS", kbF4, 0},
      {"\x1b[11~", kbF1, 0},
      {"\x1b[15~", kbF5, 0},
      {"\x1b[17~", kbF6, 0},
      {"\x1b[21~", kbF10, 0},
      {"\x1b[[A", kbF1, 0},
      {"\x1b[[E", kbF5, 0},
      {"\x1b[1;2P", kbShiftF1, kbLeftShift},
      {"\x1b[1;5P", kbCtrlF1, kbCtrlShift},
      {"\x1b[1;3P", kbAltF1, kbAltShift},
      {"\x1bO2Q", kbShiftF2, kbLeftShift},
      {"\x1b[15;2~", kbShiftF5, kbLeftShift},
      {"\x1b[15;5~", kbCtrlF5, kbCtrlShift},
      {"\x1b[18;5~", kbCtrlF7, kbCtrlShift},
      {"\x1b[13;3~", kbAltF3, kbAltShift},
      {"\x1b[21;3~", kbAltF10, kbAltShift},
      {"\x1b[21;2~", kbShiftF10, kbLeftShift},
      {"\x1b[17;2~", kbShiftF6, kbLeftShift},
      {"\x1b[23~", kbF11, 0},
      {"\x1b[24;5~", kbCtrlF12, kbCtrlShift},
      // rxvt forms.
      {"\x1b[2$", kbShiftIns, kbLeftShift},
      {"\x1b[3^", kbCtrlDel, kbCtrlShift},
      {"\x1bOd", kbCtrlLeft, kbCtrlShift},
      {"\x1b[15^", kbCtrlF5, kbCtrlShift},
      // Alt with a sequence behind a second ESC.
      {"\x1b\x1b[D", kbLeft, kbAltShift},
      // Keypad.
      {"\x1bOM", kbEnter, 0},
      {"\x1bOk", kbGrayPlus, 0},
      {"\x1bOm", kbGrayMinus, 0},
      // Keys reported with their character code.
      {"\x1b[13;5u", kbCtrlEnter, kbCtrlShift},
      {"\x1b[9;2u", kbShiftTab, kbLeftShift},
      {"\x1b[27;5;13~", kbCtrlEnter, kbCtrlShift},
      {"\x1b[127;5u", kbCtrlBack, kbCtrlShift},
      {"\x1b[120;3u", kbAltX, kbAltShift},
      // UTF-8 typed characters come as code page 437.
      {"\xc3\xa9", 0x82, 0},
      {"\xe2\x96\x91", 0xB0, 0},
      {"\xc3\x84", 0x8E, 0},
  };
  for (const KeyCase &c : cases) {
    std::string bytes = c.Bytes;
    size_t consumed = 0;
    TEvent e = DecodeAll(bytes, consumed);
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(e.What, evKeyDown);
    EXPECT_EQ(e.KeyCode, c.Code);
    EXPECT_EQ(e.ShiftState, c.Shift);
    EXPECT_EQ(consumed, bytes.size());
  }
}

TEST(KeyDecoderTest, WaitsForTheRestOfASequence) {
  for (const char *partial : {"\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\xc3", "\x1b[<0;3"}) {
    TEvent e;
    size_t consumed = 99;
    EXPECT_EQ(DecodeTerminalInput(partial, false, e, consumed), TDecodeStatus::NeedMore) << partial;
    EXPECT_EQ(consumed, 0u);
  }
}

TEST(KeyDecoderTest, TakesOneKeyAtATimeFromABurst) {
  std::string input = "ab\x1b[Ac\x1bx";
  std::vector<Word> codes;
  while (!input.empty()) {
    TEvent e;
    size_t consumed = 0;
    ASSERT_EQ(DecodeTerminalInput(input, false, e, consumed), TDecodeStatus::Event);
    codes.push_back(e.KeyCode);
    input.erase(0, consumed);
  }
  EXPECT_EQ(codes, (std::vector<Word>{'a', 'b', kbUp, 'c', kbAltX}));
}

TEST(KeyDecoderTest, UnknownOrBrokenSequencesAreSkipped) {
  for (const std::string &bytes : std::vector<std::string>{"\x1b[I", "\x1b[200~", "\x1b[99~", "\x1b[1;5",
                                                           "\xff", "\x1b[?1;2c", std::string(1, '\0')}) {
    TEvent e;
    size_t consumed = 0;
    EXPECT_EQ(DecodeTerminalInput(bytes, true, e, consumed), TDecodeStatus::Skip) << bytes;
    EXPECT_GT(consumed, 0u);
  }
}

TEST(KeyDecoderTest, MouseReports) {
  struct MouseCase {
    const char *Bytes;
    Word What;
    Byte Buttons;
    int X, Y;
  } cases[] = {
      {"\x1b[<0;10;5M", evMouseDown, mbLeftButton, 9, 4},
      {"\x1b[<0;10;5m", evMouseUp, mbLeftButton, 9, 4},
      {"\x1b[<2;1;1M", evMouseDown, mbRightButton, 0, 0},
      {"\x1b[<32;12;6M", evMouseMove, mbLeftButton, 11, 5},
      {"\x1b[<64;3;4M", evMouseWheel, mbWheelUp, 2, 3},
      {"\x1b[<65;3;4M", evMouseWheel, mbWheelDown, 2, 3},
      {"\x1b[<0;300;100M", evMouseDown, mbLeftButton, 299, 99}, // wide screens
      {"\x1b[M +&", evMouseDown, mbLeftButton, 10, 5},          // classic X10 form
      {"\x1b[M#+&", evMouseUp, 0, 10, 5},
  };
  for (const MouseCase &c : cases) {
    TEvent e;
    size_t consumed = 0;
    ASSERT_EQ(DecodeTerminalInput(c.Bytes, false, e, consumed), TDecodeStatus::Event) << c.Bytes;
    EXPECT_EQ(e.What, c.What) << c.Bytes;
    EXPECT_EQ(e.Buttons, c.Buttons) << c.Bytes;
    EXPECT_EQ(e.Where, TPoint(c.X, c.Y)) << c.Bytes;
    EXPECT_EQ(consumed, std::string(c.Bytes).size());
  }
}

TEST(GlyphsTest, ScreenGlyphs) {
  EXPECT_EQ(ScreenGlyph(0, false), U' ');
  EXPECT_EQ(ScreenGlyph(0xC9, false), U'\u2554'); // double corner
  EXPECT_EQ(ScreenGlyph(0xB0, false), U'\u2591'); // light shade
  EXPECT_EQ(ScreenGlyph(0x18, false), U'\u2191'); // arrow up
  EXPECT_EQ(ScreenGlyph(0x10, false), U'\u25BA'); // pointer
  EXPECT_EQ(ScreenGlyph(0xDA, false), U'\u250C');
  EXPECT_EQ(ScreenGlyph(0xDA, true), U'\u256D');
  EXPECT_EQ(ScreenGlyph(0xD9, true), U'\u256F');
  EXPECT_EQ(ScreenGlyph(0xC9, true), U'\u2554'); // only single corners round
}

TEST(KeysTest, AltAndCtrlHelpers) {
  EXPECT_EQ(GetAltCode('x'), kbAltX);
  EXPECT_EQ(GetAltCode('X'), kbAltX);
  EXPECT_EQ(GetAltChar(kbAltX), 'X');
  EXPECT_EQ(GetAltCode('5'), kbAlt5);
  EXPECT_EQ(GetAltChar(kbAlt0), '0');
  EXPECT_EQ(GetAltChar(kbF1), 0);
  EXPECT_EQ(GetAltChar('a'), 0);
  for (char c = 'A'; c <= 'Z'; ++c)
    EXPECT_EQ(GetAltChar(GetAltCode(c)), c);
  EXPECT_EQ(GetCtrlCode('c'), kbCtrlC);
  EXPECT_EQ(GetCtrlChar(kbCtrlC), 'C');
  EXPECT_EQ(CtrlToArrow(kbCtrlS), kbLeft);
  EXPECT_EQ(CtrlToArrow(kbCtrlX), kbDown);
  EXPECT_EQ(CtrlToArrow(kbF1), kbF1);
}
} // namespace

#include "tv/terminal/TerminalInput.h"

namespace {

std::vector<TEvent> Drain(TTerminalInput &in, long long now) {
  std::vector<TEvent> out;
  TEvent e;
  while (in.Next(e, now)) {
    out.push_back(e);
    if (out.size() > 20) break;
  }
  return out;
}

TEST(TerminalInputTest, LoneEscWaitsForTheDelay) {
  TTerminalInput in;
  in.Feed("\x1b", 1000);
  EXPECT_TRUE(Drain(in, 1010).empty());
  EXPECT_EQ(in.Due(1010), 50);
  auto ev = Drain(in, 1060);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].KeyCode, kbEsc);
  // ESC and a letter together are Alt+letter at once.
  in.Feed("\x1bx", 2000);
  ev = Drain(in, 2000);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].KeyCode, kbAltX);
  // A sequence split over two reads is one key.
  in.Feed("\x1b[1;", 3000);
  EXPECT_TRUE(Drain(in, 3010).empty());
  in.Feed("5C", 3020);
  ev = Drain(in, 3020);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].KeyCode, kbCtrlRight);
  EXPECT_EQ(in.Due(3020), -1);
}

TEST(TerminalInputTest, ClicksDragsAndDoubleClicks) {
  TTerminalInput in;
  in.Feed("\x1b[<0;5;5M\x1b[<0;5;5m", 0);
  auto ev = Drain(in, 0);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].What, evMouseDown);
  EXPECT_FALSE(ev[0].Double);
  EXPECT_EQ(ev[1].What, evMouseUp);
  EXPECT_EQ(ev[1].Buttons, 0);
  // Second press soon after at the same place: double; a third is not.
  in.Feed("\x1b[<0;5;5M\x1b[<0;5;5m\x1b[<0;5;5M\x1b[<0;5;5m", 200);
  ev = Drain(in, 200);
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_TRUE(ev[0].Double);
  EXPECT_FALSE(ev[2].Double);
  // Too late, or elsewhere: not double.
  in.Feed("\x1b[<0;5;5M\x1b[<0;5;5m", 2000);
  ASSERT_EQ(Drain(in, 2000).size(), 2u);
  in.Feed("\x1b[<0;5;5M\x1b[<0;5;5m", 3000);
  ev = Drain(in, 3000);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_FALSE(ev[0].Double);
  in.Feed("\x1b[<0;6;5M\x1b[<0;6;5m", 3100);
  ev = Drain(in, 3100);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_FALSE(ev[0].Double);
  // Moves count only while a button is down and carry the held buttons.
  in.Feed("\x1b[<35;9;9M\x1b[<2;9;9M\x1b[<34;10;9M\x1b[<2;10;9m\x1b[<0;1;1m", 5000);
  ev = Drain(in, 5000);
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].What, evMouseDown);
  EXPECT_EQ(ev[0].Buttons, mbRightButton);
  EXPECT_EQ(ev[1].What, evMouseMove);
  EXPECT_EQ(ev[1].Buttons, mbRightButton);
  EXPECT_EQ(ev[1].Where, TPoint(9, 8));
  EXPECT_EQ(ev[2].What, evMouseUp);
}

TEST(TerminalInputTest, HeldButtonRepeats) {
  TTerminalInput in;
  in.Feed("\x1b[<0;3;4M", 0);
  ASSERT_EQ(Drain(in, 0).size(), 1u);
  EXPECT_EQ(in.Due(0), RepeatDelay * 55);
  EXPECT_TRUE(Drain(in, 100).empty());
  auto ev = Drain(in, RepeatDelay * 55);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].What, evMouseAuto);
  EXPECT_EQ(ev[0].Where, TPoint(2, 3));
  EXPECT_EQ(ev[0].Buttons, mbLeftButton);
  in.Feed("\x1b[<0;3;4m", 1000);
  ev = Drain(in, 5000);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].What, evMouseUp);
  EXPECT_EQ(in.Due(5000), -1);
}
} // namespace

// Pasted text is typed text: control keys inside it do nothing, a line end
// is Ctrl+Enter, UTF-8 becomes code page 437, and the end mark may come in
// a later read.
TEST(TerminalInputTest, BracketedPasteArrivesAsText) {
  TTerminalInput in;
  in.Feed("x\x1b[200~a\x11\x0b\tb\r\nc\xc3\xa9\x1b[20", 0);
  auto ev = Drain(in, 0);
  std::vector<Word> keys;
  for (const TEvent &e : ev)
    keys.push_back(e.KeyCode);
  EXPECT_EQ(keys, (std::vector<Word>{'x', 'a', 0x0009, 'b', kbCtrlEnter, 'c', 0x82}));
  EXPECT_TRUE(Drain(in, 5000).empty()) << "a part of the end mark waits, even after the Esc delay";
  in.Feed("1~\x11", 6000);
  ev = Drain(in, 6000);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].KeyCode, kbCtrlQ) << "after the paste, keys are keys again";
}

#include "tv/terminal/CursesDriver.h"

TEST(TerminalOutputTest, ClipboardSequenceIsBase64OfUtf8) {
  struct Case {
    std::string text, encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"a", "YQ=="},
      {"ab", "YWI="},
      {"abc", "YWJj"},
      {"\x82t\xE9", "w6l0zpg="}, // é t Θ from code page 437
  };
  for (const Case &c : cases)
    EXPECT_EQ(ClipboardSequence(c.text), "\x1b]52;c;" + c.encoded + "\x07") << c.encoded;
}
