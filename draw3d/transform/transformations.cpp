// The exported routines that build 3D matrices, combine them with the transformation, and map points through it.

#include <algorithm>

#include "draw3d/transform/matrices.h"
#include "draw3d/vectors.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/geometry/line_piece.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Axes are numbered from 1, and a negative number reverses one.
bool isAxis(int32_t axis) { return magnitude(axis) >= 1 && magnitude(axis) <= 3; }
bool areTwoAxes(int32_t a, int32_t b) { return isAxis(a) && isAxis(b) && magnitude(a) != magnitude(b); }
float signOf(int32_t axis) { return axis < 0 ? -1 : 1; }

// Needs a number that isAxis accepts, since it becomes an index: -2 gives (0, -1, 0).
Point3 vectorOf(int32_t axis) {
  constexpr Point3 kUnitVectors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  return kUnitVectors[magnitude(axis) - 1] * signOf(axis);
}

void placeInto(const Matrix4& base, const Placement& placement, float* result) {
  // Refused scale factors leave the caller's result array as it was.
  if (!checkScaleFactors(placement.scale)) return;
  std::ranges::copy(combinedInOrder(base, placementMatrix(placement)).elements, result);
}

Point3 projectedPoint(Point3 p) {
  if (!transformInForce()) return p;
  const Point4 image = vexo10_.composite * p;
  // Tested before the division, so a point at or behind the eye gives a warning and the origin
  // instead of a huge or mirrored result.
  if (image.w < kNearPlaneW) {
    warn(Message::TransformedPointBehindEye);
    return {};
  }
  // Only a warning: the divided point is still returned, although untra3_ cannot take it back.
  if (vexo10_.perspective) warn(Message::PointUnderPerspective);
  return image.xyz() / image.w;
}

Point3 untransformed(Point4 image) {
  constexpr float kTolerance = 1e-5f;
  if (!transformInForce()) return image.xyz();
  const std::optional<Matrix4>& inverse = invertcomposite_();
  if (!inverse) {
    warn(Message::SingularMatrix);
    return {};
  }
  // Without perspective w carries nothing, so the given one is ignored.
  if (!vexo10_.perspective) return (*inverse * image.xyz()).xyz();

  const Matrix4& m = *inverse;
  // One row of the full product, with the given w instead of the 1 that a plain point would have.
  const auto row = [&](int i) { return m(i, 0) * image.x + m(i, 1) * image.y + m(i, 2) * image.z + m(i, 3) * image.w; };
  // The true image of a point comes back with w = 1. If a caller doubles all four values, w comes
  // back as 2; this warns, and the doubled coordinates are returned without a division.
  if (magnitude(row(kAxisW) - 1) > kTolerance) warn(Message::HomogeneousPointNotImage);
  return {row(kAxisX), row(kAxisY), row(kAxisZ)};
}

bool checkEyeDirection(Point3 eye) {
  // An infinite or NaN length is refused along with zero, since prjdir_ divides by it.
  const bool usable = notnearlyequal_(length(eye), 0) && std::isfinite(length(eye));
  if (!usable) vexoer_(Message::ZeroViewDirection);
  return usable;
}

/// Combines the perspective from an eye at `eye` from the point on the y axis that it looks at.
void lookFrom(Point3 eye, float height) {
  if (!checkEyeDirection(eye)) return;
  const Matrix4 view = prjper_(prjdir_(eye), length(eye));
  // The point looked at moves to the origin, the view is applied there, and then it moves back.
  // With height 2, the point (0, 2, 0) therefore stays where it is.
  const Matrix4 raised = translationMatrix({0, height, 0}) * view * translationMatrix({0, -height, 0});
  if (checkFinite(raised)) combinetransform_(raised);
}

}  // namespace

void shift3_(const float* dx, const float* dy, const float* dz) {
  vexosc_(RoutineClass::Picture, "vShift3D");
  modifyTransform(translationMatrix({*dx, *dy, *dz}));
}

void rotat3_(const int* axis, const float* degrees) {
  vexosc_(RoutineClass::Picture, "vRotate3D");
  if (!isAxis(*axis)) return vexoer_(Message::BadRotationAxis);
  // Turning about a reversed axis is turning the other way: axis -3 by 30 degrees is axis 3 by
  // -30.
  modifyTransform(axisRotation(magnitude(*axis), *degrees * signOf(*axis)));
}

void scale3_(const float* sx, const float* sy, const float* sz) {
  vexosc_(RoutineClass::Picture, "vScale3D");
  const Point3 factors = {*sx, *sy, *sz};
  // After a refused factor the transformation stays unchanged.
  if (checkScaleFactors(factors)) modifyTransform(scalingMatrix(factors));
}

void shear3_(const int* changedAxis, const int* byAxis, const float* factor) {
  vexosc_(RoutineClass::Picture, "vShear3D");
  if (!areTwoAxes(*changedAxis, *byAxis)) return vexoer_(Message::BadShearAxes);
  // Each reversed axis flips the sign, so two of them cancel: axes -1 and 2 with factor 0.5 give
  // -0.5.
  const float signedFactor = *factor * signOf(*changedAxis) * signOf(*byAxis);
  // shearMatrix counts axes from 0, the caller from 1.
  modifyTransform(shearMatrix(magnitude(*changedAxis) - 1, magnitude(*byAxis) - 1, signedFactor));
}

void tramu3_(const float* matrix) {
  vexosc_(RoutineClass::Picture, "vModifyTransform3D");
  const Matrix4 m = matrixArgument(matrix);
  // A singular matrix is refused; combined into the transformation, it would leave untransformed
  // without an inverse.
  if (checkInvertible(m)) modifyTransform(m);
}

void viewse_(const int* horizontal, const int* vertical) {
  vexosc_(RoutineClass::Picture, "vSetViewAxis");
  if (!areTwoAxes(*horizontal, *vertical)) return vexoer_(Message::BadViewAxes);
  const Point3 right = vectorOf(*horizontal);
  const Point3 up = vectorOf(*vertical);
  // The third axis follows from the other two, so the view is never mirrored. Horizontal 1 and
  // vertical 3 give (0, -1, 0) as the axis towards the viewer.
  modifyTransform(matrixFromRows(right, up, cross(right, up)));
}

void bldtm3_(const float* x, const float* y, const float* z, const float* dx, const float* dy, const float* dz,
             const float* ax, const float* ay, const float* az, const float* sx, const float* sy, const float* sz,
             float* result) {
  vexosc_(RoutineClass::Picture, "vBuildMatrix3D");
  // The matrix goes only to `result`; the current transformation is not touched.
  placeInto({}, {{*x, *y, *z}, {*dx, *dy, *dz}, {*ax, *ay, *az}, {*sx, *sy, *sz}}, result);
}

void comtm3_(const float* given, const float* x, const float* y, const float* z, const float* dx, const float* dy,
             const float* dz, const float* ax, const float* ay, const float* az, const float* sx, const float* sy,
             const float* sz, float* result) {
  vexosc_(RoutineClass::Picture, "vCombineMatrix3D");
  // The given matrix is read, and the product finished, before anything is written, so `result`
  // may be the same array as `given`.
  placeInto(matrixArgument(given), {{*x, *y, *z}, {*dx, *dy, *dz}, {*ax, *ay, *az}, {*sx, *sy, *sz}}, result);
}

void trans3_(const float* x, const float* y, const float* z, float* tx, float* ty, float* tz) {
  vexosc_(RoutineClass::NominatedDevice, "vTransformPoint3D");
  // The inputs are copied before the outputs are stored, so a program may pass the same variables
  // for both.
  storePoint(projectedPoint({*x, *y, *z}), tx, ty, tz);
}

void trans4_(const float* x, const float* y, const float* z, float* tx, float* ty, float* tz, float* tw) {
  vexosc_(RoutineClass::NominatedDevice, "vTransformHomogPoint3D");
  // No division and no warning here: the caller gets w as well, and untra4_ can use all four
  // values to go back.
  const Point4 image = transformPoint({*x, *y, *z});
  storePoint(image.xyz(), tx, ty, tz);
  *tw = image.w;
}

void untra3_(const float* tx, const float* ty, const float* tz, float* x, float* y, float* z) {
  vexosc_(RoutineClass::NominatedDevice, "vUntransformPoint3D");
  // Three coordinates do not include the w that perspective needs for the way back, so the answer
  // is then a warning and the origin.
  const bool perspective = transformInForce() && vexo10_.perspective;
  if (perspective) warn(Message::PointUnderPerspective);
  storePoint(perspective ? Point3{} : untransformed({*tx, *ty, *tz}), x, y, z);
}

void untra4_(const float* tx, const float* ty, const float* tz, const float* tw, float* x, float* y, float* z) {
  vexosc_(RoutineClass::NominatedDevice, "vUntransformHomogPoint3D");
  storePoint(untransformed({*tx, *ty, *tz, *tw}), x, y, z);
}

void axon3_(const float* x, const float* y, const float* z) {
  vexosc_(RoutineClass::Picture, "AXON3 ");
  // Only the direction counts, not its length, and there is no perspective: (0, 0, 1) and (0, 0,
  // 5) give the same view.
  if (const Point3 direction = {*x, *y, *z}; checkEyeDirection(direction)) combinetransform_(prjdir_(direction));
}

void proj3_(const float* x, const float* y, const float* z) {
  vexosc_(RoutineClass::Picture, "PROJ3 ");
  // The eye's distance from the origin, which it looks at, also sets the strength of the
  // perspective.
  lookFrom({*x, *y, *z}, 0);
}

void from3_(const float* x, const float* height, const float* z) {
  vexosc_(RoutineClass::Picture, "FROM3 ");
  // The eye is given relative to the point it looks at, so it stands at (x, height, z) and looks
  // level at the y axis.
  lookFrom({*x, 0, *z}, *height);
}
