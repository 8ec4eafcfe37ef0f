/// What the curve routines remember between calls: how curves begin and end, and the spline tension.
#pragma once

#include "kernel/geometry/point.h"

namespace vexo {

/// The values that can shape one end of a curve. A 2D curve keeps z at 0.
struct CurveEnd {
  Point3 direction{};  ///< imposed on request; otherwise replaced by the one that the last curve took
  Point3 neighbour{};  ///< the point beyond this end
};

struct CurveEnds {
  CurveEnd start;
  CurveEnd end;
};

struct CurveAttributes {
  CurveEnds ends2d{.start = {.direction = {1, 0, 0}}, .end = {.direction = {1, 0, 0}}};
  CurveEnds ends3d;   ///< outlives device nominations
  float tension = 0;  ///< of splines; above -1.9999
};
inline CurveAttributes curveattributes_;

/// Restores the defaults of a newly nominated device.
inline void resetCurveAttributes() { curveattributes_ = {.ends3d = curveattributes_.ends3d}; }

}  // namespace vexo
