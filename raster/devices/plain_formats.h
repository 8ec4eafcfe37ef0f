/// The uncompressed image formats, written to the device channel: in true colour when that is the colour mode,
/// otherwise as indexes into the first 256 colours of the table.
#pragma once

#include "raster/scan/raster_state.h"

namespace vexo {

void writeXwd(const PixelSurface& image);
void writeBmp(const PixelSurface& image);
void writeSunRaster(const PixelSurface& image);

}  // namespace vexo
