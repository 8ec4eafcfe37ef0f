/// What passes between the scan converter and the image writer behind it, which owns the pixels and the file.
#pragma once

#include <cstdint>

#include "kernel/device/driver.h"
#include "raster/scan/raster_state.h"

namespace vexo {

/// A writer takes any other code for Initialise.
enum class RasterOp : int32_t {
  Initialise = 1,  ///< -> the writer's part of rasterstate_, and the paper, resolution and channel of vexo10_
  SetPixel = 2,    ///< value at x, y
  Control = 3,     ///< the RasterControl in x
  GetPixel = 4,    ///< x, y -> value
};

enum class RasterControl : int32_t {
  OutputBegins = 1,     ///< -> value: kKeepOrientation, or 0 to have each page turned to fit
  RenderingStarts = 2,  ///< before the first band; never sent for a page that fits in one
  RenderingDone = 3,    ///< the page, or one band of it, is complete
  FrameEnd = 4,
  DeviceEnd = 5,
};
inline constexpr int32_t kKeepOrientation = 1;

struct RasterCall {
  int32_t x = 0;
  int32_t y = 0;  ///< from the top of the band
  int32_t value = 0;
  RasterOp operation = RasterOp::Initialise;
};
inline RasterCall rastercall_;

/// Returns the value that the writer leaves.
inline int32_t callWriter(const RasterCall& call) {
  rastercall_ = call;
  callseconddriver_();
  return rastercall_.value;
}

inline int32_t sendControl(RasterControl code) {
  return callWriter({.x = codeOf(code), .operation = RasterOp::Control});
}

/// The scan converter: the driver of every raster device.
void rasterdrv_();

/// Nominates a device that is the scan converter in front of this writer.
void nominateRasterDevice(std::string_view name, DriverEntry writer);

}  // namespace vexo
