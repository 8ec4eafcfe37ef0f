/// Library state that is derived from the device's description, at its nomination and again later.
#pragma once

#include <cstdint>

namespace vexo {

/// Makes the device's character mode and size the library's defaults.
void adoptDeviceCharacters();

/// Makes the current line and line styles 0 to `lastStyle` solid lines of the device's pen.
void adoptDevicePen(int32_t lastStyle);

/// Derives the raster's size in pixels from the drawing limits.
void updateRasterSize();

/// For a driver's InitialiseDevice and ScreenClear: the device window is the paper.
void setDeviceWindowToPaper();

}  // namespace vexo
