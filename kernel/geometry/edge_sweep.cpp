/*
 * Turns polygon outlines into edges that a sweep of parallel lines can cross in order, and works
 * out which lines, and which stretch of a line, a box covers. Edges are stored in u and v without
 * their frame, so one sweep needs the same frame throughout. After the last add(), rewind() must
 * run before crossingsAt(), because it sorts the edges and sizes the buffers that are filled there
 * by index.
 */
#include "kernel/geometry/edge_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kernel/geometry/polygon.h"

namespace vexo {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Narrows a range of u to where start + u * step lies between two limits.
void narrow(Range& range, double start, double step, double low, double high) {
  if (step == 0) return;
  const double first = (low - start) / step;
  const double second = (high - start) / step;
  range = {std::max(range.low, std::min(first, second)), std::min(range.high, std::max(first, second))};
}

}  // namespace

SweepFrame SweepFrame::turnedBy(double degrees) {
  if (degrees == 0 || !std::isfinite(degrees)) return {};
  const double radians = std::fmod(degrees, 360) * (std::numbers::pi / 180);
  const SweepFrame frame = {std::cos(radians), std::sin(radians)};
  constexpr double kNoise = 1e-7;
  // Near a right angle one factor is almost 0. For 90 degrees the cosine is about 6e-17, and
  // rounding gives exactly {0, 1}.
  const bool alongAnAxis = std::abs(frame.cos * frame.sin) < kNoise;
  return alongAnAxis ? SweepFrame{std::round(frame.cos), std::round(frame.sin)} : frame;
}

Range rangeAcross(const Box2& box, const SweepFrame& frame) {
  Range range = {kEndless, -kEndless};
  for (const Point2 corner : cornersOf(box)) {
    range = {std::min(range.low, frame.v(corner)), std::max(range.high, frame.v(corner))};
  }
  return range;
}

Range rangeAlong(const Box2& box, const SweepFrame& frame, double v) {
  Range range = {-kEndless, kEndless};
  // Solves x = u * cos - v * sin for u, and the next line does the same for y = u * sin + v * cos.
  narrow(range, -v * frame.sin, frame.cos, box.xmin, box.xmax);
  narrow(range, v * frame.cos, frame.sin, box.ymin, box.ymax);
  return range;
}

void EdgeSweep::add(std::span<const Point2> polygon, const SweepFrame& frame) {
  for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
    const bool rises = frame.v(polygon[before]) < frame.v(polygon[i]);
    const Point2 lower = polygon[rises ? before : i];
    const Point2 upper = polygon[rises ? i : before];
    const Range v = {frame.v(lower), frame.v(upper)};
    // Edges level with the lines have no slope and are dropped. Unturned, (0, 0) to (4, 2) gives
    // slope 2, so the line at v = 1 crosses at u = 2.
    if (v.low < v.high) edges.push_back({v, frame.u(lower), (frame.u(upper) - frame.u(lower)) / (v.high - v.low)});
  }
}

Range EdgeSweep::rewind() {
  // crossingsAt() stops taking in edges at the first one that does not start below its line, which
  // relies on this order.
  std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.v.low; });
  entered = 0;
  activeCount = 0;
  active.resize(std::max(active.size(), edges.size()));
  crossings.resize(active.size());

  Range range = {kEndless, -kEndless};
  for (const Edge& edge : edges) range = {std::min(range.low, edge.v.low), std::max(range.high, edge.v.high)};
  return range;
}

}  // namespace vexo
