/// What the driver-call trace writes for each operation.
#pragma once

#include "kernel/device/driver_op.h"

namespace vexo {

/// The trace withholds from the device the operations that it cannot list.
bool isListed(DriverOp op);

/// The clipping and masking limits, when they have changed since the last request.
void listChangedLimits();

// For the call in progress: before the device has it, after it is done, and after it is declined.
void listRequest(DriverOp op);
void listAnswer(DriverOp op);
void listRefusal(DriverOp op);

}  // namespace vexo
