/// Filling the polygons that a program gives, in the plane or, when they come with a z array, in space.
#pragma once

#include <cstdint>

#include "draw2d/point_output.h"
#include "kernel/fill/polygon_fill.h"
#include "kernel/geometry/polygon.h"

namespace vexo {

// These check the style as the program gave it and the counts, then record and fill. The current point stays.
void fillFromCurrentPoint(FillStyle given, const CoordinateArrays& points, int32_t count, Addressing addressing);
void fillPolygonSet(FillStyle given, const CoordinateArrays& points, const int32_t* counts, int32_t polygonCount);

template <class Point>
void extendUnlessRepeated(BasicPolygonSet<Point>& polygons, Point vertex) {
  if (!coincide(vertex, polygons.lastVertex())) polygons.extend(vertex);
}

}  // namespace vexo
