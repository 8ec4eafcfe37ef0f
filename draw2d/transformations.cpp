// The exported 2D transformations, and the routines that keep and restore a transformation.

#include <algorithm>
#include <span>

#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/clip_state.h"
#include "kernel/transform/transform.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

void scaleBy(Point3 factors) {
  // Factors that fail the check leave the transformation as it was.
  if (checkScaleFactors(factors)) modifyTransform(scalingMatrix(factors));
}

// The caller's array must hold at least six reals; the span takes that length on trust.
Matrix4 planeArgument(const float* matrix) { return matrixFromPlane(std::span<const float, 6>(matrix, 6)); }

// Uses only the upper left 2 by 2 part, since a shift has no bearing on whether the matrix can be
// inverted.
float planeDeterminant(const Matrix4& m) { return cleandifference_(m(0, 0) * m(1, 1), m(1, 0) * m(0, 1)); }

bool checkInvertibleInPlane(const Matrix4& m) {
  // Compares with a tolerance, so a determinant very close to zero is refused as well, unlike the
  // exact test in untransformInPlane.
  if (notnearlyequal_(planeDeterminant(m), 0)) return true;
  vexoer_(Message::SingularMatrix);
  return false;
}

/// Warns when the transformation in force does more than map the plane onto itself.
bool checkPlaneTransform() {
  if (vexo10_.transdim != TransformDimension::Spatial) return true;
  warn(vexo10_.perspective ? Message::PointUnderPerspective : Message::PointUnder3DTransform);
  return false;
}

Point2 untransformInPlane(const Matrix4& m, Point2 p) {
  // Takes off the shift, then applies the inverse of the 2 by 2 part. With scales 2 and 4, a shift
  // of (1, 1) and p = (5, 9), d is (4, 8), the determinant is 8 and the result is (16, 16) / 8 =
  // (2, 2).
  const Point2 d = p - Point2{m(0, 3), m(1, 3)};
  const float determinant = m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1);
  // Guards the division below; the caller gets the origin after the warning.
  if (determinant == 0) {
    warn(Message::SingularMatrix);
    return {};
  }
  return Point2{m(1, 1) * d.x - m(0, 1) * d.y, m(0, 0) * d.y - m(1, 0) * d.x} / determinant;
}

void placeInto(const PlaneMatrix& base, const PlanePlacement& placement, float* result) {
  // When no matrix can be built, the caller's array keeps its old contents.
  if (const auto built = build2dmatrix_(base, placement)) std::ranges::copy(*built, result);
}

}  // namespace

void rotat2_(const float* degrees) {
  vexosc_(RoutineClass::Picture, "vRotate2D");
  modifyTransform(rotationmatrix_(*degrees, kAxisX, kAxisY));
}

void scale_(const float* factor) {
  vexosc_(RoutineClass::Picture, "vScale");
  scaleBy({*factor, *factor, *factor});
}

void scale2_(const float* sx, const float* sy) {
  vexosc_(RoutineClass::Picture, "vScale2D");
  scaleBy({*sx, *sy, 1});
}

void shear2_(const int* axis, const float* factor) {
  vexosc_(RoutineClass::Picture, "vShear2D");
  // A negative axis reverses the shear: axis -1 with factor 0.5 acts as axis 1 with factor -0.5.
  // Axis 0 ends in the error below.
  const float signedFactor = *axis < 0 ? -*factor : *factor;
  switch (magnitude(*axis)) {
    case 1: return modifyTransform(shearMatrix(kAxisY, kAxisX, signedFactor));
    case 2: return modifyTransform(shearMatrix(kAxisX, kAxisY, signedFactor));
    default: return vexoer_(Message::BadShearAxis);
  }
}

void shift2_(const float* dx, const float* dy) {
  vexosc_(RoutineClass::Picture, "vShift2D");
  modifyTransform(translationMatrix({*dx, *dy, 0}));
}

void tramu2_(const float* matrix) {
  vexosc_(RoutineClass::Picture, "vModifyTransform2D");
  const Matrix4 m = planeArgument(matrix);
  // Combines the matrix with the current one in the order set by trapic_; a singular matrix
  // changes nothing.
  if (checkInvertibleInPlane(m)) modifyTransform(m);
}

void trase2_(const float* matrix) {
  vexosc_(RoutineClass::Picture, "vSetTransform2D");
  const Matrix4 m = planeArgument(matrix);
  // Discards the current matrix instead of combining with it, so the order set by trapic_ plays no
  // part.
  if (checkInvertibleInPlane(m)) replaceTransform(m);
}

void trase3_(const float* matrix) {
  vexosc_(RoutineClass::Picture, "vSetTransform3D");
  // The sixteen reals are read column by column, as Fortran stores a matrix.
  const Matrix4 m = matrixFromColumns(std::span<const float, 16>(matrix, 16));
  if (checkInvertible(m)) replaceTransform(m);
}

void trasa2_(float* matrix) {
  vexosc_(RoutineClass::Picture, "vGetTransform2D");
  std::ranges::copy(planePart(transformSeenByProgram()), matrix);
}

void trasa3_(float* matrix) {
  vexosc_(RoutineClass::Picture, "vGetTransform3D");
  std::ranges::copy(transformSeenByProgram().elements, matrix);
}

void transf_(const int* code) {
  vexosc_(RoutineClass::Picture, "vSetTransform");
  const auto wanted = static_cast<TransformSwitch>(*code);
  // A bad code is refused before anything is recorded or switched.
  if (wanted < TransformSwitch::ResetQuietly || wanted > TransformSwitch::View) {
    return vexoer_(Message::BadTransformCode);
  }
  recordtransformswitch_(kRecordedSwitchBase + *code);
  switchtransform_(wanted);
}

void trapic_(const int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vSetTransformMode");
  // Any code but 0 selects NewLast; none is reported as wrong.
  vexo10_.transorder = *mode == 0 ? TransformOrder::NewFirst : TransformOrder::NewLast;
}

void traenq_(int* on, int* dimension, int* mode) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqTransformState");
  // Stands in for the dimension while a perspective transformation is on. With transformation off,
  // the plain dimension is reported even if the perspective flag is set.
  constexpr int kPerspectiveDimension = -3;
  *on = vexo10_.transon;
  *dimension = vexo10_.transon && vexo10_.perspective ? kPerspectiveDimension : codeOf(vexo10_.transdim);
  // The mode holds while transformation is off too, and applies when it comes on.
  *mode = vexo10_.transorder == TransformOrder::NewLast;
}

void trabeg_() {
  vexosc_(RoutineClass::Picture, "vPushTransform");
  // The depth counts the kept matrices and is also the index of the next free place, so a depth
  // equal to the stack size means full.
  if (vexo10_.stackdepth >= kTransformStackSize) return vexoer_(Message::TransformStackFull);
  // Keeps only the matrix, not whether transformation was on; trasav_ keeps both.
  transformstack_[vexo10_.stackdepth++] = transforms_.current;
}

void traend_() {
  vexosc_(RoutineClass::Picture, "vPopTransform");
  if (vexo10_.stackdepth < 1) return vexoer_(Message::TransformStackEmpty);
  // The depth drops first, as the last matrix lies one below it.
  replaceTransform(transformstack_[--vexo10_.stackdepth]);
}

void trasav_() {
  vexosc_(RoutineClass::Picture, "vSaveTransform");
  // There is a single place, apart from the stack, so a second save overwrites the first.
  savedtransform_ = {transforms_.current, vexo10_.transon};
}

void trares_() {
  vexosc_(RoutineClass::Picture, "vRestoreTransform");
  // The saved state is not cleared, so it can be restored repeatedly.
  replaceTransform(savedtransform_.matrix, savedtransform_.active);
}

void centre_() {
  vexosc_(RoutineClass::Picture, "vShiftToCentre");
  // A reference to the live matrix, so all that depends on it is worked out before the last
  // statement changes the transformation.
  const Matrix4& current = transforms_.current;
  // Centres in the window if a rectangular one is on, otherwise in the user box of the viewport.
  Point2 shift = (vexo10_.windowmode == WindowMode::Rectangle ? vexo10_.windowrect : viewport_.userBox).centre();
  if (vexo10_.transorder == TransformOrder::NewFirst) {
    // Here the shift runs from where the user origin now lands to the centre. With the centre at
    // (50, 40) and the origin landing at (10, 10) it is (40, 30), which brings the origin to the
    // centre. With NewLast the shift is the centre itself.
    shift = shift - Point2{current(kAxisX, kAxisW), current(kAxisY, kAxisW)} / current(kAxisW, kAxisW);
  }
  // The shift acts last whatever the order. Where combining it would not do that, a segment must record the result.
  const Matrix4 translation = translationMatrix(withZ(shift, 0));
  const Matrix4 centred = translation * current;
  // If the current matrix is itself a plain shift, both orders give the same product and the
  // translation is combined as usual.
  centred == combinedInOrder(current, translation) ? modifyTransform(translation) : replaceTransform(centred);
}

void trans2_(const float* x, const float* y, float* transformedX, float* transformedY) {
  vexosc_(RoutineClass::NominatedDevice, "vTransformPoint2D");
  Point2 p = {*x, *y};
  // Without a transformation in force the point is handed back unchanged.
  if (transformInForce()) {
    // The result is ignored on purpose: after the warning the point is still transformed, by the
    // plane part of the mapping.
    checkPlaneTransform();
    p = transformInPlane(vexo10_.composite, p);
  }
  *transformedX = p.x;
  *transformedY = p.y;
}

void untra2_(const float* x, const float* y, float* userX, float* userY) {
  vexosc_(RoutineClass::NominatedDevice, "vUntransformPoint2D");
  Point2 p = {*x, *y};
  // Unlike trans2_, this gives up after the warning and returns the origin, as the inverse in the
  // plane would not undo a spatial mapping.
  if (transformInForce()) p = checkPlaneTransform() ? untransformInPlane(vexo10_.composite, p) : Point2{};
  *userX = p.x;
  *userY = p.y;
}

void bldtm2_(const float* x, const float* y, const float* dx, const float* dy, const float* degrees, const float* sx,
             const float* sy, float* result) {
  vexosc_(RoutineClass::Picture, "vBuildMatrix2D");
  // Starts from the identity, so the result holds this placement alone; the current transformation
  // is neither read nor changed.
  placeInto(kPlaneIdentity, {{*x, *y}, {*dx, *dy}, *degrees, {*sx, *sy}}, result);
}

void comtm2_(const float* given, const float* x, const float* y, const float* dx, const float* dy, const float* degrees,
             const float* sx, const float* sy, float* result) {
  vexosc_(RoutineClass::Picture, "vCombineMatrix2D");
  // The given matrix is copied before the result is written, and it is not checked for being
  // singular here.
  placeInto(planePart(planeArgument(given)), {{*x, *y}, {*dx, *dy}, *degrees, {*sx, *sy}}, result);
}
