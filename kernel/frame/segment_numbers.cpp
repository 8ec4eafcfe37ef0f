/*
 * Resolves group numbers to ranges of segments and classifies selectors against the open segment.
 * The open state is judged first, then the range, and a number is looked up as a group before it
 * counts as a single segment.
 */
#include "kernel/frame/segment_numbers.h"

#include <algorithm>

#include "kernel/state/device_block.h"
#include "kernel/state/device_description.h"

namespace vexo {

SegmentRange findsegmentgroup_(int32_t group) {
  if (group < seggroups_.lowestNumber || group > seggroups_.highestNumber) return {-1, -1};
  const auto slot = std::ranges::find(seggroups_.slots, group, &SegmentGroup::number);
  return slot != seggroups_.slots.end() ? slot->range : SegmentRange{};
}

SegmentCheck checksegnumber_(int32_t selector) {
  using enum SegmentCheck;
  const int32_t open = vexo08_.checkedSegment = vexo10_.cursegment;
  const int32_t number = magnitude(selector);
  if (open == kImplicitSegment) return ImplicitSegmentOpen;
  if (open < 0) return NoSegmentOpen;
  if (selector == 0 || number > vexo08_.highestSegment) return OutOfRange;
  // Accepted before the group lookup, so -1 is not refused even when segment 1 is open.
  if (selector == -1) return SeveralSegments;

  if (const SegmentRange group = findsegmentgroup_(number); group.first > 0) {
    const bool holdsOpenSegment = open >= group.first && open <= group.last;
    // With group 5 holding segments 10 to 14 and 12 open, selector 5 gives SeveralSegments and -5
    // is refused; with 20 open it is the reverse.
    return holdsOpenSegment == (selector > 0) ? SeveralSegments : Refused;
  }
  if (selector > 0) return SingleSegment;
  return number == open ? Refused : SeveralSegments;
}

}  // namespace vexo
