/*
 * Turns length-prefixed records into one run of characters and decodes the numbers written in it.
 * Callers look at characters through `peek()`, which loads a record only once the last is used up,
 * so a number may continue across a record boundary. Markers and failures are sticky: at a marker
 * nothing further is read until `passMarker()` clears it, while a failed or foreign input stays
 * so. A number that is refused leaves its characters consumed.
 */
#include "devices/vector/savedrawing/input.h"

#include <cmath>
#include <limits>
#include <utility>

#include "kernel/frame/errors.h"
#include "platform/units.h"

namespace vexo::savedrawing {
namespace {

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

double timesPowerOfTen(double value, int exponent) {
  if (exponent == 0) return value;
  // A power such as 10 is exact in a double and 0.1 is not, so dividing rounds once: 3 / 10 gives
  // 0.3, where 3 * 0.1 would not.
  return exponent > 0 ? value * std::pow(10.0, exponent) : value / std::pow(10.0, -exponent);
}

}  // namespace

void Input::nextdrawingrecord_() {
  column_ = length_ = 0;
  for (int status = 0; (status = platform::readLine(unit_, record_)) != platform::kEndOfFile;) {
    const int length = isDigit(record_[0]) && isDigit(record_[1]) ? (record_[0] - '0') * 10 + record_[1] - '0' : 0;
    // A record without data counts as bad, so an accepted one gives `peek()` a character at once,
    // unless it is the marker.
    const bool bad = status != 0 || length <= kLengthDigits || length > kRecordLength;
    // A file whose first record is none is no saved drawing: one error for it, not one for each of its lines.
    if (bad && std::exchange(first_, false)) {
      foreign_ = true;
      return;
    }
    first_ = false;
    if (status != 0) break;
    if (bad) {
      vexoer_(Message::BadDrawingRecordLength);
      continue;
    }
    ++recordNumber_;
    atMarker_ = std::string_view(record_.data(), length) == kMarkerRecord;
    length_ = length;
    // A marker counts as wholly consumed, so its text never reaches the number readers.
    column_ = atMarker_ ? length : kLengthDigits;
    return;
  }
  failed_ = true;
  vexoer_(Message::DrawingRecordUnreadable);
}

int Input::peekPastRecord() {
  if (!atMarker_ && !failed_ && !foreign_) nextdrawingrecord_();
  return failed_ || foreign_ ? kUnreadable : atMarker_ ? kMarker : peek();
}

bool Input::passMarker() {
  while (!atMarker_ && !failed_ && !foreign_) nextdrawingrecord_();
  atMarker_ = false;
  recordNumber_ = 0;
  return !failed_ && !foreign_;
}

bool Input::atNumber() {
  const int c = peek();
  return (c >= '1' && c <= '9') || (c >= 'M' && c <= 'P');
}

int Input::readExponent() {
  constexpr int kFarBeyondReals = 200;
  if (peek() < 'P' || peek() > 'W') return 0;
  // The first letter counts 1 to 8 (P to W), later ones 1 to 7 (Q to W) with weights 8, 56 and
  // then the cap: "RQ" is 3 + 1 * 8 = 11. The cap keeps long runs from overflowing.
  int exponent = take() - 'O';
  for (int weight = 8; peek() >= 'Q' && peek() <= 'W'; weight = std::min(weight * 7, kFarBeyondReals)) {
    exponent = std::min(exponent + (take() - 'P') * weight, kFarBeyondReals);
  }
  return exponent;
}

std::optional<Number> Input::readdrawingnumber_(int mostDigits) {
  if (skip('P')) return Number{};
  // The prefix holds both signs: M negates value and exponent, N the value, O the exponent. "N12Q"
  // is -1200 and "M5P" is -0.5.
  const int prefix = peek() >= 'M' && peek() <= 'O' ? take() : 0;
  if (!isDigit(peek()) || peek() == '0') return std::nullopt;
  int64_t mantissa = 0;
  for (int digits = 0; isDigit(peek()); ++digits) {
    if (digits == mostDigits) return std::nullopt;
    mantissa = mantissa * 10 + (take() - '0');
  }
  const int exponent = readExponent();
  const double size =
      timesPowerOfTen(static_cast<double>(mantissa), prefix == 'M' || prefix == 'O' ? -exponent : exponent);
  if (size > std::numeric_limits<float>::max()) return std::nullopt;
  return Number{prefix == 'M' || prefix == 'N' ? -size : size, exponent == 0};
}

std::optional<double> Input::readxnumber_() {
  constexpr int kDigits = 8;
  if (!skip('X')) return std::nullopt;
  const int sign = skip('-') ? -1 : 1;
  if (!isDigit(peek())) return std::nullopt;
  const int exponent = sign * (take() - '0');
  double digits = 0;
  for (int i = 0; i < kDigits; ++i) {
    if (!isDigit(peek())) return std::nullopt;
    digits = digits * 10 + (take() - '0');
  }
  // The digits are a fraction: "X112345678" gives 12345678 / 10^7 = 1.2345678.
  return timesPowerOfTen(digits, exponent - kDigits);
}

}  // namespace vexo::savedrawing
