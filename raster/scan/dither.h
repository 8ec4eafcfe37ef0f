/// Ordered dithers, for writers that have only eight colours or only ink and paper.
#pragma once

#include <cstdint>

#include "kernel/state/colour_state.h"
#include "raster/scan/raster_state.h"

namespace vexo {

/// The default colour index of one of the eight corners of the colour cube.
int32_t dithercolour_(Rgb colour, Pixel at);

/// These give 1 for ink and 0 for paper: for a colour, and for a grey level from 0 (black) to 256.
int32_t dithermono_(Rgb colour, Pixel at);
int32_t ditherthreshold16_(int32_t level, Pixel at);

}  // namespace vexo
