// Text is clipped by whole characters.

#include <algorithm>
#include <bitset>

#include "kernel/clip/region_clip.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/string_anchor.h"
#include "kernel/stroke/stages.h"
#include "kernel/text/text.h"
#include "kernel/text/text_run.h"

namespace vexo {
namespace {

/// Tests corners against the clip limits. Without a window, each side of the drawing area that is passed draws one
/// warning; the sides of a viewport within it draw none, as for lines.
class LimitTest {
 public:
  // The limits are in transformed coordinates and the paper in device ones, so the corner is
  // converted before its side is sought. Sides are tried left, right, bottom, top: a corner past
  // both left and top counts as left.
  bool passes(Point2 corner) {
    if (clipstate_.limits.contains(corner)) return true;
    if (vexo10_.windowmode != WindowMode::Off) return false;
    const Point2 p = usertodevice_(corner);
    const Box3& paper = vexo10_.devicewindow;
    const bool beyond[] = {p.x<paper.xmin, p.x> paper.xmax, p.y<paper.ymin, p.y> paper.ymax};
    // For a corner still on the paper nothing is found and `side` is 4, which the size test turns
    // away without a warning.
    const auto side = static_cast<size_t>(std::ranges::find(beyond, true) - beyond);
    if (side < warned_.size() && !warned_[side]) {
      // Set even if no warning proves due, so one test asks about a side once at most.
      warned_[side] = true;
      if (rangeWarningDue(kWarnings[side])) warn(kWarnings[side]);
    }
    return false;
  }

 private:
  static constexpr Message kWarnings[] = {Message::BeyondLeftLimit, Message::BeyondRightLimit,
                                          Message::BeyondBottomLimit, Message::BeyondTopLimit};
  std::bitset<4> warned_;
};

enum class End { Front, Back };

/// False if there would be nothing left.
bool dropCharacter(TextRun& run, End end) {
  // The run must hold at least one character on entry; the last one stays in it when the answer is
  // false.
  if (run.text.size() == 1) return false;
  const float advance = advanceOf(end == End::Front ? run.text.front() : run.text.back());
  run.length -= advance;
  if (end == End::Front) {
    // The start moves on by what the length has lost, so the far end stays in place.
    run.start = withZ(run.at(advance), run.start.z);
    run.text.remove_prefix(1);
  } else {
    run.text.remove_suffix(1);
  }
  return true;
}

bool trim(TextRun& run, End end, LimitTest& test) {
  const FontState& font = fontstate_;
  const Point2 up = chargeometry_.up() * glyphUnit().y;
  const Point2 bottom = up * -(font.underscore ? std::max(font.descent, font.underdepth) : font.descent);
  const Point2 top = up * (font.ascent + font.emsize);
  const float gap = font.effectivefont == 0 ? kBuiltinGlyphGap * chargeometry_.geowidth : 0;
  const auto inside = [&](Point2 corner) {
    // Worked out afresh from the run at each call, since a dropped character moves the end under
    // test.
    return test.passes(run.at(end == End::Front ? 0 : run.length - gap) + corner);
  };
  for (const Point2 corner : {bottom, top}) {
    while (!inside(corner)) {
      if (!dropCharacter(run, end)) return false;
    }
  }
  return inside(bottom);  // it may have left again while the top came in
}

}  // namespace

// Both ends share one test, so a side passed at both warns once. After false the run may be
// shorter but is not empty: go by the result, not by the text.
bool clipstring_(TextRun& run) {
  LimitTest test;
  return trim(run, End::Front, test) && trim(run, End::Back, test);
}

bool cellInsideLimits(const std::array<Point2, 4>& corners) {
  LimitTest test;
  return std::ranges::all_of(corners, [&test](Point2 corner) { return test.passes(corner); });
}

bool cellClipped(Point2 origin, float advance, float below, float above) {
  // The corners below go round the cell in order, as an outline.
  if (vexo10_.windowmode != WindowMode::Polygon && !maskstate_.on()) return false;
  const Point2 bottom = origin - below * chargeometry_.up();
  const Point2 top = origin + above * chargeometry_.up();
  const Point2 along = advance * chargeometry_.along();
  return boxclipped_({bottom, bottom + along, top + along, top});
}

}  // namespace vexo
