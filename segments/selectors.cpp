/*
 * Checks segment selectors and passes segment operations to the device, using the state shared
 * with the drivers and the store. A segment routine first calls a check, which does its own error
 * reporting, then askDevice, whose answer tells it what is left for the store to do.
 */
#include "segments/selectors.h"

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/state/device_description.h"

namespace vexo {

bool segmentsEnabled() { return vexo08_.highestSegment > 0; }

bool checkSegmentInRange(int32_t number) {
  if (number >= 1 && number <= vexo08_.highestSegment) return true;
  vexoer_(Message::BadSegmentNumber);
  return false;
}

bool checkSelectorInRange(int32_t selector) { return checkSegmentInRange(magnitude(selector)); }

bool checkSelector(int32_t selector) {
  const int32_t result = codeOf(checksegnumber_(selector));
  // A positive result is the number of the message to report; only a negative one lets the
  // selector pass.
  if (result > 0) reportNumber(result);
  return result < 0;
}

bool checkOtherSegments(int32_t selector) {
  const int32_t open = vexo10_.cursegment;
  // With 7 open, 3 and -7 pass, while 7, -1 and -3 are refused because they include it. With 1
  // open, -1 still means all, so it is refused too.
  if (selector > 0 ? selector != open : selector != -1 && selector == -open) return checkSelectorInRange(selector);
  vexoer_(Message::BadSegmentNumber);
  return false;
}

bool isGroup(int32_t number) { return findsegmentgroup_(number).first > 0; }

DeviceDid askDevice(DriverOp op, int32_t selector) {
  vexo10_.ival = selector;
  return DeviceDid{!segstorestate_.hidesSegmentsFromDevice() && offer(op)};
}

void setSegmentPosition(Point2 position) {
  vexo10_.curx = position.x;
  vexo10_.cury = position.y;
  vexo10_.curz = vexo10_.ucur.z;
}

std::optional<SegmentHeader> firstStoredHeader(int32_t selector) {
  if (!storeIsReady()) return std::nullopt;
  const std::vector<int32_t> segments = segmentselect_(selector);
  return segments.empty() ? std::nullopt : std::optional(headerOf(segments.front()));
}

void activateStore() {
  runAt(LifeEvent::Reset, emptyStore);
  setstorehook_(segstoredriver_);
  segstorestate_.suspended = false;
  // Both limits move together, and only while there are no numbered segments, so a device's own
  // limit is kept.
  if (!segmentsEnabled()) vexo08_.highestSegment = seggroups_.highestNumber = kLargestInteger;
}

}  // namespace vexo
