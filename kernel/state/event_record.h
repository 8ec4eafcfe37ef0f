/// The record of the last input event.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

enum class EventType : int32_t {
  None = 0,
  Key = 1,
  Segment = 2,
  SegmentAndKey = 3,
  PositionAndKey = 4,
  Characters = 5,
  Reals = 6,
  Integers = 7,
};

inline constexpr int32_t kNoImplement = -1;
inline constexpr int32_t kKeyboardImplement = 100;
inline constexpr int32_t kMouseImplement = 400;

struct EventRecord {
  int32_t key = 0;
  int32_t keyImplement = kNoImplement;
  int32_t dataImplement = kNoImplement;
  int32_t segment = -1;
  Point2 position;                 ///< device units
  int32_t count = 0;               ///< of data; -1 when nothing could be read
  std::array<int32_t, 80> data{};  ///< character codes, integers or the bits of reals
  bool operator==(const EventRecord&) const = default;
};
inline EventRecord vfeven_;

}  // namespace vexo
