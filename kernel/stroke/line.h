/// The line generator: from a piece in transformed coordinates to driver operations.
#pragma once

#include "kernel/device/driver_op.h"
#include "kernel/geometry/line_piece.h"

namespace vexo {

/// Draws a piece with the current dashes, width and ends, clipped and masked. Unless the piece continues the last one,
/// set vexo10_.movepending first; MovePending::KeepingDashes goes on from the dash state as it stands.
void generateline_(const LinePiece& piece);

/// Sends a piece that needs no clipping as LineTo or SolidLineTo, after a move if one is pending (it stays pending).
/// False when the device declines.
bool devicelinesegment_(const LinePiece& piece, DriverOp op);

}  // namespace vexo
