/*
 * Characters gather in a fixed-length record whose first two places are kept for its length, and a
 * full record goes out when the next character arrives. Commands, numbers, points and text all
 * pass through the single-character put(), so any of them may run across a record boundary. The
 * number writers also track whether the last number ended in a digit, which decides whether then()
 * adds a separator.
 */
#include "devices/vector/savedrawing/writer.h"

#include <charconv>
#include <cmath>

#include "kernel/geometry/numeric.h"
#include "kernel/io/channel.h"

namespace vexo::savedrawing {
namespace {

/// A positive value as its leading digits, cut short, and the power of ten of the last.
struct Digits {
  uint32_t value;
  int exponent;
};

// For 1234.56 and six digits the exponent is 3 - 6 + 1 = -2 and the value 123456. The size must be
// positive, since its logarithm is taken.
Digits leadingDigits(double size, int count) {
  const double limit = std::pow(10.0, count);
  int exponent = static_cast<int>(std::floor(std::log10(size))) - count + 1;
  const auto shifted = [&] {
    return exponent < 0 ? size * std::pow(10.0, -exponent) : size / std::pow(10.0, exponent);
  };
  if (shifted() >= limit) ++exponent;  // the logarithm was rounded
  return {static_cast<uint32_t>(shifted()), exponent};
}

}  // namespace

// A full record is sent only when another character comes, so that recordNumber() still names the
// record of the last character written.
Writer& Writer::put(char character) {
  if (used_ == kRecordLength) endRecord();
  record_[used_++] = character;
  open_ = false;
  return *this;
}

Writer& Writer::put(std::string_view characters) {
  for (const char character : characters) put(character);
  return *this;
}

Writer& Writer::command(Code code) { return put(letterOf(code)).put(digitOf(code)); }

// The length counts its own two digits, and an empty record is not sent. A dropped record is still
// counted, so the numbering does not depend on the connection.
void Writer::endRecord() {
  if (used_ == kLengthDigits) return;
  record_[0] = static_cast<char>('0' + used_ / 10);
  record_[1] = static_cast<char>('0' + used_ % 10);
  std::fill(record_.begin() + used_, record_.end(), ' ');
  if (connected) {
    outBytes(std::string_view(record_.data(), record_.size()));
    outflu_();
  }
  ++recordNumber_;
  used_ = kLengthDigits;
}

void Writer::marker() {
  endRecord();
  put(kMarkerRecord.back()).endRecord();
  recordNumber_ = 1;
}

// Trailing zeros move into the exponent, so 1500 becomes 15 with exponent 2 and is written 15Q;
// 0.25 becomes O25Q. A zero has to leave first, because the loop that strips zeros would never end
// on it.
Writer& Writer::decimal(bool negative, uint32_t mantissa, int exponent) {
  if (mantissa == 0) return put('P');
  for (; mantissa % 10 == 0; mantissa /= 10) ++exponent;
  if (exponent < 0) {
    put(negative ? 'M' : 'O');
  } else if (negative) {
    put('N');
  }
  char digits[10];
  put({digits, std::to_chars(digits, std::end(digits), mantissa).ptr});
  // Set after the digits, because put() clears it. An exponent letter clears it again, and such a
  // number ends by itself.
  open_ = true;
  if (exponent == 0) return *this;

  // The first letter counts 1 to 8. The others count 1 to 7, since a further P would be a zero.
  int rest = magnitude(exponent) - 1;
  // An exponent of 10 leaves a rest of 9, which gives Q here and, with a rest of 1, another Q from
  // the loop: 2 + 8 * 1.
  put(static_cast<char>('P' + rest % 8));
  for (rest /= 8; rest > 0; rest = (rest - 1) / 7) put(static_cast<char>('Q' + (rest - 1) % 7));
  return *this;
}

/// A last digit next to zero is taken for rounding noise, which keeps round values short.
Writer& Writer::sixDigits(bool negative, uint32_t digits, int exponent) {
  // 123451 becomes 123450 and 299999 becomes 300000, which decimal() shortens to 12345 and 3 with
  // larger exponents.
  const uint32_t last = digits % 10;
  return decimal(negative, digits - (last == 1) + (last == 9), exponent);
}

Writer& Writer::integer(int32_t value) { return decimal(value < 0, static_cast<uint32_t>(magnitude(value)), 0); }

Writer& Writer::real(double value) {
  // Written as a negated comparison so that a NaN also becomes zero and does not reach the
  // logarithm.
  if (!(std::abs(value) > kRelativeTolerance)) return integer(0);
  const Digits digits = leadingDigits(std::min<double>(std::abs(value), kLargestReal), 6);
  return sixDigits(value < 0, digits.value, digits.exponent);
}

Writer& Writer::preciseReal(double value) {
  constexpr int kCount = 8;
  const Digits digits =
      leadingDigits(value > 0 ? std::min<double>(value, kLargestReal) : kSmallestPositiveReal, kCount);
  // The digits are read as a fraction, hence the added count: 2.5 has the digits 25000000 and the
  // exponent -7, and is written X125000000, or 0.25 times ten.
  const int exponent = std::clamp(digits.exponent + kCount, -9, 9);
  put(exponent < 0 ? "X-" : "X").put(static_cast<char>('0' + magnitude(exponent)));
  for (uint32_t place = 10'000'000; place > 0; place /= 10) put(static_cast<char>('0' + digits.value / place % 10));
  return *this;
}

/// As real(), without its logarithms for a point inside the drawing limits.
void Writer::coordinate(int32_t k) {
  if (k < 0 || k >= 1'000'000) {
    real(k);
  } else if (k < 100'000) {
    integer(k);
  } else {
    sixDigits(false, static_cast<uint32_t>(k), 0);
  }
}

Writer& Writer::point(Channel channel, Point3 p) {
  const float values[] = {p.x, p.y, p.z};
  for (size_t axis = 0; axis < std::size(values); ++axis) {
    // Each axis is mirrored and shifted by kGridSteps, and the half rounds to the nearest step.
    // Comparing whole steps lets a movement too small for the grid count as none.
    const int32_t k = truncate(kGridSteps - scale * values[axis] + 0.5);
    if (k == last_[channel][axis]) {
      open_ = true;  // so that the next coordinate says which one it is
      continue;
    }
    // A letter is needed only after a final digit or an omitted coordinate: 1501 and 7 give
    // 1501Y7, but 1500 and 7 give 15Q7.
    if (axis > 0) then(static_cast<char>('X' + axis));
    coordinate(last_[channel][axis] = k);
  }
  return *this;
}

void Writer::text(std::string_view characters) {
  bool inItem = false;
  bool lowerCase = false;
  // Unsigned, so that a code above 127 is written as a positive number.
  for (const unsigned char code : characters) {
    const bool small = code >= 'a' && code <= 'z';
    const auto capital = static_cast<char>(small ? code - kSmallLetterOffset : code);
    if (!isItemCharacter(capital)) {
      if (inItem) put("*.");
      // Each item starts in capitals, so the shift is forgotten along with the item.
      inItem = lowerCase = false;
      command(Code::Character).integer(code);
      continue;
    }
    if (!inItem) command(Code::Text);
    inItem = true;
    // Digits and other characters below A leave the shift alone. Ab1 becomes A*LB1*. after the
    // command.
    if (capital >= 'A' && small != lowerCase) {
      put(small ? "*L" : "*U");
      lowerCase = small;
    }
    if (capital == '*') put('*');
    put(capital);
  }
  if (inItem) put("*.");
}

}  // namespace vexo::savedrawing
