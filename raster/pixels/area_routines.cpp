// The routines that draw, read and copy rectangles of pixels.

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/scoped.h"
#include "kernel/transform/transform.h"
#include "raster/pixels/area_output.h"
#include "raster/pixels/device_pixels.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// The size is the scaled count cut to a whole number: 5 pixels at a scale of 1.5 make 7.5 and so a
// size of 7. The extent counts only while replicating is set, because pixrep_ leaves the old
// extents in place when it switches replication off.
AxisPlacement placeScaled(int32_t position, const IndexRun& run, float scale, int32_t replication) {
  return {position, truncate(static_cast<float>(run.count) * scale), scale, pixelstate_.replicating ? replication : 0};
}

// Both ends belong to the area, hence the 1: pixels 10 to 19 make a size of 10, and a run of 5
// then gets a scale of 2. The run's count is a divisor, so the area must have passed its check
// first.
AxisPlacement placeBetween(int32_t first, int32_t last, const IndexRun& run) {
  const int32_t size = saturate(int64_t{last} - first + 1);
  return {first, size, static_cast<float>(size) / static_cast<float>(run.count)};
}

/// Nothing for a point behind the eye, or one that is not finite.
std::optional<Point2> onDevice(Point2 user) {
  const Point4 transformed = transformpoint2_(user);
  const Point2 position = usertodevice_(Point2{transformed.x, transformed.y} / transformed.w);
  if (isBehindEye(transformed) || !isFinite(position)) return std::nullopt;
  return position;
}

/// Reports the error and gives false unless the whole area lies in the raster.
bool checkInRaster(const PixelArea& area) {
  // The sums are formed in 64 bits, since a large x plus a width could wrap round to a negative
  // number and pass the test. They lie one past the last pixel: x 90 with width 10 gives 100,
  // which still fits a raster 100 wide.
  const int64_t right = int64_t{area.x} + area.width, bottom = int64_t{area.y} + area.height;
  const int32_t width = vexv40_.rasterWidth, height = vexv40_.rasterHeight;
  if (area.x >= 0 && area.y >= 0 && right <= width && bottom <= height) return true;
  // An area that overlaps the raster gets a different message from one that lies wholly off it. On
  // a raster 100 wide, width 10 at x 95 overlaps and at x 100 misses.
  const bool meets = right > 0 && bottom > 0 && area.x < width && area.y < height;
  vexoer_(meets ? Message::PixelOutsideRaster : Message::AreaMissesRaster);
  return false;
}

// Each Row call leaves one row in drivercall_.ivalues, which must be copied out before the next is
// asked for. A refused row ends the loop and leaves the rest of the array as it was, but End is
// still sent.
void receiveRows(const IndexRun& x, const IndexRun& y, int32_t* array) {
  for (int32_t row = 0; row < y.count && offer(DriverOp::PixelGet, TransferStage::Row); ++row) {
    for (int32_t i = 0; i < x.count; ++i) storePixel(array, y.offset(row) + x.offset(i), drivercall_.ivalues[i]);
  }
  offer(DriverOp::PixelGet, TransferStage::End);
}

// Numbers go in pairs to an area, with 0 and 1 accepted even when there are no auxiliary areas.
// With 3 of them, 0 to 7 pass and 8 does not.
bool isBuffer(int32_t number) { return number >= 0 && number / 2 <= magnitude(vexv41_.auxiliaryAreas); }

}  // namespace

void pixdra_(const int* x, const int* y, const int* nx, const int* ny, const int* firstX, const int* firstY,
             const int* width, const int* height, const int* pixels) {
  vexosc_(RoutineClass::Output, "vDrawPixelArea");
  const ArrayArea area = {*nx, *ny, *firstX, *firstY, *width, *height};
  if (!area.check(pixels)) return;
  const PixelState& state = pixelstate_;
  const bool scaled = notnearlyequal_(state.xScale, 1) || notnearlyequal_(state.yScale, 1);
  // The device is asked about scaling only when there is a scale to apply and no turn.
  const Scaler scaler = scaled && state.turn == PixelTurn::None ? scalerFor(area) : Scaler::Library;
  // The runs are already turned, so xScale and xReplication belong to the raster's across axis,
  // whichever array axis supplies its pixels.
  const DrawnRuns runs = drawnRunsOf(area);
  pixelareaout_(scaler, runs, pixels, placeScaled(*x, runs.across, state.xScale, state.xReplication),
                placeScaled(*y, runs.down, state.yScale, state.yReplication));
}

void celdra_(const float* x1, const float* y1, const float* x2, const float* y2, const int* nx, const int* ny,
             const int* firstX, const int* firstY, const int* width, const int* height, const int* cells) {
  vexosc_(RoutineClass::Output, "vDrawCellArray");
  const std::optional<Point2> corner = onDevice({*x1, *y1}), opposite = onDevice({*x2, *y2});
  const ArrayArea area = {*nx, *ny, *firstX, *firstY, *width, *height};
  // A corner that cannot be placed ends the call before the array is checked, so no error about
  // the array is reported then.
  if (!corner || !opposite || !area.check(cells)) return;
  const Box2 target = Box2::spanning(*corner, *opposite);
  // Rows count downwards while device y counts upwards, so the low corner has the larger row. That
  // is why the placement down the raster runs from high.y to low.y.
  const Pixel low = pixelNearest(target.low()), high = pixelNearest(target.high());
  const DrawnRuns runs = drawnRunsOf(area);
  // True when one coordinate rises from the first corner to the second and the other does not: (0,
  // 1) to (1, 0) gives true, (0, 0) to (1, 1) false. The value has to stay in force while
  // pixelareaout_ runs.
  const ScopedValue falling(pixelstate_.fallingCorners, (corner->x < opposite->x) != (corner->y < opposite->y));
  pixelareaout_(scalerFor(area), runs, cells, placeBetween(low.x, high.x, runs.across),
                placeBetween(high.y, low.y, runs.down));
}

void pixget_(const int* x, const int* y, const int* nx, const int* ny, const int* firstX, const int* firstY,
             const int* width, const int* height, int* pixels) {
  vexosc_(RoutineClass::Output, "vGetPixelArea");
  if (*width > kLongestPixelRow) warn(Message::PixelRowTooLong);
  // A row that is too long is shortened after the warning, and the shorter width is then used for
  // the array check, the raster check and the transfer alike.
  const ArrayArea area = {*nx, *ny, *firstX, *firstY, std::min(*width, kLongestPixelRow), *height};
  const PixelArea source = {*x, *y, area.width, area.height};
  if (!area.check(pixels) || !checkInRaster(source)) return;
  if (offerPixelArea(DriverOp::PixelGet, source)) receiveRows(area.xRun(), area.yRun(), pixels);
}

void pixcop_(const int* source, const int* target, const int* x, const int* y, const int* width, const int* height,
             const int* targetX, const int* targetY) {
  vexosc_(RoutineClass::Output, "vCopyPixelArea");
  // An empty copy returns without a message, even when the buffer numbers are wrong.
  if (*width == 0 || *height == 0) return;
  if (!isBuffer(*source) || !isBuffer(*target)) return vexoer_(Message::BadDrawingArea);
  vexo10_.values.copy = {*source, *target, *x, *y, *width, *height, *targetX, *targetY};
  send(DriverOp::PixelCopy);
}
