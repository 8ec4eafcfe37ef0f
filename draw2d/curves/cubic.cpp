/*
 * Supplies the groundwork for curves built of cubic sections: reading end conditions, building
 * points from offsets, and deciding whether a curve is closed or can be treated as a function
 * y(x). Tolerances for those two decisions scale with the extent of the points, so the size of the
 * drawing does not matter. The direction helpers work in the x-y plane and avoid dividing by a
 * vanishing length. Nothing is kept between calls.
 */
#include "draw2d/curves/cubic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexo {
namespace {

EndCondition endCondition(int32_t code) {
  // Codes other than -1 and 1 mean a free end, so a stray 2 is never cast to the enumeration.
  return code == -1 || code == 1 ? static_cast<EndCondition>(code) : EndCondition::Free;
}

// The test is strict and made on each component, so with a margin of 0 not even a zero vector is
// negligible.
bool negligible(Point3 v, float within = kCurveEpsilon) {
  return std::abs(v.x) < within && std::abs(v.y) < within && std::abs(v.z) < within;
}

}  // namespace

EndConditions endConditions(int32_t start, int32_t end) { return {endCondition(start), endCondition(end)}; }

CurvePoints pointsFromOffsets(Point3 origin, std::vector<Point3> offsets) {
  std::vector<Point3> points;
  points.reserve(offsets.size() + 1);
  points.push_back(origin);
  // Each point is a running sum: origin x 1 with offsets 2 and 3 gives 1, 3, 6. The offsets are
  // kept too, because the sums lose small steps to rounding.
  for (const Point3 offset : offsets) points.push_back(points.back() + offset);
  return {std::move(points), std::move(offsets)};
}

float extentOf(std::span<const Point3> points) {
  if (points.empty()) return 0;
  Point3 low = points.front();
  Point3 high = low;
  for (const Point3 p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return std::max({high.x - low.x, high.y - low.y, high.z - low.z});
}

bool abscissacheck_(const CurvePoints& curve) {
  const float least = kCurveShare * extentOf(curve.points);
  for (size_t i = 1; i < curve.points.size(); ++i) {
    const float before = curve.points[i - 1].x;
    const float x = curve.points[i].x;
    // A relative curve is judged by its given offsets, not by differences of rounded points.
    const bool wideEnough = curve.relative() ? curve.offsets[i - 1].x >= least : x - least >= before;
    // Far from the origin the margin is lost in rounding, so the step is tested as well.
    if (!wideEnough || x <= before) return false;
  }
  return true;
}

// Needs at least one point. When all points coincide the margin is 0, and the curve does not count
// as closed.
bool isClosed(std::span<const Point3> points, EndConditions conditions) {
  return conditions.start == EndCondition::Free && conditions.end == EndCondition::Free &&
         negligible(points.back() - points.front(), kCurveShare * extentOf(points));
}

// The end vectors are the slopes scaled by the width: from x = 2 to x = 6 a slope of 0.5 gives (4,
// 2).
CubicSection functionSection(Point3 from, Point3 to, float leaveSlope, float arriveSlope) {
  const float width = to.x - from.x;
  return {from, to, {width, width * leaveSlope, 0}, {width, width * arriveSlope, 0}};
}

Point3 planeUnit(Point3 v) {
  const float size = planeLength(v);
  return size == 0 ? Point3{} : withZ(v.xy() / size, 0);
}

// A direction of almost no length is handed back as it is, since scaling it to a unit would
// magnify noise.
Point3 givenDirection(Point3 direction) { return negligible(direction) ? direction : planeUnit(direction); }

float slopeOf(Point3 direction) {
  return std::abs(direction.x) > kCurveEpsilon ? direction.y / direction.x : direction.y;
}

}  // namespace vexo
