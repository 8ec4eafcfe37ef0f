#include "draw2d/text/number_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

constexpr int32_t kExponentPositions = 3;
/// What the exponent form needs besides its digits: a zero or a sign, the point, E and the exponent.
constexpr int32_t kExponentOverhead = 3 + kExponentPositions;
constexpr int32_t kMaxFloatingDigits = 6;

/// Fills a field from its right-hand end and remembers whether everything fitted.
class FieldWriter {
 public:
  explicit FieldWriter(int32_t width) : leftAdjusted_(width < 0), room_(std::min(magnitude(width), kMaxFieldWidth)) {
    field_.size = room_;
    field_.characters.fill(' ');
  }

  /// Positions still free; negative once something did not fit.
  int32_t room() const { return room_; }

  void prepend(std::string_view text) {
    room_ -= static_cast<int32_t>(text.size());
    if (room_ >= 0) text.copy(field_.characters.data() + room_, text.size());
  }

  NumberField overflow() {
    field_.characters.fill('*');
    return field_;
  }

  NumberField finish() {
    if (room_ < 0) return overflow();
    char* const first = field_.characters.data();
    if (leftAdjusted_) std::rotate(first, first + room_, first + field_.size);
    return field_;
  }

 private:
  NumberField field_;
  bool leftAdjusted_;
  int32_t room_;
};

double powerOfTen(int32_t exponent) { return std::pow(10.0, exponent); }

/// Writes a whole number exactly, and returns how many positions it took.
int32_t numberinteger_(FieldWriter& field, double whole) {
  std::array<char, std::numeric_limits<float>::max_exponent10 + 2> digits{};
  const char* const end = std::to_chars(digits.begin(), digits.end(), whole, std::chars_format::fixed, 0).ptr;
  field.prepend({digits.data(), end});
  return static_cast<int32_t>(end - digits.data());
}

/// Writes the point and the first `count` decimals of a fraction below 1, which must fit.
/// Returns whether any of them is not zero.
bool numberfraction_(FieldWriter& field, float fraction, int32_t count) {
  std::array<char, kMaxFieldWidth> digits{};
  bool significant = false;
  for (int32_t i = 0; i < count; ++i) {
    const float shifted = 10 * fraction;
    const float digit = std::trunc(shifted);
    digits[i] = static_cast<char>('0' + truncate(digit));
    significant |= digit > 0;
    fraction = shifted - digit;
  }
  field.prepend({digits.data(), static_cast<size_t>(count)});
  field.prepend(".");
  return significant;
}

/// A magnitude as mantissa x 10^exponent, the mantissa in [0.1, 1) or 0.
struct Scaled {
  float mantissa = 0;
  int32_t exponent = 0;
};

/// The decimal exponent of a positive value; it may be one out next to a power of ten.
int32_t estimateExponent(double value) {
  const auto logarithm = static_cast<float>(std::log10(value));
  return truncate(logarithm) + (logarithm >= 0 ? 1 : 0);
}

Scaled numberscale_(double value) {
  const int32_t exponent = estimateExponent(value);
  const auto mantissa = static_cast<float>(exponent > 0 ? value / powerOfTen(exponent) : value * powerOfTen(-exponent));
  if (mantissa < 0.1f) return {10 * mantissa, exponent - 1};
  if (mantissa >= 1) return {mantissa / 10, exponent + 1};
  return {mantissa, exponent};
}

Scaled roundToDigits(float size, int32_t digits) {
  if (size < kSmallestPositiveReal) return {};
  const double rounded = size + 0.5 * powerOfTen(estimateExponent(size) - digits);
  // Rounding up may carry the largest reals out of the range of a float.
  return numberscale_(rounded > std::numeric_limits<float>::max() ? rounded : static_cast<float>(rounded));
}

}  // namespace

NumberField formatInteger(int32_t value, int32_t width) {
  FieldWriter field(width);
  numberinteger_(field, value);
  return field.finish();
}

NumberField formatFixed(float value, int32_t width, int32_t decimals) {
  FieldWriter field(width);
  if (!std::isfinite(value) || decimals >= field.room()) return field.overflow();

  float whole = 0;
  auto fraction = static_cast<float>(std::modf(std::abs(value), &whole) + 0.5 / powerOfTen(decimals));
  if (fraction >= 1) {
    fraction -= 1;
    whole += 1;
  }
  const bool significant = numberfraction_(field, fraction, decimals) || whole > 0;
  const bool negative = value < 0 && significant;
  const bool signReplacesZero = negative && whole == 0 && field.room() == 1;
  if (!signReplacesZero) numberinteger_(field, whole);
  if (negative) field.prepend("-");
  return field.finish();
}

NumberField formatExponent(float value, int32_t width, int32_t digits) {
  FieldWriter field(width);
  if (!std::isfinite(value) || digits > field.room() - kExponentOverhead) return field.overflow();

  const Scaled scaled = roundToDigits(std::abs(value), digits);
  for (int32_t used = numberinteger_(field, scaled.exponent); used < kExponentPositions; ++used) {
    field.prepend(" ");
  }
  field.prepend("E");
  numberfraction_(field, scaled.mantissa, digits);
  const bool negative = value < 0;
  const bool signReplacesZero = negative && (width < 0 || field.room() == 1);
  if (!signReplacesZero) field.prepend("0");
  if (negative) field.prepend("-");
  return field.finish();
}

NumberField formatFloating(float value, int32_t width) {
  const int32_t digits = std::clamp(magnitude(width) - kExponentOverhead, 0, kMaxFloatingDigits);
  // A mantissa without digits reads as zero, which has no sign.
  return formatExponent(digits > 0 ? value : std::abs(value), width, digits);
}

}  // namespace vexo
