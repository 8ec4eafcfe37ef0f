/// Lines, arcs, fills and the clip window in PostScript.
#include <cmath>
#include <numbers>
#include <span>

#include "devices/vector/arc_angles.h"
#include "devices/vector/postscript/driver.h"
#include "devices/vector/postscript/output.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"

namespace vexo::postscript {
namespace {

Point2 toUnits(Point2 p) { return p * vexo10_.resolution; }

void putPoint(Point2 p, bool draws) {
  psnumo_(p, {draws ? "l " : "m ", 2});
  widenExtents(p);
}

constexpr int32_t kButtCap = 0, kRoundCap = 1, kSquareCap = 2;

void widenAround(Point2 p, float reach) {
  widenExtents(p - Point2{reach, reach});
  widenExtents(p + Point2{reach, reach});
}

/// A point of an arc, whose stroke reaches half the pen away on every side.
void widenAroundStroke(Point2 p) { widenAround(p, psstate_.pen.wanted.width / 2); }

/// The ink of a stroked piece: its sides half the pen away, and the line's end at both points, since either may end
/// the path. Corners are bevelled, and lie within the sides of their pieces; a square end's corners lie anywhere on
/// the circle through them.
void widenAroundPiece(Point2 from, Point2 to) {
  const PenSettings& pen = psstate_.pen.wanted;
  const float half = pen.width / 2;
  const float size = length(to - from);
  if (pen.cap != kButtCap || !(size > 0)) {
    const float reach = pen.cap == kSquareCap ? half * std::numbers::sqrt2_v<float> : half;
    widenAround(from, reach);
    widenAround(to, reach);
    return;
  }
  const Point2 across = Point2{from.y - to.y, to.x - from.x} * (half / size);
  for (const Point2 corner : {from + across, from - across, to + across, to - across}) widenExtents(corner);
}

bool onOnePoint(Point2 a, Point2 b) { return nint(a.x) == nint(b.x) && nint(a.y) == nint(b.y); }

/// A subpath that stays on one point paints nothing unless its ends are round, and the kernel draws dots and single
/// pixels as such lines: a hairline's dot goes on by a unit, its own width, so that the printer inks it.
void finishDot() {
  Path& path = psstate_.path;
  const PenSettings& pen = psstate_.pen.written;
  if (path.dotOnly && pen.width == kThinnestLine && pen.cap != kRoundCap) {
    putPoint({static_cast<float>(nint(path.current.x) + 1), static_cast<float>(nint(path.current.y))}, true);
  }
  path.dotOnly = path.inked = false;
}

void addPoint(Point2 p, bool draws) {
  Path& path = psstate_.path;
  if (path.first) {
    endLine();
    psstrg_("np ");
    path.first = false;
  }
  if (!draws) finishDot();
  putPoint(p, draws);
  if (draws) {
    widenAroundPiece(path.current, p);
    path.inked |= !onOnePoint(path.current, p);
    path.dotOnly = !path.inked;
  }
  path.current = p;
  path.startLost = false;
  ++path.pointCount;
}

/// A stroke dashes the whole path, so lines in the old pattern must go first.
void changeDash(const DashPattern& dash) {
  if (psstate_.path.pointCount > 1) strokePath();
  writeDash(dash);
}

/// The arc runs anticlockwise between the angles.
void psarcx_(Point2 centre, float radius, float from, float to) {
  constexpr Point2 kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  if (to < from) to += 360;
  for (int32_t quarter = truncate(std::ceil(from / 90)); static_cast<float>(quarter) * 90 <= to; ++quarter) {
    widenAroundStroke(centre + radius * kAxes[(quarter + 4) % 4]);
  }
}

void putContour(std::span<const Point2> corners) {
  for (const Point2& corner : corners) putPoint(toUnits(corner), &corner != corners.data());
}

/// These operators use the path up.
void finishPath(std::string_view op) {
  psstrg_(op);
  psstate_.path.startLost = true;
}

}  // namespace

void strokePath() {
  Path& path = psstate_.path;
  finishDot();
  psstrg_("s ");
  psnumo_(path.current, "m ");
  path.pointCount = 1;
  path.startLost = false;
}

void moveTo() { addPoint(toUnits(devicePoint()), false); }

void lineTo(const DashPattern& dash) {
  if (dash != psstate_.pen.writtenDash) changeDash(dash);
  if (psstate_.path.startLost) addPoint(psstate_.path.current, false);
  addPoint(toUnits(devicePoint()), true);
}

bool drawArc() {
  const ArcOperand& arc = vexo10_.values.arc;
  const std::optional<ArcAngles> angles = vexo10_.fullcircle ? ArcAngles{0, 360} : anglesOfArcOperand();
  if (!angles) return false;
  const auto [start, end] = *angles;
  const bool anticlockwise = vexo10_.fullcircle || vexo10_.arcsense > 0;
  const Point2 centre = toUnits(arc.centre);
  const float radius = length(arc.start - arc.centre) * vexo10_.resolution;
  if (!(radius < static_cast<float>(kLargestInteger) / 2)) return false;

  widenAroundStroke(toUnits(arc.start));
  widenAroundStroke(toUnits(arc.end));
  psarcx_(centre, radius, anticlockwise ? start : end, anticlockwise ? end : start);

  const PenState& pen = psstate_.pen;
  if (pen.wantedDash != pen.writtenDash) changeDash(pen.wantedDash);
  psstrg_("np ");
  psroom_(49);
  psnumo_(centre, "");
  psnumo_(radius, "");
  putReals({start, end});
  psstrg_(anticlockwise ? " arc " : " arcn ");
  finishPath("s ");
  return true;
}

bool fillRectangle() {
  if (vexo10_.ival != kSolidFill) return false;
  const Box2& box = vexo10_.values.box;
  const OwnColour colour;
  putContour(std::array{box.low(), Point2{box.xmax, box.ymin}, box.high(), Point2{box.xmin, box.ymax}});
  finishPath("f ");
  return true;
}

bool fillPolygonSet() {
  const PolygonSet& polygons = fillPolygons();
  if (vexo10_.ival != kSolidFill || polygons.vertexCount() >= kFillVertexLimit) return false;
  if (polygons.empty()) return true;

  const OwnColour colour;
  const bool withBoundary = vexo10_.ipar1 == 1;
  bool written = withBoundary;
  for (const PolygonView polygon : polygons) {
    if (polygon.vertices.size() < 2) continue;
    for (const Point2& vertex : polygon.vertices) {
      putPoint(toUnits(usertodevice_(vertex)), &vertex != polygon.vertices.data());
    }
    written = true;
  }
  if (withBoundary) putContour(cornersOf(vexo10_.values.box));
  if (written) finishPath("ef ");
  return true;
}

void setClipWindow() {
  psstrg_("initclip ");
  if (vexo10_.ival != 1) return;
  const Box2& box = vexo10_.values.box;
  const Point2 size = toUnits({box.width(), box.height()});
  psstrg_("np ");
  psnumo_(toUnits(box.low()), "m ");
  for (const Point2 side : {Point2{size.x, 0}, {0, size.y}, {-size.x, 0}}) psnumo_(side, "rlineto ");
  finishPath("cf np ");
}

}  // namespace vexo::postscript
