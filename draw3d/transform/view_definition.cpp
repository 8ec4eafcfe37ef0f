// The exported routines that define and change the view. They only set its parameters: see view_building.cpp.

#include <algorithm>
#include <array>

#include "draw3d/transform/matrices.h"
#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/device_block.h"
#include "kernel/state/transform_state.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

using ViewParams = std::array<float, 15>;

// Turns each call into a change of viewstate_, which holds a line of sight, a reference point on
// it and an eye distance; the eye stands at reference - direction * eyeDistance. Changes run
// through changeView, which works on a copy and stores it only if its values are finite; vupdir_
// writes directly, with a direction already checked. paramsOf and viewOf must keep the same order
// of 15 values, since vsave_ and vreset_ use them as a pair.
ViewParams paramsOf(const ViewState& view) {
  const auto real = [](int32_t code) { return static_cast<float>(code); };
  return {real(codeOf(view.kind)),
          real(codeOf(view.centring)),
          real(view.useUp),
          view.direction.x,
          view.direction.y,
          view.direction.z,
          view.reference.x,
          view.reference.y,
          view.reference.z,
          view.eyeDistance,
          view.centre.x,
          view.centre.y,
          view.up.x,
          view.up.y,
          view.up.z};
}

// Reads the order that paramsOf writes. A first value from 0.5 to 1.5 gives perspective and
// anything else parallel, so a small rounding error in the caller's real does not matter.
ViewState viewOf(const float* params) {
  return {.direction = {params[3], params[4], params[5]},
          .reference = {params[6], params[7], params[8]},
          .eyeDistance = params[9],
          .centre = {params[10], params[11]},
          .up = {params[12], params[13], params[14]},
          .kind = params[0] >= 0.5f && params[0] <= 1.5f ? ViewKind::Perspective : ViewKind::Parallel,
          .centring = static_cast<ViewCentring>(vexo::truncate(params[1])),
          .useUp = vexo::truncate(params[2]) == 1};
}

/// Lets `change` work on the view, unless that would leave a value that is not finite.
template <class Change>
void changeView(Change change) {
  ViewState view = viewstate_;
  change(view);
  // paramsOf doubles as the list of values to test, so a new field of ViewState is checked only
  // once it is added there.
  if (!std::ranges::all_of(paramsOf(view), [](float x) { return std::isfinite(x); })) {
    return vexoer_(Message::SingularMatrix);
  }
  viewstate_ = view;
}

// Accepts negative values, as only the magnitude is tested; NaN, infinity and anything too near 0
// raise the error.
bool checkLength(float x, Message error) {
  if (!isUsableLength(x)) vexoer_(error);
  return isUsableLength(x);
}

std::optional<Point3> checkedDirection(Point3 v, Message error) {
  const std::optional<Point3> direction = unitVector(v);
  if (!direction) vexoer_(error);
  return direction;
}

// setEyeDistance gives a parallel view an eye distance of 0, so calls that measure from the eye
// make this check first.
bool checkPerspective() {
  if (viewstate_.kind != ViewKind::Perspective) vexoer_(Message::ViewNotPerspective);
  return viewstate_.kind == ViewKind::Perspective;
}

/// A negative distance turns the view round, and 0 makes it parallel.
void setEyeDistance(ViewState& view, float distance) {
  const bool parallel = magnitude(distance) < kSmallestPositiveReal;
  view.kind = parallel ? ViewKind::Parallel : ViewKind::Perspective;
  view.eyeDistance = parallel ? 0 : magnitude(distance);
  // A distance of -300 is stored as 300 with the direction reversed, so callers must read
  // view.direction again afterwards.
  if (!parallel && distance < 0) view.direction = -view.direction;
}

/// Defines a view whose eye stands `back` before `anchor` on the line of sight.
void defineView(Point3 anchor, float back, Point3 direction, float distance) {
  changeView([&](ViewState& view) {
    view.direction = direction;
    setEyeDistance(view, distance);
    // Uses view.direction, not the parameter, as setEyeDistance may have reversed it. With a
    // distance of 240, a back of 0 puts the eye at the anchor and the reference 240 beyond it; a
    // back of 500 puts the reference 260 before the anchor.
    view.reference = anchor + view.direction * (view.eyeDistance - back);
  });
}

void turnView(const Matrix4& rotation, Point3 pivot) {
  changeView([&](ViewState& view) {
    view.direction = (rotation * view.direction).xyz();
    view.up = (rotation * view.up).xyz();
    view.reference = pivot + (rotation * (view.reference - pivot)).xyz();
    // Puts the turned up direction in use even if the view had none in use before.
    view.useUp = true;
  });
}

void shiftView(Point3 shift) {
  changeView([shift](ViewState& view) { view.reference = view.reference + shift; });
}

/// The radius of the largest circle that the picture can show.
float roomForView() {
  // Half the shorter side is taken below: an area of 200 x 160 gives 80.
  const Box2& area = vexo10_.windowmode == WindowMode::Rectangle ? vexo10_.windowrect : viewport_.userBox;
  return 0.5f * std::min(area.width(), area.height());
}

}  // namespace

void vparal_(const float* dx, const float* dy, const float* dz, const float* x, const float* y, const float* z) {
  vexosc_(RoutineClass::Picture, "vDefineParallelView");
  const auto direction = checkedDirection({*dx, *dy, *dz}, Message::ZeroViewDirection);
  if (direction) defineView({*x, *y, *z}, 0, *direction, 0);
}

void vpoint_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
             const float* distance) {
  vexosc_(RoutineClass::Picture, "vDefinePerspView");
  if (!checkLength(*distance, Message::ZeroEyeDistance)) return;
  const auto direction = checkedDirection({*dx, *dy, *dz}, Message::ZeroViewDirection);
  if (direction) defineView({*x, *y, *z}, 0, *direction, *distance);
}

void vspher_(const float* x, const float* y, const float* z, const float* radius, const float* dx, const float* dy,
             const float* dz, const float* distance) {
  vexosc_(RoutineClass::Picture, "vDefineSphericalView");
  if (!checkLength(*distance, Message::ZeroEyeDistance) || !checkLength(*radius, Message::BadViewRadius)) return;
  const auto direction = checkedDirection({*dx, *dy, *dz}, Message::ZeroViewDirection);
  if (!direction) return;
  const float room = roomForView();
  if (!(room >= kSmallestPositiveReal)) return vexoer_(Message::NoRoomForView);
  // The eye stands where the outermost lines of sight just touch the sphere. With room 80 and
  // distance 150, length gives 170, so a radius of 40 needs 40 * 170 / 80 = 85.
  const float back = absOrWarn(*radius, Message::BadViewRadius) * length(Point2{room, *distance}) / room;
  defineView({*x, *y, *z}, back, *direction, *distance);
}

void vpersp_(const float* distance) {
  vexosc_(RoutineClass::Picture, "vSetViewEyeDistance");
  // The reference stays, so the eye moves; 0 is allowed and makes the view parallel.
  changeView([&](ViewState& view) { setEyeDistance(view, *distance); });
}

void vzoom_(const float* distance) {
  vexosc_(RoutineClass::Picture, "vSetViewPlaneDistance");
  if (!checkPerspective() || !checkLength(*distance, Message::ZeroViewPlaneDistance)) return;
  changeView([&](ViewState& view) {
    // Moves the reference so that the eye stays. This needs the old distance and direction, so it
    // comes before setEyeDistance. Going from 100 to 250 moves it 150 forward; going to -100 moves
    // it 200 back, and the reversed view still has the same eye.
    view.reference = view.reference + view.direction * (*distance - view.eyeDistance);
    setEyeDistance(view, *distance);
  });
}

void vupdir_(const float* dx, const float* dy, const float* dz) {
  vexosc_(RoutineClass::Picture, "vSetViewUpDirection");
  if (const auto up = checkedDirection({*dx, *dy, *dz}, Message::ZeroUpDirection)) {
    viewstate_.up = *up;
    viewstate_.useUp = true;
  }
}

void vposit_(const float* x, const float* y) {
  vexosc_(RoutineClass::Picture, "vPosViewCentre");
  changeView([&](ViewState& view) {
    view.centre = {*x, *y};
    // Given keeps view_ and viewup_ from choosing the window's centre instead.
    view.centring = ViewCentring::Given;
  });
}

void vshift_(const float* dx, const float* dy, const float* dz) {
  vexosc_(RoutineClass::Picture, "vViewShift");
  shiftView({*dx, *dy, *dz});
}

void valong_(const float* distance) {
  vexosc_(RoutineClass::Picture, "vMoveViewCentre");
  shiftView(viewstate_.direction * *distance);
}

void vrotat_(const int* axis, const float* degrees, const float* pivotDistance) {
  vexosc_(RoutineClass::Picture, "vViewRotate");
  if (!checkPerspective()) return;
  if (*axis < 1 || *axis > 3) return vexoer_(Message::BadViewRotationAxis);
  const ViewState& view = viewstate_;
  // The pivot lies pivotDistance from the eye along the line of sight: 0 is the eye itself, and a
  // value equal to the eye distance is the reference point.
  turnView(axisRotation(*axis, *degrees), view.reference + view.direction * (*pivotDistance - view.eyeDistance));
}

void vturn_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
            const float* degrees) {
  vexosc_(RoutineClass::Picture, "vViewTurn");
  const auto axis = checkedDirection({*dx, *dy, *dz}, Message::ZeroTurnAxis);
  if (axis) turnView(rotationAbout(*axis, *degrees), {*x, *y, *z});
}

// The caller's array needs room for 15 values.
void vsave_(float* params) {
  vexosc_(RoutineClass::Picture, "vGetViewState");
  std::ranges::copy(paramsOf(viewstate_), params);
}

void vreset_(const float* params) {
  vexosc_(RoutineClass::Picture, "vSetViewState");
  changeView([params](ViewState& view) { view = viewOf(params); });
}
