#pragma once
// The kit's masked edit lines.
//
// bxEditLine edits text through a mask: each placeholder character of the
// mask takes one typed character, every other mask character is shown as
// it stands and skipped by the cursor. Placeholders:
//   #  a digit, blank, + or -     9  a digit
//   &  any character, upper case  @  any character
//   L  a letter                   U  a letter, upper case
//   l  a letter, lower case       X  any character
//   a  a letter or digit          u  a letter or digit, upper case
// Typing overwrites and moves to the next placeholder; Backspace, Del and
// Ctrl+Y blank placeholders; the arrows, Home and End move between them.
// The data is the whole text as shown (mask length, literals included),
// or the empty text when no placeholder holds a character.
//
// The numeric lines (bxByteEdit, bxIntegerEdit, bxLongEdit, bxRealEdit)
// take their characters from the classes of their mask's placeholders
// (a sign only when the mask has "#") and are typed freely like an input
// line, up to the digits their range needs; their data is the number in
// its Pascal type (byte, integer, longint, 6-byte real). bxDateEdit edits
// a date through a picture of D, M and Y letters (other characters are
// separators); its data is a TbxDateRec.
//
// Edit flags (SetEditFlag): dfRequired refuses an empty field when the
// dialog closes; dfRJustify / dfLJustify move the typed characters to the
// right / left of the placeholders; dfTrim drops blanks around the data;
// dfHide shows typed characters as "*"; dfDefaults fills an empty field
// with its default when it loses the focus (0 within the range for
// numbers, today for dates).
#include <string>

#include "tv/InputLine.h"

constexpr Word dfRequired = 0x0001, dfRJustify = 0x0002, dfLJustify = 0x0004, dfTrim = 0x0008,
               dfHide = 0x0010, dfDefaults = 0x0020;

#pragma pack(push, 1)
struct TbxDateRec {
  Byte Day = 0;
  Byte Month = 0;
  Word Year = 0;
};
#pragma pack(pop)

// True for the mask's placeholder characters.
bool IsMaskPlaceholder(char c);
// The number of placeholders in a mask.
int CountPlaceholders(const std::string &mask);

class bxEditLine : public TInputLine {
public:
  bxEditLine(const TRect &bounds, const std::string &mask);

  std::string Mask;
  Integer FirstEditPos = 0; // index of the first placeholder in Mask
  Word ID = 0;              // the TVTool ID
  Word EditFlags = 0;

  void SetEditFlag(Word flags, bool enable);
  void SetID(Word id) { ID = id; }
  // Stores a new mask (one without placeholders becomes "X") and empties
  // the line.
  virtual void SetMask(const std::string &mask);
  // The text as the data gives it: justified and trimmed as the flags say.
  std::string GetText() const;
  // True when no placeholder holds a character.
  bool IsEmpty() const;

  Word DataSize() override;
  void Draw() override;
  void GetData(void *rec) override;
  void HandleEvent(TEvent &event) override;
  void SetData(void *rec) override;
  void SetState(Word aState, bool enable) override;
  bool Valid(Word command) override;

protected:
  // Numeric lines edit freely instead of through the mask.
  bool Masked = true;
  // Puts characters into the placeholders one after the other.
  void FillPlaceholders(const std::string &chars);
  // What dfDefaults puts into an empty line.
  virtual void FillDefault() {}
  // Checks the whole line when the dialog closes; reports and gives false.
  virtual bool CheckValue();
  // Accepts (and may change) a character for a placeholder.
  virtual bool AcceptChar(char placeholder, char &c) const;
  void ReportError(const std::string &text, const TFormatArgs &args);

private:
  int NextSlot(int from) const;
  int PrevSlot(int from) const;
  void Justify();
};

// The whole-number lines; Pascal type by the data size (1 byte, 2, 4).
class bxNumEdit : public bxEditLine {
public:
  bxNumEdit(const TRect &bounds, const std::string &mask, LongInt min, LongInt max, int size);
  LongInt Min, Max; // Min = Max = 0: the whole range of the type
  int ValueSize;    // bytes of the Pascal type

  void SetMask(const std::string &mask) override;
  LongInt Value() const;
  void SetValue(LongInt v);
  Word DataSize() override { return Word(ValueSize); }
  void GetData(void *rec) override;
  void SetData(void *rec) override;
  void HandleEvent(TEvent &event) override;
  void Draw() override;

protected:
  void FillDefault() override;
  bool CheckValue() override;
  void Range(LongInt &lo, LongInt &hi) const;
};

class bxByteEdit : public bxNumEdit {
public:
  bxByteEdit(const TRect &bounds, const std::string &mask, LongInt min, LongInt max)
      : bxNumEdit(bounds, mask, min, max, 1) {}
};
class bxIntegerEdit : public bxNumEdit {
public:
  bxIntegerEdit(const TRect &bounds, const std::string &mask, LongInt min, LongInt max)
      : bxNumEdit(bounds, mask, min, max, 2) {}
};
class bxLongEdit : public bxNumEdit {
public:
  bxLongEdit(const TRect &bounds, const std::string &mask, LongInt min, LongInt max)
      : bxNumEdit(bounds, mask, min, max, 4) {}
};

// A real number; RealMask as typed ("999.99"): digits before and after
// the point. The data is a 6-byte real.
class bxRealEdit : public bxEditLine {
public:
  bxRealEdit(const TRect &bounds, const std::string &realMask, double min, double max);
  std::string RealMask;
  double Min, Max;

  double Value() const;
  void SetValue(double v);
  Word DataSize() override { return 6; }
  void GetData(void *rec) override;
  void SetData(void *rec) override;
  void HandleEvent(TEvent &event) override;
  void Draw() override;

protected:
  void FillDefault() override;
  bool CheckValue() override;
  int Decimals = 0;
};

// A date through a picture such as "YYYY-MM-DD" or "DD.MM.YY".
class bxDateEdit : public bxEditLine {
public:
  bxDateEdit(const TRect &bounds, const std::string &datePic);
  std::string DatePic;

  // The date in the line; false when it is incomplete or no real date.
  bool GetDate(TbxDateRec &date) const;
  void SetDate(const TbxDateRec &date);
  Word DataSize() override { return sizeof(TbxDateRec); }
  void GetData(void *rec) override;
  void SetData(void *rec) override;

protected:
  void FillDefault() override;
  bool CheckValue() override;
  bool AcceptChar(char placeholder, char &c) const override;
};

// The mask of a date picture: every D, M and Y (any case) becomes "@".
std::string DateMask(const std::string &datePic);
