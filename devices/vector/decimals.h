/// Numbers as the PostScript and DXF files show them, written in place. Each routine returns the end of its text.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "kernel/geometry/numeric.h"

namespace vexo {

/// No number below is longer than this.
inline constexpr int kLongestNumber = 20;

inline char* formatInteger(char* out, int32_t value) { return std::to_chars(out, out + kLongestNumber, value).ptr; }

/// The rounded magnitude in thousandths, saturating. NaN gives 0.
constexpr int64_t thousandths(float value) {
  constexpr double kMost = 1e15;
  const double scaled = double{magnitude(value)} * 1000 + 0.5;
  return scaled > 0 ? static_cast<int64_t>(std::min(scaled, kMost)) : 0;
}

/// Three decimals, or the single 0 of a whole number. What rounds to zero keeps its sign.
inline char* formatReal(char* out, float value) {
  const int64_t scaled = thousandths(value);
  if (value < 0) *out++ = '-';
  out = std::to_chars(out, out + kLongestNumber, scaled / 1000).ptr;
  const auto fraction = static_cast<int>(scaled % 1000);
  out[0] = '.';
  out[1] = static_cast<char>('0' + fraction / 100);
  out[2] = static_cast<char>('0' + fraction / 10 % 10);
  out[3] = static_cast<char>('0' + fraction % 10);
  return out + (fraction == 0 ? 2 : 4);
}

}  // namespace vexo
