/*
 * Sends the switch as one integer operand, 0 for on and -1 for off, with the count of reals
 * cleared.
 */
#include "kernel/device/lighting.h"

#include "kernel/device/driver.h"
#include "kernel/state/device_description.h"
#include "kernel/state/lights.h"

namespace vexo {

void lightingswitch_(bool on) {
  if (!vexv41_.renders3D()) return;
  drivercall_.ivalues[0] = on ? 0 : -1;
  drivercall_.nints = 1;
  drivercall_.nreals = 0;
  if (offer(DriverOp::LightSwitch)) lighttable_.lightingOn = on;
}

}  // namespace vexo
