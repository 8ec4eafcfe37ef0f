/*
 * Places debugdrv_ in front of the device's driver, so that each request can be listed before the
 * call and its answer or refusal after it. debug_ sets up tracecontrol_ and installs it; debugt_
 * only turns the listing on or off, leaving it installed.
 */
#include "kernel/device/driver.h"
#include "kernel/device/trace_listing.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/error_state.h"
#include "kernel/state/library_state.h"
#include "platform/units.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

void debuglist_(DriverOp op) {
  listChangedLimits();
  listRequest(op);
  if (op == DriverOp::SetDefaults) vexo10_.turned = 0;
  if (op == DriverOp::ScreenClear) tracecontrol_.relist = true;

  // Cleared beforehand so that an operation that isListed rejects, which never reaches the driver,
  // is listed as refused.
  vexo10_.done = false;
  if (isListed(op)) callinstalleddriver_();
  (vexo10_.done ? listAnswer : listRefusal)(op);
}

/// Stands in front of the device's driver until that has ended.
void debugdrv_() {
  const DriverOp op = vexo10_.opcode;
  if (op == DriverOp::DeviceEnd) {
    if (tracecontrol_.traceSwitch != 0) listChangedLimits();
    listRequest(op);
    callinstalleddriver_();
    // From here on requests go to forwarddriver_, so tracing another device needs a new call of
    // debug_.
    installFrontDriver(forwarddriver_);
  } else if (tracecontrol_.traceSwitch != 0) {
    debuglist_(op);
  } else {
    callinstalleddriver_();
  }
}

}  // namespace

void debug_(const int* unit, const int* detail) {
  vexosc_(RoutineClass::DeviceClosing, "vDebug");
  // A unit that is only read would lose every line.
  if (*unit != 0 && (!isUnitNumber(*unit) || platform::isReadOnlyUnit(*unit))) {
    // A bad unit also stops a trace that is already running.
    tracecontrol_.traceSwitch = 0;
    return vexoer_(Message::BadUnitNumber);
  }
  // Unit 0 selects nfertr, or standard output when that is 0 too.
  const int32_t defaultUnit = unitnumbers_.nfertr != 0 ? unitnumbers_.nfertr : kStandardOutputUnit;
  tracecontrol_ = {.unit = *unit != 0 ? *unit : defaultUnit, .detail = *detail, .traceSwitch = 1};
  installFrontDriver(debugdrv_);
}

void debugt_(const int* traceSwitch) {
  vexosc_(RoutineClass::AnyState, "vSetDebugSwitch");
  tracecontrol_.traceSwitch = *traceSwitch;
}
