/// Handing captured points back to the program, and interpolating polylines; shared by 2D and 3D.
#pragma once

#include <cstdint>
#include <vector>

#include "draw2d/point_arrays.h"

namespace vexo {

struct CaptureTotals {
  int32_t points = 0;
  int32_t lines = 0;
};

/// Copies as many captured points and polyline lengths as there is room for, and returns the totals held.
/// A last point that was only moved to belongs to no polyline and is not counted.
CaptureTotals returnCapturedPoints(const ResultArrays& points, int32_t maxPoints, int32_t* lengths, int32_t maxLines);

/// The first `maxCrossings` points at which a polyline takes `value` along an axis (1 x, 2 y, 3 z in 3D). Bad
/// arguments are reported, and a bad `axis` is set to 1.
std::vector<Point3> interpolatePolyline(const CoordinateArrays& polyline, int32_t count, int32_t& axis, float value,
                                        int32_t maxCrossings);

}  // namespace vexo
