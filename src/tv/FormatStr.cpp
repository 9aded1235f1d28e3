/*
 * Walks the format once, copying plain characters and expanding each specifier into a field taken
 * from the next argument and padded to the width. One argument index, `next`, is shared by all
 * specifiers: each of s, d, x and c uses up one position even when the argument is missing, and %#
 * moves it. The second overload returns the result of the first.
 */
#include "tv/FormatStr.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Decimal(LongInt n) { return std::to_string(n); }

std::string Hex(LongInt n) {
  char buf[16];
  // The number is cut to its low 32 bits and printed unsigned, so -1 gives FFFFFFFF, and eight
  // digits fit the buffer.
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<uint32_t>(n)));
  return buf;
}

std::string AsText(const TFormatArg &a) {
  if (a.IsText()) return a.Text();
  if (a.IsChar()) return std::string(1, a.Char());
  return Decimal(a.Number());
}

} // namespace

void FormatStr(std::string &result, const std::string &format, const TFormatArgs &params) {
  result.clear();
  result.reserve(format.size() + 16);
  size_t next = 0;
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    char c = format[i];
    if (c != '%') {
      result += c;
      ++i;
      continue;
    }
    size_t start = i++;
    bool left = false;
    bool zero = false;
    size_t width = 0;
    if (i < n && format[i] == '-') {
      left = true;
      ++i;
    }
    // A leading 0 marks zero padding and is also read as the first width digit. The width stops
    // growing at 255, so %999s pads to 255.
    if (i < n && format[i] == '0') zero = true;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      width = std::min<size_t>(width * 10 + static_cast<size_t>(format[i] - '0'), 255);
      ++i;
    }
    if (i >= n) { // a dangling specifier stays as written
      result.append(format, start, std::string::npos);
      break;
    }
    char kind = format[i++];
    std::string field;
    bool numeric = false;
    switch (kind) {
    case '%':
      result += '%';
      continue;
    case '#':
      // Sets the argument index without using one up: %2# makes the next specifier read params[2].
      next = width;
      continue;
    case 's':
      if (next < params.size()) field = AsText(params[next]);
      ++next;
      break;
    case 'd':
      if (next < params.size()) {
        const TFormatArg &a = params[next];
        field = a.IsNumber() ? Decimal(a.Number())
                : a.IsChar() ? Decimal(static_cast<Byte>(a.Char()))
                             : a.Text();
        numeric = a.IsNumber();
      }
      ++next;
      break;
    case 'x':
      if (next < params.size()) {
        const TFormatArg &a = params[next];
        field = a.IsNumber() ? Hex(a.Number()) : a.IsChar() ? Hex(static_cast<Byte>(a.Char())) : a.Text();
        // Characters count as numbers here, so %04x with 'A' gives 0041.
        numeric = !a.IsText();
      }
      ++next;
      break;
    case 'c':
      if (next < params.size()) {
        const TFormatArg &a = params[next];
        field = a.IsChar()     ? std::string(1, a.Char())
                : a.IsNumber() ? std::string(1, static_cast<char>(a.Number() & 0xFF))
                               : a.Text().substr(0, 1);
      }
      ++next;
      break;
    default: // not a specifier: copy it unchanged
      result.append(format, start, i - start);
      continue;
    }
    if (field.size() < width) {
      size_t pad = width - field.size();
      if (left)
        field.append(pad, ' ');
      else if (zero && numeric && !field.empty() && field[0] == '-')
        field.insert(1, pad, '0');
      else
        field.insert(0, pad, zero && numeric ? '0' : ' ');
    }
    result += field;
  }
}

std::string FormatStr(const std::string &format, const TFormatArgs &params) {
  std::string result;
  FormatStr(result, format, params);
  return result;
}
