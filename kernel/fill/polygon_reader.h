/// How a driver reads the polygons of an area fill, and the hatch style that goes with them.
#pragma once

#include <cstdint>

#include "kernel/geometry/polygon_set.h"
#include "kernel/state/hatch_styles.h"

namespace vexo {

/// The clipped polygons of the fill being offered, in transformed coordinates; empty between fills.
/// Looking at them does not move the reader below.
const PolygonSet& fillPolygons();

/// Starts reading the polygons of the fill being offered, and returns how many there are.
int32_t startfillpolygons_();

/// Moves on to the next polygon and returns its vertex count; 0 past the last.
int32_t nextpolygon_();

struct PolygonShape {
  int32_t count = 0;  ///< vertices
  bool convex = true;
};

/// `nextpolygon_` for a device that must know whether the polygon is convex.
PolygonShape nextpolygonconvex_();

/// The next vertex in transformed coordinates; the origin past the last.
Point2 nextvertex_();

/// The next vertex in device units.
Point2 nextdevicevertex_();

/// The box and the identifier of the current polygon.
Box2 polygonbox_();
int32_t polygonident_();

/// How often the reader was asked for more than there is. The sender reports that as an error.
int32_t polygonoverruns_();

/// The polygons of the 3D fill being offered, in user coordinates; z is 0 for point kind 2.
/// Looking at them does not move the reader below.
const PolygonSet3& fillPolygons3();

/// Starts reading the polygons of the 3D fill being offered, and returns how many there are.
int32_t polygonset3count_();

/// Moves on to the next polygon. Convexity is that of the polygon as it is seen.
PolygonShape nextpolygon3_();

/// The next vertex; the origin past the last.
Point3 nextvertex3_();

/// A built-in hatch style (1 to 16) with its lengths in device units; all zero for any other.
HatchStyle hatchstyleenq_(int32_t style);

/// For senders: points the reader at a set, which must outlive the reading.
void startpolygonlist_(const PolygonSet& polygons);
void startpolygonset3_(const PolygonSet3& polygons);

/// For senders: leaves both readers with nothing to read.
void endPolygonReading();

}  // namespace vexo
