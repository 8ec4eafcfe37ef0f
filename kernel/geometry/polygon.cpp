/*
 * Answers geometric questions about a polygon given as a list of vertices whose last joins the
 * first. The side of an edge on which a point lies is the central test: self-crossing, containment
 * and intersection are built on it and rely on an exact 0 for points on the line. Coordinates are
 * floats widened to double before they are subtracted. Area, convexity and distance use the steps
 * between vertices directly.
 */
#include "kernel/geometry/polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace vexo {
namespace {

/// A sum that loses nothing to cancellation: each rounding error is carried on as a further term.
template <size_t N>
double exactSum(std::array<double, N> terms) {
  for (size_t i = 1; i < N; ++i) {
    for (size_t j = 0; j < i; ++j) {
      // Each pair is replaced by its rounded sum and the exact error: 2^53 and 1 become 2^53 and 1
      // again, where the sum alone would lose the 1. The order of operations matters, since
      // simplifying them algebraically would make the error 0.
      const double sum = terms[i] + terms[j];
      const double taken = sum - terms[i];
      terms[j] = (terms[i] - (sum - taken)) + (terms[j] - taken);
      terms[i] = sum;
    }
  }
  double total = 0;
  for (const double term : terms) total += term;
  return total;
}

struct Step {
  double x;
  double y;
};

Step stepBetween(Point2 from, Point2 to) { return {double{to.x} - from.x, double{to.y} - from.y}; }
double cross(Step a, Step b) { return a.x * b.y - a.y * b.x; }
double dot(Step a, Step b) { return a.x * b.x + a.y * b.y; }

bool straddles(Point2 a, Point2 b, Point2 from, Point2 to) {
  // A point on the line gives 0, so touching is not straddling.
  return edgeside_(a, from, to) * edgeside_(b, from, to) < 0;
}

/// Interpolates from the nearer end, so that a far-off end does not swamp the result.
float interpolate(float a, float b, double sideA, double sideB) {
  if (std::abs(sideA) > std::abs(sideB)) return interpolate(b, a, sideB, sideA);
  // Values 0 and 10 with sides 1 and -4 give 0 + 10 * 1/5 = 2.
  return static_cast<float>(a + (double{b} - a) * (sideA / (sideA - sideB)));
}

}  // namespace

double edgeside_(Point2 p, Point2 a, Point2 b) {
  const Step toPoint = stepBetween(a, p);
  const Step along = stepBetween(a, b);
  const double side = cross(toPoint, along);
  constexpr double kTrusted = 1e-6;  // nine digits survive this much cancellation
  // The sides are the difference of two products. If it is tiny beside one of them, they nearly
  // cancelled, and the expanded form below decides; there a.x * a.y has dropped out, leaving six
  // terms.
  if (std::abs(side) >= kTrusted * std::abs(toPoint.x * along.y)) return side;

  // The product of two floats is exact in double.
  return exactSum(std::array{double{p.x} * b.y, -double{p.x} * a.y, -double{a.x} * b.y, -double{b.x} * p.y,
                             double{b.x} * a.y, double{a.x} * p.y});
}

double signedArea(std::span<const Point2> polygon) {
  double sum = 0;
  // Adds a fan of triangles from the first vertex. The unit square taken anticlockwise gives (1 +
  // 1) / 2 = 1, and fewer than three vertices give 0.
  for (size_t i = 2; i < polygon.size(); ++i) {
    sum += cross(stepBetween(polygon[0], polygon[i - 1]), stepBetween(polygon[0], polygon[i]));
  }
  return sum / 2;
}

bool isConvex(std::span<const Point2> polygon) {
  constexpr double kStraight = 1e-5;  // radians; vertices rounded onto a straight run wobble
  const size_t count = polygon.size();
  const auto edge = [&](size_t i) { return stepBetween(polygon[i], polygon[(i + 1) % count]); };
  Step previous{0, 0};
  // Finds the last edge that has a length, so that the first turn has a direction to start from.
  for (size_t i = count; i > 0 && dot(previous, previous) == 0; --i) previous = edge(i - 1);

  bool turnsLeft = false;
  bool turnsRight = false;
  double turning = 0;
  for (size_t i = 0; i < count; ++i) {
    const Step next = edge(i);
    if (dot(next, next) == 0) continue;
    const double turn = std::atan2(cross(previous, next), dot(previous, next));
    // Zero means straight on or straight back. Neither counts as left or right, but turning back
    // still adds half a turn to the total.
    const bool doublesBack = cross(previous, next) == 0;
    turnsLeft |= !doublesBack && turn > kStraight;
    turnsRight |= !doublesBack && turn < -kStraight;
    turning += std::abs(turn);
    previous = next;
  }
  // A star turns one way only, but goes round more than once.
  return !(turnsLeft && turnsRight) && turning < 3 * std::numbers::pi;
}

bool polygonselfcross_(std::span<const Point2> polygon) {
  for (size_t i = 2; i < polygon.size(); ++i) {
    const Point2 a = polygon[i];
    const Point2 b = polygon[(i + 1) % polygon.size()];
    // Stops short of the edge just before i, which shares a vertex with it. The last edge still
    // meets the first, but their common vertex gives a side of 0 and is not a crossing.
    for (size_t j = 0; j + 1 < i; ++j) {
      const Point2 c = polygon[j];
      const Point2 d = polygon[j + 1];
      if (!Box2::spanning(a, b).overlaps(Box2::spanning(c, d))) continue;
      if (straddles(a, b, c, d) && straddles(c, d, a, b)) return true;
    }
  }
  return false;
}

bool pointinpolygon_(Point2 point, std::span<const Point2> polygon) {
  bool inside = false;
  for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
    const Point2 a = polygon[before];
    const Point2 b = polygon[i];
    const double side = edgeside_(point, a, b);
    // A side of 0 also holds on the edge's extension, hence the box test.
    if (side == 0 && Box2::spanning(a, b).contains(point)) return true;
    // Counts the edges to the left of the point. An end level with the point counts as not below,
    // so a vertex the outline passes through is counted once.
    if ((a.y < point.y) != (b.y < point.y) && (side > 0) == (a.y < b.y)) inside = !inside;
  }
  return inside;
}

double squaredDistanceToOutline(Point2 point, std::span<const Point2> polygon) {
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
    const Step edge = stepBetween(polygon[before], polygon[i]);
    const Step toPoint = stepBetween(polygon[before], point);
    // Each vertex starts one edge, so the far end of this one needs no test.
    const double along = dot(edge, toPoint);
    const double across = cross(edge, toPoint);
    const bool beside = along > 0 && along < dot(edge, edge);
    // For the edge (0, 0) to (4, 0) and the point (1, 3), across is 12 and 144 / 16 gives 9. An
    // edge of no length is never beside the point, which avoids dividing by 0.
    nearest = std::min(nearest, beside ? across * across / dot(edge, edge) : dot(toPoint, toPoint));
  }
  return nearest;
}

Point2 segmentintersect_(Point2 a, Point2 b, Point2 c, Point2 d) {
  // The sides are proportional to the distances of a and b from the line, so they serve as weights
  // for both coordinates.
  const double sideA = edgeside_(a, c, d);
  const double sideB = edgeside_(b, c, d);
  return {c.x == d.x ? c.x : interpolate(a.x, b.x, sideA, sideB),
          c.y == d.y ? c.y : interpolate(a.y, b.y, sideA, sideB)};
}

}  // namespace vexo
