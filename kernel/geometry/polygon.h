/// Questions about one polygon: sense, convexity, self-crossing, containment and distance.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "kernel/geometry/numeric.h"
#include "kernel/geometry/point.h"

namespace vexo {

/// Whether two vertices are the same but for rounding.
constexpr bool coincide(Point2 a, Point2 b) { return nearlyequal_(a.x, b.x) && nearlyequal_(a.y, b.y); }
constexpr bool coincide(Point3 a, Point3 b) { return coincide(a.xy(), b.xy()) && nearlyequal_(a.z, b.z); }

inline bool isFinite(Point2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

/// Whether two boxes do more than touch.
constexpr bool shareArea(const Box2& a, const Box2& b) {
  return a.xmin < b.xmax && a.xmax > b.xmin && a.ymin < b.ymax && a.ymax > b.ymin;
}

/// A box as a clockwise polygon.
constexpr std::array<Point2, 4> cornersOf(const Box2& box) {
  return {{box.low(), {box.xmin, box.ymax}, box.high(), {box.xmax, box.ymin}}};
}

/// Twice the area of the triangle (a, b, p): positive when p lies to the right of the edge from a
/// to b, which is the inside of a clockwise polygon. The sign is exact for all finite points.
double edgeside_(Point2 p, Point2 a, Point2 b);

/// The shoelace area: positive for an anticlockwise polygon.
double signedArea(std::span<const Point2> polygon);

/// Whether the polygon is convex, whatever its sense and first vertex. Repeated vertices and
/// vertices on a straight run do not matter.
bool isConvex(std::span<const Point2> polygon);

/// Whether two edges pass through one another. Merely touching does not count.
bool polygonselfcross_(std::span<const Point2> polygon);

/// The even-odd inside test; a point on an edge is inside.
bool pointinpolygon_(Point2 point, std::span<const Point2> polygon);

/// The squared distance from a point to the nearest edge.
double squaredDistanceToOutline(Point2 point, std::span<const Point2> polygon);

/// Where the edge from a to b meets the line through c and d. The ends of the edge must not lie on
/// the same side of the line, nor both on it. A level or upright line keeps its coordinate exactly.
Point2 segmentintersect_(Point2 a, Point2 b, Point2 c, Point2 d);

}  // namespace vexo
