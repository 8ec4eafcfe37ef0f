/// The device's raster as the pixel routines see it.
#pragma once

#include <cstdint>

#include "kernel/device/pixel_output.h"
#include "raster/scan/raster_state.h"

namespace vexo {

/// The inverse of positionOfPixel.
inline Pixel pixelNearest(Point2 position) {
  const Point2 offset = position - vexv40_.rasterOrigin;
  const int64_t rowFromBottom = nint(offset.y / vexv40_.pixelHeight);
  return {nint(offset.x / vexv40_.pixelWidth), saturate(vexv40_.rasterHeight - 1 - rowFromBottom)};
}

}  // namespace vexo
