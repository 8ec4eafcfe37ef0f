/// Lines, fills and pixels in a Windows metafile.
#include <span>

#include "devices/vector/wmf/driver.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/state/clip_state.h"

namespace vexo::wmf {
namespace {

// The sum is formed in 64 bits and then limited, so a point far outside ends at the edge of the
// 16-bit range and does not wrap round.
Position inFrame(int64_t x, int64_t y) {
  const Position corner = wmfstate_.picture.corner;
  return {toShort(corner.x + x), toShort(corner.y + y)};
}

Position toMetafile(Point2 p) {
  // Device y grows upwards, so it is taken from the last row: with last.y at 1180 and 300 units to
  // the inch, a y of 25.4 lands at 880 below the corner.
  return inFrame(nint(p.x * vexo10_.resolution), int64_t{wmfstate_.picture.last.y} - nint(p.y * vexo10_.resolution));
}

void putCorner(Point2 p) {
  const auto [x, y] = toMetafile(p);
  // Points in polygon records are stored x first, unlike the operands of MoveTo and LineTo.
  putWords({x, y});
}

void beginPolygon(size_t points) {
  // The length covers the count and two words a point, so a rectangle takes 9.
  beginRecord(Function::Polygon, 1 + 2 * points);
  putWords({static_cast<int32_t>(points)});
}

void putVertices(std::span<const Point2> vertices) {
  for (const Point2 vertex : vertices) putCorner(usertodevice_(vertex));
}

/// The points that a polygon has in a set, where each must close itself.
size_t closedCount(const PolygonView& polygon) { return polygon.vertices.size() < 2 ? 0 : polygon.vertices.size() + 1; }

void putPolygonSet(const PolygonSet& polygons) {
  size_t points = 0;
  for (const PolygonView polygon : polygons) points += closedCount(polygon);
  // A triangle and a square close to 4 and 5 points, which makes 1 + 2 + 18 = 21 words. A polygon
  // too small to draw keeps its place with a count of zero, so the counts still match the number
  // of polygons.
  beginRecord(Function::PolyPolygon, 1 + polygons.size() + 2 * points);
  putWords({static_cast<int32_t>(polygons.size())});
  for (const PolygonView polygon : polygons) putWords({static_cast<int32_t>(closedCount(polygon))});
  for (const PolygonView polygon : polygons) {
    if (closedCount(polygon) == 0) continue;
    putVertices(polygon.vertices);
    putVertices(polygon.vertices.first(1));
  }
}

void putPixelRow() {
  Position& pixel = wmfstate_.pixel;
  for (int32_t i = 0; i < wmfstate_.imageWidth; ++i) {
    const uint32_t colour = wmfcol_(drivercall_.ivalues[i]);
    // The stored position is one less than the pixel's own in both directions, hence the added
    // ones.
    const auto [x, y] = inFrame(int64_t{pixel.x} + i + 1, int64_t{pixel.y} + 1);
    putRecord(Function::SetPixel, {lowWord(colour), highWord(colour), y, x});
  }
  pixel.y = saturate(int64_t{pixel.y} + 1);
}

}  // namespace

// Only remembers the position; the file learns of it from the next lineTo().
void moveTo() { wmfstate_.current = toMetafile(devicePoint()); }

void lineTo() {
  const Position& current = wmfstate_.current;
  putRecord(Function::MoveTo, {current.y, current.x});
  // Updates the position that the reference above stands for, so the next record holds the end of
  // the line and the one before held its start.
  moveTo();
  putRecord(Function::LineTo, {current.y, current.x});
}

bool fillRectangle() {
  if (vexo10_.ival != kSolidFill) return false;
  const Box2& box = vexo10_.values.box;
  replaceBrush();
  beginPolygon(4);
  // The box is already in device coordinates and so skips the transformation that putVertices()
  // applies. The reader closes the polygon, so four corners are enough.
  for (const Point2 corner : {box.low(), {box.xmax, box.ymin}, box.high(), {box.xmin, box.ymax}}) putCorner(corner);
  return true;
}

bool fillPolygonSet() {
  if (vexo10_.ival != kSolidFill) return false;
  const PolygonSet& polygons = fillPolygons();
  if (polygons.empty()) return true;
  // Must come before the polygon's record is begun, since it may write several records of its own.
  replaceBrush();
  if (polygons.size() > 1) {
    putPolygonSet(polygons);
  } else if (polygons.vertexCount() > 1) {
    beginPolygon(polygons.vertexCount());
    putVertices(polygons[0].vertices);
  }
  return true;
}

void transferPixels(TransferStage stage) {
  if (stage == TransferStage::Start) {
    const PixelArea& area = vexo10_.values.area;
    wmfstate_.pixel = {area.x, area.y};
    // putPixelRow() reads one operand for each column, so the width is held to what a call can
    // carry.
    wmfstate_.imageWidth = std::min<int32_t>(area.width, kIntOperands);
  } else if (stage == TransferStage::Row) {
    putPixelRow();
  }
}

}  // namespace vexo::wmf
