/// The geometry of circular arcs: their sweep, their chords, and the pieces that lie inside a rectangle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "kernel/geometry/point.h"

namespace vexo {

/// The most chords in a circle or in one section of a curve. More would only trace rounding errors.
inline constexpr int32_t kMostChords = 32000;

struct Arc {
  Point2 centre;
  float radius;
  Point2 start;  ///< from the centre
  Point2 end;    ///< from the centre, of length `radius`
  float sense;   ///< +1 anticlockwise, -1 clockwise
  float sweep;   ///< radians, above 0 and up to a full turn

  Point2 startPoint() const { return centre + start; }
  Point2 endPoint() const { return centre + end; }
};

/// The arc about `centre` that begins at `centre + start` and turns until it meets the ray along `towards`:
/// a full circle when the two directions all but coincide. Neither vector is zero.
Arc arcTowards(Point2 centre, Point2 start, Point2 towards, float sense);

/// The smallest box that holds the arc.
Box2 extentOf(const Arc& arc);

/// How an arc is divided: `count` chords of `angle` radians each, then one that reaches the end.
struct ArcSteps {
  int32_t count;
  float angle;
};

/// `increment` chords to a full circle or, when that is 0, chords that stray by no more than `tolerance`.
/// The last may be a tenth longer than the others, so that it is never a sliver.
ArcSteps arcSteps(const Arc& arc, int32_t increment, float tolerance);

/// A place where an arc begins, ends or crosses the side of a rectangle.
struct ArcCrossing {
  Point2 point;
  float angle;  ///< radians from the arc's start
  bool entering;
};

struct ArcCrossings {
  std::array<ArcCrossing, 10> items;  ///< both ends, and two for each side
  size_t count = 0;
};

/// The ends of `arc` and its crossings with the sides of `box`, in the order of travel. The arc is inside from
/// each entering point to a next one that is not. A side that cuts off less than `resolution` is ignored.
ArcCrossings arcclippoints_(const Arc& arc, const Box2& box, float resolution);

}  // namespace vexo
