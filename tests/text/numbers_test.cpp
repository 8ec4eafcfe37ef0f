/*
 * Checks how integers and reals are laid out in fields of a given width and how those fields are
 * copied into Fortran and C strings. A table fixes the exact characters, random bit patterns are
 * then parsed back to bound the rounding error, and the last test covers string lengths and the
 * reports on arguments out of range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "draw2d/text/number_field.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"
#include "vexo_fortran.h"

namespace vexo::test {
namespace {

double parse(const NumberField& field) {
  std::string text(field.text());
  // Blanks pad the exponent, as in "0.123E  4". stod would stop before them and return 0.123, so
  // they are dropped first.
  std::erase(text, ' ');
  return std::stod(text);
}

TEST(Numbers, FillTheirField) {
  // A negative width justifies to the left, and stars fill a field that is too narrow. Rounding
  // can carry into a new digit, 9.996 to 10.00 or 999.96 to 0.100E  4.
  const std::pair<NumberField, std::string_view> cases[] = {
      {formatInteger(123, 6), "   123"},
      {formatInteger(-45, -5), "-45  "},
      {formatInteger(-999, 4), "-999"},
      {formatInteger(-9999, 4), "****"},
      {formatInteger(INT_MIN, 11), "-2147483648"},
      {formatFixed(3.14159f, 8, 2), "    3.14"},
      {formatFixed(-3.14159f, -8, 2), "-3.14   "},
      {formatFixed(9.996f, 5, 2), "10.00"},
      {formatFixed(2.5f, 3, 0), " 3."},
      {formatFixed(0.25f, 4, 1), " 0.3"},
      {formatFixed(0, 4, 2), "0.00"},
      {formatFixed(-0.004f, 5, 2), " 0.00"},
      {formatFixed(-0.5f, 4, 1), "-0.5"},
      {formatFixed(-0.5f, 3, 1), "-.5"},
      {formatFixed(-0.5f, 2, 1), "**"},
      {formatFixed(0.5f, 2, 1), "**"},
      {formatFixed(123.456f, 5, 2), "*****"},
      {formatFixed(123.456f, 6, 2), "123.46"},
      {formatFixed(9999999, 9, 0), " 9999999."},
      {formatFixed(3e38f, 8, 0), "********"},
      {formatFixed(1, 4, INT_MAX), "****"},
      {formatFixed(NAN, 5, 1), "*****"},
      {formatExponent(1234.5f, 10, 3), " 0.123E  4"},
      {formatExponent(-1234.5f, 10, 3), "-0.123E  4"},
      {formatExponent(-1234.5f, -10, 3), "-.123E  4 "},
      {formatExponent(-1234.5f, 9, 3), "-.123E  4"},
      {formatExponent(999.96f, 10, 3), " 0.100E  4"},
      {formatExponent(0.00012345f, 11, 4), " 0.1235E -3"},
      {formatExponent(1e-20f, 9, 2), " 0.10E-19"},
      {formatExponent(0, 9, 2), " 0.00E  0"},
      {formatExponent(3.4e38f, 7, 1), "0.3E 39"},
      {formatExponent(5, 6, 1), "******"},
      {formatExponent(-INFINITY, 8, 1), "********"},
      {formatFloating(1234.5f, 12), "0.123450E  4"},
      {formatFloating(-1234.5f, 12), "-.123450E  4"},
      {formatFloating(0.001f, 10), "0.1000E -2"},
      {formatFloating(2e38f, 13), " 0.200000E 39"},
      {formatFloating(-3, 7), "-.3E  1"},
      {formatFloating(-999.99994f, 7), "-.1E  4"},
      {formatFloating(-3, 6), "0.E  1"},
      {formatFloating(2, 5), "*****"},
  };
  for (const auto& [field, expected] : cases) EXPECT_EQ(field.text(), expected);
}

TEST(Numbers, ParseBackToTheirValue) {
  std::mt19937 random(1);
  for (int i = 0; i < 20000; ++i) {
    const auto word = static_cast<int32_t>(random());
    ASSERT_EQ(parse(formatInteger(word, 12)), word);

    // Reading random bits as a float spreads the sizes over the exponent range; infinities, NaN
    // and the tiniest values are passed over.
    const auto value = std::bit_cast<float>(word);
    const double size = std::abs(value);
    if (!std::isfinite(value) || size < 1e-37) continue;
    // Six digits err by at most 0.5e-6, which is 5e-6 of the smallest mantissa, 0.1; three digits
    // give 5e-3 in the same way.
    ASSERT_NEAR(parse(formatFloating(value, 14)), value, 6e-6 * size);
    ASSERT_NEAR(parse(formatExponent(value, -12, 3)), value, 6e-3 * size);
    if (size > 1e25) continue;
    ASSERT_NEAR(parse(formatFixed(value, 32, 3)), value, 0.000501);
  }
}

TEST(Numbers, ConvertIntoStringsOfAnyLength) {
  const RecordingDevice device;
  MessageCatcher messages;
  const int value = 1234;
  const int width = 5;
  std::string text = "xxxxxxxx";
  // A length of 7 takes the five characters and two blanks and leaves the eighth x alone; a length
  // of 3 cuts the field.
  strint_(&value, &width, text.data(), 7);
  EXPECT_EQ(text, " 1234  x");
  text = "xxxx";
  strint_(&value, &width, text.data(), 3);
  EXPECT_EQ(text, " 12x");

  char buffer[33];
  vConvertRealFloat(0.5f, -10, buffer);
  EXPECT_STREQ(buffer, "0.5000E  0");
  vConvertRealExponent(1, 0, -1, buffer);
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(messages.empty());

  // The width 40 is held to 32, which with the terminating zero fills the buffer exactly.
  vConvertInteger(7, 40, buffer);
  EXPECT_EQ(buffer, std::string(31, ' ') + "7");
  vConvertRealFixed(1.25f, INT_MIN, -2, buffer);
  EXPECT_STREQ(buffer, "1.25");
  EXPECT_EQ(messages.take(), (Reports{-99, -99, -145}));
}

}  // namespace
}  // namespace vexo::test
