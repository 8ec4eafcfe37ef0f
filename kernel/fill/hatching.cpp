#include "kernel/fill/hatching.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/edge_sweep.h"
#include "kernel/geometry/polygon.h"
#include "kernel/geometry/polygon_clip.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/segment_state.h"
#include "kernel/stroke/line.h"
#include "kernel/stroke/pen.h"

namespace vexo {
namespace {

constexpr int64_t kWordsPerEdge = 5;

/// No device can tell more lines apart than this, and a spacing near zero must not draw for ever.
constexpr double kMostLines = 1 << 18;

/// One family of parallel lines.
struct HatchPass {
  SweepFrame frame;
  double spacing = 0;
  double offsetAlong = 0;
  double offsetAcross = 0;
  bool alignsDashes = false;  ///< a continuous pattern keeps step from line to line
  double phaseSlope = 0;      ///< how far the pattern shifts along the lines for a unit across them
};

struct HatchState {
  HatchPass pass;
  Box2 clip;
  bool boundary = false;
  EdgeSweep sweep;
};
HatchState hatchstate_;

/// The lines lie at base + i * spacing for i from 0 to count - 1.
struct LinePositions {
  double base = 0;
  double spacing = 0;
  int32_t count = 0;
};

/// Whether lines this far apart leave no step of the device out. Both lengths have been rescaled with every viewport.
bool isDense(double spacing) { return spacing <= devresolution_ * 1.0001; }

LinePositions placeLines(Range range, const HatchPass& pass) {
  if (!(range.low <= range.high)) return {};
  const double spacing = std::max(pass.spacing, (range.high - range.low) / kMostLines);
  const double offset = std::fmod(pass.offsetAcross, spacing);
  const double low = (range.low - offset) / spacing;
  const double high = (range.high - offset) / spacing;
  // Lines as dense as the device's steps are rounded to the nearest, so that no row at an edge is missed.
  const bool dense = isDense(spacing);
  const double first = dense ? std::round(low) : std::ceil(low);
  const double last = dense ? std::round(high) : std::floor(high);
  return {first * spacing + offset, spacing, truncate(last - first + 1)};
}

/// A dense line may have been rounded to beyond the limits; just within them it is still the same row of the device,
/// and it meets a polygon that stands on the lower one. The first and the last line of a fill are moved there.
struct JustWithin {
  explicit JustWithin(Range limits)
      : lowest(std::nextafter(static_cast<float>(limits.low), kLargestReal)),
        highest(static_cast<float>(limits.high)) {}
  float operator()(float v) const { return std::min(std::max(v, lowest), highest); }

  float lowest;
  float highest;
};

/// Of the spacing: a hatch line that crosses a polygon for less than this only grazes a vertex, where a rounding of the
/// vertex decides whether it crosses at all, and it would show as a dot of the pen's width beside the polygon. Taken
/// of the spacing, not of a device step, so that every device leaves out the same lines.
constexpr double kLeastHatchPiece = 1e-3;

/// Of the spacing: a hatch line this near the lowest or the highest edge of a polygon across the lines runs along that
/// edge, as far as a rounding can tell; a saved drawing's replay, smaller by 0.005 mm, moves an edge nearly as far.
constexpr double kAlongAnEdge = 1e-2;

/// Calls `draw(from, to)` for each stretch of a line that is to be filled, in order along the line or against it, when
/// it is no shorter than `least`.
template <class Draw>
void hatchline_(std::span<const double> crossings, Range clip, bool boundary, bool backwards, double least, Draw draw) {
  // Most lines of most fills cross one stretch that needs no cutting.
  if (crossings.size() == 2 && !boundary && crossings[0] >= clip.low && crossings[1] <= clip.high) {
    if (crossings[1] - crossings[0] >= least) draw(crossings[backwards], crossings[!backwards]);
    return;
  }

  // Going backwards is going forwards in a mirror.
  const double sense = backwards ? -1 : 1;
  const auto crossing = [&](size_t i) { return sense * crossings[backwards ? crossings.size() - 1 - i : i]; };
  const Range limits = backwards ? Range{-clip.high, -clip.low} : clip;
  const auto drawWithinLimits = [&](double from, double to) {
    from = std::max(from, limits.low);
    to = std::min(to, limits.high);
    if (to - from >= least) draw(sense * from, sense * to);
  };

  bool inside = boundary;
  double start = limits.low;
  for (size_t i = 0; i < crossings.size(); ++i) {
    const double u = crossing(i);
    if (!inside) {
      start = u;
    } else if (i + 1 < crossings.size() && crossing(i + 1) - u <= kSmallestPositiveReal) {
      ++i;  // a gap of no width
      continue;
    } else {
      drawWithinLimits(start, u);
    }
    inside = !inside;
  }
  if (inside) drawWithinLimits(start, limits.high);
}

/// Puts the dash pattern where it would be at u if it had run all the way from `origin`.
void alignDashes(double u, double origin, bool backwards) {
  const auto wrapped = [](double x) { return std::isfinite(x) ? x - std::floor(x) : 0; };
  const std::array<float, 4>& fractions = dashstate_.fractions;
  double left = wrapped((origin - u) / dashstate_.repeat);
  if (backwards) left = wrapped(1 - left - fractions[0]);

  auto element = static_cast<size_t>(dashstate_.elementCount - 1);
  for (; element > 0 && fractions[element] < left; --element) left -= fractions[element];
  vexo10_.dashelement = static_cast<int32_t>(element);
  vexo10_.dashphase = element % 2 == 0 ? DashPhase::InDash : DashPhase::InGap;
  dashstate_.position = static_cast<float>(left);
  vexo10_.dashrest = dashstate_.repeat * dashstate_.position;
}

void hatchpiece_(const HatchPass& pass, double from, double to, double v) {
  vexo10_.movepending = pass.alignsDashes ? MovePending::KeepingDashes : MovePending::Yes;
  vexo10_.moveafter = false;
  if (pass.alignsDashes) alignDashes(from, (v - pass.offsetAcross) * pass.phaseSlope + pass.offsetAlong, to < from);
  const auto at = [&](double u) { return withZ(fromIsotropic(pass.frame.point(u, v)), filldepth_()); };
  generateline_({at(from), at(to)});
}

/// Whether the line generator would pass on, unchanged, every piece that lies within the clip limits. A solid fill
/// has a piece or two on each row of a raster, so it pays to know that in advance.
bool linesGoStraightToDevice() {
  const float z = filldepth_();
  return dashstate_.kind == 0 && linestyles_.current.width == 0 && vexo10_.windowmode != WindowMode::Polygon &&
         !maskstate_.appliedByKernel() && !segstorestate_.active() && z >= clipstate_.limits.zmin &&
         z <= clipstate_.limits.zmax;
}

/// Rows on their way to the device.
class RowBatch {
 public:
  void add(double from, double to, float y) {
    const Point2 start = usertodevice_(fromIsotropic(Point2{static_cast<float>(from), y}));
    rows_[count_++] = {start.x, usertodevice_(fromIsotropic(Point2{static_cast<float>(to), y})).x, start.y};
    if (count_ == rows_.size()) flush();
  }
  void flush() { sendRows({rows_.data(), std::exchange(count_, 0)}, filldepth_()); }

 private:
  std::array<DeviceRow, 256> rows_;
  size_t count_ = 0;
};

/// Adds a polygon's edges. One that reaches very far is first cut down, or its crossings would be lost in rounding.
void addEdges(const PolygonView& polygon) {
  constexpr float kReach = 64;
  const Box2& clip = hatchstate_.clip;
  const float margin = kReach * std::max(clip.width(), clip.height());
  const Box2 nearby = Box2::spanning(clip.low() - Point2{margin, margin}, clip.high() + Point2{margin, margin});
  const bool reachesFar = !nearby.contains(polygon.box.low()) || !nearby.contains(polygon.box.high());
  if (!reachesFar || !isFinite(nearby.low()) || !isFinite(nearby.high())) {
    hatchstate_.sweep.add(polygon.vertices, hatchstate_.pass.frame);
    return;
  }
  PolygonSet parts;
  clipPolygon(polygon, cornersOf(nearby), Keep::Inside, parts);
  for (const PolygonView part : parts) hatchstate_.sweep.add(part.vertices, hatchstate_.pass.frame);
}

enum class PassResult { Complete, LinesLeftOut, NoRoom };

PassResult hatchpass_(const HatchPass& pass, const PolygonSet& polygons, int64_t room) {
  hatchstate_.pass = pass;
  hatchstate_.sweep.clear();
  int64_t edges = 0;
  for (const PolygonView polygon : polygons) {
    if (polygon.vertices.size() < 3 || !polygon.box.overlaps(hatchstate_.clip)) continue;
    edges += std::ssize(polygon.vertices);
    addEdges(polygon);
  }
  const int64_t capacity = room - kWordsPerEdge * edges;
  if (edges > 0 && capacity < 1) return PassResult::NoRoom;
  return vfagen_(capacity) ? PassResult::Complete : PassResult::LinesLeftOut;
}

float solidSpacing() {
  return lessornearlyequal_(linestyles_.realisedWidth, 0) ? nominalPenWidth() : linestyles_.realisedWidth;
}

bool kernelAlignsDashes() {
  const bool deviceKeepsPhase = !brokenlines_.alwaysSoftware && vexo10_.dashaccepted == DashAccepted::ByNumber;
  return dashstate_.kind < 0 && !deviceKeepsPhase;
}

/// Makes a copy of the current pattern, with another repeat length, current for the rest of the fill.
void stretchDashes(float repeat) {
  definebrokenline_(0, {dashstate_.kind, repeat, dashstate_.fractions[0] * repeat, dashstate_.fractions[2] * repeat});
  brokenlineout_(0);
  definebrokenline_(0, {});
}

double halfADash() { return dashstate_.repeat * dashstate_.fractions[0] / 2; }

/// The second angle as a direction that never points backwards.
SweepFrame shearOf(const HatchStyle& hatch) {
  const SweepFrame shear = SweepFrame::turnedBy(hatch.secondAngle);
  return shear.cos < 0 ? SweepFrame{-shear.cos, -shear.sin} : shear;
}

HatchPass prepareFirstPass(const HatchStyle& hatch, bool solid) {
  const auto finite = [](float length) { return std::isfinite(length) ? length : 0; };
  HatchPass pass = {.spacing = solid ? solidSpacing() : std::min(hatch.spacing, kLargestReal),
                    .offsetAlong = finite(hatch.offsetAlong),
                    .offsetAcross = finite(hatch.offsetAcross)};
  if (!solid || dashstate_.kind != 0) {
    pass.frame = SweepFrame::turnedBy(hatch.angle);
  } else if (isDense(pass.spacing)) {
    // Lines halfway between a raster's rows would round now up and now down, and leave stripes.
    pass.offsetAcross = finite(devicetouser_({}).y);
  }
  if (!kernelAlignsDashes()) return pass;

  // In a cross-hatch the pattern repeats from one crossing line to the next.
  const SweepFrame shear = shearOf(hatch);
  const bool linesMeet = shear.cos > 1e-4;
  if (hatch.crossed) stretchDashes(static_cast<float>(linesMeet ? pass.spacing / shear.cos : pass.spacing));
  pass.alignsDashes = dashstate_.kind != 0;
  pass.phaseSlope = linesMeet ? std::fmod(shear.sin / shear.cos * pass.spacing, dashstate_.repeat) / pass.spacing : 0;
  pass.offsetAlong -= halfADash();
  return pass;
}

HatchPass crossPassOf(const HatchPass& first, const SweepFrame& shear) {
  HatchPass pass = first;
  pass.frame = {shear.sin * first.frame.cos - shear.cos * first.frame.sin,
                shear.sin * first.frame.sin + shear.cos * first.frame.cos};
  pass.offsetAlong = shear.sin * first.offsetAlong + shear.cos * first.offsetAcross;
  pass.offsetAcross = shear.sin * first.offsetAcross - shear.cos * first.offsetAlong;
  pass.phaseSlope = -first.phaseSlope;
  if (pass.alignsDashes) pass.offsetAlong -= halfADash();
  return pass;
}

/// Spacings and angles of hatches have their size on the device, so the lines are laid out where lengths measure alike
/// in every direction.
const PolygonSet& isotropic(const PolygonSet& polygons) {
  if (isotropicFactor() == 1) return polygons;
  static PolygonSet mapped;
  mapped.clear();
  for (const PolygonView polygon : polygons) {
    mapped.start(toIsotropic(polygon.vertices.front()));
    for (const Point2 vertex : polygon.vertices.subspan(1)) mapped.extend(toIsotropic(vertex));
  }
  return mapped;
}

}  // namespace

float filldepth_() { return areadepth_.value_or(vexo10_.tcur.z); }

bool vfagen_(int64_t capacity) {
  const HatchPass pass = hatchstate_.pass;
  const Box2 clip = hatchstate_.clip;
  const bool boundary = hatchstate_.boundary;
  const Range edges = hatchstate_.sweep.rewind();
  const Range limits = rangeAcross(clip, pass.frame);
  Range range = limits;
  if (!boundary) range = {std::max(range.low, edges.low), std::min(range.high, edges.high)};
  // A line along the polygon's lowest or highest edge across the lines is there or not by a rounding of that edge. As
  // when the edge lies on it, the one along the lowest is left out and the one along the highest drawn, at the edge.
  std::optional<double> highestEdge;
  if (!boundary && !isDense(pass.spacing)) {
    const double graze = kAlongAnEdge * pass.spacing;
    if (edges.low >= limits.low) range.low = edges.low + graze;
    if (edges.high + graze <= limits.high) {
      range.high = edges.high + graze;
      highestEdge = edges.high;
    }
  }

  const LinePositions lines = placeLines(range, pass);
  const bool straightToDevice = pass.frame.isUnturned() && linesGoStraightToDevice();
  const bool dense = isDense(lines.spacing);
  const std::optional<JustWithin> justWithin = dense ? std::optional(JustWithin(limits)) : std::nullopt;
  // Dense lines fill an area, where a stretch however short is part of it.
  const double least = dense ? kSmallestPositiveReal : kLeastHatchPiece * lines.spacing;
  // Sending rows changes no limit, but the compiler cannot know that.
  const Range straightRows = {clipstate_.limits.ymin, clipstate_.limits.ymax};
  RowBatch rows;
  bool complete = true;
  for (int32_t i = 0; i < lines.count; ++i) {
    // Rounded as the vertices are, so that a line meant to pass through one does.
    auto v = static_cast<float>(lines.base + i * lines.spacing);
    if (justWithin && (i == 0 || i == lines.count - 1)) v = (*justWithin)(v);
    if (highestEdge && v > *highestEdge) v = static_cast<float>(*highestEdge);
    const std::span<const double> crossings = hatchstate_.sweep.crossingsAt(v);
    const bool backwards = i % 2 != 0;
    if (std::ssize(crossings) > capacity) {
      complete = false;
    } else if (straightToDevice && v >= straightRows.low && v <= straightRows.high) {
      hatchline_(crossings, {clip.xmin, clip.xmax}, boundary, backwards, least,
                 [&](double from, double to) { rows.add(from, to, v); });
    } else {
      rows.flush();
      hatchline_(crossings, rangeAlong(clip, pass.frame, v), boundary, backwards, least,
                 [&](double from, double to) { hatchpiece_(pass, from, to, v); });
    }
  }
  rows.flush();
  vexo10_.movepending = MovePending::Yes;
  return complete;
}

void softwarefill_(FillStyle style, const PolygonSet& given, const Box2& givenClip, int64_t room) {
  const PolygonSet& polygons = isotropic(given);
  const Box2 clip = Box2::spanning(toIsotropic(givenClip.low()), toIsotropic(givenClip.high()));
  const bool hatched = style.fill >= 1 && style.fill <= kHighestStyle;
  const HatchStyle hatch = hatched ? hatchstyles_.style(style.fill) : HatchStyle{};
  const bool solid =
      !hatched || std::isnan(hatch.spacing) || lessornearlyequal_(hatch.spacing, linestyles_.realisedWidth);
  const bool crossed = hatch.crossed && (!solid || dashstate_.kind != 0);
  hatchstate_.clip = clip;
  hatchstate_.boundary = style.boundary;

  const HatchPass first = prepareFirstPass(hatch, solid);
  PassResult result = hatchpass_(first, polygons, room);
  if (crossed && result != PassResult::NoRoom) {
    result = std::max(result, hatchpass_(crossPassOf(first, shearOf(hatch)), polygons, room));
  }
  if (result == PassResult::NoRoom) vexoer_(Message::NoRoomForHatching);
  if (result == PassResult::LinesLeftOut) warn(Message::NoRoomForHatching);
}

}  // namespace vexo
