/// The current point, and the move or draw that all drawing ends in.
#pragma once

#include <optional>

#include "kernel/geometry/point.h"
#include "kernel/state/device_block.h"

namespace vexo {

enum class Pen : bool { Up, Down };
enum class Addressing : bool { Relative, Absolute };

/// The user point that an argument stands for.
inline Point3 targetOf(Point3 p, Addressing addressing) {
  return addressing == Addressing::Absolute ? p : vexo10_.ucur + p;
}
/// A 2D argument keeps the current z.
inline Point3 targetOf(Point2 p, Addressing addressing) {
  return withZ(addressing == Addressing::Absolute ? p : vexo10_.ucur.xy() + p, vexo10_.ucur.z);
}

/// Moves or draws to a user point. Records nothing in the segment store; pointout_ does that.
void movedraw_(Point3 target, Pen pen);

/// Tells the device, and the segment store, where the current point is.
void sendcurrentpoint_();

/// The user point that shows at the transformed one, if there is any. Under perspective a whole ray does: the point
/// with w = 1 is taken, which changes the transformed z.
std::optional<Point3> userPointAt(Point3& transformed);

/// Derives the user point from the transformed one, after the transformation or vexo10_.tcur has changed.
void resynccurrentpoint_();

/// Posts StoreOp::Draw or StoreOp::Move, whose reals are the point; the value is 1 for the origin of a segment.
void recordPoint(Point3 point, Pen pen, bool isSegmentOrigin = false);

}  // namespace vexo
