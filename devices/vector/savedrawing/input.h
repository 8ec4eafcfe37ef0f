/// The data of a saved drawing's records as one stream of characters, and the numbers in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "devices/vector/savedrawing/format.h"

namespace vexo::savedrawing {

// What peek() gives in place of a character.
inline constexpr int kMarker = -1;
inline constexpr int kUnreadable = -2;  ///< already reported

struct Number {
  double value = 0;
  bool open = false;  ///< it ended with a digit, so another number needs a separator
};

/// Holds one record. The next is read only when a character of it is wanted.
class Input {
 public:
  Input() = default;
  explicit Input(int unit) : unit_(unit) {}

  int unit() const { return unit_; }
  bool failed() const { return failed_; }

  int peek() { return column_ < length_ ? static_cast<unsigned char>(record_[column_]) : peekPastRecord(); }
  /// A marker is not passed.
  int take() {
    const int character = peek();
    if (character >= 0) ++column_;
    return character;
  }
  bool skip(char character) { return peek() == character && take(); }

  /// Goes to just behind the next marker record; false when the file ends first.
  bool passMarker();
  /// The number of the record last looked at, counted from that marker.
  int64_t recordNumber() const { return recordNumber_; }

  bool atNumber();
  /// Nothing when it is absent, has too many digits, or is beyond the range of a real.
  std::optional<Number> readdrawingnumber_(int mostDigits);
  std::optional<double> readxnumber_();

 private:
  int peekPastRecord();
  void nextdrawingrecord_();
  int readExponent();

  int unit_ = 0;
  std::array<char, kRecordLength> record_{};
  int length_ = 0;
  int column_ = 0;
  int64_t recordNumber_ = 0;
  bool atMarker_ = false;
  bool failed_ = false;
  bool first_ = true;
  bool foreign_ = false;  ///< the first record was none of a saved drawing; the caller reports it
};

}  // namespace vexo::savedrawing
