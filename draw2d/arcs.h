/// Drawing arcs, by the device or as chords. Each leaves the current point at the arc's end.
#pragma once

#include <cstdint>
#include <span>

#include "draw2d/curves/arc.h"
#include "kernel/stroke/current_point.h"

namespace vexo {

/// Records and draws, or moves along, an arc that begins at the current point.
void arcout_(const Arc& arc, Pen pen);

/// Draws as chords at height `z`, without recording; as one chord when the device could not show more.
void arcstroke_(const Arc& arc, float z, Pen pen);
/// The same in the plane onto which `frame` maps the x-y plane.
void arcstroke_(const Arc& arc, const Matrix4& frame, Pen pen);

/// Whether nothing is in force that only the kernel's own lines would obey.
bool deviceMayDrawArcs();

/// Offers the pieces inside the clip limits to the device, without recording; strokes the arc if need be.
/// Only a transformation that keeps circles round may be in force.
void circleout_(const Arc& arc);

// A StoreOp::Arc request has these bits in its value.
inline constexpr int32_t kArcDrawn = 1;
inline constexpr int32_t kArcByDevice = 2;  ///< nothing kept it from a device that draws arcs

/// The reals of that request: radius, start and end vectors, sweep, centre, sense, and the start point's x, y, z.
inline constexpr size_t kArcRecordReals = 12;
Arc arcOfRecord(std::span<const float, kArcRecordReals> reals);

}  // namespace vexo
