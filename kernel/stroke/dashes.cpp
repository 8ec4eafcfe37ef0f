// Cutting a line into dashes. Distances are counted in repeats of the pattern, in double.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"
#include "kernel/state/line_state.h"
#include "kernel/stroke/pen.h"
#include "kernel/stroke/stages.h"

namespace vexo {
namespace {

constexpr bool isDash(int element) { return element % 2 == 0; }

/// Dashes have their length on the device, whichever way the line runs.
double deviceLength(const LinePiece& piece) { return planeLength({toIsotropic(piece.from), toIsotropic(piece.to)}); }

/// One repeat, as the places where its elements end.
class Pattern {
 public:
  explicit Pattern(const DashState& state) : size_(state.elementCount) {
    double end = 0;
    for (int i = 0; i < size_; ++i) ends_[i] = std::min(end += state.fractions[i], 1.0);
    ends_[size_ - 1] = 1;
  }

  int size() const { return size_; }
  double endOf(int element) const { return ends_[element]; }

  int elementAt(double phase) const {
    int element = 0;
    while (element < size_ - 1 && ends_[element] <= phase) ++element;
    return element;
  }

 private:
  int size_;
  std::array<double, 4> ends_{};
};

/// How the pattern lies along a line.
struct Layout {
  double length = 0;
  double phase = 0;  ///< where in the first repeat the line starts
  int element = 0;   ///< the one it starts in
  /// After this many repeats a dash runs on to the end.
  double repeats = std::numeric_limits<double>::infinity();
};

/// Whole repeats, centred so that both ends show a dash. A short line gets one repeat scaled to fit.
Layout fittedLayout(double length) {
  length = std::max(length, 1.0);
  const double repeats = std::floor(length + 0.5 * devresolution_ / dashstate_.repeat);
  return {length, (dashstate_.fractions[0] + (repeats - length)) / 2, 0, repeats};
}

Layout continuedLayout(double length, const Pattern& pattern) {
  const int element = std::clamp(vexo10_.dashelement, 0, pattern.size() - 1);
  return {length, pattern.endOf(element) - dashstate_.position, element};
}

/// The layout of what remains when the start of the line is left out.
Layout advanced(const Layout& layout, double distance, const Pattern& pattern) {
  const double reached = layout.phase + distance;
  const double whole = std::max(std::floor(reached), 0.0);
  return {layout.length - distance, reached - whole, pattern.elementAt(reached - whole), layout.repeats - whole};
}

void carryOver(const Layout& rest, const Pattern& pattern) {
  dashstate_.position = static_cast<float>(pattern.endOf(rest.element) - rest.phase);
  vexo10_.dashrest = dashstate_.repeat * dashstate_.position;
  vexo10_.dashelement = rest.element;
  vexo10_.dashphase = isDash(rest.element) ? DashPhase::InDash : DashPhase::InGap;
}

Point3 pointAlong(const LinePiece& piece, double t) {
  const auto between = [t](double from, double to) { return static_cast<float>(from + t * (to - from)); };
  return {between(piece.from.x, piece.to.x), between(piece.from.y, piece.to.y), between(piece.from.z, piece.to.z)};
}

Drawn drawElement(int element, const LinePiece& piece, CappedEnds caps) {
  return isDash(element) ? widelineout_(piece, DriverOp::SolidLineTo, caps) : Drawn::Elsewhere;
}

Drawn walk(const LinePiece& piece, const Layout& layout, const Pattern& pattern) {
  constexpr double kSlack = 1e-9;  // an element that ends with the line counts in spite of rounding
  Point3 start = piece.from;
  int element = layout.element;
  bool first = true;
  for (double repeat = 0; repeat < layout.repeats;) {
    const double reached = repeat + pattern.endOf(element) - layout.phase;
    if (!(reached <= layout.length + kSlack)) break;
    const Point3 end = pointAlong(piece, std::clamp(reached / layout.length, 0.0, 1.0));
    drawElement(element, {start, end}, {.start = first, .end = false});
    vexo10_.movepending = MovePending::Yes;
    start = end;
    first = false;
    if (++element == pattern.size()) {
      element = 0;
      ++repeat;
    }
  }
  return drawElement(element, {start, piece.to}, {.start = false, .end = true});
}

/// The gaps would vanish under the thinnest pen, or be more than any device could show.
bool looksSolid(const Layout& layout) {
  constexpr float kRepeatsToAPen = 10;
  return dashstate_.repeat * kRepeatsToAPen < nominalPenWidth() || layout.length > kMostStrokes;
}

/// Walks only the stretch that can show, however far away the ends are.
Drawn walkWhatShows(const LinePiece& piece, const Layout& layout, const Pattern& pattern) {
  const double unit = deviceLength(piece) / layout.length;
  const Box2 area = areaThatCanShow(2 * dashstate_.repeat);
  const bool inside = area.contains(piece.from.xy()) && area.contains(piece.to.xy());
  const std::optional<LinePiece> stretch = inside ? piece : clipsegmentxy_(piece, area);
  const bool startLeftOut = !stretch || stretch->from != piece.from;
  const bool endLeftOut = !stretch || stretch->to != piece.to;

  if (startLeftOut) {
    rangewarnings_(piece.from);
    vexo10_.movepending = MovePending::Yes;
  }
  Drawn drawn = Drawn::Elsewhere;
  if (stretch) {
    Layout part = startLeftOut ? advanced(layout, deviceLength({piece.from, stretch->from}) / unit, pattern) : layout;
    if (!inside) part.length = deviceLength(*stretch) / unit;
    // So far from the start the count of repeats has no precision left; the stretch itself bounds the walk.
    if (startLeftOut && part.repeats < part.length - 2) part.repeats = part.length;
    if (looksSolid(part)) {
      drawn = widelineout_(*stretch, DriverOp::SolidLineTo, {});
    } else if (part.length > 0) {
      drawn = walk(*stretch, part, pattern);
    }
  }
  if (!endLeftOut) return drawn;
  rangewarnings_(piece.to);
  vexo10_.moveafter = false;
  return Drawn::Elsewhere;
}

}  // namespace

Drawn drawDashes(const LinePiece& piece) {
  const double length = deviceLength(piece) / dashstate_.repeat;
  if (length < kSmallestPositiveReal) {
    if (vexo10_.dashphase == DashPhase::InGap) return Drawn::Elsewhere;
    return widelineout_(piece, DriverOp::SolidLineTo, {.start = false, .end = true});
  }
  const Pattern pattern(dashstate_);
  if (dashstate_.kind > 0) {
    const Layout fitted = fittedLayout(length);
    // Rounding up to the device's step can push the whole first dash off the start of the line.
    return walkWhatShows(piece, fitted.phase > pattern.endOf(0) ? advanced(fitted, 0, pattern) : fitted, pattern);
  }

  const Layout layout = continuedLayout(length, pattern);
  carryOver(advanced(layout, length, pattern), pattern);
  return walkWhatShows(piece, layout, pattern);
}

}  // namespace vexo
