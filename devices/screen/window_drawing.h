/// Pens, lines, fills, text and pixels in a window.
#pragma once

#include "devices/screen/window_device.h"

namespace vexo {

inline constexpr int32_t kCharacterSizeNumbers = 16;

/// Between device units and pixels.
screen::Pixel pixelOf(Point2 point);
Point2 devicePointOf(screen::Pixel pixel);

/// A true colour, or an index into the window's palette; any other value is colour 1.
screen::Colour windowColour(int32_t colour);
inline screen::Colour backgroundColour() { return windowPalette.front(); }

/// The clip limits while the kernel leaves clipping to the device.
screen::Area deviceClipArea();

/// The pen of what is drawn next.
screen::Pen windowPen();

/// The module's entries, ready for a line, a fill or text.
const screen::WindowEntries& drawingEntries();

/// HardCharacterSize.
void selectCharacterSizeNumber();

/// These answer operations that only the graphics window takes.
void drawPixelPoint();
void readPixelPoint();
void measureString();

/// False for an operation that it declines, or that is not one of drawing.
bool carryOutDrawing(DriverOp op);

}  // namespace vexo
