/// Circles and circular arcs, open and closed.
#include <cmath>
#include <optional>

#include "cgm/reader/replay.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/scoped.h"
#include "vexo_fortran.h"

namespace vexo::cgm::reader {
namespace {

constexpr int32_t kPie = 0;

struct CircularArc {
  Point2 centre;
  Point2 start;
  Point2 end;
  bool anticlockwise = true;
};

/// The library compares a radius with lengths on the paper, which is too coarse when a VDC unit is many of those.
struct [[nodiscard]] TolerancesInVdc {
  float enlargement = std::max(cgmreplay_.pictureScale, 1.0f);
  ScopedValue<float> tolerance{vexo10_.circletol, vexo10_.circletol / enlargement};
  ScopedValue<float> resolution{devresolution_, devresolution_ / enlargement};
};

int32_t chordsFor(float sweep, float radius, int32_t fewest, int32_t most) {
  const TolerancesInVdc finer;
  int mode = 0, increment = 0;
  float tolerance = 0;
  arcenq_(&mode, &increment, &tolerance);
  const float step = increment > 0 ? kTwoPi / static_cast<float>(increment) : std::sqrt(8 * tolerance / radius);
  return std::clamp(truncate(sweep / step - 0.1f), fewest, most);
}

/// Makes cgmpoints_ the starting points of equal chords; a negative sweep is clockwise.
void traceChords(Point2 centre, float radius, float firstAngle, float sweep, int32_t chords) {
  cgmpoints_.count = 0;
  for (int32_t k = 0; k < chords; ++k) {
    const float angle = firstAngle + static_cast<float>(k) * sweep / static_cast<float>(chords);
    cgmpoints_.add(centre + radius * Point2{std::cos(angle), std::sin(angle)});
  }
}

float angleOf(Point2 vector) { return std::atan2(vector.y, vector.x); }

void strokeArc(const CircularArc& arc) {
  const int direction = arc.anticlockwise ? 1 : 0;
  cgmlineattr_();
  moveTo(arc.start);
  const TolerancesInVdc finer;
  arcto2_(&arc.centre.x, &arc.centre.y, &arc.end.x, &arc.end.y, &direction);
}

void fillArc(const CircularArc& arc) {
  const Point2 from = arc.start - arc.centre;
  const float sense = arc.anticlockwise ? 1 : -1;
  float sweep = sense * (angleOf(arc.end - arc.centre) - angleOf(from));
  if (sweep <= 0) sweep += kTwoPi;

  // Enough for the figure to have an area, and room for the end point and the centre.
  const bool pie = cgmparams_.integers[0] == kPie;
  const int32_t fewest = sweep >= kTwoPi / 2 ? 3 : pie ? 1 : 2;
  const float radius = length(from);
  traceChords(arc.centre, radius, angleOf(from), sense * sweep, chordsFor(sweep, radius, fewest, kMostPoints - 2));
  cgmpoints_.add(arc.end);
  if (pie) cgmpoints_.add(arc.centre);
  cgmpolyfill_(cgmpoints_);
}

/// Nothing when the points are in line, or so nearly that rounding the centre would do more harm than a straight line.
std::optional<CircularArc> cgmarc3pt_(Point2 start, Point2 middle, Point2 end) {
  const double ax = double{start.x} - middle.x, ay = double{start.y} - middle.y;
  const double bx = double{end.x} - middle.x, by = double{end.y} - middle.y;
  const double across = ax * by - ay * bx, along = ax * bx + ay * by;
  if (across == 0 || std::abs(across) < -along * kFlattestArcBend) return std::nullopt;
  const double a = ax * ax + ay * ay, b = bx * bx + by * by;
  const Point2 centre{static_cast<float>(middle.x + (a * by - b * ay) / (2 * across)),
                      static_cast<float>(middle.y + (b * ax - a * bx) / (2 * across))};
  return CircularArc{centre, start, end, across < 0};
}

/// Goes by way of the angle, so that vectors of one direction give one point whatever their lengths.
Point2 onCircle(Point2 centre, float radius, Point2 direction) {
  const double angle = std::atan2(double{direction.y}, double{direction.x});
  return centre + Point2{static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

}  // namespace

void drawCircle() {
  const float radius = cgmparams_.reals[2];
  if (radius <= 0) return;
  traceChords(cgmparams_.point(0), radius, 0, kTwoPi, chordsFor(kTwoPi, radius, 3, kMostPoints));
  cgmpolyfill_(cgmpoints_);
}

void drawThreePointArc(bool closed) {
  const Point2 start = cgmparams_.point(0), end = cgmparams_.point(2);
  if (const auto arc = cgmarc3pt_(start, cgmparams_.point(1), end)) return (closed ? fillArc : strokeArc)(*arc);
  cgmlineattr_();
  moveTo(start);
  lineTo(end);
}

void drawCentreArc(bool closed) {
  const Point2 centre = cgmparams_.point(0), from = cgmparams_.point(1), to = cgmparams_.point(2);
  const float radius = cgmparams_.reals[6];
  if (radius <= 0 || from == Point2{} || to == Point2{}) return;
  (closed ? fillArc : strokeArc)({centre, onCircle(centre, radius, from), onCircle(centre, radius, to)});
}

}  // namespace vexo::cgm::reader
