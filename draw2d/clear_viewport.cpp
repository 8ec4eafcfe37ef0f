// Clearing the viewport to the background colour.

#include <algorithm>
#include <initializer_list>

#include "kernel/clip/viewport.h"
#include "kernel/device/driver.h"
#include "kernel/fill/fill_record.h"
#include "kernel/fill/polygon_fill.h"
#include "kernel/frame/entry_check.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/lights.h"
#include "kernel/state/rendering.h"
#include "kernel/store/store_request.h"
#include "kernel/stroke/pen.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// The operands go into the driver call block shared by all requests, so they must fit in its
// integer array, and both counts are set before sending. Devices that do not render in 3D get
// nothing.
void sendTo3DDevice(DriverOp op, std::initializer_list<int32_t> operands) {
  if (!vexv41_.renders3D()) return;
  std::ranges::copy(operands, drivercall_.ivalues.begin());
  drivercall_.nints = static_cast<int32_t>(operands.size());
  drivercall_.nreals = 0;
  send(op);
}

void sendShading(const ShadingDepth& modes) {
  sendTo3DDevice(DriverOp::ShadingModes, {modes.shading, modes.culling, modes.blending, modes.winding});
}

void switchLightsOnAgain() {
  // Lights are numbered from 1 but stored from 0, so light 1 is lights[0].
  for (int32_t number = 1; number <= kLightCount; ++number) {
    const Light& light = lighttable_.lights[number - 1];
    if (light.type != LightType::Undefined && light.switchValue == 1)
      sendTo3DDevice(DriverOp::LightSwitch, {number, 1});
  }
}

void fillViewportUnwindowed() {
  // The window mode returns to its old value when this function ends, before vp2cle_ calls
  // reestablishWindow. The clip limits reset below are not covered by that.
  const ScopedValue unwindowed(vexo10_.windowmode, WindowMode::Off);
  resetcliplimits_();
  // The fill is recorded before the check that may skip drawing, so a withheld clear still reaches
  // the segment.
  recordRectangleFill({}, viewport_.userBox);
  if (segstorestate_.active() && segstorestate_.withholdsDrawing()) return;
  const RecordingSuppressed quiet;
  rectfill_({}, viewport_.userBox);
}

}  // namespace

void vp2cle_() {
  vexosc_(RoutineClass::NoSegment, "vClearViewport");
  // The colour must be read before colour 0 is applied, so that it can be put back afterwards.
  const int32_t colour = linestyles_.current.colour;
  applyLineColour(0);
  // Default modes are sent without touching shadingdepth_, which therefore still holds the
  // program's modes for the second call.
  sendShading({});
  fillViewportUnwindowed();

  applyLineColour(colour);
  reestablishWindow();
  sendShading(shadingdepth_);
  switchLightsOnAgain();
}
