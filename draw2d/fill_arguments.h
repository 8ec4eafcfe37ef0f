/// The argument handling that the 2D and 3D fill routines share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "kernel/fill/polygon_fill.h"

namespace vexo {

/// A fill routine's styles made valid, with a warning for each that was negative. Nothing while lines are invisible,
/// which makes fills invisible too.
std::optional<FillStyle> checkedFillStyle(int32_t fill, int32_t line, int32_t boundary = 0);

/// The vertex counts of a polygon set; empty after an error, or when there are no polygons.
std::span<const int32_t> checkedPolygonCounts(int32_t polygons, const int32_t* counts);

}  // namespace vexo
