// Moving, transforming, dragging, copying and editing stored segments.

#include "kernel/device/driver.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/polygon.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/event_record.h"
#include "segments/store/recorder.h"
#include "segments/store/replay.h"

namespace vexo {
namespace {

Point2 shiftOf(const PlaneMatrix& matrix) { return {matrix[4], matrix[5]}; }

PlaneMatrix withShift(PlaneMatrix matrix, Point2 shift) {
  matrix[4] = shift.x;
  matrix[5] = shift.y;
  return matrix;
}

// All three must move by the same offset, or a later placement or drag would measure from the
// wrong point. A negative width, which marks an empty extent, survives this.
void shift(SegmentHeader& header, Point2 offset) {
  header.placement.position = header.placement.position + offset;
  header.matrix = withShift(header.matrix, shiftOf(header.matrix) + offset);
  Box2& box = header.extent;
  box = {box.xmin + offset.x, box.xmax + offset.x, box.ymin + offset.y, box.ymax + offset.y};
}

/// The extent follows as well as a box can, in case no redraw comes to measure it.
void setMatrix(SegmentHeader& header, const PlaneMatrix& matrix) {
  // Taken before the old matrix is overwritten. Without an inverse, or with an empty extent, only
  // the matrix changes.
  const std::optional<Matrix4> undo = inverseOf(matrixFromPlane(header.matrix));
  header.matrix = matrix;
  if (!undo || header.extent.width() < 0) return;
  // Leads from the old picture to the new: from a shift of 10 to one of 15 it is a shift of 5, and
  // an extent from 12 to 20 becomes 17 to 25.
  const Matrix4 change = matrixFromPlane(matrix) * *undo;
  const std::array corners = cornersOf(header.extent);
  const Point2 first = transformInPlane(change, corners[0]);
  // Widening the old box instead would keep the area the segment has left.
  header.extent = Box2::spanning(first, first);
  for (const Point2 corner : corners) header.extent.widen(transformInPlane(change, corner));
}

// Each segment is erased under its old header, then edited and drawn under the new one; if the
// device has done this, only the header changes. `change` runs in list order, which lambdas that
// remember an offset rely on.
template <class Change>
void changeOnPicture(const std::vector<int32_t>& segments, DeviceDid shown, Change change) {
  for (const int32_t segment : segments) {
    if (shown == DeviceDid::No) eraseSegment(segment);
    editHeader(segment, change);
    if (shown == DeviceDid::No) segmentredraw_(segment);
  }
}

/// Appends the records of `source` to the open segment so that they draw as under `header`, and change nothing after.
bool recordCopy(int32_t source, const SegmentHeader& header) {
  const std::optional<Matrix4> undo = inverseOf(matrixFromPlane(header.matrix));
  if (!undo) {
    vexoer_(Message::SingularMatrix);
    return false;
  }
  RecordBuffer copy;
  copy.start(RecordType::Matrix, kSegmentMatrixUse).add(header.matrix);
  copy.start(RecordType::Matrix, codeOf(MatrixUse::Replace)).add(header.current);
  recordheaderattributes_(header.attributes, copy);
  RecordReader reader(source);
  for (Record record; reader.nextOrReport(record);) copy.start(record.type, record.count).addAll(record.data);
  // recordLiveState() sets no segment matrix, so the inverse must cancel this one, or later
  // records would be placed like the copy.
  copy.start(RecordType::Matrix, kSegmentMatrixUse).add(planePart(*undo));
  recordLiveState(copy);

  if (header.extent.width() >= 0) widensegmentextent_(header.extent);
  segmentrecordwrite_(copy);
  return true;
}

}  // namespace

// Works about the origin and moves it to the position: origin (10, 10) and position (30, 15) give
// an offset of (20, 5).
PlaneMatrix matrixOf(const SegmentPlacement& placement, Point2 origin) {
  const PlanePlacement about = {origin, placement.position - origin, placement.degrees, placement.scale};
  return build2dmatrix_(kPlaneIdentity, about).value_or(kPlaneIdentity);
}

void storeshift_(int32_t selector, Point2 offset) {
  changeOnPicture(selectOrWarn(selector), DeviceDid::No, [&](SegmentHeader& header) { shift(header, offset); });
}

// The first segment lands on the position and the others keep their distance: from (2, 3) and (5,
// 3), a move to (10, 3) takes the second to (13, 3).
void storeshiftto_(int32_t selector, Point2 position) {
  const std::vector<int32_t> segments = selectOrWarn(selector);
  if (!segments.empty()) storeshift_(selector, position - headerOf(segments.front()).placement.position);
}

void storesettransform_(int32_t selector, const SegmentPlacement& placement, DeviceDid shown) {
  std::optional<Point2> offset;
  changeOnPicture(segmentselect_(selector), shown, [&](SegmentHeader& header) {
    const Point2 old = header.placement.position;
    header.placement = placement;
    // The first segment takes the placement as given and fixes the offset; later ones share its
    // angle and scale but move from their own old position.
    if (offset) header.placement.position = old + *offset;
    offset = offset.value_or(placement.position - old);
    setMatrix(header, matrixOf(header.placement, header.origin));
  });
}

void storesettransform_(int32_t selector, const PlaneMatrix& matrix, DeviceDid shown) {
  std::optional<Point2> offset;
  changeOnPicture(segmentselect_(selector), shown, [&](SegmentHeader& header) {
    // Read before setMatrix() overwrites it.
    const Point2 old = shiftOf(header.matrix);
    setMatrix(header, offset ? withShift(matrix, old + *offset) : matrix);
    offset = offset.value_or(shiftOf(matrix) - old);
    header.placement.position = transformInPlane(matrixFromPlane(header.matrix), header.origin);
    header.placement.scale.x = 0;
  });
}

void storedrag_() {
  const int32_t selector = vfeven_.segment;
  const std::vector<int32_t> segments = segmentselect_(selector);
  bool dropped = false;
  if (!segments.empty()) {
    const Point2 start = usertodevice_(headerOf(segments.front()).placement.position);
    const Box2& limits = vexo10_.devicewindow;
    vexo10_.cursorx = std::min(std::max(start.x, limits.xmin), limits.xmax);
    vexo10_.cursory = std::min(std::max(start.y, limits.ymin), limits.ymax);
    dropped = offer(DriverOp::Cursor) && vexo10_.ipar1 >= 1;
    // The selector goes back into the event, whatever the driver left there.
    vfeven_.segment = selector;
  }
  if (dropped) storeshiftto_(selector, devicetouser_(vfeven_.position));
  vexo10_.ival = codeOf(dropped ? EventType::PositionAndKey : EventType::None);
}

void storecopy_(int32_t selector, CopyPlace place, DeviceDid drawn) {
  std::vector<int32_t> sources = selectOrWarn(selector);
  const int32_t open = segstorestate_.header.openSegment;
  // The open segment is never copied into itself; if it was the sole selection, nothing happens.
  std::erase(sources, open);
  if (open == 0 || sources.empty()) return;

  const Point2 position = headerOf(sources.front()).placement.position;
  const Point2 offset = place == CopyPlace::InPlace ? Point2{} : vexo10_.tcur.xy() - position;
  for (const int32_t source : sources) {
    SegmentHeader header = headerOf(source);
    // Only this copy of the header moves; the source stays where it is.
    shift(header, offset);
    const bool copied = recordCopy(source, header);
    if (!copied || drawn == DeviceDid::Yes || !segstorestate_.openSegmentVisible) continue;
    // Plain drawing in the open segment: announcing the source's number would make a device replace the source.
    segmentreplay_(source, header, SegmentDrawMode::Replay);
  }
}

void storeedit_(int32_t selector, int32_t tag, const Matrix4& matrix, MatrixUse use) {
  const std::vector<int32_t> segments = selectOrWarn(selector);
  if (segments.empty()) return;
  RecordBuffer replacement;
  replacement.start(RecordType::Matrix, codeOf(use)).add(matrix);

  RecordReader reader(segments.front());
  bool found = false;
  bool afterTag = false;
  for (Record record; reader.nextOrReport(record);) {
    const bool isMatrix = record.type == RecordType::Matrix;
    // A mark of the transformation in force stands between a tag and the first step of a solid.
    if (isMatrix && record.count == codeOf(MatrixUse::Keep)) continue;
    const bool isTransformation =
        isMatrix && (record.count == codeOf(MatrixUse::Combine) || record.count == codeOf(MatrixUse::Replace));
    // The matrices of both uses have as many words as the replacement, so the records around them
    // stay intact. The reader has already passed this record and is not disturbed.
    if (afterTag && isTransformation) overwriteRecord(record, replacement.words());
    // Holds for the next record alone, marks of Keep aside: tag 7, Keep, Combine has its Combine
    // overwritten, while tag 7, Colour, Combine does not, though the tag counts as found.
    afterTag = record.type == RecordType::Tag && Operands(record).take() == tag;
    found |= afterTag;
  }
  if (!found) warn(Message::NoSuchTag);
}

}  // namespace vexo
