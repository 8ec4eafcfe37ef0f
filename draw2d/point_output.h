/// The point-output path that the 2D and 3D primitives share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/stroke/current_point.h"

namespace vexo {

/// Records a move or draw to a user point in the segment store, then carries it out.
void pointout_(Point3 target, Pen pen);

/// Points as the Fortran-convention interface passes them: one array for each coordinate.
struct CoordinateArrays {
  const float* x = nullptr;
  const float* y = nullptr;
  const float* z = nullptr;  ///< null in 2D

  /// The user point that element `i` stands for, seen from the current point.
  Point3 target(size_t i, Addressing addressing) const {
    return z ? targetOf(Point3{x[i], y[i], z[i]}, addressing) : targetOf(Point2{x[i], y[i]}, addressing);
  }
};

/// Draws from the current point through `count` points; a negative count is an error.
void drawPolyline(const CoordinateArrays& points, int32_t count, Addressing addressing);

/// Draws separate polylines whose points follow one another in the arrays. Each takes at least one point.
void drawPolylineSet(const CoordinateArrays& points, const int32_t* counts, int32_t lineCount);

}  // namespace vexo
