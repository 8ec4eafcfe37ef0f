/// The software fill: parallel lines across an area. A solid fill is a hatch whose lines touch.
#pragma once

#include <cstdint>

#include "kernel/fill/polygon_fill.h"

namespace vexo {

/// Hatches the polygons (transformed coordinates) inside `clip` with the current line attributes; with `style.boundary`
/// it hatches the rest of `clip` instead. `room` is the number of words that the edges and crossings may take.
void softwarefill_(FillStyle style, const PolygonSet& polygons, const Box2& clip, int64_t room);

/// Draws the lines of the last hatch pass, leaving out any with more than `capacity` crossings. False if it left one
/// out.
bool vfagen_(int64_t capacity);

}  // namespace vexo
