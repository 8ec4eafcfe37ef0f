/// The bulk operands and answers of driver calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/device/driver_op.h"

namespace vexo {

inline constexpr size_t kIntOperands = 524288;
inline constexpr size_t kRealOperands = 524320;
/// Where the anchor points of CursorAction start in rvalues.
inline constexpr size_t kCursorAnchorOffset = 32;

/// Several megabytes: never copied or cleared, and untouched pages cost no memory.
struct DriverCall {
  int32_t icode = 0;  ///< the operation again, or its stage, cursor type or cursor action
  int32_t nints = 0;
  int32_t nreals = 0;
  int32_t naux1 = 0;                                            ///< anchor points of CursorAction
  int32_t naux2 = 0;                                            ///< length of the title in drivertext_
  std::array<int32_t, kIntOperands + kRealOperands> ivalues{};  ///< a texture may take the room of the reals too
  std::array<float, kRealOperands> rvalues{};

  TransferStage stage() const { return static_cast<TransferStage>(icode); }
};
inline DriverCall drivercall_;

/// The character operand, in Latin-1.
struct DriverText {
  static constexpr size_t kCapacity = 255;
  std::array<char, kCapacity> characters{};

  /// Stores as much of the text as fits and returns that length. The text may lie in this block.
  int32_t assign(std::string_view text) {
    const std::string_view fitting = text.substr(0, kCapacity);
    if (!fitting.empty()) std::char_traits<char>::move(characters.data(), fitting.data(), fitting.size());
    return static_cast<int32_t>(fitting.size());
  }

  /// Characters first to last, counted from 1; empty when that is no range of the block.
  std::string_view range(int32_t first, int32_t last) const {
    if (first < 1 || last < first || last > static_cast<int32_t>(kCapacity)) return {};
    return {characters.data() + first - 1, static_cast<size_t>(last - first + 1)};
  }
};
inline DriverText drivertext_;

/// Answers of the driver, or of the segment store in its place.
struct DriverValues {
  std::array<int32_t, 1500> ints{};
  std::array<float, 10> reals{};

  /// The FontWidths answer for a character code from 32 to 127.
  int32_t& metricOf(int32_t code) { return ints[code - 1]; }
};
inline DriverValues drivervalues_;

}  // namespace vexo
