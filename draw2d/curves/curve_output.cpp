/*
 * Turns a caller's point arrays into pen moves for splines, Akima, Bezier and smooth curves, and
 * changes the degree of a Bezier control polygon in place. The drawing routines share one path:
 * they check the count, read the points as absolute positions, leave the geometry to the curve
 * headers and pass sampled points to output. The first three kinds take a fixed number of steps,
 * whereas smooth curves choose theirs from the arc tolerance. Splines and smooth curves also write
 * end directions into curveattributes_, so drawing one curve can change what a later one starts
 * with.
 */
#include "draw2d/curves/curve_output.h"

#include <algorithm>
#include <cmath>

#include "draw2d/curves/akima.h"
#include "draw2d/curves/bezier.h"
#include "draw2d/curves/smooth.h"
#include "draw2d/curves/spline.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

constexpr int32_t kDefaultSteps = 15;
constexpr int32_t kMostControlPoints = 200;
/// A remainder of less than this share of a step is rounding, and gets no chord of its own.
constexpr float kSliver = 1e-4f;

bool isSpatial(const CurveRequest& request) { return request.arrays.z != nullptr; }

/// Reports a negative count.
bool hasPoints(int32_t count) {
  if (count < 0) vexoer_(Message::NegativePointCount);
  return count > 0;
}

// A zero or negative setting falls back to the default, which keeps the divisor of the curve
// parameter positive.
int32_t stepsPerPoint() { return vexo10_.arcincrement > 0 ? vexo10_.arcincrement : kDefaultSteps; }

CurvePoints pointsOf(const CurveRequest& request) {
  std::vector<Point3> given = readPoints(request.arrays, request.count);
  if (request.addressing == Addressing::Absolute) return {std::move(given)};
  // The current point goes in front, so three offsets give a curve of four points. A 2D curve
  // starts from z = 0 because output supplies the current z later.
  return pointsFromOffsets(isSpatial(request) ? vexo10_.ucur : withZ(vexo10_.ucur.xy(), 0), std::move(given));
}

/// A point that is not finite would spoil every section, and the directions handed back as well.
bool allFinite(std::span<const Point3> points) {
  const auto finite = [](Point3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  if (std::ranges::all_of(points, finite)) return true;
  vexoer_(Message::NoCurveDirection);
  return false;
}

/// A 2D curve is worked out at z = 0 and drawn at the current z.
void output(const CurveRequest& request, Point3 point, Pen pen) {
  pointout_(isSpatial(request) ? point : targetOf(point.xy(), Addressing::Absolute), pen);
}

void drawSections(const CurveRequest& request, const std::vector<CubicSection>& sections) {
  const int32_t steps = stepsPerPoint();
  for (const CubicSection& section : sections) {
    // Within a block, a section goes on from where the pen already is, so parameter 0 is never
    // drawn. The last step gives exactly 1, for which at() returns the given point itself.
    if (section.beginsBlock) output(request, section.from, Pen::Up);
    for (int32_t step = 1; step <= steps; ++step) {
      output(request, section.at(static_cast<float>(step) / static_cast<float>(steps)), Pen::Down);
    }
  }
}

void changeDegree(const ResultArrays& control, int32_t& count, int32_t fewest,
                  std::vector<Point3> (*change)(std::span<const Point3>)) {
  if (count > kMostControlPoints) return vexoer_(Message::TooManyControlPoints);
  if (count < fewest) return;
  // The whole polygon is read and changed before the first store, because the results go back into
  // the same arrays.
  const std::vector<Point3> changed = change(readPoints({control.x, control.y, control.z}, count));
  for (size_t i = 0; i < changed.size(); ++i) control.store(i, changed[i]);
  count = static_cast<int32_t>(changed.size());
}

/// The arc tolerance, taken back through the transformation by its mean scale.
float curvetolerance_() {
  if (!transformInForce()) return vexo10_.circletol;
  double squares = 0;
  for (int column = kAxisX; column <= kAxisZ; ++column) {
    for (int row = kAxisX; row <= kAxisZ; ++row) squares += std::pow(double{vexo10_.composite(row, column)}, 2);
  }
  // For a rotation with uniform scale s the nine squares add up to 3s², so the root is 1/s. With s
  // = 2 the sum is 12 and the tolerance is halved.
  return static_cast<float>(vexo10_.circletol * std::sqrt(3 / squares));
}

/// A point is a repeat when it lies no farther from the one kept before than a negligible share of the curve's size.
std::vector<Point3> withoutRepeats(const CurvePoints& curve) {
  const float near = kRelativeTolerance * extentOf(curve.points);
  const auto negligible = [near](Point2 step) { return magnitude(step.x) <= near && magnitude(step.y) <= near; };
  std::vector<Point3> kept{curve.points.front()};
  for (size_t i = 1; i < curve.points.size(); ++i) {
    const Point3 point = curve.points[i];
    // An offset is tested as the caller gave it, free of rounding in the summed positions. The
    // exact comparison below still catches an offset that is too small beside the coordinates to
    // move the point.
    const Point2 step = curve.relative() ? curve.offsets[i - 1].xy() : point.xy() - kept.back().xy();
    const bool repeated = negligible(step) || point == kept.back();
    if (!repeated) kept.push_back(point);
  }
  return kept;
}

/// `origin` is the end point in the terms of the stored neighbour; `outwards` is 1 at the end and -1 at the start.
SmoothEnd smoothEnd(int32_t condition, const CurveEnd& stored, Point3 origin, float outwards) {
  if (condition > 0) return {.direction = stored.direction};
  // A neighbour on top of the end point gives no chord to take a direction from, so the end is
  // treated as free.
  if (condition == 0 || coincide(stored.neighbour.xy(), origin.xy())) return {};
  // The sign makes both chords point along the direction of travel. For a start at (0, 0) with its
  // neighbour at (-1, 0), the difference (-1, 0) times -1 gives (1, 0).
  return {.chordBeyond = (stored.neighbour - origin) * outwards};
}

enum class CurveCase { Nothing, Line, Curve };

// Usable neighbours count as chords here. A single chord is still a curve when directions are
// given at both ends, since these can bend it.
CurveCase curvecase_(size_t chords, bool bothDirections) {
  if (chords == 0) return CurveCase::Nothing;
  return chords == 1 && !bothDirections ? CurveCase::Line : CurveCase::Curve;
}

void curvesectionpoints_(const CurveRequest& request, const SmoothSection& section, float tolerance) {
  const float step = parameterStep(section, tolerance);
  // A step of 0.3 gives 3.33, rounded up to 4: points at 0.3, 0.6 and 0.9, then the end. If
  // rounding makes 1/step 3.00003, taking off the sliver keeps it at 3 chords instead of adding a
  // tiny fourth.
  const int32_t steps = truncate(std::ceil(1 / step - kSliver));
  for (int32_t k = 1; k < steps; ++k) output(request, section.cubic.at(static_cast<float>(k) * step), Pen::Down);
  output(request, section.cubic.to, Pen::Down);
}

void drawSmoothSections(const CurveRequest& request, std::span<const Point3> points, const SmoothEnd& start,
                        const SmoothEnd& end) {
  const auto directions = smoothDirections(points, start, end);
  if (!directions) {
    vexoer_(Message::NoCurveDirection);
    // Though nothing is drawn, an absolute curve still moves the pen to its last point.
    if (request.addressing == Addressing::Absolute) output(request, points.back(), Pen::Up);
    return;
  }
  // An end without a given direction, whether free or shaped by a neighbour, stores the one worked
  // out for it; a given one is left as it was.
  if (!start.direction) curveattributes_.ends2d.start.direction = directions->front();
  if (!end.direction) curveattributes_.ends2d.end.direction = directions->back();

  const float tolerance = curvetolerance_();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Neighbouring sections use the same direction at the point they share, so the curve has no
    // corner there.
    const SmoothSection section = curvesectionsetup_(points[i], points[i + 1], (*directions)[i], (*directions)[i + 1]);
    curvesectionpoints_(request, section, tolerance);
  }
}

}  // namespace

bool checkCurveCount(int32_t count) {
  if (!hasPoints(count)) return false;
  if (count < 3) vexoer_(Message::TooFewCurvePoints);
  return count >= 3;
}

void drawSpline(const CurveRequest& request, EndConditions conditions) {
  if (!checkCurveCount(request.count)) return;
  const CurvePoints curve = pointsOf(request);
  if (!allFinite(curve.points)) return;
  const float tension = curveattributes_.tension;
  CurveEnds& ends = isSpatial(request) ? curveattributes_.ends3d : curveattributes_.ends2d;
  // The function form needs x to rise and has no term for tension, so any other 2D spline, and
  // every 3D one, is drawn parametrically.
  const bool asFunction = !isSpatial(request) && magnitude(tension) <= kCurveEpsilon && abscissacheck_(curve);
  drawSections(request, asFunction ? functionSpline(curve, conditions, ends)
                                   : parametricSpline(curve, conditions, tension, ends));
}

void drawAkima(const CurveRequest& request, EndConditions conditions) {
  if (!checkCurveCount(request.count)) return;
  const CurvePoints curve = pointsOf(request);
  if (allFinite(curve.points)) drawSections(request, akimaSections(curve, conditions, curveattributes_.ends2d));
}

void drawBezier(CurveRequest request) {
  if (!hasPoints(request.count)) return;
  // The request is a copy, so cutting its count does not reach the caller. Only offsets are
  // limited here.
  if (request.addressing == Addressing::Relative && request.count > kMostControlPoints) {
    warn(Message::TooManyControlPoints);
    request.count = kMostControlPoints;
  }
  const std::vector<Point3> control = pointsOf(request).points;
  if (control.size() < 2 || !allFinite(control)) return;

  // The product is taken in 64 bits: 15 steps for 200,000,000 points make 3,000,000,000, more than
  // an int32_t holds. Four points at 15 steps give 60 chords.
  const int64_t steps = int64_t{stepsPerPoint()} * request.count;
  output(request, control.front(), Pen::Up);
  for (int64_t step = 1; step <= steps; ++step) {
    output(request, bezierpoint_(control, static_cast<float>(step) / static_cast<float>(steps)), Pen::Down);
  }
}

void drawSmoothCurve(const CurveRequest& request, int32_t startCondition, int32_t endCondition) {
  if (!hasPoints(request.count)) return;
  const bool absolute = request.addressing == Addressing::Absolute;
  const std::vector<Point3> points = withoutRepeats(pointsOf(request));
  const CurveEnds& ends = curveattributes_.ends2d;
  // For a relative curve the stored neighbours are themselves offsets from the end points, so they
  // are measured from zero.
  const SmoothEnd start = smoothEnd(startCondition, ends.start, absolute ? points.front() : Point3{}, -1);
  const SmoothEnd end = smoothEnd(endCondition, ends.end, absolute ? points.back() : Point3{}, 1);

  // Only a neighbour asked for with -1 itself makes up for a missing point.
  const size_t neighbours = (start.chordBeyond && startCondition == -1) + (end.chordBeyond && endCondition == -1);
  const CurveCase kind = curvecase_(points.size() - 1 + neighbours, start.direction && end.direction);
  if (kind == CurveCase::Nothing) vexoer_(Message::NoCurveDirection);
  if (kind == CurveCase::Line) vexoer_(Message::CurveIsOneLine);

  if (absolute) output(request, points.front(), Pen::Up);
  // A lone point has had its move if it is absolute, but there is no section to draw, whatever the
  // neighbours made of the case.
  if (points.size() < 2) return;
  if (kind == CurveCase::Line) {
    output(request, points.back(), Pen::Down);
  } else {
    drawSmoothSections(request, points, start, end);
  }
}

void elevateBezier(const ResultArrays& control, int32_t& count) { changeDegree(control, count, 1, bezierelevate_); }
void reduceBezier(const ResultArrays& control, int32_t& count) { changeDegree(control, count, 3, bezierreduce_); }

}  // namespace vexo
