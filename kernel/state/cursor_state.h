/// The cursor's shape and its rubber-band action.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

inline constexpr int kMaxCursorAnchors = 200;
inline constexpr int32_t kAnchoredCursorAction = -1;  ///< the one action that takes anchor points
inline constexpr int32_t kLastCursorAction = 5;

struct CursorState {
  int32_t type = 0;  ///< the device gives it its meaning
  int32_t foreground = 1;
  int32_t background = 0;
  int32_t action = 0;
  int32_t anchorCount = 0;
  std::array<Point2, kMaxCursorAnchors> anchors{};  ///< user coordinates, as given
};
inline CursorState cursorstate_;

}  // namespace vexo
