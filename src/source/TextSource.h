#pragma once
// Text read line by line, from a file or from memory. Lines end with LF or
// CR LF alike; a line keeps at most MaxLineLength characters and the rest of
// a longer one is dropped, so no input makes a line grow without bound.
#include <cstdio>
#include <memory>
#include <string>

#include "tv/Types.h"

class TTextSource {
public:
  static constexpr std::size_t MaxLineLength = 255;

  virtual ~TTextSource();
  // The next line without its line end; false at the end of the text.
  virtual bool ReadLine(std::string &line) = 0;
  // True when no line is left.
  virtual bool Eof() = 0;
  // Ends reading; afterwards the source is at its end.
  virtual void Close() = 0;
};

// Lines of a text held in memory (tests, fuzzing, in-memory files).
class TStringTextSource : public TTextSource {
public:
  explicit TStringTextSource(std::string text) : Text(std::move(text)) {}
  bool ReadLine(std::string &line) override;
  bool Eof() override { return Pos >= Text.size(); }
  void Close() override { Pos = Text.size(); }

private:
  std::string Text;
  std::size_t Pos = 0;
};

// Lines of a file, read in large blocks.
class TFileTextSource : public TTextSource {
public:
  TFileTextSource() = default;
  ~TFileTextSource() override;
  TFileTextSource(const TFileTextSource &) = delete;
  TFileTextSource &operator=(const TFileTextSource &) = delete;

  // Opens the file for reading; false (with errno set) when it cannot be
  // opened.
  bool Open(const std::string &fileName);
  bool IsOpen() const { return File != nullptr; }
  // True when reading stopped because of a read error.
  bool Failed() const { return ReadError; }
  bool ReadLine(std::string &line) override;
  bool Eof() override;
  void Close() override;

private:
  bool Fill();

  std::FILE *File = nullptr;
  std::unique_ptr<char[]> Block;
  std::size_t BlockLen = 0;
  std::size_t BlockPos = 0;
  bool AtEnd = true;
  bool ReadError = false;
};
