/// The options that shape the next solid or surface.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

/// Every count is at least 1.
struct SolidOptions {
  Point3 angles{0, 0, 0};  ///< degrees about x, y and z
  int32_t resolutionAround = 10;
  int32_t resolutionAlong = 10;
  std::array<int32_t, 3> subdivisions{1, 1, 1};  ///< of a box's width, height and depth
};
inline SolidOptions solidoptions_;

}  // namespace vexo
