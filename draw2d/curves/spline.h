/// The mathematics of tensioned cubic splines, in two dimensions (z = 0) or three.
#pragma once

#include <vector>

#include "draw2d/curves/cubic.h"
#include "kernel/state/curve_state.h"

namespace vexo {

/// The spline through three or more points, with one unit of parameter from each to the next.
/// `ends` supplies what the conditions ask for, and receives the derivative at each end that was not given
/// one; a closed curve of several blocks also leaves its own points there as the neighbours.
std::vector<CubicSection> parametricSpline(const CurvePoints& curve, EndConditions conditions, float tension,
                                           CurveEnds& ends);

/// The same as a function y(x), for points that pass abscissacheck_. The y of a derivative handed back is a slope.
std::vector<CubicSection> functionSpline(const CurvePoints& curve, EndConditions conditions, CurveEnds& ends);

}  // namespace vexo
