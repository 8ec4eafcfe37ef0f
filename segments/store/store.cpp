// The store's entry, and the life of its segments.

#include "segments/store/store.h"

#include <bit>

#include "kernel/frame/errors.h"
#include "kernel/state/colour_state.h"
#include "segments/selectors.h"
#include "segments/store/recorder.h"
#include "segments/store/replay.h"

namespace vexo {
namespace {

// Does nothing for segment 0, so callers can pass what findSegment returns without testing it. A
// segment that is still open is closed first, and the erasing is done while the segment is still
// in the store.
void deleteSegment(int32_t segment, DeviceDid deleted) {
  if (segment == 0) return;
  if (segment == segstorestate_.header.openSegment) storeclose_();
  if (deleted == DeviceDid::No) eraseSegment(segment);
  removeSegment(segment);
}

void storeopen_(int32_t number) {
  // Counts the old segment as gone from the screen only if the device sees segments and has
  // reported the work done; otherwise deleteSegment erases it.
  const bool replacedByDevice = !segstorestate_.hidesSegmentsFromDevice() && vexo10_.done;
  deleteSegment(findSegment(number), DeviceDid{replacedByDevice});
  // The old segment with this number has already been deleted by now, and when the store is full
  // no recording starts.
  if (!hasRoomFor(1)) return vexoer_(Message::SegmentStoreFull);
  // Read once, so that the hue and the stored line colour are the same at the opening.
  const AttributeSnapshot attributes = liveAttributes();
  const int32_t segment = addSegment({.hue = attributes.line.colour,
                                      .current = transformSeenByProgram(),
                                      .view = liveView(),
                                      .attributes = attributes,
                                      .frame = liveFrame(),
                                      .number = number,
                                      .extent = emptyExtent()});
  noteShown(segment, !segstorestate_.withholdsDrawing());
  startRecording(segment, Opening::Begins);
}

void storeextend_(int32_t number) {
  // A number that is not in the store yet makes this an ordinary opening.
  const int32_t segment = findSegment(number);
  vexo10_.segopen = segment == 0;  // only a new segment is waiting for its origin
  segment == 0 ? storeopen_(number) : startRecording(segment, Opening::Extends);
}

void storenewframe_() {
  if (framecontrol_.keepSegments) {
    // Yes here means that the segments are only marked invisible: storeattribute_ then does not
    // erase them one by one.
    storeattribute_(-1, SegmentAttribute::Visibility, 0, DeviceDid::Yes);
  } else {
    emptyStore();
  }
}

void setAttribute(SegmentHeader& header, SegmentAttribute attribute, int32_t value) {
  switch (attribute) {
    case SegmentAttribute::Visibility: header.visible = value; break;
    case SegmentAttribute::Sensitivity: header.sensitive = value; break;
    case SegmentAttribute::Mark: header.marked = value; break;
    case SegmentAttribute::Hue: header.hue = value; break;
    // The bits are reinterpreted, not converted: 1065353216, which is 0x3F800000, becomes 1.0.
    case SegmentAttribute::Intensity: header.intensity = std::bit_cast<float>(value); break;
  }
}

// The request carries whether the device did it in ints[0], the driver operation in ints[1] and
// the new value in ints[2]. An operation other than visibility or mark is taken as sensitivity.
void setAttributeAsRequested(const StoreRequest& request) {
  const DriverOp op{request.ints[1]};
  const SegmentAttribute attribute = op == DriverOp::SegmentVisibility ? SegmentAttribute::Visibility
                                     : op == DriverOp::SegmentMark     ? SegmentAttribute::Mark
                                                                       : SegmentAttribute::Sensitivity;
  if (storeIsReady()) storeattribute_(request.value, attribute, request.ints[2], DeviceDid{request.ints[0] != 0});
}

void referAsRequested(const StoreRequest& request) {
  // The selector is checked first, so a refused one does not close the polyline through
  // storeIsReady.
  if (!checkOtherSegments(request.value) || !storeIsReady()) return;
  storereference_(request.value, DeviceDid{request.ints[0] != 0});
}

}  // namespace

void segstoredriver_(const StoreRequest& request) {
  // Openings and closings are dropped as well as drawing, so replaying a segment cannot disturb
  // the one being recorded.
  if (segstorestate_.recordingSuppressed) return;
  switch (request.op) {
    case StoreOp::Open: storeclose_(); return storeopen_(request.value);
    case StoreOp::Extend: storeclose_(); return storeextend_(request.value);
    case StoreOp::NewFrame: storeclose_(); return storenewframe_();
    case StoreOp::Close: return storeclose_();
    case StoreOp::Attribute: return setAttributeAsRequested(request);
    case StoreOp::Reference: return referAsRequested(request);
    default: return recordRequest(request);
  }
}

bool storeIsReady() {
  if (!segstorestate_.recording() || storehook_ != segstoredriver_) return false;
  // Reached only when both tests pass, so a false answer leaves the polyline as it was.
  closepolyline_();
  return true;
}

void storedelete_(int32_t selector, DeviceDid deleted) {
  for (const int32_t segment : segmentselect_(selector)) deleteSegment(segment, deleted);
}

void storerename_(int32_t number, int32_t newNumber, DeviceDid renamed) {
  // Looked up before anything is deleted: if it is missing, a segment that has the new number
  // survives.
  const int32_t segment = findSegment(number);
  if (segment == 0) return warn(Message::NoSuchSegment);
  deleteSegment(findSegment(newNumber), renamed);
  renumberSegment(segment, newNumber);
}

void storeredraw_(int32_t selector) {
  // Returns before the selector is looked at, so an empty store gives no warning about it.
  if (segstorestate_.header.lowestNumbered == 0) return;
  for (const int32_t segment : selector == -1 ? segmentsInCreationOrder() : selectOrWarn(selector)) {
    segmentredraw_(segment);
  }
}

// Stores the selector and not the drawing, so each replay selects anew and shows the segments as
// they are then.
void storereference_(int32_t selector, DeviceDid drawn) {
  RecordBuffer reference;
  segmentrecordwrite_(reference.start(RecordType::Reference).add(selector));
  if (drawn == DeviceDid::No) drawReference(selector);
}

void storeattribute_(int32_t selector, SegmentAttribute attribute, int32_t value, DeviceDid shown) {
  const bool hides = attribute == SegmentAttribute::Visibility && value == 0;
  // With one colour a mark looks like the drawing, and shows only as the segment blinks.
  const bool erases = hides || (attribute == SegmentAttribute::Mark && vexo46_.colourCount == 1);
  // Visibility 0 only erases and visibility 1 only redraws; a mark with one colour does both;
  // sensitivity does neither.
  const bool redraws = !hides && attribute != SegmentAttribute::Sensitivity;
  for (const int32_t segment : selector == -1 ? segmentselect_(selector) : selectOrWarn(selector)) {
    // Erasing comes before the edit, while the header still describes what is on the screen, and
    // redrawing after it, so that the new value shows.
    if (shown == DeviceDid::No && erases) eraseSegment(segment);
    editHeader(segment, [&](SegmentHeader& header) { setAttribute(header, attribute, value); });
    if (shown == DeviceDid::No && redraws) segmentredraw_(segment);
  }
}

}  // namespace vexo
