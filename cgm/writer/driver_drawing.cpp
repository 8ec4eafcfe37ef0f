/// Lines, arcs, fills and text on the CGM devices.
#include <cmath>

#include "cgm/writer/driver.h"
#include "cgm/writer/elements.h"
#include "kernel/device/driver.h"
#include "kernel/fill/polygon_reader.h"
#include "kernel/state/device_description.h"

namespace vexo::cgm {
namespace {

constexpr int32_t kHatchStyles = 6;
constexpr float kTextLineWidth = 0.2f;  ///< millimetres

void switchLineMode(int32_t mode) {
  if (mode == cgmodriver_.lineMode) return;
  flushPolyline();
  cgmodriver_.lineMode = mode;
  announceLineType();
}

void appendPoint() {
  DriverState& driver = cgmodriver_;
  if (driver.pendingCount == driver.pointLimit) flushPolyline();
  driver.pending[driver.pendingCount++] = toVdc(devicePoint());
}

bool fitsVdc(Point2 p) { return magnitude(p.x) <= kLargestVdc && magnitude(p.y) <= kLargestVdc; }

/// Whether a reader that sees only these two directions will turn through about `sweep` radians. Directions that
/// nearly coincide can swap or merge in rounding, which turns a sliver into a circle or the reverse.
/// A coordinate as the file holds it, in its own steps.
double written(Vdc v) {
  constexpr double kRealSteps = 65536;
  return cgmodriver_.vdcType == VdcType::Real ? std::trunc(v.real * kRealSteps) : v.integer;
}

bool keepsSweep(const VdcPoint& start, const VdcPoint& end, float sweep) {
  const double along = written(start.x) * written(end.x) + written(start.y) * written(end.y);
  const double across = written(start.x) * written(end.y) - written(start.y) * written(end.x);
  if (along <= 0) return along != 0 || across != 0;
  return (across > 0) == (magnitude(sweep) < kTwoPi / 2);
}

bool isDeviceFillStyle(int32_t style) { return style >= kSolidFill && style <= kHatchStyles; }

void announceFillStyle(int32_t style) {
  constexpr int32_t kSolid = 1, kHatch = 3;
  announce(Code::EdgeVis, {0});
  announce(Code::IntStyle, {style == kSolidFill ? kSolid : kHatch});
  if (style != kSolidFill) announce(Code::HatchIndex, {style});
}

/// The vertices of one fill. They are kept apart from the pending polyline, which a declined fill must not disturb.
class FillOutline {
 public:
  void clear() { count_ = 0; }
  bool hasRoomFor(size_t vertices) const { return count_ + vertices <= cgmodriver_.fillLimit(); }
  void add(Point2 vertex) {
    points_[count_] = toVdc(vertex);
    flags_[count_++] = EdgeFlag::Invisible;
  }
  void closePolygon() {
    if (count_ > 0) flags_[count_ - 1] = EdgeFlag::CloseInvisible;
  }
  std::span<const VdcPoint> points() const { return {points_.data(), count_}; }
  std::span<const EdgeFlag> flags() const { return {flags_.data(), count_}; }

 private:
  std::array<VdcPoint, kMaxPoints> points_{};
  std::array<EdgeFlag, kMaxPoints> flags_{};
  size_t count_ = 0;
};
FillOutline outline;

bool gatherPolygons(int32_t polygons) {
  outline.clear();
  for (int32_t polygon = 0; polygon < polygons; ++polygon) {
    const int32_t vertices = nextpolygon_();
    if (!outline.hasRoomFor(static_cast<size_t>(vertices))) return false;
    for (int32_t vertex = 0; vertex < vertices; ++vertex) outline.add(nextdevicevertex_());
    outline.closePolygon();
  }
  return true;
}

bool gatherBoundary(const Box2& box) {
  const std::array<Point2, 5> corners{box.low(), {box.xmin, box.ymax}, box.high(), {box.xmax, box.ymin}, box.low()};
  if (!outline.hasRoomFor(corners.size())) return false;
  for (const Point2 corner : corners) outline.add(corner);
  outline.closePolygon();
  return true;
}

/// A centre arc runs anticlockwise, so a clockwise one would be read from its end, and chorded from there where the
/// live drawing chords it from its start. Three points keep its start and its direction.
bool drawClockwiseArc(Point2 centre, Point2 start, float sweep, Point2 end) {
  const Point2 from = start - centre;
  const double middleAngle = std::atan2(double{from.y}, double{from.x}) - sweep / 2.0;
  const double radius = std::hypot(double{from.x}, double{from.y});
  const Point2 middle = centre + Point2{static_cast<float>(radius * std::cos(middleAngle)),
                                        static_cast<float>(radius * std::sin(middleAngle))};
  const VdcPoint p = bothForms(start), q = bothForms(middle), r = bothForms(end);
  // The bend at the middle as a reader finds it in the written points; too flat, and it would draw a line.
  const double ax = written(p.x) - written(q.x), ay = written(p.y) - written(q.y);
  const double bx = written(r.x) - written(q.x), by = written(r.y) - written(q.y);
  const double across = ax * by - ay * bx, along = ax * bx + ay * by;
  if (!(across > 0) || across < -along * kFlattestArcBend) return false;
  cgmoarc3pt_(p, q, r);
  return true;
}

}  // namespace

void flushPolyline() {
  DriverState& driver = cgmodriver_;
  if (driver.pendingCount < 2) return;
  cgmoline_({driver.pending.data(), driver.pendingCount});
  driver.pending[0] = driver.pending[driver.pendingCount - 1];
  driver.pendingCount = 1;
}

void movePen() { cgmodriver_.pending[0] = toVdc(devicePoint()); }

bool drawStyledLine() {
  if (vexo10_.linemode != cgmodriver_.lineMode) {
    flushPolyline();
    if (vexo10_.linemode == kLineModeSolid || !selectBrokenStyle()) return false;
  }
  appendPoint();
  return true;
}

void drawSolidLine() {
  if (vexo10_.linemode != cgmodriver_.lineMode) flushPolyline();
  switchLineMode(kLineModeSolid);
  appendPoint();
}

bool selectBrokenStyle() {
  const int32_t mode = vexo10_.linemode;
  const bool deviceStyle = mode > kLineModeChained && mode <= kLineModeChained + kBrokenStyles && vexo10_.dashstyle > 0;
  if (mode != kLineModeSolid && !deviceStyle) return false;
  switchLineMode(mode);
  return true;
}

bool drawArc() {
  const ArcOperand& arc = vexo10_.values.arc;
  const Point2 centre = vexo10_.resolution * arc.centre;
  Point2 start = vexo10_.resolution * arc.start - centre;
  Point2 end = vexo10_.fullcircle ? start : vexo10_.resolution * arc.end - centre;
  const bool clockwise = vexo10_.arcsense < 0 && !vexo10_.fullcircle;
  if (vexo10_.arcsense < 0) std::swap(start, end);
  const float radius = std::sqrt(dot(start, start));
  if (!fitsVdc(centre) || !fitsVdc(end) || !(radius <= kLargestVdc)) return false;
  if (!keepsSweep(bothForms(start), bothForms(end), vexo10_.fullcircle ? kTwoPi : arc.sweep)) return false;
  if (clockwise) return drawClockwiseArc(centre, centre + end, arc.sweep, centre + start);
  cgmoarcctr_(bothForms(centre), bothForms(start), bothForms(end), bothForms(radius));
  return true;
}

bool fillRectangle() {
  if (!isDeviceFillStyle(vexo10_.ival)) return false;
  // A rectangle narrower than a step of the file's coordinates is no rectangle to a reader, which refuses it: the
  // kernel gives it as a polygon instead, which a reader takes.
  const VdcPoint low = toVdc(vexo10_.values.box.low()), high = toVdc(vexo10_.values.box.high());
  if (written(low.x) == written(high.x) || written(low.y) == written(high.y)) return false;
  announceFillStyle(vexo10_.ival);
  cgmorect_(low, high);
  return true;
}

bool fillPolygonSet() {
  if (!isDeviceFillStyle(vexo10_.ival)) return false;
  const bool withBoundary = vexo10_.ipar1 == 1;
  const int32_t polygons = startfillpolygons_();
  if (!gatherPolygons(polygons) || (withBoundary && !gatherBoundary(vexo10_.values.box))) return false;
  if (outline.points().empty()) return true;
  announceFillStyle(vexo10_.ival);
  if (polygons == 1 && !withBoundary) {
    cgmopolygon_(outline.points());
  } else {
    cgmopolygonset_(outline.points(), outline.flags());
  }
  return true;
}

void drawText(std::string_view text) {
  announceWidth(Code::LineWidth, bothForms(vexo10_.setupresolution * kTextLineWidth));
  cgmotext_(toVdc(devicePoint()), 1, text);
  announceWidth(Code::LineWidth, toVdc(vexo18_.width));
}

}  // namespace vexo::cgm
