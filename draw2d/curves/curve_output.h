/// The workers of the curve routines: they check the arguments and draw. Arrays with a z make a 3D curve,
/// which takes its ends from curveattributes_.ends3d.
#pragma once

#include <cstdint>

#include "draw2d/curves/cubic.h"
#include "draw2d/point_arrays.h"

namespace vexo {

/// A caller's points, or offsets from the current point.
struct CurveRequest {
  CoordinateArrays arrays;
  int32_t count;
  Addressing addressing;
};

/// Reports a count with which no Akima curve or spline can be drawn; 0 is refused without a report.
bool checkCurveCount(int32_t count);

void drawSpline(const CurveRequest& request, EndConditions conditions);
void drawAkima(const CurveRequest& request, EndConditions conditions);  ///< 2D only
void drawBezier(CurveRequest request);

/// 2D only. Any negative condition is a neighbour and any positive one a direction.
void drawSmoothCurve(const CurveRequest& request, int32_t startCondition, int32_t endCondition);

// These change a control polygon in place, and write nothing when they cannot.
void elevateBezier(const ResultArrays& control, int32_t& count);
void reduceBezier(const ResultArrays& control, int32_t& count);

}  // namespace vexo
