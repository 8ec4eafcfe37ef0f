/// Setting a window or a viewport as a program gives it: checked, with each pair of limits in either order.
#pragma once

#include <cstdint>

#include "kernel/geometry/point.h"

namespace vexo {

/// With dimension 3 the z limits clip too. A window that misses the picture gets a warning and stops all drawing.
void setWindow(const Box3& limits, int32_t dimension);

/// An empty box, or a picture rectangle that is empty or off the drawing area, is an error. The z range is not checked.
void setViewport(const Box3& userBox, const Box2& picture);

/// Hands limits back as the enquiries do.
void storeLimits(const Box2& box, float* xmin, float* xmax, float* ymin, float* ymax);

}  // namespace vexo
