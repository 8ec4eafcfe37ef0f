/// Sending pixels to the device, and what stands in for them where it has none.
#pragma once

#include <cstdint>

#include "kernel/device/driver.h"
#include "kernel/state/device_description.h"

namespace vexo {

/// The most pixels that a row can carry to or from a driver.
inline constexpr auto kLongestPixelRow = static_cast<int32_t>(kIntOperands);

/// In device units. A window's frame may put the raster's corner at an origin of its own.
inline Point2 positionOfPixel(int64_t x, int64_t y) {
  return vexv40_.rasterOrigin + Point2{static_cast<float>(x) * vexv40_.pixelWidth,
                                       static_cast<float>(vexv40_.rasterHeight - 1 - y) * vexv40_.pixelHeight};
}

/// Starts a transfer of rows; false when the device declines it.
inline bool offerPixelArea(DriverOp op, const PixelArea& area) {
  vexo10_.values.area = area;
  return offer(op, TransferStage::Start);
}

/// A thin solid line between points in device units, whatever the window: what a device without pixels can show.
void drawPixelStandIn(Point2 from, Point2 to);

/// The stand-in for an area between these pixels, kept within the drawing limits.
void drawPixelOutline(int64_t left, int64_t top, int64_t right, int64_t bottom);

}  // namespace vexo
