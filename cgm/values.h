/// The values that the parameters of metafile elements take.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace vexo::cgm {

/// A virtual device coordinate or length in both forms; the VDC type says which one counts.
struct Vdc {
  float real = 0;
  int32_t integer = 0;
};

struct VdcPoint {
  Vdc x, y;
};

/// The least bend, in radians, of three points at the middle one that the reader takes for an arc, not a line.
inline constexpr double kFlattestArcBend = 5e-4;

/// A width or marker size; its specification mode says which form counts.
struct Size {
  float scaled = 1;
  Vdc absolute;
};

/// Red, green and blue within the colour value extent.
using Components = std::array<int32_t, 3>;

/// The colour selection mode says which form counts.
struct Colour {
  int32_t index = 0;
  Components direct{};
};

/// The words of REAL PRECISION or VDC REAL PRECISION, which each encoding reads in its own way.
struct RealPrecision {
  std::array<int32_t, 4> words{};

  // Binary encoding: form, exponent or whole-part width, fraction width, total width.
  bool fixedPoint() const { return words[0] != 0; }
  bool wide() const { return words[3] != 32; }

  // Character encoding: powers of two.
  int32_t largestExponent() const { return words[0]; }
  int32_t smallestExponent() const { return words[1]; }
  int32_t defaultExponent() const { return words[2]; }
  bool exponentsAllowed() const { return words[3] == 0; }
};

/// One parameter that is not a list. `Kind` says which alternative each parameter has.
using Value = std::variant<int32_t, float, Vdc, VdcPoint, Size, Components, Colour, RealPrecision, std::string_view>;
using Values = std::span<const Value>;

}  // namespace vexo::cgm
