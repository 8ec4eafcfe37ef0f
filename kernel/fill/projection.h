/// Taking polygons from user coordinates to transformed coordinates.
#pragma once

#include <cstdint>

#include "kernel/geometry/polygon_set.h"

namespace vexo {

/// Replaces `result` by the polygons as they are seen; those in a plane lie at the current z. What is behind the eye is
/// cut off, and a polygon with a vertex that is not finite is dropped. When the result would pass `room` words, reports
/// error 136, keeps the polygons that fit and returns false.
bool projectPolygons(const PolygonSet& polygons, int64_t room, PolygonSet& result);
bool projectPolygons(const PolygonSet3& polygons, int64_t room, PolygonSet& result);

/// The polygons as they are seen, as projectPolygons gives them. A flat set that no transformation changes, with every
/// vertex finite and within `room`, is seen as it is and comes back itself; any other is projected into `result`.
const PolygonSet& seenPolygons(const PolygonSet& polygons, int64_t room, PolygonSet& result);
const PolygonSet& seenPolygons(const PolygonSet3& polygons, int64_t room, PolygonSet& result);

}  // namespace vexo
