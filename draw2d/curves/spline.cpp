/*
 * Finds the derivative at every given point by solving tridiagonal equations, and makes a cubic
 * section between each two successive points. A long curve is first split into blocks with an
 * imposed derivative at each joint, so that each block can be solved by itself. Open parametric
 * blocks, closed curves of one block and functions y(x) set up their own equations but share one
 * solver. At the end, the derivatives are stored in the caller's ends wherever no direction was
 * asked for.
 */
#include "draw2d/curves/spline.h"

#include <algorithm>
#include <optional>

namespace vexo {
namespace {

using Points = std::span<const Point3>;

/// A run of points that is solved as one system, with the derivatives imposed at its ends, if any.
struct Block {
  // A view into the curve's own points, so the curve must outlive the block.
  Points points;
  std::optional<Point3> start;
  std::optional<Point3> end;
};

/// One equation of a tridiagonal system, for all three coordinates at once.
struct Row {
  float below = 0;
  float diagonal = 1;
  float above = 0;
  Point3 right{};
};

// With the default coefficients the row reads 1 × derivative = value, so an imposed derivative
// comes through the solver unchanged.
Row given(Point3 value) { return {.right = value}; }

/// Needs no pivoting: every system here is diagonally dominant.
std::vector<Point3> solve(std::vector<Row> rows) {
  // Each row is cleared of its lower coefficient by means of the row above. That coefficient is
  // not set to zero, as nothing reads it again.
  for (size_t k = 1; k < rows.size(); ++k) {
    const float factor = rows[k].below / rows[k - 1].diagonal;
    rows[k].diagonal -= factor * rows[k - 1].above;
    rows[k].right = rows[k].right - rows[k - 1].right * factor;
  }
  std::vector<Point3> solution(rows.size());
  Point3 next{};
  // Works back from the last row, whose upper coefficient is 0. The test comes before the
  // decrement, so the unsigned index stops after row 0.
  for (size_t k = rows.size(); k-- > 0;) {
    next = (rows[k].right - next * rows[k].above) / rows[k].diagonal;
    solution[k] = next;
  }
  return solution;
}

std::vector<Point3> splineslopes_(const Block& block, float tension) {
  const Points p = block.points;
  const size_t last = p.size() - 1;
  std::vector<Row> rows(p.size());
  // A free end has no second derivative when tension is 0: twice its own derivative plus the next
  // one equals three times the chord.
  rows[0] = block.start ? given(*block.start) : Row{0, 2 + tension / 2, 1, (p[1] - p[0]) * 3.0f};
  // At tension 0 this makes the second derivatives of the two sections agree at the point. For
  // heights 0, 1, 2 with free ends the right sides are 3, 6, 3 and every derivative is 1. Greater
  // tension enlarges the diagonal and so shortens the derivatives.
  for (size_t k = 1; k < last; ++k) rows[k] = {1, 4 + tension, 1, (p[k + 1] - p[k - 1]) * 3.0f};
  rows[last] = block.end ? given(*block.end) : Row{1, 2 + tension / 2, 0, (p[last] - p[last - 1]) * 3.0f};
  return solve(std::move(rows));
}

// The derivatives are linear in the one at the joint. Two open systems give the constant and the factor,
// and the joint's own equation then fixes it.
std::vector<Point3> closedsplineslopes_(Points p, float tension) {
  const size_t last = p.size() - 1;
  const std::vector<Point3> still(p.size());
  const Point3 unit{1, 0, 0};
  std::vector<Point3> slopes = splineslopes_({p, Point3{}, Point3{}}, tension);
  // With all points at zero the right sides vanish, so the x of each element is the share of the
  // joint's derivative that reaches that point.
  const std::vector<Point3> response = splineslopes_({still, unit, unit}, tension);

  // Built from the two chords that meet at the joint, so a small gap between the first and last
  // point does not enter.
  const Point3 right = ((p[last] - p[last - 1]) + (p[1] - p[0])) * 3.0f;
  const Point3 joint = (right - slopes[1] - slopes[last - 1]) / (4 + tension + response[1].x + response[last - 1].x);
  // At both ends the slope is 0 and the response 1, so each receives exactly the joint's
  // derivative.
  for (size_t k = 0; k <= last; ++k) slopes[k] = slopes[k] + joint * response[k].x;
  return slopes;
}

/// The slopes dy/dx come back as the y of each element.
std::vector<Point3> splinefunctionslopes_(const Block& block) {
  const Points p = block.points;
  const size_t last = p.size() - 1;
  // Widths are divisors below, hence the need for x to rise at every step.
  const auto width = [&](size_t k) { return p[k + 1].x - p[k].x; };
  const auto chordSlope = [&](size_t k) { return Point3{0, (p[k + 1].y - p[k].y) / width(k), 0}; };

  std::vector<Row> rows(p.size());
  rows[0] = block.start ? given({0, slopeOf(*block.start), 0}) : Row{0, 2, 1, chordSlope(0) * 3.0f};
  for (size_t k = 1; k < last; ++k) {
    // The narrower interval has more say: widths of 1 and 3 give a share of 0.75 to the slope of
    // the left chord and 0.25 to the right one.
    const float share = width(k) / (width(k - 1) + width(k));
    rows[k] = {share, 2, 1 - share, (chordSlope(k - 1) * share + chordSlope(k) * (1 - share)) * 3.0f};
  }
  rows[last] = block.end ? given({0, slopeOf(*block.end), 0}) : Row{1, 2, 0, chordSlope(last - 1) * 3.0f};
  return solve(std::move(rows));
}

Point3 centralDifference(Point3 before, Point3 after) { return (after - before) * 0.5f; }

std::optional<Point3> imposed(EndCondition condition, Point3 direction, Point3 fromNeighbour) {
  if (condition == EndCondition::Free) return std::nullopt;
  return condition == EndCondition::Direction ? direction : fromNeighbour;
}

/// Neighbouring blocks share a point and the derivative there.
std::vector<Block> splitIntoBlocks(const CurvePoints& curve, EndConditions conditions, const CurveEnds& ends) {
  const Points p = curve.points;
  const size_t last = p.size() - 1;
  std::vector<Block> blocks;
  std::optional<Point3> start =
      imposed(conditions.start, ends.start.direction, centralDifference(ends.start.neighbour, p[1]));
  size_t first = 0;
  // 450 absolute points have joints at 199 and 399, giving blocks of 200, 201 and 51 points. A
  // joint must lie before the last point, so the final block has at least two.
  for (size_t joint = curve.firstJoint(); joint < last; joint += kCurveBlock) {
    blocks.push_back({p.subspan(first, joint - first + 1), start, centralDifference(p[joint - 1], p[joint + 1])});
    start = blocks.back().end;
    first = joint;
  }
  blocks.push_back({p.subspan(first), start,
                    imposed(conditions.end, ends.end.direction, centralDifference(p[last - 1], ends.end.neighbour))});
  return blocks;
}

/// Makes each end of a closed curve the continuation of the other.
void wrapNeighbours(const CurvePoints& curve, CurveEnds& ends) {
  const Points p = curve.points;
  // With offsets, the point before the start is found by taking the last offset back from the
  // first point.
  ends.start.neighbour = curve.relative() ? p[0] - curve.offsets.back() : p[p.size() - 2];
  ends.end.neighbour = p[1];
}

void handBack(EndConditions conditions, Point3 start, Point3 end, CurveEnds& ends) {
  if (conditions.start != EndCondition::Direction) ends.start.direction = start;
  if (conditions.end != EndCondition::Direction) ends.end.direction = end;
}

}  // namespace

std::vector<CubicSection> parametricSpline(const CurvePoints& curve, EndConditions conditions, float tension,
                                           CurveEnds& ends) {
  bool periodic = isClosed(curve.points, conditions);
  // This is the test by which splitIntoBlocks makes more than one block. The periodic solution
  // handles just one system, so a longer closed curve gets its smooth join from the wrapped
  // neighbours, which impose the same central difference at both ends.
  if (periodic && curve.points.size() - 1 > curve.firstJoint()) {
    wrapNeighbours(curve, ends);
    conditions = {EndCondition::Neighbour, EndCondition::Neighbour};
    periodic = false;
  }
  std::vector<CubicSection> sections;
  sections.reserve(curve.points.size() - 1);
  for (const Block& block : splitIntoBlocks(curve, conditions, ends)) {
    const Points p = block.points;
    const std::vector<Point3> slopes = periodic ? closedsplineslopes_(p, tension) : splineslopes_(block, tension);
    // The first section of each block is marked, so that the drawing begins it with a move.
    for (size_t k = 0; k + 1 < p.size(); ++k) sections.push_back({p[k], p[k + 1], slopes[k], slopes[k + 1], k == 0});
  }
  handBack(conditions, sections.front().leave, sections.back().arrive, ends);
  return sections;
}

std::vector<CubicSection> functionSpline(const CurvePoints& curve, EndConditions conditions, CurveEnds& ends) {
  const std::vector<Block> blocks = splitIntoBlocks(curve, conditions, ends);
  Point3 start = blocks.front().start.value_or(Point3{});
  Point3 end = blocks.back().end.value_or(Point3{});
  std::vector<CubicSection> sections;
  sections.reserve(curve.points.size() - 1);
  for (const Block& block : blocks) {
    const Points p = block.points;
    const std::vector<Point3> slopes = splinefunctionslopes_(block);
    // Only the first block sets the start, whereas the end is overwritten by each block and
    // finishes with the slope of the last.
    if (sections.empty()) start.y = slopes.front().y;
    end.y = slopes.back().y;
    for (size_t k = 0; k + 1 < p.size(); ++k) {
      sections.push_back(functionSection(p[k], p[k + 1], slopes[k].y, slopes[k + 1].y));
      sections.back().beginsBlock = k == 0;
    }
  }
  handBack(conditions, start, end, ends);
  return sections;
}

}  // namespace vexo
