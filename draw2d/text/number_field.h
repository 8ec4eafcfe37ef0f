/// Integers and reals as fixed-width fields of characters. Nothing here touches library state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexo {

inline constexpr int32_t kMaxFieldWidth = 32;

/// A formatted number. Each format takes a width whose magnitude, cut to kMaxFieldWidth, is the size
/// of the field; a negative width adjusts the number to the left. A number that does not fit, or is
/// not finite, gives a field of asterisks.
struct NumberField {
  std::array<char, kMaxFieldWidth> characters{};
  int32_t size = 0;

  std::string_view text() const { return {characters.data(), static_cast<size_t>(size)}; }
};

/// "-45"
NumberField formatInteger(int32_t value, int32_t width);

/// "-3.14", with `decimals` (at least 0) digits after the point.
NumberField formatFixed(float value, int32_t width, int32_t decimals);

/// "0.123E  4", with `digits` (at least 0) in the mantissa and three positions for the exponent.
NumberField formatExponent(float value, int32_t width, int32_t digits);

/// The exponent form with as many digits as the width allows, at most six.
NumberField formatFloating(float value, int32_t width);

}  // namespace vexo
