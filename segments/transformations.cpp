// The routines that move and transform segments, and edit the transformations within them.

#include <algorithm>
#include <cmath>

#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/frame/segment_numbers.h"
#include "kernel/state/clip_state.h"
#include "kernel/stroke/current_point.h"
#include "segments/selectors.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// One NaN or infinity refuses the whole call. The error has been reported when this returns false,
// so callers simply return.
bool checkFinite(std::span<const float> values) {
  if (std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) return true;
  vexoer_(Message::SingularMatrix);
  return false;
}

// Reads as many reals as a PlaneMatrix holds; the pointer carries no length, so the caller's array
// must be that long.
PlaneMatrix planeArgument(const float* elements) {
  PlaneMatrix matrix;
  std::copy_n(elements, matrix.size(), matrix.begin());
  return matrix;
}

// For distances and scale factors, which must not get the viewport's offset: at scale (2, 3), (10,
// 10) becomes (20, 30).
Point2 timesViewportScale(Point2 p) { return {p.x * viewport_.scale.x, p.y * viewport_.scale.y}; }

void moveSegments(DriverOp op, int32_t selector, Point2 given) {
  if (!checkSelector(selector) || !checkFinite(std::array{given.x, given.y})) return;
  if (positionpending_) sendcurrentpoint_();
  const bool relative = op == DriverOp::SegmentMoveBy;
  // A relative move is a distance and is only scaled; a target is a point and goes through the
  // whole mapping.
  setSegmentPosition(relative ? timesViewportScale(given) : usertodevice_(given));
  if (askDevice(op, selector) == DeviceDid::No && storeIsReady()) {
    // The store gets the values as given, in the program's coordinates, and is asked only when the
    // device did not make the move.
    relative ? storeshift_(selector, given) : storeshiftto_(selector, given);
  }
  vexo10_.movepending = MovePending::Yes;
}

DeviceDid askWithReals(DriverOp op, int32_t selector, std::span<const float> reals) {
  std::ranges::copy(reals, drivercall_.rvalues.begin());
  // The integer count is cleared, so that integers left by an earlier call are not taken as part
  // of this one.
  drivercall_.nints = 0;
  drivercall_.nreals = static_cast<int32_t>(reals.size());
  return askDevice(op, selector);
}

DeviceDid offerMatrix(int32_t selector, const PlaneMatrix& matrix) {
  // Scales first and then adds the offset: at scale 2 and offset 5, a point that the segment
  // matrix puts at x = 11 lands at 27.
  const Matrix4 toDevice = translationMatrix(withZ(viewport_.offset, 0)) * scalingMatrix(withZ(viewport_.scale, 1));
  return askWithReals(DriverOp::SegmentMatrix2D, selector,
                      planePart(combinedInOrder(matrixFromPlane(matrix), toDevice)));
}

/// A device that does not take the parts may take the matrix, for which the store knows the origin.
DeviceDid offerPlacement(int32_t selector, const SegmentPlacement& placement) {
  const Point2 scale = timesViewportScale(placement.scale);
  const Point2 position = usertodevice_(placement.position);
  // The order is that of the driver call, and placementOnDevice reads its answer in the same
  // order.
  const std::array parts = {scale.x, scale.y, placement.degrees, position.x, position.y};
  if (askWithReals(DriverOp::SegmentTransform, selector, parts) == DeviceDid::Yes) return DeviceDid::Yes;
  const std::optional<SegmentHeader> header = firstStoredHeader(selector);
  // Without a stored header the origin is unknown, so no matrix can be formed and the device
  // counts as not having done it.
  return header ? offerMatrix(selector, matrixOf(placement, header->origin)) : DeviceDid::No;
}

// Undoes the conversions of offerPlacement, so the answer is in the program's coordinates.
std::optional<SegmentPlacement> placementOnDevice(int32_t selector) {
  if (askDevice(DriverOp::SegmentTransformEnquire, selector) == DeviceDid::No) return std::nullopt;
  const auto& reals = drivervalues_.reals;
  return SegmentPlacement{
      {reals[0] / viewport_.scale.x, reals[1] / viewport_.scale.y}, reals[2], devicetouser_({reals[3], reals[4]})};
}

// A scale of zero marks it as unknown, since a real placement must not have one.
constexpr SegmentPlacement kUnknownPlacement = {.scale = {}};

SegmentPlacement placementOf(int32_t selector) {
  // The device's answer comes before the store's.
  if (const std::optional<SegmentPlacement> answer = placementOnDevice(selector)) return *answer;
  const std::optional<SegmentHeader> header = firstStoredHeader(selector);
  // A segment last given a matrix has a stored x scale of 0 and is reported as unknown too.
  return header && notnearlyequal_(header->placement.scale.x, 0) ? header->placement : kUnknownPlacement;
}

// Tries the matrix on the device, then one built from the device's origin and placement, then the
// stored one. If none of these is found the result is a default matrix.
PlaneMatrix segmentMatrixOf(int32_t selector) {
  const auto& reals = drivervalues_.reals;
  if (askDevice(DriverOp::SegmentMatrix2DEnquire, selector) == DeviceDid::Yes) return planeArgument(reals.data());
  if (askDevice(DriverOp::SegmentEnquire, selector) == DeviceDid::Yes) {
    // Copied out before the next enquiry, because reals refers to the shared answer block that
    // placementOnDevice has filled anew.
    const Point2 origin = devicetouser_({reals[0], reals[1]});
    if (const std::optional<SegmentPlacement> answer = placementOnDevice(selector)) return matrixOf(*answer, origin);
  }
  const std::optional<SegmentHeader> header = firstStoredHeader(selector);
  return header ? header->matrix : PlaneMatrix{};
}

void editSegment(int32_t segment, int32_t tag, const Matrix4& matrix, bool replace) {
  // Takes a single segment's number and no group selector; numbers below 1 are refused before
  // checksegnumber_ is asked.
  if (segment < 1 || codeOf(checksegnumber_(segment)) > 0) return vexoer_(Message::BadSegmentNumber);
  if (!checkFinite(matrix.elements)) return;
  // Replace puts the matrix in place of the one after the tag, otherwise the two are combined.
  if (storeIsReady()) storeedit_(segment, tag, matrix, replace ? MatrixUse::Replace : MatrixUse::Combine);
  vexo10_.movepending = MovePending::Yes;
}

}  // namespace

void picby_(const int* selector, const float* dx, const float* dy) {
  vexosc_(RoutineClass::NoSegment, "vMoveSegBy2D");
  moveSegments(DriverOp::SegmentMoveBy, *selector, {*dx, *dy});
}

void picto_(const int* selector, const float* x, const float* y) {
  vexosc_(RoutineClass::NoSegment, "vMoveSegTo2D");
  moveSegments(DriverOp::SegmentMoveTo, *selector, {*x, *y});
}

void pictra_(const int* selector, const float* sx, const float* sy, const float* degrees, const float* x,
             const float* y) {
  vexosc_(RoutineClass::NoSegment, "vSetSegTransform");
  // The check takes three factors, so the unused depth factor is given as 1.
  if (!checkSelector(*selector) || !checkScaleFactors({*sx, *sy, 1})) return;
  if (!checkFinite(std::array{*sx, *sy, *degrees, *x, *y})) return;
  const SegmentPlacement placement = {{*sx, *sy}, *degrees, {*x, *y}};
  // The device is asked first, and its answer tells the store whether it must change the picture
  // itself. Unlike a move, the new placement goes to the store in both cases.
  const DeviceDid shown = offerPlacement(*selector, placement);
  if (storeIsReady()) storesettransform_(*selector, placement, shown);
  vexo10_.movepending = MovePending::Yes;
}

void pictr2_(const int* selector, const float* matrix) {
  vexosc_(RoutineClass::NoSegment, "vSetSegTransform2D");
  // Copied before the selector is checked, so the array must be readable even when the call is
  // refused.
  const PlaneMatrix plane = planeArgument(matrix);
  if (!checkSelector(*selector) || !checkFinite(plane)) return;
  const DeviceDid shown = offerMatrix(*selector, plane);
  if (storeIsReady()) storesettransform_(*selector, plane, shown);
  vexo10_.movepending = MovePending::Yes;
}

void pictrq_(const int* segment, float* sx, float* sy, float* degrees, float* x, float* y) {
  vexosc_(RoutineClass::OpenDevice, "vEnqSegTransform");
  const bool valid = segmentsEnabled() && checkSelectorInRange(*segment);
  // All five results are written even for a bad selector, and are then zero.
  const SegmentPlacement placement = valid ? placementOf(*segment) : kUnknownPlacement;
  *sx = placement.scale.x;
  *sy = placement.scale.y;
  *degrees = placement.degrees;
  *x = placement.position.x;
  *y = placement.position.y;
}

void pictq2_(const int* segment, float* matrix) {
  vexosc_(RoutineClass::OpenDevice, "vEnqSegTransform2D");
  // When a check fails, the caller's array keeps what it had.
  if (segmentsEnabled() && checkSelectorInRange(*segment)) std::ranges::copy(segmentMatrixOf(*segment), matrix);
}

void pictag_(const int* tag) {
  vexosc_(RoutineClass::Output, "vInsertSegTag");
  // Marks a place in the open segment; a matrix recorded directly after it can later be changed
  // through editSegment.
  record({.op = StoreOp::Tag, .value = *tag});
}

void editr2_(const int* segment, const int* tag, const float* matrix, const int* replace) {
  vexosc_(RoutineClass::NoSegment, "vEditSeg2D");
  // Widened to a 4 by 4 matrix, so that plane and spatial edits share one path.
  editSegment(*segment, *tag, matrixFromPlane(planeArgument(matrix)), *replace != 0);
}

void editr3_(const int* segment, const int* tag, const float* matrix, const int* replace) {
  vexosc_(RoutineClass::NoSegment, "vEditSeg3D");
  // Reads exactly 16 reals, column by column.
  editSegment(*segment, *tag, matrixFromColumns(std::span<const float, 16>(matrix, 16)), *replace != 0);
}
