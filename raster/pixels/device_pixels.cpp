/*
 * Draws a solid line at the current z in place of pixels, with a move marked as pending before and
 * after it.
 */
#include "raster/pixels/device_pixels.h"

#include "kernel/state/clip_state.h"
#include "kernel/stroke/line.h"

namespace vexo {

void drawPixelStandIn(Point2 from, Point2 to) {
  const float z = vexo10_.tcur.z;
  vexo10_.movepending = MovePending::Yes;
  vexo10_.moveafter = false;
  devicelinesegment_({withZ(devicetouser_(from), z), withZ(devicetouser_(to), z)}, DriverOp::SolidLineTo);
  vexo10_.movepending = MovePending::Yes;
}

}  // namespace vexo
