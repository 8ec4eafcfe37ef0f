/// The intersection and the difference of two polygons.
#pragma once

#include <span>

#include "kernel/geometry/polygon_set.h"

namespace vexo {

struct Segment2 {
  Point2 from;
  Point2 to;
  constexpr Box2 box() const { return Box2::spanning(from, to); }
};

/// Which side of a region survives a clip: the inside of a window, the outside of a mask.
enum class Keep { Inside, Outside };

/// Appends the part of `subject` on the kept side of `region` to `result`, as clockwise polygons
/// that carry the subject's identifier; a hole is one more polygon. Vertices may lie on edges and
/// edges on one another, but all must be finite. Returns whether the two outlines meet.
bool clipPolygon(const PolygonView& subject, std::span<const Point2> region, Keep keep, PolygonSet& result);

/// Appends a polygon, reversed if it runs anticlockwise.
void clockwisepolygon_(std::span<const Point2> polygon, int32_t ident, PolygonSet& result);

}  // namespace vexo
