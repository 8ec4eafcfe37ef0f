/// Random polygons, and an inside test that owes nothing to the library's own.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo::test {

using Outline = std::vector<Point2>;
using Outlines = std::vector<Outline>;

/// Even-odd, by summing the angles that the edges subtend.
inline bool encloses(const Outline& outline, double x, double y) {
  double angle = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point2 a = outline[i];
    const Point2 b = outline[(i + 1) % outline.size()];
    angle += std::atan2((a.x - x) * (b.y - y) - (a.y - y) * (b.x - x), (a.x - x) * (b.x - x) + (a.y - y) * (b.y - y));
  }
  return std::lround(angle / (2 * std::numbers::pi)) % 2 != 0;
}

inline long enclosingCount(const Outlines& outlines, double x, double y) {
  return std::ranges::count_if(outlines, [&](const Outline& o) { return encloses(o, x, y); });
}

inline double distanceToSegment(Point2 a, Point2 b, double x, double y) {
  const double dx = double{b.x} - a.x;
  const double dy = double{b.y} - a.y;
  const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy + 1e-30), 0.0, 1.0);
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

inline bool nearAnEdge(const Outlines& outlines, double x, double y, double margin) {
  for (const Outline& o : outlines) {
    for (size_t i = 0; i < o.size(); ++i) {
      if (distanceToSegment(o[i], o[(i + 1) % o.size()], x, y) <= margin) return true;
    }
  }
  return false;
}

inline Outline rectangle(float xmin, float xmax, float ymin, float ymax) {
  return {{xmin, ymin}, {xmin, ymax}, {xmax, ymax}, {xmax, ymin}};
}

/// Points between 0 and `size`; on a grid they often share vertices and edges.
class RandomShapes {
 public:
  RandomShapes(float extent, float gridStep) : size(extent), grid(gridStep) {}

  Point2 point() { return {coordinate(), coordinate()}; }

  /// It may cross itself, repeat vertices and double back.
  Outline polygon() {
    Outline outline(3 + engine() % 6);
    std::ranges::generate(outline, [this] { return point(); });
    return outline;
  }

  float uniform() { return std::uniform_real_distribution<float>(0, size)(engine); }

 private:
  float coordinate() { return grid > 0 ? std::round(uniform() / grid) * grid : uniform(); }

  std::mt19937 engine;
  float size;
  float grid;
};

}  // namespace vexo::test
