/// Copying points out of and into a caller's coordinate arrays.
#pragma once

#include <cstddef>
#include <vector>

#include "draw2d/point_output.h"

namespace vexo {

/// The first `count` elements as they stand; z is 0 in 2D.
inline std::vector<Point3> readPoints(const CoordinateArrays& arrays, int32_t count) {
  std::vector<Point3> points(static_cast<size_t>(count));
  for (size_t i = 0; i < points.size(); ++i) points[i] = {arrays.x[i], arrays.y[i], arrays.z ? arrays.z[i] : 0};
  return points;
}

/// Coordinate arrays that a routine fills.
struct ResultArrays {
  float* x = nullptr;
  float* y = nullptr;
  float* z = nullptr;  ///< null in 2D

  void store(size_t i, Point3 point) const {
    x[i] = point.x;
    y[i] = point.y;
    if (z) z[i] = point.z;
  }
};

}  // namespace vexo
