// The exported routines that put the view in force, and that choose whether the library or the device applies it.

#include <array>

#include "draw3d/transform/matrices.h"
#include "kernel/device/operands.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/stroke/current_point.h"
#include "kernel/transform/transform.h"
#include "kernel/transform/view.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Combines the view held in viewstate_ with the transformations by two routes. view_ multiplies it
// into the current transformation and installs the product, while viewup_ and vmult_ keep it
// separate and leave the work to viewmatrix_. Both view_ and viewup_ first choose the window as
// centre unless a centre was given. traswi_ decides whether the library or the device applies the
// transformations.
void centreUnlessPlaced() {
  if (viewstate_.centring < ViewCentring::Given) viewstate_.centring = ViewCentring::Window;
}

/// The current transformation with the view combined into it, and shifted to the view's centre.
Matrix4 currentWithView() {
  const Matrix4& current = transforms_.current;
  const Matrix4 view = resolveView();
  if (vexo10_.transorder == TransformOrder::NewLast) {
    return translationMatrix(withZ(viewstate_.centre, 0)) * view * current;
  }
  // Where the current transformation sends the origin, after the homogeneous division. If that is
  // (30, 20) and the centre is (100, 80), the shift is (70, 60).
  const Point2 origin = Point2{current(kAxisX, kAxisW), current(kAxisY, kAxisW)} / current(kAxisW, kAxisW);
  return translationMatrix(withZ(viewstate_.centre - origin, 0)) * current * view;
}

}  // namespace

void view_() {
  vexosc_(RoutineClass::NoSegment, "vGenerateView");
  centreUnlessPlaced();
  const Matrix4 current = currentWithView();
  if (!checkFinite(current)) return;
  // The view is now part of the current transformation, so the separate parts are reset; left in
  // place, they would count a second time.
  transforms_.viewing = transforms_.extraView = {};
  transforms_.centringShift = {};
  installTransform(current);
  generatedview_ = resolveView();
}

void viewup_() {
  vexosc_(RoutineClass::NoSegment, "vUpdateView");
  centreUnlessPlaced();
  transforms_.extraView = {};
  viewmatrix_(TellDevice::Yes);
}

void vmult_(const float* matrix) {
  vexosc_(RoutineClass::Picture, "vModifyView");
  const Matrix4 extra = matrixArgument(matrix);
  if (!checkFinite(extra)) return;
  // With transformations off, the renderer gets a flag of 0 and a default matrix, but the real
  // matrix is still kept in extraView.
  const bool on = vexo10_.transon;
  offerToRenderer(DriverOp::ViewMatrix, std::array<int32_t, 1>{on}, (on ? extra : Matrix4{}).elements);
  transforms_.extraView = extra;
  viewmatrix_(TellDevice::No);
}

void vinit_() {
  vexosc_(RoutineClass::NoSegment, "vInitView");
  defaultview_(TellDevice::Yes);
  compositematrix_();
  resynccurrentpoint_();
}

void traswi_(const int* mode) {
  vexosc_(RoutineClass::NoSegment, "vSetViewTransformMode");
  DeviceDelegation& device = devicedelegation_;
  const bool valid = *mode == 0 || *mode == 1;
  if (!valid) warn(Message::BadTransformCode);
  // An invalid mode still selects one: the library if the view transform level is 0, otherwise the
  // device.
  device.libraryTransforms = valid ? *mode == 1 : vexv41_.viewTransformLevel == 0;
  if (device.libraryTransforms) {
    device.mask &= ~kDelegateTransform;
  } else {
    device.delegateIfCapable(kDelegateTransform);
    sendviewingstate_(ViewingItems::All);
  }
}

void traseq_(int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqViewTransformMode");
  *mode = devicedelegation_.libraryTransforms;
}
