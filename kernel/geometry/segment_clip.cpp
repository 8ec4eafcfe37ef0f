// Places on the segment are compared by the coordinate that changes most, and crossings are computed
// on the polygon's edges. A parameter from 0 to 1 could not tell them apart when an end is far off.
#include "kernel/geometry/segment_clip.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/polygon.h"

namespace vexo {

void SegmentClipper::start(Segment2 segment) {
  const double dx = double{segment.to.x} - segment.from.x;
  const double dy = double{segment.to.y} - segment.from.y;
  line = segment;
  steep = std::abs(dy) > std::abs(dx);
  sense = (steep ? dy : dx) < 0 ? -1.0f : 1.0f;
  covered.clear();
}

void SegmentClipper::cover(std::span<const Point2> polygon) {
  if (along(line.from) == along(line.to)) {
    if (pointinpolygon_(line.from, polygon)) covered.push_back(line);
    return;
  }

  // The whole line through the segment starts outside, so its crossings pair up.
  crossings.clear();
  Point2 a = polygon.back();
  double sideA = edgeside_(a, line.from, line.to);
  for (const Point2 b : polygon) {
    const double sideB = edgeside_(b, line.from, line.to);
    if (sideA == 0 && sideB == 0) noteCovered(a, b);
    if ((sideA > 0) != (sideB > 0)) crossings.push_back(segmentintersect_(a, b, line.from, line.to));
    a = b;
    sideA = sideB;
  }
  std::ranges::sort(crossings, {}, [this](Point2 point) { return along(point); });
  for (size_t i = 1; i < crossings.size(); i += 2) noteCovered(crossings[i - 1], crossings[i]);
}

void SegmentClipper::noteCovered(Point2 from, Point2 to) {
  if (along(to) < along(from)) std::swap(from, to);
  if (along(from) <= along(line.from)) from = line.from;
  if (along(to) >= along(line.to)) to = line.to;
  if (along(from) < along(to)) covered.push_back({from, to});
}

std::span<const Segment2> SegmentClipper::pieces(Keep keep) {
  kept.clear();
  if (covered.empty()) {
    if (keep == Keep::Outside) kept.push_back(line);
    return kept;
  }

  std::ranges::sort(covered, {}, [this](const Segment2& stretch) { return along(stretch.from); });
  Point2 reached = line.from;
  for (const Segment2& stretch : covered) {
    const bool gap = along(stretch.from) > along(reached);
    if (keep == Keep::Outside && gap) kept.push_back({reached, stretch.from});
    if (keep == Keep::Inside && (gap || kept.empty())) kept.push_back(stretch);
    if (along(stretch.to) > along(reached)) reached = stretch.to;
    if (keep == Keep::Inside) kept.back().to = reached;
  }
  if (keep == Keep::Outside && along(reached) < along(line.to)) kept.push_back({reached, line.to});
  return kept;
}

}  // namespace vexo
