/// The spatial operations of the OpenGL window.
#pragma once

#include "kernel/device/driver_op.h"

namespace vexo {

/// Forgets the materials and the view, for a newly nominated device.
void resetScene();

/// False for an operation that it declines.
bool carryOutSpatial(DriverOp op);

}  // namespace vexo
