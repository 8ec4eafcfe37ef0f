/// The cursor, events, keys and the mouse of a window.
#pragma once

#include <cstdint>

#include "kernel/device/driver_op.h"

namespace vexo {

/// The pointer shapes, and after them the crosshair.
inline constexpr int32_t kCursorTypes = 6;

/// False for an operation that it declines, or that is not one of input.
bool carryOutInput(DriverOp op);

}  // namespace vexo
