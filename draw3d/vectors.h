/// Lengths and directions in space, and results that the interface takes as three variables.
#pragma once

#include <cmath>
#include <optional>

#include "kernel/geometry/numeric.h"
#include "kernel/geometry/point.h"

namespace vexo {

/// Safe from overflow and underflow of the squares.
inline float length(Point3 v) {
  return static_cast<float>(std::sqrt(double{v.x} * v.x + double{v.y} * v.y + double{v.z} * v.z));
}

/// Whether a length or distance can be divided by.
inline bool isUsableLength(float x) { return magnitude(x) >= kSmallestPositiveReal && std::isfinite(x); }

/// `v` at unit length; nothing when it is zero or not finite.
inline std::optional<Point3> unitVector(Point3 v) {
  const float size = length(v);
  if (!isUsableLength(size)) return std::nullopt;
  return v / size;
}

inline void storePoint(Point3 p, float* x, float* y, float* z) {
  *x = p.x;
  *y = p.y;
  *z = p.z;
}

}  // namespace vexo
