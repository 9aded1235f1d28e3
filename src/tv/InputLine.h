#pragma once
// TInputLine: a one-line text editor that scrolls, selects with Shift and
// the mouse, inserts or overwrites (Ins), and holds at most MaxLen
// characters. Its data is a Pascal string: a length byte and MaxLen bytes.
#include <cstring>
#include <string>

#include "tv/Validator.h"
#include "tv/View.h"

class TInputLine : public TView {
public:
  // The input line owns the validator.
  TInputLine(const TRect &bounds, Integer maxLen, TValidator *validator = nullptr);
  ~TInputLine() override;

  std::string Data;
  Integer MaxLen;
  Integer CurPos = 0;
  Integer FirstPos = 0;
  Integer SelStart = 0;
  Integer SelEnd = 0;
  TValidator *Validator = nullptr;

  Word DataSize() override;
  void Draw() override;
  void GetData(void *rec) override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  void SelectAll(bool enable);
  void SetData(void *rec) override;
  void SetState(Word aState, bool enable) override;
  void SetValidator(TValidator *validator);
  bool Valid(Word command) override;

  // Keeps the cursor visible by moving FirstPos.
  void ScrollToCursor();
  // Replaces the selection (if any) with text at the cursor; false when
  // the result is too long or the validator refuses it (nothing changes).
  bool InsertText(const std::string &text);
  void DeleteSelect();

protected:
  bool CanScroll(int delta);
  int MouseDelta(TEvent &event);
  int MousePos(TEvent &event);
  void AdjustSelectBlock(int anchor);
  bool CheckValid(bool noAutoFill);
};

// A fixed record field for a string transferred by an input line of
// maximum length N: a length byte and N characters, as a Pascal string.
template <int N> struct TShortStr {
  Byte Len = 0;
  char Text[N] = {};

  TShortStr() = default;
  TShortStr(const std::string &s) { Set(s); }
  void Set(const std::string &s) {
    Len = static_cast<Byte>(s.size() < size_t(N) ? s.size() : size_t(N));
    std::memcpy(Text, s.data(), Len);
  }
  std::string Get() const { return std::string(Text, Len); }
};
