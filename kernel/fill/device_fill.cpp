/*
 * Cuts polygon sets to the window and the mask, and offers the result to the device. `VisibleArea`
 * does the cutting and keeps what is left; the offering functions fill in the shared call block
 * and return whether the device took the area. A polygon offer tries a rectangle first, and the
 * limit checks are separate calls that the offers do not make themselves.
 */
#include "kernel/fill/device_fill.h"

#include <optional>
#include <utility>

#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"

namespace vexo {
namespace {

bool withinLimit(size_t count, int32_t limit) { return limit == kNoLimit || std::cmp_less_equal(count, limit); }

/// The rectangle that the polygons are, on the device, if they are just one. Vertices may be repeated.
std::optional<Box2> asRectangle(const PolygonSet& polygons) {
  // Room for four corners that are each given twice.
  constexpr size_t kMostVertices = 8;
  if (polygons.size() != 1 || polygons.vertexCount() > kMostVertices) return std::nullopt;

  std::array<Point2, kMostVertices> corners;
  size_t count = 0;
  for (const Point2 vertex : polygons[0].vertices) {
    const Point2 corner = usertodevice_(vertex);
    // Compared on the device, so vertices that differ only in user coordinates merge as well.
    if (count == 0 || !coincide(corner, corners[count - 1])) corners[count++] = corner;
  }
  // Drops a closing vertex that repeats the first: A B C D A becomes four corners.
  if (coincide(corners[count - 1], corners[0])) --count;
  if (count != 4) return std::nullopt;

  const auto [a, b, c, d] = std::array{corners[0], corners[1], corners[2], corners[3]};
  const bool uprightFirst = coincide(b, {a.x, c.y}) && coincide(d, {c.x, a.y});
  const bool levelFirst = coincide(b, {c.x, a.y}) && coincide(d, {a.x, c.y});
  // The box stays in transformed coordinates, since `offerRectangleFill` does the mapping.
  return uprightFirst || levelFirst ? std::optional(polygons[0].box) : std::nullopt;
}

bool fillasrectangle_(const PolygonSet& polygons, int32_t fill) {
  const std::optional<Box2> rectangle = asRectangle(polygons);
  return rectangle && offerRectangleFill(*rectangle, fill);
}

}  // namespace

ClipStatus VisibleArea::cutFrom(const PolygonSet& polygons, Clipping clipping, int64_t room) {
  const bool byKernel = clipping == Clipping::ByKernel;
  // The device is left to clip only if the caller allows it, it can, and the window is not a
  // polygon.
  const bool windowCuts = byKernel || !clipstate_.deviceClips || vexo10_.windowmode == WindowMode::Polygon;
  ClipStatus status = ClipStatus::Ok;
  shown = &area;
  if (!windowCuts || windowKeepsAsTheyAre(polygons, room)) {
    shown = &polygons;
  } else {
    status = clippolygonset_(polygons, RegionKind::Window, room, area);
  }
  if (status != ClipStatus::Ok || !(byKernel ? maskstate_.on() : maskstate_.appliedByKernel())) return status;

  // Frees `area` to receive the second cut, which reads the first from `uncut`; the words held
  // there are taken off the room.
  if (shown == &area) std::swap(area, uncut);
  const PolygonSet& windowed = shown == &area ? uncut : polygons;
  shown = &area;
  return clippolygonset_(windowed, RegionKind::Mask, room - windowed.words(), area);
}

void VisibleArea::addwindowboundary_() {
  // Copies polygons that were only pointed to, so the caller's set is not changed. Under the
  // even-odd rule the added window outlines then swap inside and outside.
  if (shown != &area) area = *std::exchange(shown, &area);
  for (const PolygonView polygon : regionlists_.window.polygons) area.add(polygon.vertices);
}

bool deviceFillsAreas() { return !hatchstyles_.softwareFill && vexv40_.polygonLimit != 0; }

bool evenOddCanShow(bool boundary) {
  return !regionlists_.window.mayOverlap && !(boundary && maskstate_.appliedByKernel());
}

bool withinPolygonLimit(size_t count) { return withinLimit(count, vexv40_.polygonLimit); }

bool withinDeviceLimits(const PolygonSet& polygons) {
  return withinPolygonLimit(polygons.size()) && withinLimit(polygons.vertexCount(), vexv40_.vertexLimit);
}

bool offerRectangleFill(const Box2& rectangle, int32_t fill) {
  vexo10_.ival = fill;
  vexo10_.values.box = Box2::spanning(usertodevice_(rectangle.low()), usertodevice_(rectangle.high()));
  return offer(DriverOp::RectangleFill);
}

bool offerPolygonFill(const PolygonSet& polygons, int32_t fill) {
  // A declined rectangle has already overwritten `ival` and the box, so the block is filled in
  // afresh below.
  if (fillasrectangle_(polygons, fill)) return true;

  startpolygonlist_(polygons);
  vexo10_.ival = fill;
  vexo10_.ipar1 = 0;
  const bool done = offer(DriverOp::PolygonFill);
  // Read before the reading is ended; the error is raised only afterwards, and does not change the
  // result.
  const bool overran = polygonoverruns_() > 0;
  endPolygonReading();
  if (overran) vexoer_(Message::PolygonReadOverrun);
  return done;
}

}  // namespace vexo
