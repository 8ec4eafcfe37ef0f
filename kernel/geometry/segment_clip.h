/// Clipping a line segment against the union of several polygons.
#pragma once

#include <span>
#include <vector>

#include "kernel/geometry/polygon_clip.h"

namespace vexo {

/// Cuts one segment at a time: `start`, then `cover` for each polygon, then `pieces`. An outline
/// belongs to its polygon. A clipper that is kept stops allocating.
class SegmentClipper {
 public:
  /// Both ends must be finite; they may be equal.
  void start(Segment2 segment);

  /// Notes the stretches of the segment that lie in the polygon.
  void cover(std::span<const Point2> polygon);

  /// The covered or the uncovered stretches, in order from the segment's start and as long as they
  /// can be. An end that was not cut is returned exactly. Valid until the next `start`.
  std::span<const Segment2> pieces(Keep keep);

 private:
  float along(Point2 point) const { return sense * (steep ? point.y : point.x); }
  void noteCovered(Point2 from, Point2 to);

  Segment2 line{};
  bool steep = false;
  float sense = 1;
  std::vector<Point2> crossings;
  std::vector<Segment2> covered;
  std::vector<Segment2> kept;
};

}  // namespace vexo
