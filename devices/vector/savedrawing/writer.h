/// Composes the records of a saved drawing from commands, numbers and text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "devices/vector/savedrawing/format.h"
#include "kernel/geometry/point.h"

namespace vexo::savedrawing {

/// Calls chain in the order of the fields: `out.command(Code::HardwareSize).integer(2).then('Y').integer(0)`.
class Writer {
 public:
  bool connected = false;  ///< the channel is open; otherwise records are dropped
  double scale = 1;        ///< grid steps in a device unit

  Writer& put(char character);
  Writer& put(std::string_view characters);
  Writer& command(Code code);

  /// The separator, where the last number does not end by itself.
  Writer& then(char separator) { return open_ ? put(separator) : *this; }

  Writer& integer(int32_t value);
  /// To six digits.
  Writer& real(double value);
  /// Given in device units.
  Writer& length(double value) { return real(scale * value * kLengthFactor); }
  /// To eight digits, without its sign.
  Writer& preciseReal(double value);

  Writer& point(Channel channel, Point3 p);
  void resetChannel(Channel channel) { last_[channel].fill(kGridSteps); }

  /// As text items, and as single codes where an item cannot hold a character.
  void text(std::string_view characters);

  /// Ends the record and writes a marker record, from which the records are counted.
  void marker();
  void endRecord();
  /// The number of the record that holds the last character.
  int32_t recordNumber() const { return recordNumber_; }

 private:
  Writer& decimal(bool negative, uint32_t mantissa, int exponent);
  Writer& sixDigits(bool negative, uint32_t digits, int exponent);
  void coordinate(int32_t k);

  std::array<char, kRecordLength> record_{};
  int used_ = kLengthDigits;
  int32_t recordNumber_ = 0;
  bool open_ = false;  ///< what follows needs a separator
  std::array<std::array<int32_t, 3>, kChannelCount> last_{};
};

}  // namespace vexo::savedrawing
