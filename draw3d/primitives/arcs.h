/// Circular arcs in space.
#pragma once

#include <cstddef>
#include <span>

#include "kernel/geometry/matrix.h"
#include "kernel/stroke/current_point.h"

namespace vexo {

struct Arc3 {
  Matrix4 frame;   ///< from the arc's plane, where it starts on the x axis and its centre is the origin
  Point3 towards;  ///< from the centre; the arc ends where it meets this ray
  float sense;     ///< +1 anticlockwise in its plane, -1 clockwise
  float radius;
  Point3 start;
};

/// Draws, or moves along, an arc that begins at the current point. Records nothing.
void arcout3_(const Arc3& arc, Pen pen);

/// The value of a StoreOp::Arc3D request is 1 for a drawn arc and 0 for a move. Its reals are the frame, the end ray,
/// the sense, the radius, the length of the end ray and the start point.
inline constexpr size_t kArc3RecordReals = 25;
Arc3 arc3OfRecord(std::span<const float, kArc3RecordReals> reals);

}  // namespace vexo
