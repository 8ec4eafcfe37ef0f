/*
 * Draws lines where pixels can't be shown, converting device positions to user coordinates for the
 * line routine.
 */
#include "kernel/device/pixel_output.h"

#include "kernel/state/clip_state.h"
#include "kernel/stroke/line.h"

namespace vexo {

void drawPixelStandIn(Point2 from, Point2 to) {
  const float z = vexo10_.tcur.z;
  vexo10_.movepending = MovePending::Yes;
  vexo10_.moveafter = false;
  devicelinesegment_({withZ(devicetouser_(from), z), withZ(devicetouser_(to), z)}, DriverOp::SolidLineTo);
  // Set again so that the next line starts with a move of its own instead of continuing from `to`.
  vexo10_.movepending = MovePending::Yes;
}

void drawPixelOutline(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  const Box2 box = intersection(Box2::spanning(positionOfPixel(left, top), positionOfPixel(right, bottom)),
                                Box2(vexo10_.devicewindow));
  const Point2 corners[] = {{box.xmin, box.ymax}, box.high(), {box.xmax, box.ymin}, box.low()};
  // The modulo closes the outline: corner 3 joins corner 0.
  for (size_t i = 0; i < std::size(corners); ++i) drawPixelStandIn(corners[i], corners[(i + 1) % std::size(corners)]);
}

}  // namespace vexo
