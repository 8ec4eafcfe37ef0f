/*
 * Takes both angles from the points of the arc operand and checks them against its sweep before
 * giving them out.
 */
#include "devices/vector/arc_angles.h"

#include <cmath>

#include "kernel/state/device_block.h"

namespace vexo {
namespace {

float directionOf(Point2 point, Point2 centre) {
  const Point2 radius = point - centre;
  if (nearlyequal_(point.x, centre.x)) return radius.y < 0 ? -90 : 90;
  return std::atan2(radius.y, radius.x) / kRadiansPerDegree;
}

}  // namespace

std::optional<ArcAngles> anglesOfArcOperand() {
  constexpr float kLastDecimal = 0.001f;
  const ArcOperand& arc = vexo10_.values.arc;
  const ArcAngles angles{directionOf(arc.start, arc.centre), directionOf(arc.end, arc.centre)};
  // Adding 360 keeps the argument of fmod from going negative: with an arcsense of 1, 170 to -170
  // degrees is -340 + 360, which is 20.
  const float turned = std::fmod(vexo10_.arcsense * (angles.end - angles.start) + 360, 360.0f);
  const bool endsApart = turned > kLastDecimal && turned < 360 - kLastDecimal;
  // Ends that come out 0.01 degrees apart for a sweep of 359.99 have crossed over, so they give no
  // angles.
  if (!endsApart || magnitude(turned - magnitude(arc.sweep) / kRadiansPerDegree) > 180) return std::nullopt;
  return angles;
}

}  // namespace vexo
