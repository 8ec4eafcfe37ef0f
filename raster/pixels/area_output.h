/// Drawing an area of a pixel array: turned, scaled, repeated and cut to the raster.
#pragma once

#include <cstdint>

#include "raster/pixels/array_area.h"

namespace vexo {

/// Where an area goes along one axis of the raster, in device pixels.
struct AxisPlacement {
  int32_t position = 0;
  int32_t size = 0;         ///< of one copy
  float scale = 1;          ///< for each pixel of the array
  int32_t replication = 0;  ///< the signed extent to cover with copies; 0 for a single copy
};

enum class Scaler { Library, Device };

/// Asks whether the device would scale this area itself.
Scaler scalerFor(const ArrayArea& area);

/// The area's pixels along the raster's axes, once it has been turned.
struct DrawnRuns {
  IndexRun across;
  IndexRun down;
};
DrawnRuns drawnRunsOf(const ArrayArea& area);

void pixelareaout_(Scaler scaler, const DrawnRuns& runs, const int32_t* array, const AxisPlacement& across,
                   const AxisPlacement& down);

}  // namespace vexo
