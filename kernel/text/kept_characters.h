/// What a replay keeps of a string whose characters its clip leaves out whole, and where the string's underline runs.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "kernel/geometry/numeric.h"
#include "kernel/geometry/point.h"

namespace vexo {

/// The characters of a string that a replay meets one cell at a time: one whose cell the clip cuts is left out whole,
/// and the lines that follow the characters, as an underline, run under those kept.
struct KeptCharacters {
  bool inCell = false;  ///< what follows belongs to a character, not to the string as a whole
  bool leftOut = false;
  bool anyLeftOut = false;
  Point2 origin;  ///< on the baseline where the first cell starts, in the coordinates that the file gives
  Point2 along;   ///< a unit along the baseline
  std::optional<std::pair<float, float>> kept;  ///< the reach of those kept along the baseline, from `origin`

  /// Measures the reach from the first cell of the string, from `start` on the baseline, advancing by `advance`;
  /// `direction` where it does not advance.
  void measureFrom(Point2 start, Point2 advance, Point2 direction) {
    if (kept || anyLeftOut) return;
    const float distance = length(advance);
    origin = start;
    along = distance > 0 ? advance / distance : direction;
  }

  /// The cell from `start` on the baseline, advancing by `advance`, which the clip leaves whole or not.
  void take(Point2 start, Point2 advance, bool whole) {
    leftOut = !whole;
    anyLeftOut = anyLeftOut || leftOut;
    if (leftOut) return;
    const float from = dot(start - origin, along);
    const float to = from + dot(advance, along);
    kept = kept ? std::pair{std::min(kept->first, from), std::max(kept->second, to)} : std::pair{from, to};
  }

  /// Whether a line from `from` to `to` runs along the baseline, as an underline does.
  bool runsAlong(Point2 from, Point2 to) const {
    return magnitude(cross(along, to - from)) <= 1e-2f * length(to - from);
  }

  /// `p` moved along the baseline into the reach of those kept, of which there must be some.
  Point2 intoKept(Point2 p) const {
    const float at = dot(p - origin, along);
    return p + (std::clamp(at, kept->first, kept->second) - at) * along;
  }
};

}  // namespace vexo
