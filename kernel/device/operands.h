/// Driver operations whose operands are counted lists of integers and reals, as those of a 3D device are.
#pragma once

#include <algorithm>
#include <span>

#include "kernel/device/driver.h"
#include "kernel/state/device_description.h"

namespace vexo {

/// False when the device declines.
inline bool offerWith(DriverOp op, std::span<const int32_t> ints, std::span<const float> reals = {}) {
  std::ranges::copy(ints, drivercall_.ivalues.begin());
  std::ranges::copy(reals, drivercall_.rvalues.begin());
  drivercall_.nints = static_cast<int32_t>(ints.size());
  drivercall_.nreals = static_cast<int32_t>(reals.size());
  return offer(op);
}

/// The same, but only a device that renders in 3D is asked.
inline bool offerToRenderer(DriverOp op, std::span<const int32_t> ints, std::span<const float> reals = {}) {
  return vexv41_.renders3D() && offerWith(op, ints, reals);
}

}  // namespace vexo
