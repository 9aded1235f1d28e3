#pragma once
// The sink that design objects write their Pascal into. Lines collect in
// memory with CR LF ends; the source writer puts the whole text into its
// file in one safe write, so an object writer never sees an I/O error.
#include <string>
#include <utility>

#include "tv/Types.h"

class TCodeWriter {
public:
  // Text without a line end (a line built from several pieces).
  void Write(const std::string &text) { Buffer.append(text); }
  // Text followed by CR LF.
  void Line(const std::string &text) {
    Buffer.append(text);
    Buffer.append("\r\n");
  }
  // Text indented by two blanks per level, followed by CR LF.
  void Line(Integer level, const std::string &text);
  // Only the line end (closes a line begun with Write, or an empty line).
  void NewLine() { Buffer.append("\r\n"); }
  // count empty lines.
  void EmptyLines(Integer count);

  const std::string &Text() const { return Buffer; }
  std::string TakeText() {
    std::string text = std::move(Buffer);
    Buffer.clear();
    return text;
  }
  bool Empty() const { return Buffer.empty(); }
  // Room for size bytes, so a large unit grows its buffer once.
  void Reserve(size_t size) { Buffer.reserve(size); }
  void Clear() { Buffer.clear(); }

private:
  std::string Buffer;
};
