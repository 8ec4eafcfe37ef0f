/// The limits of reals, tolerant comparison, and conversions that are defined for every input.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vexo {

/// A tenth of the largest float, which leaves room for sums.
inline constexpr float kLargestReal = std::bit_cast<float>(0x7DCCCCCC);
inline constexpr float kSmallestPositiveReal = 1 / kLargestReal;
inline constexpr float kRelativeTolerance = std::bit_cast<float>(0x35135EFE);  ///< 5.49e-7
inline constexpr int32_t kLargestInteger = std::numeric_limits<int32_t>::max();
inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kTwoPi = 6.2831855f;

/// The absolute value; that of the most negative integer is the largest integer.
constexpr int32_t magnitude(int32_t n) { return n >= 0 ? n : -std::max(n, -kLargestInteger); }
constexpr float magnitude(float x) { return __builtin_fabsf(x); }

/// The integer part, saturating at plus or minus the largest integer. NaN gives 0.
template <std::floating_point Real>
constexpr int32_t truncate(Real x) {
  constexpr auto kLimit = static_cast<Real>(2147483648.0);
  if (x > -kLimit && x < kLimit) return static_cast<int32_t>(x);
  return x > 0 ? kLargestInteger : x < 0 ? -kLargestInteger : 0;
}

/// The nearest integer, halves away from zero; saturates like truncate().
constexpr int32_t nint(double x) { return truncate(x >= 0 ? x + 0.5 : x - 0.5); }

/// Narrows the result of 64-bit arithmetic.
constexpr int32_t saturate(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, -kLargestInteger, kLargestInteger));
}

/// The tolerance is relative to the smaller magnitude, and absolute when either value is 0.
constexpr bool nearlyequal_(float a, float b) {
  const float scale = a == 0 || b == 0 ? 1 : std::min(magnitude(a), magnitude(b));
  return magnitude(a - b) <= kRelativeTolerance * scale;
}
constexpr bool notnearlyequal_(float a, float b) { return !nearlyequal_(a, b); }
constexpr bool lessornearlyequal_(float a, float b) { return a < b || nearlyequal_(a, b); }
constexpr bool greaterornearlyequal_(float a, float b) { return a > b || nearlyequal_(a, b); }

/// Multiplies each of the variables in place.
template <typename... Lengths>
constexpr void multiply(float factor, Lengths&... lengths) {
  ((lengths *= factor), ...);
}

/// The number behind an enumerator.
template <typename Enum>
constexpr std::underlying_type_t<Enum> codeOf(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

}  // namespace vexo
