/// The mathematics of the smooth curves that take their direction at each point from the parabola through it
/// and its neighbours, and are drawn to a tolerance.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "draw2d/curves/cubic.h"

namespace vexo {

/// What is known at one end of a smooth curve: at most one of the two.
struct SmoothEnd {
  std::optional<Point3> chordBeyond;  ///< between the end and its neighbour, in the direction of travel; not zero
  std::optional<Point3> direction;
};

/// The unit direction at each of two or more points of the x-y plane, no two successive ones the same.
/// Two points need a neighbour or both directions. Nothing when a coordinate is not finite.
std::optional<std::vector<Point3>> smoothDirections(std::span<const Point3> points, const SmoothEnd& start,
                                                    const SmoothEnd& end);

struct SmoothSection {
  CubicSection cubic;
  float length;  ///< close to the length along the curve
};

/// The section between two points that leaves and arrives in the given unit directions.
SmoothSection curvesectionsetup_(Point3 from, Point3 to, Point3 leave, Point3 arrive);

/// The step of the cubic's parameter that keeps every chord within `tolerance` of it: positive, and at most 1.
float parameterStep(const SmoothSection& section, float tolerance);

}  // namespace vexo
