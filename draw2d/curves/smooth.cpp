#include "draw2d/curves/smooth.h"

#include <algorithm>
#include <cmath>

#include "draw2d/curves/arc.h"
#include "kernel/geometry/polygon.h"

namespace vexo {
namespace {

enum class ParabolaPoint { First, Middle, Last };

bool nearlyZero(Point3 v) { return coincide(v.xy(), {}); }

double planeDot(Point3 a, Point3 b) { return double{a.x} * b.x + double{a.y} * b.y; }

/// The unit tangent of the parabola through the ends of two successive chords. It is built from unit
/// vectors, so that the size of the curve plays no part.
Point3 curvedirection_(Point3 incoming, Point3 outgoing, ParabolaPoint where) {
  const Point3 in = planeUnit(incoming);
  const Point3 out = planeUnit(outgoing);
  const float share = planeLength(incoming) / (planeLength(incoming) + planeLength(outgoing));
  if (where == ParabolaPoint::First) return planeUnit(in * (1 + share) - out * share);
  if (where == ParabolaPoint::Last) return planeUnit(out * (2 - share) - in * (1 - share));
  const Point3 tangent = in * (1 - share) + out * share;
  return nearlyZero(tangent) ? in : planeUnit(tangent);  // zero where the curve doubles back
}

/// The radius of curvature where half the second derivative is `bend`; for a place that is all but
/// straight, the radius that divides the section into ten. Straightness is judged against the section's length.
float curvestepradius_(Point3 bend, float length, float tolerance) {
  if (nearlyequal_(static_cast<float>(planeDot(bend, bend) * length * length), 0)) {
    return length * length / (800 * tolerance);
  }
  return 0.5f / planeLength(bend);
}

}  // namespace

std::optional<std::vector<Point3>> smoothDirections(std::span<const Point3> points, const SmoothEnd& start,
                                                    const SmoothEnd& end) {
  std::vector<Point3> chords;
  if (start.chordBeyond) chords.push_back(*start.chordBeyond);
  for (size_t i = 1; i < points.size(); ++i) chords.push_back(points[i] - points[i - 1]);
  if (end.chordBeyond) chords.push_back(*end.chordBeyond);

  std::vector<Point3> directions;
  if (!start.chordBeyond) {
    directions.push_back(start.direction ? givenDirection(*start.direction)
                                         : curvedirection_(chords[0], chords[1], ParabolaPoint::First));
  }
  for (size_t i = 1; i < chords.size(); ++i) {
    directions.push_back(curvedirection_(chords[i - 1], chords[i], ParabolaPoint::Middle));
  }
  if (!end.chordBeyond) {
    directions.push_back(end.direction
                             ? givenDirection(*end.direction)
                             : curvedirection_(chords[chords.size() - 2], chords.back(), ParabolaPoint::Last));
  }
  const auto finite = [](Point3 v) { return std::isfinite(planeLength(v)); };
  if (!std::ranges::all_of(chords, finite) || !std::ranges::all_of(directions, finite)) return std::nullopt;
  return directions;
}

SmoothSection curvesectionsetup_(Point3 from, Point3 to, Point3 leave, Point3 arrive) {
  const Point3 chord = to - from;
  const double b = planeDot(chord, leave + arrive);
  const double c = 7 - planeDot(leave, arrive);
  const auto length = static_cast<float>(3 * (std::sqrt(b * b + 2 * c * planeDot(chord, chord)) - b) / c);
  return {{from, to, leave * length, arrive * length}, length};
}

float parameterStep(const SmoothSection& section, float tolerance) {
  const float length = section.length;
  // The coefficients per unit of length, for which the first derivative is a unit vector.
  const Point3 c2 = section.cubic.quadraticTerm() / length / length;
  const Point3 c3 = section.cubic.cubicTerm() / length / length / length;
  // Straight when the terms bend the section by a negligible share of its length.
  if (nearlyZero(section.cubic.quadraticTerm() / length) && nearlyZero(section.cubic.cubicTerm() / length)) return 1;

  // The second derivative is linear, so it is largest at the end that lies farther from its minimum.
  const double flattest = planeDot(c3, c3) > 0 ? -planeDot(c2, c3) / (3 * planeDot(c3, c3)) : length;
  const float atStart = curvestepradius_(c2, length, tolerance);
  const float atEnd = curvestepradius_(c2 + c3 * (3 * length), length, tolerance);
  const float radius = flattest <= 0 ? atEnd : flattest >= length ? atStart : std::min(atStart, atEnd);

  const float step = std::sqrt(8 * tolerance * radius) / length;
  const bool advances = 1 + step > 1;
  return advances ? std::clamp(step, 1.0f / kMostChords, 1.0f) : 1;
}

}  // namespace vexo
