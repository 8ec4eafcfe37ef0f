/// Turning lines and rows of colours into the writer's pixels.
#pragma once

#include "kernel/device/driver.h"
#include "kernel/geometry/point.h"
#include "raster/scan/line_walk.h"

namespace vexo {

/// Points are in device units.
void rasterMove(Point2 to);
void rasterline_(Point2 point);

/// A move and a line for each row.
void paintRows(std::span<const DeviceRow> rows);

/// Draws the part of a line in the band that starts at row `top`; true when the line ends there.
bool rastersegment_(LineWalk& line, int32_t colour, int32_t top);

/// One stage of PixelDraw; declined on a page that is drawn in bands.
bool rasterpixelrows_(TransferStage stage);

}  // namespace vexo
