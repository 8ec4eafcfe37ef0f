/// The software fill: parallel lines across an area. A solid fill is a hatch whose lines touch.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/fill/polygon_fill.h"

namespace vexo {

/// The depth (transformed z) at which the lines of a software fill are drawn while an area in space is filled. An area
/// in the plane is drawn at the current point's depth.
inline std::optional<float> areadepth_;

/// The depth of the lines of the fill in hand.
float filldepth_();

/// Hatches the polygons (transformed coordinates) inside `clip` with the current line attributes; with `style.boundary`
/// it hatches the rest of `clip` instead. `room` is the number of words that the edges and crossings may take.
void softwarefill_(FillStyle style, const PolygonSet& polygons, const Box2& clip, int64_t room);

/// Draws the lines of the last hatch pass, leaving out any with more than `capacity` crossings. False if it left one
/// out.
bool vfagen_(int64_t capacity);

}  // namespace vexo
