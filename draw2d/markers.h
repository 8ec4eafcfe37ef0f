/// Markers and dots at the current point.
#pragma once

#include <cstdint>

#include "draw2d/point_output.h"

namespace vexo {

/// Draws a marker: 0 is a dot, 1 to 23 a figure, and the rest 1000 * font + character. Nothing is recorded, and
/// the current point stays.
void markerout_(int32_t marker);

/// Draws a filled circle. Nothing is recorded, and the current point stays. The radius is in y's user units, and
/// `stretch` is x's over y's for one length on the device, for a dot that must be round there in a viewport that
/// stretches user units.
void dotout_(float radius, float stretch = 1);

/// These record what they draw.
void drawMarker(int32_t marker);
void drawDot(float radius, float stretch = 1);

/// Moves to each point and draws a marker there. A negative count or marker is reported.
void drawPolymarker(const CoordinateArrays& points, int32_t count, Addressing addressing, int32_t marker);

}  // namespace vexo
