/*
 * Turns the shared view block into a viewing matrix, and supplies a device with the viewport, the
 * viewing parameters and the matrices. viewmatrix_ resolves the view into transforms_, switches
 * transformation on, calls for the composite and then sends. sendviewingstate_ picks what to send
 * by the pending flags in devicedelegation_. The matrix and the parameters are built from a
 * repaired copy of the view, so viewstate_ keeps its stored direction and kind.
 */
#include "kernel/transform/view.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "kernel/device/operands.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/transform_state.h"
#include "kernel/stroke/current_point.h"
#include "kernel/transform/transform.h"

namespace vexo {
namespace {

// A centring other than None or Window leaves the stored centre as it is.
void updateViewCentre() {
  if (viewstate_.centring == ViewCentring::None) viewstate_.centre = {};
  if (viewstate_.centring == ViewCentring::Window) {
    viewstate_.centre = (vexo10_.windowmode == WindowMode::Rectangle ? clipstate_.limits : viewport_.userBox).centre();
  }
}

/// Nothing for a vector too short to have a direction.
std::optional<Point3> directionOf(Point3 v) {
  constexpr float kShortest = 1e-5f;
  const float length = std::sqrt(dot(v, v));
  if (length > kShortest) return v / length;
  return std::nullopt;
}

/// The direction that appears to the right. Without an up vector y is up, or z when looking along y.
Point3 horizontalAxis(const ViewState& view) {
  const Point3 d = view.direction;
  if (view.useUp) {
    if (const auto axis = directionOf(cross(d, view.up))) return *axis;
    warn(Message::UpAlongViewDirection);
  }
  // This is the cross product of d with an up vector of (0, 1, 0): d = (0, 0, -1) gives (1, 0, 0).
  // It is too short when d runs along y.
  if (const auto axis = directionOf({-d.z, 0, d.x})) return *axis;
  return directionOf({-d.y, d.x, 0}).value_or(Point3{1, 0, 0});
}

void setRow(Matrix4& m, Axis row, Point3 v) {
  m(row, kAxisX) = v.x;
  m(row, kAxisY) = v.y;
  m(row, kAxisZ) = v.z;
}

/// The view without the two degenerate cases that a restored view state can hold.
ViewState usableView() {
  ViewState view = viewstate_;
  if (!directionOf(view.direction)) view.direction = ViewState{}.direction;
  if (view.kind == ViewKind::Perspective && magnitude(view.eyeDistance) < kSmallestPositiveReal) {
    view.kind = ViewKind::Parallel;
  }
  return view;
}

void sendViewport() {
  const Box3& user = viewport_.userBox;
  const Point2 low = usertodevice_(user.low());
  const Point2 high = usertodevice_(user.high());
  const Point2 scale = viewport_.scale;
  const Point2 offset = viewport_.offset;
  const std::array reals = {user.xmin, user.xmax, user.ymin, user.ymax, user.zmin, user.zmax, low.x,
                            low.y,     high.x,    high.y,    scale.x,   scale.y,   offset.x,  offset.y};
  offerWith(DriverOp::Viewport, {}, reals);
}

void sendViewingParameters() {
  // With transformation off the device gets the default view with a zero up vector, whatever
  // viewstate_ holds.
  const ViewState view = vexo10_.transon ? usableView() : ViewState{.up = {}};
  const std::array reals = {view.direction.x, view.direction.y, view.direction.z, view.reference.x,
                            view.reference.y, view.reference.z, view.eyeDistance, view.centre.x,
                            view.centre.y,    view.up.x,        view.up.y,        view.up.z};
  offerWith(DriverOp::ViewingParameters, std::array{codeOf(view.kind)}, reals);
}

void sendMatrix(DriverOp op, const Matrix4& m) {
  const Matrix4 inForce = vexo10_.transon ? m : Matrix4{};
  offerWith(op, std::array<int32_t, 1>{vexo10_.transon}, inForce.elements);
}

}  // namespace

void defaultview_(TellDevice tell) {
  viewstate_ = {};
  transforms_.viewing = {};
  transforms_.centringShift = {};
  vexo10_.perspective = false;
  if (tell == TellDevice::Yes) sendviewingstate_(ViewingItems::AllToAnyDevice);
}

Matrix4 resolveView() {
  updateViewCentre();
  const ViewState view = usableView();
  const Point3 right = horizontalAxis(view);
  Matrix4 turn;
  setRow(turn, kAxisX, right);
  // Only `right` is normalised here, so this row and the next have unit length only if the
  // direction has.
  setRow(turn, kAxisY, cross(right, view.direction));
  setRow(turn, kAxisZ, -view.direction);
  // usableView has already made a view with a near-zero eye distance parallel, so the division is
  // sound. A distance of 10 gives the factor -0.1.
  if (view.kind == ViewKind::Perspective) turn = shearMatrix(kAxisW, kAxisZ, -1 / view.eyeDistance) * turn;
  return turn * translationMatrix(-view.reference);
}

void viewmatrix_(TellDevice tell) {
  transforms_.viewing = resolveView() * transforms_.extraView;
  // resolveView has just refreshed this centre, so it must run first.
  transforms_.centringShift = viewstate_.centre;
  // This must come before the send, because the senders replace the view and the matrices by
  // defaults while it is false.
  vexo10_.transon = true;
  compositematrix_();
  resynccurrentpoint_();
  if (tell == TellDevice::Yes) {
    devicedelegation_.viewPending = true;
    sendviewingstate_(ViewingItems::Pending);
  }
}

void sendviewingstate_(ViewingItems which) {
  DeviceDelegation& device = devicedelegation_;
  // Returning before any flag is touched keeps the items pending for a later call.
  if (!device.takesRawPoints() && which != ViewingItems::AllToAnyDevice) return;
  // The exchange comes first so that the flag is cleared even when everything is sent. In the
  // other order the short circuit would leave it set, and the next Pending call would send the
  // item again.
  const auto due = [which](bool& pending) { return std::exchange(pending, false) || which != ViewingItems::Pending; };
  if (due(device.viewportPending)) sendViewport();
  if (due(device.viewPending)) sendViewingParameters();
  if (due(device.globalMatrixPending)) sendMatrix(DriverOp::GlobalMatrix, transforms_.current);
  if (due(device.segmentMatrixPending)) sendMatrix(DriverOp::SegmentMatrix, transforms_.segment);
}

}  // namespace vexo
