/// Pages taller than the writer can hold: lines wait in a scratch file, and are drawn band by band at the end.
#pragma once

#include <cstdint>

#include "raster/scan/line_walk.h"

namespace vexo {

/// Empties the store for a page of rasterstate_.bandCount bands. Says why and gives false when there is no file.
[[nodiscard]] bool startBands();

void storeForBands(const LineWalk& line, int32_t colour);

/// Draws the bands from the top, each with its newest line first. A scratch file that fails stops the program.
void rasterrender_();

void closePageFile();

}  // namespace vexo
