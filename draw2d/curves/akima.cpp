#include "draw2d/curves/akima.h"

#include <cmath>
#include <optional>

namespace vexo {
namespace {

using Points = std::span<const Point3>;

/// The two chords, or slopes, that continue a curve beyond one end; those not known are extrapolated.
template <class Value>
struct Beyond {
  std::optional<Value> nearer;
  std::optional<Value> farther;
};

/// `inner` with two more values at each end, so that elements i to i + 3 are those around point i.
template <class Value>
std::vector<Value> extended(std::vector<Value> inner, Beyond<Value> before, Beyond<Value> after) {
  for (const auto& known : {before.nearer, before.farther}) {
    inner.insert(inner.begin(), known.value_or(inner[0] * 2.0f - inner[1]));
  }
  for (const auto& known : {after.nearer, after.farther}) {
    inner.push_back(known.value_or(inner.back() * 2.0f - inner[inner.size() - 2]));
  }
  return inner;
}

struct Surroundings {
  Beyond<Point3> before;
  Beyond<Point3> after;
};

Surroundings surroundings(const CurvePoints& curve, EndConditions conditions, const CurveEnds& ends) {
  const Points p = curve.points;
  const size_t last = p.size() - 1;
  if (isClosed(p, conditions)) {
    return {{p[0] - p[last - 1], p[last - 1] - p[last - 2]},
            {curve.relative() ? curve.offsets[0] : p[1] - p[last], p[2] - p[1]}};
  }
  Surroundings chords;
  if (conditions.start == EndCondition::Neighbour) chords.before.nearer = p[0] - ends.start.neighbour;
  if (conditions.end == EndCondition::Neighbour) chords.after.nearer = ends.end.neighbour - p[last];
  return chords;
}

float slopeBetween(std::span<const float, 4> s) {
  const float after = std::abs(s[3] - s[2]);
  const float before = std::abs(s[1] - s[0]);
  if (before < kCurveEpsilon) return after < kCurveEpsilon ? (s[1] + s[2]) / 2 : s[1];
  if (after < kCurveEpsilon) return s[2];
  return (after * s[1] + before * s[2]) / (after + before);
}

/// A neighbour straight above or below its end has no slope to offer, and leaves that end free.
Beyond<float> slopeBeyond(const Beyond<Point3>& chords) {
  if (!chords.nearer || chords.nearer->x == 0) return {};
  return {chords.nearer->y / chords.nearer->x, std::nullopt};
}

/// The slope at each point, as the direction (1, slope).
std::vector<Point3> akimafunction_(Points p, const Surroundings& around) {
  std::vector<float> slopes;
  for (size_t i = 1; i < p.size(); ++i) slopes.push_back((p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x));
  slopes = extended(std::move(slopes), slopeBeyond(around.before), slopeBeyond(around.after));

  std::vector<Point3> directions;
  for (size_t i = 0; i < p.size(); ++i) {
    directions.push_back({1, slopeBetween(std::span(slopes).subspan(i).first<4>()), 0});
  }
  return directions;
}

/// In double, because it goes with the square of the curve's size.
double turn(Point3 a, Point3 b) { return std::abs(double{a.x} * b.y - double{a.y} * b.x); }

Point3 directionBetween(std::span<const Point3, 4> d) {
  const double after = turn(d[2], d[3]);
  const double before = turn(d[0], d[1]);
  if (after + before > 0) {
    const auto share = [&](double weight) { return static_cast<float>(weight / (after + before)); };
    const Point3 blend = d[1] * share(after) + d[2] * share(before);
    if (planeLength(blend) > 0) return planeUnit(blend);
  }
  return planeUnit(d[1] + d[2]);
}

/// The unit direction at each point.
std::vector<Point3> akimacurve_(Points p, const Surroundings& around) {
  std::vector<Point3> chords;
  for (size_t i = 1; i < p.size(); ++i) chords.push_back(p[i] - p[i - 1]);
  chords = extended(std::move(chords), around.before, around.after);

  std::vector<Point3> directions;
  for (size_t i = 0; i < p.size(); ++i) directions.push_back(directionBetween(Points(chords).subspan(i).first<4>()));
  return directions;
}

/// Imposes the caller's direction at one end, or else hands back the one found.
void settleEnd(EndCondition condition, bool asFunction, Point3& direction, CurveEnd& end) {
  if (condition != EndCondition::Direction) {
    end.direction = planeUnit(direction);
    return;
  }
  direction = givenDirection(end.direction);
  if (asFunction) direction = {1, slopeOf(direction), 0};
}

}  // namespace

std::vector<CubicSection> akimaSections(const CurvePoints& curve, EndConditions conditions, CurveEnds& ends) {
  const Points p = curve.points;
  const bool asFunction = abscissacheck_(curve);
  const Surroundings around = surroundings(curve, conditions, ends);
  std::vector<Point3> directions = asFunction ? akimafunction_(p, around) : akimacurve_(p, around);
  settleEnd(conditions.start, asFunction, directions.front(), ends.start);
  settleEnd(conditions.end, asFunction, directions.back(), ends.end);

  std::vector<CubicSection> sections;
  sections.reserve(p.size() - 1);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const float reach = asFunction ? p[i + 1].x - p[i].x : planeLength(p[i + 1] - p[i]);
    sections.push_back({p[i], p[i + 1], directions[i] * reach, directions[i + 1] * reach, i == 0});
  }
  // The method is local, so blocks change nothing but the moves. A last block of one section is not split off.
  for (size_t joint = curve.firstJoint(); joint + 1 < sections.size(); joint += kCurveBlock) {
    sections[joint].beginsBlock = true;
  }
  return sections;
}

}  // namespace vexo
