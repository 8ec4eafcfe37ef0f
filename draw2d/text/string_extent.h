/// Measures a string with its escape sequences.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draw2d/text/escapes.h"

namespace vexo {

/// Every line after the first costs two characters of the string.
inline constexpr size_t kMaxStringLines = kMaxStringLength / 2 + 1;

/// Lengths are along and across the string, in the units of the character size.
struct StringExtent {
  std::array<float, kMaxStringLines> lineWidths{};
  float widest = 0;
  int32_t lineCount = 0;
  float height = 0;  ///< of all lines, accents and descenders included
  float top = 0;     ///< the part of `height` above the first baseline
  int32_t characterCount = 0;
};

/// Measures with the attributes in force, which it brings up to date.
StringExtent stringextent_(std::string_view text);

}  // namespace vexo
