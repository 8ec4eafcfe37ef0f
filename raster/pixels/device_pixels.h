/// The device's raster as the pixel routines see it.
#pragma once

#include <cstdint>

#include "kernel/device/pixel_output.h"
#include "raster/scan/raster_state.h"

namespace vexo {

inline Pixel pixelNearest(Point2 position) {
  const int64_t rowFromBottom = nint(position.y / vexv40_.pixelHeight);
  return {nint(position.x / vexv40_.pixelWidth), saturate(vexv40_.rasterHeight - 1 - rowFromBottom)};
}

}  // namespace vexo
