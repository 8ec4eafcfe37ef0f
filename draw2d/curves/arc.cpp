#include "draw2d/curves/arc.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/numeric.h"

namespace vexo {
namespace {

/// Unit directions closer than this are the same, and ask for a full circle.
constexpr float kSameDirection = 0.0005f;

/// The angle, from 0 to a full turn, through which `arc` turns before it points along `v`.
float angleTo(const Arc& arc, Point2 v) {
  const double cross = double{arc.start.x} * v.y - double{arc.start.y} * v.x;
  const double dot = double{arc.start.x} * v.x + double{arc.start.y} * v.y;
  const auto angle = static_cast<float>(std::atan2(arc.sense * cross, dot));
  return angle < 0 ? angle + kTwoPi : angle;
}

/// Keeps the list in order of angle; of two equal angles the one found first stays first.
void insert(ArcCrossings& crossings, const ArcCrossing& crossing) {
  size_t place = crossings.count++;
  for (; place > 0 && crossings.items[place - 1].angle > crossing.angle; --place) {
    crossings.items[place] = crossings.items[place - 1];
  }
  crossings.items[place] = crossing;
}

struct Side {
  float position;
  bool vertical;
  bool entersAtHighEnd;  ///< travelling anticlockwise, at the crossing with the greater other coordinate
};

void addCrossings(const Arc& arc, const Box2& box, const Side& side, float resolution, ArcCrossings& crossings) {
  const float distance = side.position - (side.vertical ? arc.centre.x : arc.centre.y);
  if (!(std::abs(distance) < arc.radius) || nearlyequal_(std::abs(distance), arc.radius)) return;
  const auto halfChord = static_cast<float>(std::sqrt(double{arc.radius} * arc.radius - double{distance} * distance));
  if (2 * halfChord < resolution) return;

  for (const float along : {halfChord, -halfChord}) {
    const Point2 point =
        side.vertical ? Point2{side.position, arc.centre.y + along} : Point2{arc.centre.x + along, side.position};
    const float angle = angleTo(arc, side.vertical ? Point2{distance, along} : Point2{along, distance});
    if (!box.contains(point) || greaterornearlyequal_(angle, arc.sweep)) continue;
    const bool entersAnticlockwise = (along > 0) == side.entersAtHighEnd;
    insert(crossings, {point, angle, entersAnticlockwise == (arc.sense > 0)});
  }
}

}  // namespace

Arc arcTowards(Point2 centre, Point2 start, Point2 towards, float sense) {
  const float radius = length(start);
  Arc arc{centre, radius, start, towards * (radius / length(towards)), sense, kTwoPi};
  if (greaterornearlyequal_(length(arc.end - start) / radius, kSameDirection)) arc.sweep = angleTo(arc, arc.end);
  return arc;
}

Box2 extentOf(const Arc& arc) {
  Box2 box = Box2::spanning(arc.startPoint(), arc.endPoint());
  for (const Point2 axis : {Point2{1, 0}, Point2{0, 1}, Point2{-1, 0}, Point2{0, -1}}) {
    if (angleTo(arc, axis) <= arc.sweep) box.widen(arc.centre + axis * arc.radius);
  }
  return box;
}

ArcSteps arcSteps(const Arc& arc, int32_t increment, float tolerance) {
  const float wanted = increment > 0 ? kTwoPi / static_cast<float>(increment) : std::sqrt(8 * tolerance / arc.radius);
  const float angle = std::max(kTwoPi / kMostChords, wanted);
  // An arc that was read from a file may claim any sweep.
  return {std::clamp(truncate(arc.sweep / angle - 0.1f), 0, kMostChords), angle};
}

ArcCrossings arcclippoints_(const Arc& arc, const Box2& box, float resolution) {
  ArcCrossings crossings;
  insert(crossings, {arc.startPoint(), 0, box.contains(arc.startPoint())});
  insert(crossings, {arc.endPoint(), arc.sweep, !box.contains(arc.endPoint())});
  const Side sides[] = {
      {box.xmin, true, false}, {box.xmax, true, true}, {box.ymin, false, true}, {box.ymax, false, false}};
  for (const Side& side : sides) addCrossings(arc, box, side, resolution, crossings);
  return crossings;
}

}  // namespace vexo
