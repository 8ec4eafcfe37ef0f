/// Looking up segment groups, and checking the segment selectors that routines are given.
#pragma once

#include <cstdint>

#include "kernel/state/segment_groups.h"

namespace vexo {

/// The segments of a group: {-1, -1} when no group may have that number, {0, 0} when none has.
SegmentRange findsegmentgroup_(int32_t group);

/// A positive result is the number of the error to report, a negative one lets the routine go on.
enum class SegmentCheck : int32_t {
  SingleSegment = -4,
  SeveralSegments = -3,
  ImplicitSegmentOpen = -2,
  NoSegmentOpen = -1,
  Refused = 1,  ///< the selector does not fit the segment that is open
  OutOfRange = 80,
};

/// A positive selector names a segment or a group; a negative one names all the others.
SegmentCheck checksegnumber_(int32_t selector);

}  // namespace vexo
