/// The cubic sections that every interpolating curve is made of, and the terms those curves share.
/// All of it is in three dimensions; a 2D curve is one whose z is 0 throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kernel/geometry/point.h"

namespace vexo {

/// Direction components, slope differences and tensions below this count as nothing.
inline constexpr float kCurveEpsilon = 0.005f;

/// Distances below this share of the curve's extent count as nothing, so that a curve keeps its shape in any units.
inline constexpr float kCurveShare = 5e-5f;

/// The longest side of the box round the points.
float extentOf(std::span<const Point3> points);

/// A long curve is drawn in blocks of this many given points, each begun with a move.
inline constexpr size_t kCurveBlock = 200;

/// What shapes one end of a curve; the values are those of the interface.
enum class EndCondition : int32_t { Neighbour = -1, Free = 0, Direction = 1 };

struct EndConditions {
  EndCondition start = EndCondition::Free;
  EndCondition end = EndCondition::Free;
};

/// Reads a caller's codes; an unknown one is a free end.
EndConditions endConditions(int32_t start, int32_t end);

/// The points that a curve passes through or is controlled by.
struct CurvePoints {
  std::vector<Point3> points;
  std::vector<Point3> offsets;  ///< empty unless the caller gave offsets; points[0] is then the current point

  bool relative() const { return !offsets.empty(); }
  /// The index of the point that ends the first block.
  size_t firstJoint() const { return relative() ? kCurveBlock : kCurveBlock - 1; }
};

/// The points that `offsets` reach one after another from `origin`, which comes first.
CurvePoints pointsFromOffsets(Point3 origin, std::vector<Point3> offsets);

/// Whether x rises enough at every step for the points to be drawn as a function y(x).
bool abscissacheck_(const CurvePoints& curve);

/// Whether both ends are free and meet, so that the curve is to join itself smoothly.
bool isClosed(std::span<const Point3> points, EndConditions conditions);

/// The cubic that runs from `from` to `to` as its parameter goes from 0 to 1.
struct CubicSection {
  Point3 from;
  Point3 to;
  Point3 leave;   ///< derivative at `from`
  Point3 arrive;  ///< derivative at `to`
  bool beginsBlock = false;

  Point3 quadraticTerm() const { return (to - from - leave) * 2.0f + (to - from - arrive); }
  Point3 cubicTerm() const { return (leave - (to - from)) + (arrive - (to - from)); }

  /// Exact at both ends, so that a curve hits its points.
  Point3 at(float u) const { return u >= 1 ? to : from + (leave + (quadraticTerm() + cubicTerm() * u) * u) * u; }
  Point3 derivative(float u) const { return leave + (quadraticTerm() * 2.0f + cubicTerm() * (3 * u)) * u; }
};

/// The section of a function y(x) that has the given slopes at its ends.
CubicSection functionSection(Point3 from, Point3 to, float leaveSlope, float arriveSlope);

/// Length in the x-y plane, safe from overflow and underflow of the squares.
inline float planeLength(Point3 v) { return length(v.xy()); }

/// `v` at unit length in the x-y plane; zero stays zero.
Point3 planeUnit(Point3 v);

/// A caller's direction at unit length, unless it is too short to tell which way it points.
Point3 givenDirection(Point3 direction);

/// The slope dy/dx that a direction stands for; dy itself when there is no dx to speak of.
float slopeOf(Point3 direction);

}  // namespace vexo
