/// Segment groups: numbers that stand for a range of segment numbers.
#pragma once

#include <array>
#include <cstdint>

namespace vexo {

inline constexpr int kSegmentGroupSlots = 50;
inline constexpr int32_t kFreeGroupSlot = -99;

/// Segment numbers, both ends included.
struct SegmentRange {
  int32_t first = 0;
  int32_t last = 0;
};

struct SegmentGroup {
  int32_t number = kFreeGroupSlot;
  SegmentRange range;
};

struct SegmentGroups {
  std::array<SegmentGroup, kSegmentGroupSlots> slots{};
  int32_t lowestNumber = 1;  ///< the numbers that a group may take
  int32_t highestNumber = 0;
};
inline SegmentGroups seggroups_;

}  // namespace vexo
