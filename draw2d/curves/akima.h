/// The mathematics of Akima curves, whose direction at a point depends only on the two chords on each side.
#pragma once

#include <vector>

#include "draw2d/curves/cubic.h"
#include "kernel/state/curve_state.h"

namespace vexo {

/// The curve through three or more points of the x-y plane: a function y(x) when they pass abscissacheck_.
/// `ends` supplies what the conditions ask for, and receives the unit direction at each end that was not given one.
std::vector<CubicSection> akimaSections(const CurvePoints& curve, EndConditions conditions, CurveEnds& ends);

}  // namespace vexo
