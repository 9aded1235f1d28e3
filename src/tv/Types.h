#pragma once
// The Pascal integer widths that the file formats and the designed
// programs use, so code reads like the model it implements.
#include <cstdint>

using Byte = uint8_t;
using Word = uint16_t;
using Integer = int16_t;
using LongInt = int32_t;
using ShortInt = int8_t;

// The help context of a view without one (the designer's model uses it too).
constexpr Word hcNoContext = 0;
