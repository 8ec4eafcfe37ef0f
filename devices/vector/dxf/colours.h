/// The colour numbers of DXF.
#pragma once

#include <cstdint>

#include "kernel/state/colour_state.h"

namespace vexo::dxf {

/// Black is 0, which leaves the colour to the reader; anything else is a standard colour from 1 to 255.
int32_t colourNumberOf(Rgb colour);

}  // namespace vexo::dxf
