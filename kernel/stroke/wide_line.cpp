// Lines wider than the pen, for devices that cannot draw them.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "kernel/fill/polygon_fill.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/stroke/pen.h"
#include "kernel/stroke/stages.h"

namespace vexo {
namespace {

constexpr int32_t kMostSteps = 50;

float penWidth() { return linestyles_.penWidth > 0 ? linestyles_.penWidth : nominalPenWidth(); }
float scaledWidth() { return linestyles_.widthScaling * linestyles_.current.width; }

/// A piece of some length with what is needed to widen it. The width is built where lengths measure alike in every
/// direction, and what is sent goes back to transformed coordinates.
struct WideLine {
  LinePiece piece;  ///< isotropic
  Point3 end;       ///< of the piece as it was given
  DriverOp op;
  Point2 along;      ///< unit vector
  Point2 across;     ///< unit vector, to the left
  float pen;         ///< width of one stroke
  int32_t steps;     ///< strokes in half the width
  int32_t startEnd;  ///< the line end at the start
  int32_t finalEnd;
};

WideLine describe(const LinePiece& given, DriverOp op, CappedEnds caps) {
  const LinePiece piece = {toIsotropic(given.from), toIsotropic(given.to)};
  const double length = planeLength(piece);
  const Point2 along = {static_cast<float>((double{piece.to.x} - piece.from.x) / length),
                        static_cast<float>((double{piece.to.y} - piece.from.y) / length)};
  const auto endIf = [](bool capped) { return capped ? linestyles_.current.lineEnd : kButtEnd; };
  return {piece,          given.to, op, along, {-along.y, along.x}, penWidth(), halfWidthInPens(), endIf(caps.start),
          endIf(caps.end)};
}

/// How far an end of this radius reaches beyond the end point, at `offset` from the centre line.
float reachOf(int32_t lineEnd, float radius, float offset) {
  if (lineEnd == kSquareEnd) return radius;
  if (lineEnd != kRoundEnd) return 0;
  return static_cast<float>(std::sqrt(std::max(double{radius} * radius - double{offset} * offset, 0.0)));
}

/// The centre line, then ever wider loops round it, without lifting the pen.
Drawn drawNestedOutlines(const WideLine& line) {
  const float radius = static_cast<float>(line.steps) * line.pen;
  const auto lengthenedAt = [&](float offset) {
    return LinePiece{line.piece.from - withZ(line.along * reachOf(line.startEnd, radius, offset), 0),
                     line.piece.to + withZ(line.along * reachOf(line.finalEnd, radius, offset), 0)};
  };
  const LinePiece centre = lengthenedAt(0);
  Point3 pen = fromIsotropic(centre.from);
  Drawn drawn = Drawn::Elsewhere;
  const auto strokeTo = [&](Point3 next) {
    const LinePiece stroke = {pen, next};
    if (drawn != Drawn::Declined) drawn = isFinite(stroke) ? clipsegment_(stroke, line.op) : Drawn::Elsewhere;
    pen = next;
  };
  const auto outlineTo = [&](Point3 next) { strokeTo(fromIsotropic(next)); };

  vexo10_.movepending = MovePending::Yes;
  outlineTo(centre.to);
  if (drawn == Drawn::ToEnd && !vexo10_.moveafter) vexo10_.movepending = MovePending::No;
  for (int32_t step = 1; step <= line.steps; ++step) {
    const float offset = static_cast<float>(step) * line.pen;
    const Point3 side = withZ(line.across * offset, 0);
    const auto [back, front] = lengthenedAt(offset);
    for (const Point3 corner : {front + side, back + side, back - side, front - side}) outlineTo(corner);
  }
  strokeTo(line.end);
  return drawn;
}

/// The convex outline of a wide line, `inset` inside its true edge.
class Outline {
 public:
  Outline(const WideLine& line, float inset) : radius_(scaledWidth() / 2 - inset) {
    addEnd(line, line.startEnd, line.piece.from.xy(), -line.along, line.across);
    addEnd(line, line.finalEnd, line.piece.to.xy(), line.along, -line.across);
    // An outline with straight ends begins with the whole left side.
    if (size_ == 4) std::rotate(points_.begin(), points_.begin() + 3, points_.begin() + 4);
  }

  std::span<const Point2> points() const { return {points_.data(), size_}; }

 private:
  void addEnd(const WideLine& line, int32_t lineEnd, Point2 centre, Point2 outwards, Point2 firstSide) {
    const int32_t steps = lineEnd == kRoundEnd ? line.steps : 1;
    // The steps are a pen apart, unless too few of them would leave the end cut off flat.
    const float evenSpacing = radius_ / static_cast<float>(steps);
    const float spacing = evenSpacing - line.pen > line.pen / static_cast<float>(steps) ? evenSpacing : line.pen;
    const size_t last = size_ + 2 * steps - 1;
    for (int32_t step = 0; step < steps; ++step) {
      const float offset = radius_ - static_cast<float>(step) * spacing;
      const Point2 tip = centre + outwards * reachOf(lineEnd, radius_, offset);
      points_[size_ + step] = tip + firstSide * offset;
      points_[last - step] = tip - firstSide * offset;
    }
    size_ = last + 1;
  }

  float radius_;
  std::array<Point2, 4 * kMostSteps> points_;
  size_t size_ = 0;
};

/// Strokes run along the nearer axis, unless so few would then cross the line that its edges came out ragged.
bool strokesRunVertically(const WideLine& line) {
  const float dx = magnitude(line.along.x);
  const float dy = magnitude(line.along.y);
  if (dx == 0 || dy == 0) return dy > dx;
  const float stagger = line.pen * dx / dy;
  const float thickness = scaledWidth() / dx;
  return dy > dx ? !(stagger < thickness) : dy < dx && stagger > thickness;
}

/// Maps into the frame in which strokes run along x, and back.
struct StrokeFrame {
  bool vertical;
  Point2 operator()(Point2 p) const { return vertical ? Point2{p.y, p.x} : p; }
};

/// The stroke across a convex outline at height y of the frame.
std::optional<LinePiece> strokeAt(std::span<const Point2> outline, StrokeFrame frame, double y) {
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  Point2 a = frame(outline.back());
  for (const Point2 vertex : outline) {
    const Point2 b = frame(vertex);
    if (a.y != b.y && y >= std::min(a.y, b.y) && y <= std::max(a.y, b.y)) {
      const double x = std::lerp(double{a.x}, double{b.x}, (y - a.y) / (double{b.y} - a.y));
      left = std::min(left, x);
      right = std::max(right, x);
    }
    a = b;
  }
  if (left > right) return std::nullopt;
  const auto point = [&](double x) { return withZ(frame({static_cast<float>(x), static_cast<float>(y)}), 0); };
  return LinePiece{point(left), point(right)};
}

/// Fills the outline with strokes a pen apart, leaving out those that cannot show.
Drawn widelinestrokes_(const WideLine& line, std::span<const Point2> outline) {
  const StrokeFrame frame{strokesRunVertically(line)};
  const auto [lowest, highest] = std::ranges::minmax(outline, {}, [frame](Point2 p) { return frame(p).y; });
  const Box2 visible = visibleArea(line.pen);  // the outline has the width already
  const Box2 area = Box2::spanning(toIsotropic(visible.low()), toIsotropic(visible.high()));
  const double bottom = std::max(frame(lowest).y, frame(area.low()).y);
  const double top = std::min(frame(highest).y, frame(area.high()).y);
  if (bottom > frame(lowest).y) rangewarnings_(withZ(fromIsotropic(lowest), line.piece.to.z));
  if (top < frame(highest).y) rangewarnings_(withZ(fromIsotropic(highest), line.piece.to.z));

  const double spacing = std::max(double{line.pen}, (top - bottom) / kMostStrokes);
  double first = bottom - std::fmod(bottom - frame(lowest).y, spacing);
  int32_t count = top < bottom ? 0 : std::min(truncate((top - first) / spacing), kMostStrokes) + 1;
  // An outline narrower than the spacing gets its one stroke through its middle: at its lowest point a tilted outline
  // has only a corner, so a short piece of a wide line would show as a dot instead of its width.
  const double middle = (double{frame(lowest).y} + frame(highest).y) / 2;
  if (frame(highest).y - frame(lowest).y < spacing) {
    first = middle;
    count = middle >= bottom && middle <= top ? 1 : 0;
  }
  for (int32_t i = 0; i < count; ++i) {
    std::optional<LinePiece> stroke = strokeAt(outline, frame, first + i * spacing);
    if (!stroke) continue;
    stroke->from = withZ(fromIsotropic(stroke->from.xy()), line.piece.from.z);
    stroke->to = withZ(fromIsotropic(stroke->to.xy()), line.piece.to.z);
    vexo10_.movepending = MovePending::Yes;
    if (clipsegment_(*stroke, line.op) == Drawn::Declined) return Drawn::Declined;
  }
  return Drawn::Elsewhere;
}

Drawn drawFilledOutline(const WideLine& line) {
  // Strokes, and a device that draws the edge of the outline with its pen, add the pen's own width: their outline lies
  // a quarter of a pen inside the true edge. A device that draws wide lines itself fills an outline without an edge.
  const float strokedInset = line.pen / 4;
  const Outline outline(line, vexv40_.widelines == WideLines::ByDevice ? 0 : strokedInset);
  Drawn drawn = Drawn::Elsewhere;
  if (!std::ranges::all_of(outline.points(), [](Point2 p) { return isFinite(p); })) return drawn;
  std::array<Point2, 4 * kMostSteps> transformed;
  const std::span<Point2> given = std::span(transformed).first(outline.points().size());
  std::ranges::transform(outline.points(), given.begin(), [](Point2 p) { return fromIsotropic(p); });
  if (vexv40_.widelines == WideLines::ParallelStrokes || !widelinefill_(given)) {
    drawn = widelinestrokes_(line, Outline(line, strokedInset).points());
  }
  vexo10_.moveafter = false;
  return drawn;
}

/// Kept out of widelineout_, so that a thin line, which goes straight to the clip, does not pay for this frame.
[[gnu::noinline]] Drawn drawWide(const LinePiece& given, DriverOp op, CappedEnds caps) {
  // The depth limits cut the centre line, for every stroke of the width would carry the whole piece's depths.
  const std::optional<LinePiece> inDepth = withinZLimits(given);
  if (!inDepth) return Drawn::Elsewhere;
  const LinePiece& piece = *inDepth;
  if (piece.from != given.from) caps.start = false;
  if (piece.to != given.to) caps.end = false;
  // Far enough away a float cannot hold the width, so distant ends are brought closer first.
  const Box2 area = areaThatCanShow(0);
  const std::optional<LinePiece> near = clipsegmentxy_(piece, areaThatCanShow(area.width() + area.height()));
  const bool reachesEnd = near && near->to == piece.to;
  if (!reachesEnd) rangewarnings_(piece.to);
  if (!near || planeLength(*near) <= kRelativeTolerance) return Drawn::Elsewhere;

  const WideLine line = describe(*near, op, caps);
  const bool nested = vexv40_.widelines == WideLines::NestedOutlines;
  const Drawn drawn = nested ? drawNestedOutlines(line) : drawFilledOutline(line);
  return drawn == Drawn::ToEnd && !(reachesEnd && piece.to == given.to) ? Drawn::Elsewhere : drawn;
}

/// The parts of a piece beyond the clip limits, which the kernel applies, that its width may carry onto them: none if
/// the limits leave the piece whole.
std::array<std::optional<LinePiece>, 2> beyondLimits(const LinePiece& piece) {
  const Box2& limits = clipstate_.limits;
  if (clipstate_.deviceClips || (limits.contains(piece.from.xy()) && limits.contains(piece.to.xy()))) return {};
  const Box2 canShow = areaThatCanShow(0);
  const auto showing = [&canShow](const LinePiece& part) {
    return clipsegmentxy_(part, canShow) ? std::optional(part) : std::nullopt;
  };
  const std::optional<LinePiece> within = clipsegmentxy_(piece, limits);
  if (!within) return {showing(piece), std::nullopt};
  return {within->from != piece.from ? showing({piece.from, within->from}) : std::nullopt,
          within->to != piece.to ? showing({within->to, piece.to}) : std::nullopt};
}

}  // namespace

int32_t halfWidthInPens() {
  // A pen a little wider than it is rounds a width of a whole number of pens down, so the device's own pen stays one
  // stroke. The margin is a share of the pen, as widths are in user units of any scale.
  constexpr float kPenMargin = 1e-4f;
  const float pen = std::max(penWidth() * (1 + kPenMargin), kSmallestPositiveReal);
  return std::min(nint(scaledWidth() * 0.5f / pen), kMostSteps);
}

bool kernelMakesWidth(bool wholeLine) {
  const LineWidthMode mode = linestyles_.widthMode;
  if (mode == LineWidthMode::Never) return false;
  if (wholeLine) {
    const bool deviceHasStyle = vexo10_.linemode > kLineModeChained && !brokenlines_.alwaysSoftware;
    const bool deviceHasWidths = mode == LineWidthMode::UnlessDeviceDoes && vexv40_.widelines == WideLines::ByDevice;
    if (deviceHasStyle || deviceHasWidths) return false;
  }
  return halfWidthInPens() > 0;
}

Drawn widelineout_(const LinePiece& piece, DriverOp op, CappedEnds caps) {
  const bool whole = caps.start && caps.end;
  if (kernelMakesWidth(whole)) return drawWide(piece, op, caps);
  // The limits cut a line's stroke, but a device that widens the line itself gets only what they leave of its centre
  // line, and its stroke ends there: the width beyond, up to the paper's edge, would be lost. The kernel widens the
  // parts of a solid line beyond the limits itself, butt where they meet the device's.
  const bool deviceDashes = vexo10_.linemode > kLineModeChained && !brokenlines_.alwaysSoftware;
  if (!whole || deviceDashes || !kernelMakesWidth(false)) return clipsegment_(piece, op);
  const auto [before, after] = beyondLimits(piece);
  // A piece wholly beyond the limits is widened whole.
  if (before && before->to == piece.to) return drawWide(piece, op, caps);
  const bool solid = dashstate_.kind == 0 || op == DriverOp::SolidLineTo;
  if (!solid || (!before && !after)) return clipsegment_(piece, op);
  // The part before goes first, so that the device's line goes on from where it enters.
  if (before) drawWide(*before, DriverOp::SolidLineTo, {.start = true, .end = false});
  const Drawn drawn = clipsegment_(piece, op);
  if (!after || drawn == Drawn::Declined) return drawn;
  drawWide(*after, DriverOp::SolidLineTo, {.start = false, .end = true});
  return Drawn::Elsewhere;
}

}  // namespace vexo
