/// Sweeping parallel lines across polygons to find where they cross the edges.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo {

/// Coordinates turned so that u runs along the sweep's lines and v across them.
struct SweepFrame {
  double cos = 1;
  double sin = 0;

  /// Multiples of a right angle come out exact; an angle that is not finite counts as 0.
  static SweepFrame turnedBy(double degrees);

  bool isUnturned() const { return cos == 1; }
  double u(Point2 p) const { return p.x * cos + p.y * sin; }
  double v(Point2 p) const { return p.y * cos - p.x * sin; }
  Point2 point(double u, double v) const {
    return {static_cast<float>(u * cos - v * sin), static_cast<float>(u * sin + v * cos)};
  }
};

struct Range {
  double low = 0;
  double high = 0;
};

/// The values of v that a box spans.
Range rangeAcross(const Box2& box, const SweepFrame& frame);

/// The values of u for which the line at v is in the box; low exceeds high when it misses. Sides parallel to the line
/// are not tested.
Range rangeAlong(const Box2& box, const SweepFrame& frame, double v);

/// An edge meets the lines above its lower end, up to and including its upper end. So a vertex on a line counts once
/// where the outline passes through, twice at a peak and not at all in a trough. A sweep that is kept stops allocating.
class EdgeSweep {
 public:
  void clear() { edges.clear(); }
  void add(std::span<const Point2> polygon, const SweepFrame& frame);

  /// Goes back to below the lowest edge, and returns the values of v that the edges span.
  Range rewind();

  /// The crossings of the line at v, in ascending u. Lines must be asked for in ascending v.
  std::span<const double> crossingsAt(double v);

 private:
  struct Edge {
    Range v;
    double uLow;  ///< u at the lower end
    double slope;
  };

  std::vector<Edge> edges;
  size_t entered = 0;
  std::vector<Edge> active;  ///< in the order of the last line's crossings, which the next will nearly keep
  size_t activeCount = 0;
  std::vector<double> crossings;
};

inline std::span<const double> EdgeSweep::crossingsAt(double v) {
  while (entered < edges.size() && edges[entered].v.low < v) active[activeCount++] = edges[entered++];

  size_t count = 0;
  for (size_t i = 0; i < activeCount; ++i) {
    const Edge& edge = active[i];
    if (edge.v.high < v) continue;
    const double u = edge.uLow + (v - edge.v.low) * edge.slope;
    size_t place = count++;
    // Mostly an edge keeps its place, and need not be copied out of the way of the others.
    if (place == i && (place == 0 || crossings[place - 1] <= u)) {
      crossings[place] = u;
      continue;
    }
    const Edge moved = edge;
    for (; place > 0 && crossings[place - 1] > u; --place) {
      crossings[place] = crossings[place - 1];
      active[place] = active[place - 1];
    }
    crossings[place] = u;
    active[place] = moved;
  }
  activeCount = count;
  return {crossings.data(), count};
}

}  // namespace vexo
