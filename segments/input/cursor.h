/// Asking the device for one cursor position.
#pragma once

#include "kernel/device/driver.h"

namespace vexo {

enum class CursorAnswer { Declined, NoKey, Key };

/// Waits until the user ends the request. The key and the position are then in the event record.
inline CursorAnswer requestCursor() {
  if (!offer(DriverOp::Cursor)) return CursorAnswer::Declined;
  return vexo10_.ipar1 == -1 ? CursorAnswer::NoKey : CursorAnswer::Key;
}

}  // namespace vexo
