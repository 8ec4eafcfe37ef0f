/// The mathematics of Bezier curves of any degree, in two dimensions (z = 0) or three.
#pragma once

#include <span>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo {

/// The point at `t` (0 to 1) of the curve with the given control points, of which there is at least one.
Point3 bezierpoint_(std::span<const Point3> control, float t);

/// The control points, one more, of the same curve one degree higher. Needs at least one.
std::vector<Point3> bezierelevate_(std::span<const Point3> control);

/// The control points, one fewer, of a curve with the same ends that comes close. Needs at least three.
/// Rounding errors grow quickly with the degree.
std::vector<Point3> bezierreduce_(std::span<const Point3> control);

}  // namespace vexo
